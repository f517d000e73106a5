#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/Ref.h"

namespace Halvex {

class BackendClient;
class ConnectivityChecker;
class DataStreamClient;
class FacebookClient;
class GameTelemetryClient;
class GoogleClient;
class ProductAnalyticsClient;
class PublisherHook;
class RealtimeClient;
class ReferralClient;
class RoomClient;
class WebClient;
struct ConnectivityTimes;
struct HostedSettings;
struct RealtimeConfig;
struct TestIdentity;

struct HostedOptions {
    /// Where halvex-server listens. Without it there is no reachability, and nothing leaves the machine.
    std::string ServerUrl;
    std::filesystem::path DataFolder;
    std::string DeviceId;
    /// Who signs in to Facebook and Google: the same name is the same person on every device. Without a name, each
    /// device has a person of its own.
    std::string IdentityName;
};

/// The clients of every service outside the game. This is the one place that says what stands behind each interface:
/// halvex-server, and files for the analytics.
class HostedServices : public Owner {
public:
    explicit HostedServices(const HostedOptions& options);
    ~HostedServices();

    /// Once a frame: moves the requests along and delivers their answers.
    void Poll(float frameSeconds);

    bool IsReachable() const;
    const HostedSettings& Settings() const;

    WebClient& Web();
    BackendClient& Backend();
    ReferralClient& Referrals();
    FacebookClient& Facebook();
    GoogleClient& Google();
    RoomClient& Rooms();
    std::unique_ptr<RealtimeClient> CreateRealtimeClient(const RealtimeConfig& config);
    std::unique_ptr<ConnectivityChecker> CreateConnectivityChecker(const ConnectivityTimes& times);

    DataStreamClient& DataStream();
    ProductAnalyticsClient& ProductAnalytics();
    GameTelemetryClient& Telemetry();
    PublisherHook& Publisher();

    /// The person who answers the Facebook and Google prompts.
    TestIdentity& Identity();

private:
    struct Clients;

    std::unique_ptr<Clients> _clients;
};

}  // namespace Halvex

/*
 * Builds one client for each outside service, keeps them together in Clients and hands them out by
 * their interfaces. The backend, referral, sign-in and room clients share one Server, which sends
 * over Web, while the analytics interfaces are four views of a single AnalyticsFiles object. Poll
 * has to run each frame, as it drives both the timed clients and the web requests. Realtime
 * clients and connectivity checkers are made anew for each call and belong to the caller.
 */
#include "hosted/HostedServices.h"

#include "base/Files.h"
#include "hosted/HostedSettings.h"
#include "hosted/StableHash.h"
#include "hosted/analytics/AnalyticsFiles.h"
#include "hosted/connectivity/ServerConnectivityChecker.h"
#include "hosted/realtime/ServerRealtimeClient.h"
#include "hosted/referrals/ServerReferralClient.h"
#include "hosted/rooms/ServerRoomClient.h"
#include "hosted/signin/TestFacebookClient.h"
#include "hosted/signin/TestGoogleClient.h"

namespace Halvex {
namespace {

constexpr char UnnamedIdentity[] = "Tester";

// The device id logs the player in, so the other services get only something made from it.
std::string InstallIdOf(const HostedOptions& options) {
    // The result has 16 digits at any value, as short ones are filled with zeros: a hash of 255
    // would read 00000000000000FF.
    return fmt::format("{:016X}", StableHash(options.DeviceId));
}

// A name goes with the shared secret, so two devices that both choose "Alpha" get equal
// identities. Without a name both are called "Tester" and are told apart by their install ids.
TestIdentity IdentityOf(const HostedOptions& options, const HostedSettings& settings) {
    if (options.IdentityName.empty()) return {UnnamedIdentity, InstallIdOf(options)};
    return {options.IdentityName, settings.TestIdentitySecret};
}

}  // namespace

struct HostedServices::Clients {
    explicit Clients(const HostedOptions& options)
        : Identity(IdentityOf(options, Settings)),
          Web(options.ServerUrl),
          Server(Web, options.ServerUrl),
          Referrals(Server, InstallIdOf(options)),
          Analytics(options.DataFolder) {}

    // Members are built in the order declared here, whatever the initializer list says: Settings
    // must precede Identity, which is made from it, and Web and Server must precede the clients
    // that hold them. Destruction runs backwards.
    HostedSettings Settings = LoadDataFile<HostedSettings>(AssetPath("hosted-services.json"));
    TestIdentity Identity;
    WebClient Web;
    ServerConnection Server;
    ServerReferralClient Referrals;
    TestFacebookClient Facebook{Server, Identity};
    TestGoogleClient Google{Server, Identity};
    ServerRoomClient Rooms{Server};
    AnalyticsFiles Analytics;
};

HostedServices::HostedServices(const HostedOptions& options) : _clients(std::make_unique<Clients>(options)) {}

// Defined here because Clients must be a complete type where the unique_ptr deletes it.
HostedServices::~HostedServices() = default;

void HostedServices::Poll(float frameSeconds) {
    // Raised first, so that a request sent by a handler is already with Web when it polls in the
    // same frame.
    _clients->Server.OnFrame.Raise(frameSeconds);
    _clients->Web.Poll();
}

bool HostedServices::IsReachable() const {
    return _clients->Web.IsReachable();
}

const HostedSettings& HostedServices::Settings() const {
    return _clients->Settings;
}

WebClient& HostedServices::Web() {
    return _clients->Web;
}

BackendClient& HostedServices::Backend() {
    return _clients->Server;
}

ReferralClient& HostedServices::Referrals() {
    return _clients->Referrals;
}

FacebookClient& HostedServices::Facebook() {
    return _clients->Facebook;
}

GoogleClient& HostedServices::Google() {
    return _clients->Google;
}

RoomClient& HostedServices::Rooms() {
    return _clients->Rooms;
}

std::unique_ptr<RealtimeClient> HostedServices::CreateRealtimeClient(const RealtimeConfig& config) {
    return std::make_unique<ServerRealtimeClient>(_clients->Server, config);
}

std::unique_ptr<ConnectivityChecker> HostedServices::CreateConnectivityChecker(const ConnectivityTimes& times) {
    return std::make_unique<ServerConnectivityChecker>(_clients->Server, times);
}

DataStreamClient& HostedServices::DataStream() {
    return _clients->Analytics;
}

ProductAnalyticsClient& HostedServices::ProductAnalytics() {
    return _clients->Analytics;
}

GameTelemetryClient& HostedServices::Telemetry() {
    return _clients->Analytics;
}

PublisherHook& HostedServices::Publisher() {
    return _clients->Analytics;
}

TestIdentity& HostedServices::Identity() {
    return _clients->Identity;
}

}  // namespace Halvex

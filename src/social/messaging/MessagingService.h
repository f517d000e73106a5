#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "social/messaging/Channel.h"
#include "social/messaging/MessageHandlers.h"
#include "social/messaging/MessageSender.h"

namespace Halvex {

class RealtimeClient;
struct BackendError;
struct RealtimeEvent;

inline namespace Messaging {

/// The filter under which realtime messaging is logged.
inline constexpr char RealtimeLog[] = "Realtime";
void LogRealtimeFailure(const BackendError& error);

/// The game's end of realtime messaging. It keeps a channel for the player, one for each friend and one for their clan.
class MessagingService : public Component {
public:
    MessagingService();
    ~MessagingService() override;

    /// Does nothing once there is a client, which takes a lost connection up again by itself.
    void ConnectToRealtime();
    bool ConnectedToRealtime() const { return _realtimeClient != nullptr; }
    /// Null while there is no client, and then logs what could not be done.
    Halvex::RealtimeClient* ClientFor(std::string_view purpose) const;

    const std::map<std::string, Channel>& Channels() const { return _channels; }
    Ref<Channel> FindChannel(const std::string& channelID);
    /// Matches the channels to the player's friends and clan, and subscribes. Those that stay keep what they hold.
    void RefreshChannels();
    void SubscribeToChannels();
    /// The latest messages, oldest first.
    void GetChannelHistory(const std::string& channelName, Action<const std::vector<RealtimeMessage>&> onResult,
                           Action<> onFailure);

    Messaging::MessageHandler& MessageHandler() { return _messageHandler; }
    Messaging::MessageSender& MessageSender() { return _messageSender; }
    Messaging::SignalHandler& SignalHandler() { return _signalHandler; }
    Messaging::PresenceHandler& PresenceHandler() { return _presenceHandler; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnRealtimeEvent(const RealtimeEvent& event);

    std::map<std::string, Channel> _channels;
    std::unique_ptr<Halvex::RealtimeClient> _realtimeClient;
    Messaging::MessageHandler _messageHandler;
    Messaging::MessageSender _messageSender{*this};
    Messaging::SignalHandler _signalHandler;
    Messaging::PresenceHandler _presenceHandler;
};

}  // namespace Messaging
}  // namespace Halvex

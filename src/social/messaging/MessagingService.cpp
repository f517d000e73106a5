/*
 * Holds the realtime client and the channels, and passes what the client delivers to the handlers.
 * The wanted channels follow from the player's id, friends and clan; RefreshChannels brings the
 * map in line with them and subscribes. Without a client, subscribing does nothing and a history
 * request fails. ConnectToRealtime does not subscribe, so channels that were refreshed before it
 * still need a call of SubscribeToChannels.
 */
#include "social/messaging/MessagingService.h"

#include "core/Service.h"
#include "hosted/HostedSettings.h"
#include "hosted/realtime/RealtimeClient.h"
#include "online/Hosted.h"
#include "online/player/ClientPlayerInfo.h"
#include "social/clans/HalvexClan.h"
#include "social/friends/ClientPlayerFriends.h"

namespace Halvex::inline Messaging {
namespace {

constexpr int HistoryLength = 50;

std::map<std::string, Channel::ChannelType> ChannelsOfLocalPlayer() {
    using namespace SharedMessagingUtils;
    using enum Channel::ChannelType;
    const std::string& ourID = ClientPlayerInfo::MasterPlayerID();

    std::map<std::string, Channel::ChannelType> channels{{GetPersonalChannelID(ourID), Personal}};
    for (const auto& [friendID, profile] : LocalFriends().Friends())
        channels[GetFriendChannelID(ourID, friendID)] = Friend;
    // Without a clan there is no such entry, and RefreshChannels then drops the channel of a clan
    // that the player has left.
    if (const SharedClan& clan = LocalPlayer().HalvexClan()) channels[clan->ChannelID()] = Clan;
    return channels;
}

}  // namespace

void LogRealtimeFailure(const BackendError& error) {
    Log::Error("True");
    Log::Error("{}", error.Report());
}

// Defined here, where RealtimeClient is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
MessagingService::MessagingService() = default;
MessagingService::~MessagingService() = default;

void MessagingService::OnCreate() {
    Service<MessagingService>::Register(this);
}

void MessagingService::OnDestroy() {
    // The handlers reach this service through its registration, so the client that feeds them goes
    // first.
    _realtimeClient.reset();
    Service<MessagingService>::Unregister(this, true);
}

void MessagingService::ConnectToRealtime() {
    // The user id is read only when the client is created, so the player's master id must be known
    // by then.
    if (_realtimeClient) return;
    _realtimeClient = Hosted().CreateRealtimeClient({.SubscribeKey = Hosted().Settings().RealtimeSubscribeKey,
                                                     .PublishKey = Hosted().Settings().RealtimePublishKey,
                                                     .UserId = ClientPlayerInfo::MasterPlayerID(),
                                                     .TrafficLogFilter = RealtimeLog});
    _realtimeClient->SetListener({this, &MessagingService::OnRealtimeEvent});
}

RealtimeClient* MessagingService::ClientFor(std::string_view purpose) const {
    if (!_realtimeClient) Log::Error("Cannot {}, as there is no realtime client", purpose);
    return _realtimeClient.get();
}

Ref<Channel> MessagingService::FindChannel(const std::string& channelID) {
    const auto found = _channels.find(channelID);
    // Points at the map's own entry, which keeps its address while others are added or erased.
    return found == _channels.end() ? nullptr : &found->second;
}

void MessagingService::RefreshChannels() {
    const std::map<std::string, Channel::ChannelType> wanted = ChannelsOfLocalPlayer();
    // Builds a channel only for an id that is not in the map yet. Overwriting the others would
    // lose their history and unseen counts.
    for (const auto& [id, type] : wanted) _channels.try_emplace(id, id, type);
    // With channels A and B held, and B and C wanted, C has just been added, A goes here and B is
    // left untouched.
    std::erase_if(_channels, [&wanted](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        Log::Error("Removed channel '{0}'", entry.first);
        return true;
    });
    SubscribeToChannels();
}

void MessagingService::SubscribeToChannels() {
    if (!_realtimeClient) return;
    std::vector<std::string> ids;
    for (const auto& [id, channel] : _channels) ids.push_back(id);
    Log::Filtered(RealtimeLog, "Subscribing to {} channels", ids.size());
    _realtimeClient->Subscribe(ids, true);
}

void MessagingService::GetChannelHistory(const std::string& channelName,
                                         Action<const std::vector<RealtimeMessage>&> onResult, Action<> onFailure) {
    Log::Filtered(RealtimeLog, "Getting the history of channel '{}'", channelName);
    RealtimeClient* client = ClientFor("fetch a channel's history");
    // The failure action runs before this function returns, so a caller must be ready for it at
    // once.
    if (!client) return onFailure();

    // The action is copied into the callback because the request outlasts this call.
    const auto onError = [onFailure](const BackendError& error) {
        Log::Error("Could not get the channel's history: {}", error.Report());
        onFailure();
    };
    client->GetHistory(channelName, HistoryLength, std::move(onResult), {this, onError});
}

void MessagingService::OnRealtimeEvent(const RealtimeEvent& event) {
    if (event.Type == RealtimeEvent::Kind::Message) _messageHandler.ProcessMessage(event.Message);
    if (event.Type == RealtimeEvent::Kind::Signal) _signalHandler.ProcessSignal(event.Message);
}

}  // namespace Halvex::inline Messaging

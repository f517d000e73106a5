#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/ApiClient.h"
#include "shared/DeserializedHalvexMessage.h"
#include "shared/api/RealtimeApi.h"
#include "shared/social/SharedMessagingUtils.h"

namespace Halvex {

/// A player without a game, who does over the wire what a game would. Every call blocks until it is answered.
class RemotePlayer : public ApiClient {
public:
    using Arguments = std::map<std::string, std::string>;

    /// Logs in and is set up. Without a device id, on a new device.
    explicit RemotePlayer(const std::string& serverUrl, std::string deviceId = {});

    /// Calls a cloud function and gives its envelope, whatever that says.
    DeserializedHalvexMessage Try(const std::string& function, const Arguments& arguments = {});
    /// The same for a function that acts on another player.
    DeserializedHalvexMessage TryOn(const std::string& function, const std::string& otherMasterId);
    /// Gives the envelope's data, and throws unless the function succeeded.
    std::string Run(const std::string& function, const Arguments& arguments = {});

    void Rename(const std::string& name);
    // Each with the signal that a game sends after it.
    void SendFriendRequest(const std::string& otherMasterId);
    void AcceptFriendRequest(const std::string& otherMasterId);
    void Befriend(RemotePlayer& other);
    /// Gives the clan's id.
    std::string CreateClan(const std::string& name, const std::string& description = "Run with us!");
    void JoinClan(const std::string& clanId);

    /// Gives the timetoken.
    int64_t Say(const std::string& channel, std::string_view text);
    void Signal(const std::string& otherMasterId, SignalType type);
    /// The decoded texts of the channel's history.
    std::vector<std::string> ChatTexts(const std::string& channel);
    std::string ChannelWith(const std::string& otherMasterId) const;

    std::string DeviceId;
    std::string MasterId;
    std::string TitleId;
};

}  // namespace Halvex

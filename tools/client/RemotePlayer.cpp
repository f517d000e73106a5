/*
 * Plays the part of a game's player by calling the server's operations and cloud functions. Most
 * actions go through Run, which builds on Try and turns a failed envelope into an exception, while
 * chat and signals use the realtime operations directly. The constructor logs in first, and the
 * ids and the ticket it stores are what the later calls identify the player by.
 */
#include "client/RemotePlayer.h"

#include "base/Random.h"
#include "shared/api/AccountApi.h"
#include "shared/api/BackendApi.h"

namespace Halvex {
namespace {

using namespace SharedMessagingUtils;

constexpr size_t DeviceIdDigits = 32;
const std::string OtherPlayer = "friendBackendId";

}  // namespace

RemotePlayer::RemotePlayer(const std::string& serverUrl, std::string deviceId)
    : ApiClient(serverUrl), DeviceId(deviceId.empty() ? SecureRandomHex(DeviceIdDigits) : std::move(deviceId)) {
    // Uses the member, since the parameter may have been moved from. The ticket and TitleId must
    // be stored before Run, which sends both.
    const Api::Login login = Call(Api::LoginWithDevice{DeviceId, true});
    Ticket = login.Ticket;
    MasterId = login.MasterPlayerId;
    TitleId = login.TitlePlayerId;
    Run("NewPlayerInitialize");
}

// A failure inside the function comes back in the envelope, but a refusal of the request itself
// still throws ApiError from Call.
DeserializedHalvexMessage RemotePlayer::Try(const std::string& function, const Arguments& arguments) {
    const Api::ExecuteFunction request{function, arguments, EntityKey::Player(TitleId), true};
    return FromJson<DeserializedHalvexMessage>(Call(request).Result);
}

DeserializedHalvexMessage RemotePlayer::TryOn(const std::string& function, const std::string& otherMasterId) {
    return Try(function, {{OtherPlayer, otherMasterId}});
}

std::string RemotePlayer::Run(const std::string& function, const Arguments& arguments) {
    const DeserializedHalvexMessage envelope = Try(function, arguments);
    // ApiError is a runtime_error too, so a caller who wants to tell the two apart must catch
    // ApiError first.
    if (!envelope.Success) throw std::runtime_error(function + " failed: " + envelope.ErrorMessage.value_or(""));
    return envelope.Data.value_or("");
}

void RemotePlayer::Rename(const std::string& name) {
    // The inner call runs first, and the function is given the name from its answer, not the name
    // that was asked for.
    Run("UpdateDisplayName", {{"newDisplayName", Call(Api::SetTitleDisplayName{name}).DisplayName}});
}

void RemotePlayer::SendFriendRequest(const std::string& otherMasterId) {
    Run("SendFriendRequest", {{OtherPlayer, otherMasterId}});
    Signal(otherMasterId, SignalType::FriendInvite);
}

void RemotePlayer::AcceptFriendRequest(const std::string& otherMasterId) {
    Run("AcceptFriendRequest", {{OtherPlayer, otherMasterId}});
    Signal(otherMasterId, SignalType::FriendInviteAccepted);
}

void RemotePlayer::Befriend(RemotePlayer& other) {
    SendFriendRequest(other.MasterId);
    // The other player accepts with its own ticket, and only after the request exists.
    other.AcceptFriendRequest(MasterId);
}

std::string RemotePlayer::CreateClan(const std::string& name, const std::string& description) {
    return Run("ClanCreated", {{"clanName", name}, {"description", description}});
}

void RemotePlayer::JoinClan(const std::string& clanId) {
    Run("JoinClan", {{"clanID", clanId}});
}

int64_t RemotePlayer::Say(const std::string& channel, std::string_view text) {
    std::map<std::string, std::string> message = GenerateBaseMessage(MessageType::ChatTextMessage, TitleId);
    message[MessageKey] = EncodeMessage(text);
    return Call(Api::Publish{channel, ToJson(message)}).Timetoken;
}

void RemotePlayer::Signal(const std::string& otherMasterId, SignalType type) {
    // The channel is found by the receiver's master id, but the sender is named by its title id.
    Call(Api::SendSignal{GetPersonalChannelID(otherMasterId), {TitleId, TypeText(type)}});
}

std::vector<std::string> RemotePlayer::ChatTexts(const std::string& channel) {
    std::vector<std::string> texts;
    for (const RealtimeMessage& message : Call(Api::GetHistory{channel}).Messages) {
        // Messages without a text are skipped, so there can be fewer texts than messages.
        if (const Json* text = message.Payload.Find(MessageKey)) texts.push_back(DecodeMessage(text->AsString()));
    }
    return texts;
}

std::string RemotePlayer::ChannelWith(const std::string& otherMasterId) const {
    return GetFriendChannelID(MasterId, otherMasterId);
}

}  // namespace Halvex

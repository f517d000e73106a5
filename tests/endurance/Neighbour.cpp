/*
 * Makes one random move against another player's account on each call: friend requests, signals,
 * leaving and joining a clan, chat messages or an outfit, some of them damaged on purpose. The
 * choices come from dice seeded in the constructor, so a seed fixes them as far as the server's
 * answers don't change the path. The clan made at construction serves both the clan chat and the
 * rejoining.
 */
#include "endurance/Neighbour.h"

#include "fuzz/damage/Damage.h"
#include "shared/api/SocialApi.h"
#include "shared/player/EntityData.h"

namespace Halvex {

using namespace SharedMessagingUtils;

Neighbour::Neighbour(const std::string& serverUrl, uint64_t seed)
    : RemotePlayer(serverUrl), _dice(seed), _clanId(CreateClan("Neighbours")) {}

void Neighbour::Pester(const std::string& masterId) {
    try {
        DoSomething(masterId);
    } catch (const std::runtime_error&) {
        // Much of it is refused, depending on what the other player has done meanwhile.
    }
}

void Neighbour::DoSomething(const std::string& masterId) {
    // Drawn before the switch although few cases use it; moving it would change what a given seed
    // plays.
    const std::string chat = _dice.OneIn(2) ? ChannelWith(masterId) : GetClanChannelID(_clanId);
    switch (_dice.Index(12)) {
        case 0:
        case 1: return SendFriendRequest(masterId);
        case 2: return AcceptFriendRequest(masterId);
        case 3:
            if (_dice.OneIn(3)) TryOn(_dice.OneIn(2) ? "RemoveFriend" : "RetractFriendRequest", masterId);
            return Signal(masterId, static_cast<SignalType>(_dice.Index(6)));
        case 4:
            Try("LeaveClan", {{"clanID", _clanId}});
            // When the old clan can't be joined again, a new one takes over the id that later clan
            // chats use.
            if (!Try("JoinClan", {{"clanID", _clanId}}).Success) _clanId = CreateClan("Neighbours", "<b>Again");
            return;
        case 5: return WearNonsense();
        case 6:
        case 7: return SayNonsense(chat);
        default: Say(chat, AwkwardText(_dice));
    }
}

void Neighbour::SayNonsense(const std::string& channel) {
    auto message = GenerateBaseMessage(_dice.OneIn(4) ? MessageType::Emoji : MessageType::ChatTextMessage, TitleId);
    message[MessageKey] = EncodeMessage("hello");
    // The message is put together properly first, and the damage is done to the finished JSON.
    Call(Api::Publish{channel, Damaged(ToJson(message), _dice)});
}

void Neighbour::WearNonsense() {
    const ProfileEntityData outfit{DateTime::SystemNow(), "character-cat", {"emote-wave"}};
    Call(Api::SetEntityObjects{EntityKey::Player(TitleId),
                               {{ProfileEntityData::BACKEND_KEY, DamagedText(outfit.ToJson(), _dice)}}});
}

}  // namespace Halvex

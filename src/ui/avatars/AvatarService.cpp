/*
 * Finds a picture for a title player id and remembers it. A request is answered from the cache,
 * waits for work already under way on the same id, or starts a chain: profile lookup, download,
 * generated portrait, and at last the default picture. _avatarsProcessing holds the ids whose
 * chain is running. Deliver and GiveUp are the two ends of a chain and both take the id out, so a
 * new path through the chain must end in one of them, or requests waiting for that id would poll
 * for ever.
 */
#include "ui/avatars/AvatarService.h"

#include "base/Text.h"
#include "core/Service.h"
#include "online/PictureDownload.h"
#include "online/account/ProfileService.h"
#include "social/profiles/ProfileCache.h"
#include "ui/avatars/AvatarGenerator.h"

namespace Halvex {
namespace {

constexpr int ShortestAddress = 4;
constexpr float DownloadTimeout = 10;

}  // namespace

void AvatarService::OnCreate() {
    Service<AvatarService>::Register(this);
}

void AvatarService::OnDestroy() {
    Service<AvatarService>::Unregister(this, true);
}

void AvatarService::RegisterGenerator(AvatarGenerator& generator) {
    // Until this has been called, RenderGeneratedAvatar reports failure and players without a
    // downloaded picture get the default.
    _avatarGenerator = generator;
}

bool AvatarService::GetAvatarForPlayer(const std::string& playerTitleID, Ready onReady) {
    // Checked before the cache, so that during a forced render a caller waits for the new picture
    // instead of getting the old one.
    if (_avatarsProcessing.contains(playerTitleID)) {
        // After the wait the request starts again from the top. It finds the cached picture or, if
        // the chain gave up with nothing cached, begins a new chain, for which any other waiting
        // requests then wait in turn.
        RunRoutine(*this, WaitForAvatarProcessing(playerTitleID),
                   {this, [=, this] { GetAvatarForPlayer(playerTitleID, onReady); }});
    } else if (const auto cached = _avatarCache.find(playerTitleID); cached != _avatarCache.end()) {
        onReady(cached->second);
        return true;
    } else {
        ForceRenderOfAvatar(playerTitleID, std::move(onReady));
    }
    // False can also follow an onReady that has already run: an empty id, for one, is given up at
    // once.
    return false;
}

void AvatarService::ForceRenderOfAvatar(const std::string& titlePlayerID, Ready onReady) {
    // These callbacks may run after this method has returned, so they capture the id, profile and
    // onReady by copy.
    const auto onProfile = [this, onReady](const Profile& profile) {
        const auto onRendered = [=, this](bool success, const AvatarPicture& result) {
            DefaultAvatarTypeRendered(profile, success, result, onReady);
        };
        RenderAvatarForType(AvatarType::FBProfilePic, profile, {this, onRendered});
    };
    const auto onNoProfile = [=, this] {
        Log::Error("Error getting player from the cache so returning default avatar");
        GiveUp(titlePlayerID, onReady);
    };
    // The profile cache would never answer, and every later request for the id would wait for ever.
    if (titlePlayerID.empty()) return onNoProfile();

    // Must come before the lookup. Should the lookup answer at once, Deliver or GiveUp would erase
    // the id first and this insertion would then leave it in the set for good.
    _avatarsProcessing.insert(titlePlayerID);
    Service<ProfileService>::Get()->ProfileCache().GetPlayerFromCache(titlePlayerID, {this, onProfile},
                                                                      {this, onNoProfile});
}

// Each way of making a picture answers with a success flag, and a failure carries the default
// picture.
void AvatarService::RenderAvatarForType(AvatarType type, const Profile& profile, const Rendered& onReady) {
    switch (type) {
        case AvatarType::FBProfilePic: return RenderFBAvatar(profile, onReady);
        case AvatarType::Generated: return RenderGeneratedAvatar(profile, onReady);
        case AvatarType::None: return onReady(true, _defaultAvatar);
    }
    Log::Error("Unknown avatar type '{0}'", EnumName(type));
    onReady(false, _defaultAvatar);
}

void AvatarService::RenderFBAvatar(const Profile& profile, const Rendered& onReady) {
    // Counted in UTF-16 units: an empty address or one of three units means no picture, and the
    // failure sends DefaultAvatarTypeRendered on to a portrait.
    if (Utf16Length(profile->AvatarURL()) < ShortestAddress) return onReady(false, _defaultAvatar);
    GetAvatarFromURL(profile->AvatarURL(), onReady);
}

void AvatarService::RenderGeneratedAvatar(const Profile& profile, const Rendered& onReady) {
    if (!_avatarGenerator) return onReady(false, _defaultAvatar);
    _avatarGenerator->AddToRenderQueue(profile,
                                       {this, [onReady](const AvatarPicture& picture) { onReady(true, picture); }});
}

void AvatarService::GetAvatarFromURL(const std::string& url, const Rendered& onReady) {
    Log::Filtered("Network", "Fetching the avatar at {}", url);
    const auto onFailure = [this, onReady](const std::string& reason) {
        Log::Info("No avatar was downloaded: {}", reason);
        onReady(false, _defaultAvatar);
    };
    DownloadPicture(url, DownloadTimeout, {this, [onReady](const AvatarPicture& picture) { onReady(true, picture); }},
                    {this, onFailure});
}

// Handles the result of the first try, the download. A portrait's result goes to onGenerated and
// not back here, so a second failure ends in GiveUp and cannot start another round.
void AvatarService::DefaultAvatarTypeRendered(const Profile& profile, bool success, const AvatarPicture& result,
                                              const Ready& onReady) {
    const std::string id = profile->TitlePlayerID();
    if (success) return Deliver(id, result, onReady);

    const auto onGenerated = [=, this](bool generated, const AvatarPicture& picture) {
        generated ? Deliver(id, picture, onReady) : GiveUp(id, onReady);
    };
    RenderAvatarForType(AvatarType::Generated, profile, {this, onGenerated});
}

// The id leaves the set and the picture enters the cache before anyone is told, so a listener that
// asks for the same player again gets the new picture at once. insert_or_assign returns true for a
// new key: a player's first picture raises no event, while the second replaces it and does.
void AvatarService::Deliver(const std::string& titlePlayerID, const AvatarPicture& picture, const Ready& onReady) {
    _avatarsProcessing.erase(titlePlayerID);
    const bool isFirst = _avatarCache.insert_or_assign(titlePlayerID, picture).second;
    if (!isFirst) OnAvatarUpdated.Raise(titlePlayerID, picture);
    onReady(picture);
}

// The cache is left alone. After a failed forced render this caller gets the default, but later
// requests still find the older picture.
void AvatarService::GiveUp(const std::string& titlePlayerID, const Ready& onReady) {
    _avatarsProcessing.erase(titlePlayerID);
    onReady(_defaultAvatar);
}

// The id is taken by value, since the routine goes on reading it in later frames.
Routine AvatarService::WaitForAvatarProcessing(std::string playerTitleID) {
    while (_avatarsProcessing.contains(playerTitleID)) co_await NextFrame();
}

}  // namespace Halvex

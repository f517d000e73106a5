#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "shared/player/AvatarType.h"

namespace Halvex {

class AvatarGenerator;
class HalvexProfile;
class Texture;

using AvatarPicture = std::shared_ptr<Texture>;

struct AvatarServiceFields {
    AvatarPicture _defaultAvatar;
};

/// Keeps one picture for each title player id: the one at the player's picture address, or else a portrait of their
/// equipped character.
class AvatarService : public Wired<AvatarServiceFields> {
public:
    using Ready = Action<const AvatarPicture&>;

    /// True when the picture was there and `onReady` has already run.
    bool GetAvatarForPlayer(const std::string& playerTitleID, Ready onReady);
    /// Makes a new picture whatever is cached. An unknown player gets the default one, which is not kept.
    void ForceRenderOfAvatar(const std::string& titlePlayerID, Ready onReady = {});
    void RegisterGenerator(AvatarGenerator& generator);

    /// Raised with the title player id when a picture replaces an older one.
    Event<const std::string&, const AvatarPicture&> OnAvatarUpdated;

private:
    using Profile = std::shared_ptr<HalvexProfile>;
    /// Takes whether it succeeded.
    using Rendered = Action<bool, const AvatarPicture&>;

    void OnCreate() override;
    void OnDestroy() override;

    void RenderAvatarForType(AvatarType type, const Profile& profile, const Rendered& onReady);
    void RenderFBAvatar(const Profile& profile, const Rendered& onReady);
    void RenderGeneratedAvatar(const Profile& profile, const Rendered& onReady);
    void GetAvatarFromURL(const std::string& url, const Rendered& onReady);
    void DefaultAvatarTypeRendered(const Profile& profile, bool success, const AvatarPicture& result,
                                   const Ready& onReady);
    void Deliver(const std::string& titlePlayerID, const AvatarPicture& picture, const Ready& onReady);
    void GiveUp(const std::string& titlePlayerID, const Ready& onReady);
    Routine WaitForAvatarProcessing(std::string playerTitleID);

    Ref<AvatarGenerator> _avatarGenerator;
    std::map<std::string, AvatarPicture> _avatarCache;
    std::set<std::string> _avatarsProcessing;
};

}  // namespace Halvex

#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Halvex {

class HalvexProfile;
class Image;
class Text;
class Texture;

struct AvatarDisplayFields {
    Ref<Image> _playerAvatarImage;
    Ref<Image> _avatarBG;
    Ref<SceneObject> _loadingSpinner;
    /// The badge of a Facebook friend.
    Ref<SceneObject> _socialConnectImage;
    Ref<Image> _playerAvatarFlag;
    Ref<Text> _levelText;
};

/// Shows a player's picture on their colour, with their flag and level, and opens their profile when pressed.
class AvatarDisplay : public Wired<AvatarDisplayFields> {
public:
    /// With no profile it goes on showing what it shows.
    void Init(std::shared_ptr<HalvexProfile> halvexProfile);
    void OnAvatarReady(const std::shared_ptr<Texture>& texture);
    void OnAvatarUpdated(const std::string& titlePlayerID, const std::shared_ptr<Texture>& avatarTexture);
    /// True when the player shown is a friend of ours.
    bool CheckProfileConnection() const;
    void OnPressed();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<HalvexProfile> _halvexProfile;
    bool _avatarReady = false;
};

}  // namespace Halvex

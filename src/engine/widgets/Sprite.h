#pragma once

#include <memory>
#include <string>

namespace Halvex {

class Texture;

/// Names a picture for the canvas. It is a cheap value: drawings are painted when first shown, at the size shown.
class Sprite {
public:
    Sprite() = default;
    /// A drawing under assets/sprites, without its ending: "icons/coin". One whose root element has
    /// `data-border="left top right bottom"` is stretched in nine slices.
    Sprite(const char* drawing) : _name(drawing) {}
    explicit Sprite(std::string drawing) : _name(std::move(drawing)) {}
    /// Pixels made or fetched while the game runs.
    Sprite(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

    static Sprite Emoji(std::string emoji) {
        Sprite sprite(std::move(emoji));
        sprite._isEmoji = true;
        return sprite;
    }

    const std::string& Name() const { return _name; }
    bool IsEmoji() const { return _isEmoji; }
    const std::shared_ptr<Texture>& RawTexture() const { return _texture; }

    explicit operator bool() const { return _texture || !_name.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string _name;
    bool _isEmoji = false;
    std::shared_ptr<Texture> _texture;
};

}  // namespace Halvex

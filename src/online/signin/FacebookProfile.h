#pragma once

#include <memory>
#include <string>

#include "base/Ref.h"

namespace Halvex {

class Texture;
struct FacebookGraphAnswer;

/// What Facebook tells of the player. Their first name becomes their display name, and their picture their avatar
/// unless they have one. An answer without its value changes nothing.
class FacebookProfile : public Owner {
public:
    const std::string& Name() const { return _name; }
    const std::shared_ptr<Texture>& Image() const { return _image; }
    const std::string& ImageURL() const { return _imageURL; }

    void Fetch();
    /// Takes the picture off the player's avatar again.
    void ClearAvatar();

private:
    void OnFirstName(const FacebookGraphAnswer& answer);
    void OnPicture(const FacebookGraphAnswer& answer);
    void OnPictureAddress(const FacebookGraphAnswer& answer);

    std::string _name;
    std::shared_ptr<Texture> _image;
    std::string _imageURL;
};

}  // namespace Halvex

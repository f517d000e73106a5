#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Action.h"

namespace Halvex {

class Texture;

/// A PNG or JPEG from outside. Null for anything else, and for one too large to be a banner or an avatar.
std::shared_ptr<Texture> DecodeOutsidePicture(std::string_view bytes);

/// Answers once, in a later frame: with the picture, or with why there is none. Only the server's pictures are asked
/// for.
void DownloadPicture(std::string url, float timeoutSeconds, Action<std::shared_ptr<Texture>> onSuccess,
                     Action<const std::string&> onFailure);

}  // namespace Halvex

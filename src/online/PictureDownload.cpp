/*
 * Fetches a picture over the hosted web client and turns the bytes into a mipmapped texture. A
 * failed request and an undecodable body both end in onFailure, so onSuccess receives a non-null
 * texture.
 */
#include "online/PictureDownload.h"

#include "engine/render/Texture.h"
#include "hosted/web/WebClient.h"
#include "online/Hosted.h"

namespace Halvex {
namespace {

// 4 << 20 is 4,194,304 bytes, the limit on what is downloaded. Compressed data can unpack to far
// more, hence the separate limit on pixels.
constexpr size_t MaxBytes = 4 << 20;
// Bounds the area and not each side: 4096 by 1024 comes to the same 4,194,304 pixels.
constexpr size_t MaxPixels = 2048 * 2048;

}  // namespace

std::shared_ptr<Texture> DecodeOutsidePicture(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, MaxPixels);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap), TextureOptions{.Mipmaps = true}) : nullptr;
}

void DownloadPicture(std::string url, float timeoutSeconds, Action<std::shared_ptr<Texture>> onSuccess,
                     Action<const std::string&> onFailure) {
    const auto onAnswer = [onSuccess, onFailure](const WebResponse& response) {
        if (!response.Succeeded()) return onFailure(response.Error);
        std::shared_ptr<Texture> picture = DecodeOutsidePicture(response.Body);
        if (!picture) return onFailure("Not a picture that can be shown");
        onSuccess(std::move(picture));
    };
    // Other players choose their avatar's address, and the server serves every picture that the game shows.
    Hosted().Web().Send(
        {.Url = std::move(url), .ServerOnly = true, .TimeoutSeconds = timeoutSeconds, .MaxBytes = MaxBytes},
        {&Hosted(), onAnswer});
}

}  // namespace Halvex

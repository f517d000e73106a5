#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace Halvex {
namespace {

/// Where a texel of the next level finds the two of this one that it is made of, and how much of the second it takes.
struct Between {
    int First;
    int Second;
    float Share;
};

/// Each texel of the next level looks at the middle of its place in this one: the mean of the two texels there, or the
/// one texel in the middle of three. With the alpha multiplied in, that is all it takes.
Between Sample(int index, int size, int nextSize) {
    const float place = (static_cast<float>(index) + 0.5f) * static_cast<float>(size) / static_cast<float>(nextSize);
    const float first = std::floor(place - 0.5f);
    return {static_cast<int>(first), std::min(static_cast<int>(first) + 1, size - 1), place - 0.5f - first};
}

Bitmap HalfSize(const Bitmap& level) {
    Bitmap half(std::max(1, level.Width() / 2), std::max(1, level.Height() / 2));
    for (int y = 0; y < half.Height(); ++y) {
        const Between row = Sample(y, level.Height(), half.Height());
        for (int x = 0; x < half.Width(); ++x) {
            const Between column = Sample(x, level.Width(), half.Width());
            const auto blend = [&](uint8_t Pixel::*channel) {
                const auto across = [&](int y) {
                    return std::lerp(static_cast<float>(level.At(column.First, y).*channel),
                                     static_cast<float>(level.At(column.Second, y).*channel), column.Share);
                };
                return static_cast<uint8_t>(std::lround(std::lerp(across(row.First), across(row.Second), row.Share)));
            };
            half.At(x, y) = {blend(&Pixel::R), blend(&Pixel::G), blend(&Pixel::B), blend(&Pixel::A)};
        }
    }
    return half;
}

}  // namespace

Texture::Texture(Bitmap pixels, TextureOptions options)
    : _width(pixels.Width()), _height(pixels.Height()), _pixels(std::move(pixels)), _options(options) {}

Texture::Texture(int width, int height) : _width(width), _height(height) {}

void Texture::Update(const Bitmap& part, int x, int y) {
    _pixels.Paste(part, x, y);
    const int from = std::clamp(y, 0, _pixels.Height());
    const int to = std::clamp(y + part.Height(), 0, _pixels.Height());
    _changedFrom = _changedFrom < _changedTo ? std::min(_changedFrom, from) : from;
    _changedTo = std::max(_changedTo, to);
}

void Texture::Bind(int unit) const {
    const bool isNew = !_handle;
    if (isNew) _handle = GpuHandle(GpuHandle::Kind::Texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _handle.Id());
    if (!isNew && _changedFrom == _changedTo) return;

    isNew ? Create() : UploadChangedRows();
    if (_options.Mipmaps) UploadMipmaps();
    _changedFrom = _changedTo = 0;
}

void Texture::Create() const {
    const GLint wrap = _options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    const Bitmap blank = _pixels.Pixels().empty() ? Bitmap(_width, _height) : Bitmap();
    const Bitmap& contents = _pixels.Pixels().empty() ? blank : _pixels;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, contents.Pixels().data());
}

// A software renderer makes mipmaps by compiling shaders for it, which takes longer than a frame, and for the first
// sprites that start-up draws; made here, they cost a few microseconds.
void Texture::UploadMipmaps() const {
    Bitmap level = _pixels;
    for (int index = 1; level.Width() > 1 || level.Height() > 1; ++index) {
        level = HalfSize(level);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Pixels().data());
    }
}

void Texture::UploadChangedRows() const {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _changedFrom, _width, _changedTo - _changedFrom, GL_RGBA, GL_UNSIGNED_BYTE,
                    &_pixels.At(0, _changedFrom));
}

}  // namespace Halvex

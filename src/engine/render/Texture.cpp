#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Halvex {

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
    if (_options.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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

void Texture::UploadChangedRows() const {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _changedFrom, _width, _changedTo - _changedFrom, GL_RGBA, GL_UNSIGNED_BYTE,
                    &_pixels.At(0, _changedFrom));
}

}  // namespace Halvex

#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/GpuHandle.h"

namespace Halvex {

struct TextureOptions {
    /// Made from the pixels, so not for a texture whose contents exist on the GPU alone.
    bool Mipmaps = false;
    bool Repeat = false;
};

/// A picture that can be drawn; (0, 0) is its top left corner and (1, 1) its bottom right. It reaches the GPU only
/// when it is first drawn, so making and changing one is cheap in frames that draw nothing.
class Texture {
public:
    explicit Texture(Bitmap pixels, TextureOptions options = {});
    virtual ~Texture() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Empty for a render texture, which has `ReadBack` for that.
    const Bitmap& Pixels() const { return _pixels; }
    /// Overwrites a part, its top left corner at (x, y).
    void Update(const Bitmap& part, int x, int y);

    void Bind(int unit = 0) const;

protected:
    /// A texture whose contents exist on the GPU alone.
    Texture(int width, int height);

    unsigned Id() const { return _handle.Id(); }

private:
    void Create() const;
    void UploadChangedRows() const;
    void UploadMipmaps() const;

    int _width;
    int _height;
    Bitmap _pixels;
    TextureOptions _options;
    mutable GpuHandle _handle;
    mutable int _changedFrom = 0;
    mutable int _changedTo = 0;
};

}  // namespace Halvex

#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/device/Window.h"
#include "engine/render/Texture.h"

namespace Halvex {
namespace {

constexpr int SpriteSize = 96;
constexpr int KeptHeapBytes = 32 << 20;
constexpr uintptr_t HugePageBytes = uintptr_t{2} << 20;
constexpr size_t ReservedHeapBytes = size_t{256} << 20;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

Bitmap LoadSprite(const std::string& name) {
    if (!name.empty()) {
        if (auto sprite = Bitmap::Load(AssetPath("sprites/" + name + ".svg"), SpriteSize)) return std::move(*sprite);
        Log::Error("Could not read the sprite '{}'", name);
    }
    return {1, 1, Colors::White};
}

/// Every page touched for the first time costs a fault, and in a virtual machine a dear one: a start faults in some
/// sixty megabytes of heap, which four-kilobyte pages turn into fifteen thousand faults. So the heap grows at once by
/// the reserve, which costs nothing until it is touched, and the system is asked to back it with huge pages.
void ReserveHeap() {
    mallopt(M_TOP_PAD, ReservedHeapBytes);
    // Larger than any free block, so it comes from the top of the heap, which grows by the reserve on the way.
    void* block = malloc(KeptHeapBytes - HugePageBytes);
    const uintptr_t from = (reinterpret_cast<uintptr_t>(block) + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
    const uintptr_t to = reinterpret_cast<uintptr_t>(sbrk(0)) / HugePageBytes * HugePageBytes;
    // An allocator that keeps its blocks elsewhere than below the break gets no advice.
    if (block && from < to && to - from <= ReservedHeapBytes + KeptHeapBytes) {
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }
    free(block);
}

}  // namespace

Gpu::Gpu() {
    // A software renderer takes and frees megabytes in every frame. Were they handed back to the system each time,
    // faulting them in again could double the frame.
    mallopt(M_TRIM_THRESHOLD, 2 * KeptHeapBytes);
    mallopt(M_MMAP_THRESHOLD, KeptHeapBytes);
    ReserveHeap();
}

void Gpu::Prepare() {
    Window::Get().EnsureContext();
}

void Gpu::Apply(const DrawState& state) {
    if (_state == state) return;
    _state = state;
    Switch(GL_BLEND, state.Blend != Blending::Opaque);
    // What is added covers nothing, so it leaves the target's alpha alone.
    if (state.Blend == Blending::Additive) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    Switch(GL_DEPTH_TEST, state.Depth != DepthMode::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.Depth == DepthMode::TestAndWrite);
    Switch(GL_CULL_FACE, state.CullBackFaces);
}

void Gpu::DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)),
                            static_cast<GLsizei>(instances));
    ++_drawCalls;
    _triangles += indexCount / 3 * instances;
}

void Gpu::DrawCover() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_drawCalls;
    ++_triangles;
}

void Gpu::Clear(std::optional<Color> color) {
    Apply({Blending::Opaque, DepthMode::TestAndWrite, true});
    if (color) glClearColor(color->R * color->A, color->G * color->A, color->B * color->A, color->A);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

bool Gpu::IsSoftware() {
    if (!_isSoftware) {
        Prepare();
        const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        _isSoftware = std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                                          [name](const char* word) { return name.find(word) != name.npos; });
    }
    return *_isSoftware;
}

const Texture& Gpu::SpriteTexture(const std::string& name) {
    std::shared_ptr<const Texture>& sprite = _sprites[name];
    if (!sprite) sprite = std::make_shared<Texture>(LoadSprite(name), TextureOptions{.Mipmaps = true});
    return *sprite;
}

}  // namespace Halvex

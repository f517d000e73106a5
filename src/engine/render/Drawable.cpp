/*
 * Enters a drawable in the renderer's list or takes it out without a search, as each one knows its
 * index.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"

namespace Halvex {

void Drawable::SetListed(bool listed) {
    if (listed == IsListed()) return;
    std::vector<Drawable*>& drawables = Renderer::Get()._drawables;
    if (listed) {
        _listIndex = drawables.size();
        drawables.push_back(this);
    } else {
        // The last one fills the gap. If that is this one, `Unlisted` still wins below.
        drawables.back()->_listIndex = _listIndex;
        drawables[_listIndex] = drawables.back();
        drawables.pop_back();
        _listIndex = Unlisted;
    }
}

}  // namespace Halvex

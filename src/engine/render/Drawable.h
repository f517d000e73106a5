#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class DrawQueue;

/// A component that cameras draw while it is enabled.
class Drawable : public Component {
public:
    /// Adds what there is to see to the queue of a camera that shows the object's layer.
    virtual void Submit(DrawQueue& queue) const = 0;

protected:
    void OnEnable() override { SetListed(true); }
    void OnDisable() override { SetListed(false); }
    /// Called once a frame, after the late updates, while it is listed.
    virtual void Advance([[maybe_unused]] float seconds) {}

    /// The renderer spends no time on a drawable that is not listed.
    void SetListed(bool listed);
    bool IsListed() const { return _listIndex != Unlisted; }

private:
    friend class Renderer;

    static constexpr size_t Unlisted = ~size_t{0};

    size_t _listIndex = Unlisted;
};

}  // namespace Halvex

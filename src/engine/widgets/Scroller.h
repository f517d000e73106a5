#pragma once

#include "engine/widgets/Control.h"

namespace Halvex {

struct ScrollerFields {
    /// A child whose anchors and pivot are on the top edge, for scrolling up and down, or else on the left edge.
    Ref<AnchoredRect> _content;
    bool _sideways = false;
};

enum class ScrollMovement { Elastic, Clamped };

/// Base of the windows onto a larger content, which is dragged along one axis and hidden outside the window.
class Scroller : public Wired<ScrollerFields, Control> {
public:
    AnchoredRect& Content() const { return *_content; }

    /// How far the content is moved from its start, in canvas units.
    float Offset() const;
    void SetOffset(float offset);
    /// The offset at which the content's end shows.
    float Range() const;

    void Affect(Cascade& cascade) const override;
    bool TakesDrag(Vec2 direction) const override;
    void OnDragBegin(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override { _dragging = false; }

    /// Whether the content can be pulled past its ends.
    ScrollMovement Movement = ScrollMovement::Elastic;
    /// Whether the player can move it.
    bool CanScroll = true;

protected:
    void OnDisable() override;

    int Along() const { return _sideways ? 0 : 1; }
    float WindowLength() const { return Rectangle().Size()[Along()]; }
    bool IsDragging() const { return _dragging; }
    /// Moves the content part of the way to an offset, as a spring does in one frame.
    void Approach(float offset);

    /// The offsets between which it rests.
    virtual Vec2 Limits() const { return {0, Range()}; }
    virtual void OnMoved() {}

    /// Of the offset, in units a second.
    float _velocity = 0;

private:
    float PointerOffset(Vec2 point) const;

    bool _dragging = false;
    float _grip = 0;
};

}  // namespace Halvex

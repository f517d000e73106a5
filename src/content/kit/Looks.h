#pragma once

#include "base/Color.h"
#include "engine/widgets/Widget.h"

// The small components that give the kit's pieces their look.
namespace Halvex {

class Button;

/// The darker edge under a slab, in the colour of the shape on its object. It is added ahead of that shape.
class Lip final : public Widget {
public:
    static constexpr float UsualDepth = 14;

    void Paint(Painter& painter) override;

    float Depth = UsualDepth;
};

/// The dark track of a bar. It is no image, so that the bar's first image is its fill.
class Groove final : public Widget {
public:
    void Paint(Painter& painter) override;
};

/// Shows the state of its object's button on the first child: a slab sinks onto its lip, anything else is squeezed.
class ButtonLook final : public Widget {
public:
    void Affect(Cascade& cascade) const override;

private:
    void OnCreate() override;
    void OnStateChanged();
    void ShowPress(float depth);

    Ref<Button> _button;
    float _pressDepth = 0;
};

/// Twelve rays from the middle of its rectangle, bright near it and fading out at the rim. They are flat wedges with
/// soft edges, which a software renderer fills for well under half the cost of a picture of them.
class RayFan final : public Widget {
public:
    explicit RayFan(Color color) : _color(color) {}

    void Paint(Painter& painter) override;

private:
    Color _color;
};

struct SpinFields {
    float _degreesPerSecond = -360;
};

class Spin final : public Wired<SpinFields> {
private:
    void OnUpdate() override;
};

struct BobFields {
    /// To either side of where it stands.
    Vec2 _reach;
    float _period = 1.6f;
    /// In periods.
    float _phase = 0;
};

/// Sways its object to and fro.
class Bob final : public Wired<BobFields> {
private:
    void OnUpdate() override;

    Vec2 _offset;
};

}  // namespace Halvex

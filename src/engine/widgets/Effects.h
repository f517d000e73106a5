#pragma once

#include "engine/widgets/Widget.h"

// Each acts on its object and on everything below it, while it is enabled.
namespace Halvex {

/// Hides what lies outside its rectangle, from the eye and from the pointer.
class Mask final : public Widget {
public:
    void Affect(Cascade& cascade) const override { cascade.Clip = cascade.Clip.Overlap(Rectangle().WorldBounds()); }
};

class Greyscale final : public Widget {
public:
    void Affect(Cascade& cascade) const override { cascade.Grey = true; }
};

/// A slanted glint that sweeps across every few seconds.
class Shine final : public Widget {
public:
    void Affect(Cascade& cascade) const override;
};

}  // namespace Halvex

/*
 * Builds paper-fringed capsules, cones and ribbon bunches into a mesh. A capsule or cone is
 * described by an outline, a function from the distance below its top to a radius and a height.
 * AddFrilled walks down that outline in rows, laying a dark backing and then a ring of loose tabs
 * for each.
 */
#include "content/pinatas/Frills.h"

#include "content/world/Modelling.h"

namespace Halvex {
namespace {

constexpr float RowStep = 0.17f;
constexpr float TabWidth = 0.15f;
/// In rows: each hangs over the top of the next.
constexpr float TabLength = 1.45f;
// How far a tab's tip stands off the surface, before a random factor of 0.6 to 1.4.
constexpr float Flare = 0.085f;

/// Gives (radius, y) at a distance along the outline from its top.
using Outline = std::function<Vec2(float distance)>;

// Turns an outline point about the y axis.
Vec3 Around(Vec2 point, float degrees) {
    const Vec2 level = OnCircle(degrees, point.x);
    return {level.x, point.y, level.y};
}

// The tabs share the circle evenly: a bottom radius of 0.5 gives 3.14 / 0.15, so 20 tabs of 18
// degrees. The minimum of 6 matters at the lower pole of a capsule, where the radius shrinks to 0.
// The random start keeps the slits of neighbouring rows from lining up.
void AddRow(MeshBuilder& mesh, Random& random, Vec2 top, Vec2 bottom, Color color) {
    const Vec2 down = Normalized(bottom - top);
    // A quarter turn from the way down: on an upright side, (0, -1) gives (1, 0), away from the
    // axis.
    const Vec2 outwards{-down.y, down.x};
    const int tabs = std::max(6, static_cast<int>(2 * Pi * bottom.x / TabWidth));
    const float width = 360.0f / static_cast<float>(tabs);
    const float start = random.Range(0, width);
    for (int tab = 0; tab < tabs; ++tab) {
        const float from = start + static_cast<float>(tab) * width;
        const Vec2 tip = bottom + outwards * Flare * random.Range(0.6f, 1.4f) + down * random.Range(-0.02f, 0.02f);
        mesh.Paint(Lerp(color, Colors::White, random.Range(0.04f, 0.2f)), color * Shade(0.86f));
        // Tabs touch at the top, but their tips take up 80% of the width, which opens the slits.
        mesh.Quad(Around(tip, from + width * 0.1f), Around(top, from), Around(top, from + width),
                  Around(tip, from + width * 0.9f));
    }
}

// The step is stretched or squeezed so that whole rows fill the outline: a length of 1.57 gives 9
// rows of about 0.174. The palette must not be empty, nor RowsEach 0, as both divide.
void AddFrilled(MeshBuilder& mesh, const Outline& outline, float length, const Stripes& stripes, const Pose& at) {
    const int rows = std::max(3, static_cast<int>(std::lround(length / RowStep)));
    const float step = length / static_cast<float>(rows);
    // Seeded by the number of rows, so the same shape comes out the same each time.
    Random random(static_cast<uint64_t>(rows));
    mesh.Push(at).Sides(14);
    for (int row = 0; row < rows; ++row) {
        const Color color = stripes.Palette[static_cast<size_t>(row / stripes.RowsEach) % stripes.Palette.size()];
        const float distance = static_cast<float>(row) * step;
        mesh.Paint(color * Shade(0.7f)).Lathe({outline(distance + step), outline(distance)});
        // The last row would hang past the end of the outline, so it is cut there.
        AddRow(mesh, random, outline(distance), outline(std::min(distance + step * TabLength, length)), color);
    }
    mesh.Pop();
}

}  // namespace

// The outline runs over the upper cap, down the side and under the lower cap, centred on `at`. A
// height below twice the radius still gives a full ball.
void AddFrilledCapsule(MeshBuilder& mesh, float radius, float height, const Stripes& stripes, const Pose& at) {
    const float side = std::max(height - 2 * radius, 0.0f);
    const auto outline = [=](float distance) {
        // While the distance runs along the side, the angle rests at a quarter turn. With radius
        // 0.5 and height 2, the halfway distance 1.285 has 0.5 along the side, which gives radius
        // 0.5 at y = 0.
        const float alongSide = std::clamp(distance - radius * Pi / 2, 0.0f, side);
        const float angle = (distance - alongSide) / radius;
        // At the lower pole, rounding can make the sine slightly negative; a radius must not be.
        return Vec2(std::abs(radius * std::sin(angle)), side / 2 - alongSide + radius * std::cos(angle));
    };
    AddFrilled(mesh, outline, radius * Pi + side, stripes, at);
}

// The outline is the straight line from the tip down to the rim.
void AddFrilledCone(MeshBuilder& mesh, float radius, float height, const Stripes& stripes, const Pose& at) {
    const float slant = std::hypot(radius, height);
    const auto outline = [=](float distance) { return Lerp(Vec2(0, height), Vec2(radius, 0), distance / slant); };
    AddFrilled(mesh, outline, slant, stripes, at);
}

void AddStreamers(MeshBuilder& mesh, Vec3 from, float length, const std::vector<Color>& palette) {
    constexpr int Ribbons = 6;
    constexpr int Folds = 6;
    constexpr Vec3 HalfWidth{0.045f, 0, 0};

    for (int ribbon = 0; ribbon < Ribbons; ++ribbon) {
        const auto phase = static_cast<float>(ribbon);
        // Neighbouring strips ask for the same point, so they join without a gap. Fold 0 is `from`
        // itself, and the square root spreads the ribbons quickly near the top. Their lengths vary
        // between 0.7 and 1 times `length`.
        const auto pointAt = [&](int fold) {
            const float along = static_cast<float>(fold) / Folds;
            const Vec2 spread = OnCircle(phase * 360 / Ribbons, 0.2f * std::sqrt(along));
            const float curl = 0.05f * along * std::sin(along * 9 + phase * 2);
            return from + Vec3(spread.x + curl, -length * along * (0.85f + 0.15f * std::sin(phase * 2)), spread.y);
        };
        mesh.Paint(palette[static_cast<size_t>(ribbon) % palette.size()]);
        for (int fold = 0; fold < Folds; ++fold) {
            const Vec3 top = pointAt(fold);
            const Vec3 bottom = pointAt(fold + 1);
            // Grows from 0.033 at the top strip to 0.2 at the lowest, so the loose ends sway most.
            mesh.Sway(static_cast<float>(fold + 1) / Folds * 0.2f)
                .Quad(bottom - HalfWidth, top - HalfWidth, top + HalfWidth, bottom + HalfWidth);
        }
    }
}

}  // namespace Halvex

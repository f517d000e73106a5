/*
 * Turns the alpha of a bitmap into signed distances, in place. Building the map first gives the
 * pixels that the edge crosses a point on that edge, then two sweeps pass these points on from
 * neighbour to neighbour. The bitmap is overwritten only once the map is complete, because the map
 * is made from the coverage that the distances replace.
 */
#include "engine/widgets/text/DistanceField.h"

#include <vector>

#include "base/Math.h"
#include "engine/render/Bitmap.h"

namespace Halvex {
namespace {

// A point that was never found lies about 1e6 pixels off, so its squared distance of some 1e12
// cannot beat the 1e6 that a pixel starts with: only real edge points spread.
constexpr float Unreached = 1e6f;

/// Hands each pixel the nearest of the edge points that its neighbours know, in one sweep down and one back up.
class EdgeMap {
public:
    explicit EdgeMap(const Bitmap& shape)
        : _width(shape.Width()), _height(shape.Height()), _nearest(shape.Pixels().size()) {
        // Seeding reads all eight neighbours, so the outermost pixels are left out and get their
        // points from the sweeps alone.
        for (int y = 1; y < _height - 1; ++y) {
            for (int x = 1; x < _width - 1; ++x) Seed(shape, x, y);
        }
        for (const int step : {1, -1}) Sweep(step);
    }

    float Distance(int x, int y) const { return std::sqrt(_nearest[y * _width + x].SquaredDistance); }

private:
    struct EdgePoint {
        float X = Unreached;
        float Y = Unreached;
        float SquaredDistance = Unreached;
    };

    /// The coverage of a pixel that the edge runs through says how far off its centre it does.
    void Seed(const Bitmap& shape, int x, int y) {
        const auto cover = [&](int right, int down) { return shape.At(x + right, y + down).A / 255.0f; };
        const float own = cover(0, 0);
        // The product is zero as soon as one direct neighbour is wholly clear; the edge then runs
        // along the side of this full pixel.
        const bool touchesNothing = own == 1 && cover(-1, 0) * cover(1, 0) * cover(0, -1) * cover(0, 1) == 0;
        if (own == 0 || (own == 1 && !touchesNothing)) return;

        const float right =
            cover(1, -1) + 2 * cover(1, 0) + cover(1, 1) - cover(-1, -1) - 2 * cover(-1, 0) - cover(-1, 1);
        const float down =
            cover(-1, 1) + 2 * cover(0, 1) + cover(1, 1) - cover(-1, -1) - 2 * cover(0, -1) - cover(1, -1);
        // The gradient points towards more ink. With a coverage of 0.25 the edge lies 0.25 pixels
        // that way, with 0.75 as far the other way, and with 1 half a pixel outwards.
        const Vec2 toEdge = Normalized(Vec2(right, down)) * (0.5f - own);
        _nearest[y * _width + x] = {x + toEdge.x, y + toEdge.y, toEdge.x * toEdge.x + toEdge.y * toEdge.y};
    }

    void Sweep(int step) {
        // Each sweep starts one row in, so that the row before it, y - step, exists.
        for (int y = step > 0 ? 1 : _height - 2; y >= 0 && y < _height; y += step) {
            for (int x = 0; x < _width; ++x) {
                Adopt(x, y, x, y - step);
                if (x > 0) Adopt(x, y, x - 1, y);
            }
            for (int x = _width - 2; x >= 0; --x) Adopt(x, y, x + 1, y);
        }
    }

    void Adopt(int x, int y, int fromX, int fromY) {
        EdgePoint* points = _nearest.data();
        const EdgePoint& offer = points[fromY * _width + fromX];
        // Measured afresh from this pixel to the point itself, so no error adds up along the way.
        const float squared = (offer.X - x) * (offer.X - x) + (offer.Y - y) * (offer.Y - y);
        EdgePoint& own = points[y * _width + x];
        if (squared < own.SquaredDistance) own = {offer.X, offer.Y, squared};
    }

    int _width;
    int _height;
    std::vector<EdgePoint> _nearest;
};

}  // namespace

void TurnIntoDistanceField(Bitmap& shape, float reach) {
    const EdgeMap edges(shape);
    for (int y = 0; y < shape.Height(); ++y) {
        for (int x = 0; x < shape.Width(); ++x) {
            Pixel& pixel = shape.At(x, y);
            const float depth = edges.Distance(x, y) * (pixel.A >= 128 ? 1 : -1);
            // With a reach of 8, a pixel 4 inside gives 0.5 + 4 / 16 = 0.75, which is stored as
            // 191; the last 0.5 rounds to the nearest level.
            const auto level = static_cast<uint8_t>(Clamp01(0.5f + depth / (2 * reach)) * 255 + 0.5f);
            pixel = {level, level, level, level};
        }
    }
}

}  // namespace Halvex

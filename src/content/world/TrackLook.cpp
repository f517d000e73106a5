/*
 * Models the causeway, the pits and the finish line. `AddTrackLook` makes a `Paver` that does its
 * work in the constructor: it cuts each area into bands on one grid for the whole track, adds
 * their kerbs, tiles, markings and walls to a builder per stretch, and then hands the built meshes
 * to the scene. Builder settings such as paint, glow and pushed poses last until changed, so the
 * order of calls matters and helpers pop or reset what later shapes must not inherit.
 */
#include "content/world/TrackLook.h"

#include <map>

#include "content/world/PieceModel.h"
#include "content/world/WorldTheme.h"

namespace Halvex {
namespace {

constexpr float BandLength = 2.5f;
constexpr int BandsPerArrow = 4;
constexpr int BandsPerPier = 8;
/// The track is cut into meshes of this many bands, so that only those in view are drawn.
constexpr int BandsPerMesh = 24;
/// The paving beside a kerb takes on some of its colour.
constexpr float VergeWidth = 0.8f;
constexpr float VergeTint = 0.3f;
constexpr float TileWidth = 2.2f;
constexpr float LaneLineX = 1.5f * TileWidth;
constexpr Vec2 DashSize{0.2f, 2.2f};
constexpr float ArrowWidth = 2.6f;
constexpr float Thickness = 1.1f;
// Lifts paint off the floor so that the two don't flicker in one plane. Pit rims and the finish
// line use twice this, to lie above the markings.
constexpr float PaintHeight = 0.012f;
const Material Matt{.Gloss = 0, .CastsShadows = false};

void AddFloor(MeshBuilder& mesh, const TrackArea& area, float y = 0) {
    mesh.Quad({area.Left, y, area.Near}, {area.Left, y, area.Far}, {area.Right, y, area.Far},
              {area.Right, y, area.Near});
}

/// Hangs below the edge from one point to the other; it faces whoever sees the first of them on the left.
void AddWall(MeshBuilder& mesh, Vec2 from, Vec2 to, float depth) {
    // Leaves the glow at 0 whatever it was before, so a caller that wants some must set it again.
    mesh.Glow(0.45f).Quad({from.x, -depth, from.y}, {from.x, 0, from.y}, {to.x, 0, to.y}, {to.x, -depth, to.y}).Glow(0);
}

/// Lays the causeway in bands across the track, whose changing colours show the speed.
class Paver {
public:
    Paver(World world, std::span<const TrackArea> areas) : _theme(ThemeOf(world)), _areas(areas) {
        for (const TrackArea& area : areas) Pave(area);
    }

    void AddMeshesTo(SceneObject& object) const {
        for (const auto& [index, mesh] : _meshes) object.Add<MeshRenderer>(mesh.Build(), Matt);
    }

private:
    void Pave(const TrackArea& area) {
        // Rounds down, not towards zero: an area from z = -4 starts in band -2, clipped to begin
        // at -4. Starting in band -1 would leave -4 to -2.5 unpaved.
        const auto first = static_cast<int>(std::floor(area.Near / BandLength));
        for (int band = first; band * BandLength < area.Far; ++band) {
            const TrackArea strip{area.Left, area.Right, std::max(area.Near, band * BandLength),
                                  std::min(area.Far, (band + 1) * BandLength)};
            MeshBuilder& mesh = _meshes[band / BandsPerMesh];
            PaveStrip(mesh, strip, band);
            mesh.Paint(_theme.Causeway.Wall * Shade(0.85f), _theme.Causeway.Wall);
            if (band == first) AddWall(mesh, {area.Left, area.Near}, {area.Right, area.Near}, Thickness);
            // The last strip gets `area.Far` from `std::min`, so the comparison is exact. The
            // corners go from right to left, since this wall is seen from beyond the area.
            if (strip.Far == area.Far) AddWall(mesh, {area.Right, area.Far}, {area.Left, area.Far}, Thickness);
        }
    }

    void PaveStrip(MeshBuilder& mesh, const TrackArea& strip, int band) const {
        const auto& colors = _theme.Causeway;
        TrackArea paving = strip;
        const float z = (strip.Near + strip.Far) / 2;
        // Probes half a kerb outside the edge, level with the strip's middle: floor there means an
        // adjoining area and no kerb. A free strip from -5.5 to 5.5 gives 1.3 to each kerb with
        // its verge, leaving paving from -4.2 to 4.2.
        if (!IsFloor(strip.Left - KerbWidth / 2, z)) paving.Left += AddKerb(mesh, strip, -1, band);
        if (!IsFloor(strip.Right + KerbWidth / 2, z)) paving.Right -= AddKerb(mesh, strip, 1, band);
        AddTiles(mesh, paving, band);
        // Clipped strips get no markings. The exact test works because multiples of 2.5 are not
        // rounded in a float at track sizes; a band length such as 2.4 could fail it.
        if (strip.Far - strip.Near == BandLength) AddMarkings(mesh.Paint(colors.Marking), paving, band);
    }

    /// Chequered, with the middle tile on the middle of the track.
    void AddTiles(MeshBuilder& mesh, const TrackArea& paving, int band) const {
        const auto& colors = _theme.Causeway;
        const auto leftOf = [](int tile) { return (tile - 0.5f) * TileWidth; };
        // Tile n is centred on n tile widths, so rounding finds the tile under the left edge: -4.2
        // / 2.2 gives -2, which spans -5.5 to -3.3 and is cut to start at -4.2.
        for (int tile = std::lround(paving.Left / TileWidth); leftOf(tile) < paving.Right; ++tile) {
            const float left = std::max(paving.Left, leftOf(tile)), right = std::min(paving.Right, leftOf(tile + 1));
            AddFloor(mesh.Paint((tile + band) & 1 ? colors.Paving : colors.OtherPaving),
                     {left, right, paving.Near, paving.Far});
        }
    }

    /// Dashed lane lines, and now and then an arrow between them.
    static void AddMarkings(MeshBuilder& mesh, const TrackArea& paving, int band) {
        const float z = (paving.Near + paving.Far) / 2;
        const auto covers = [&](float x, float width) { return paving.Left < x - width && paving.Right > x + width; };
        for (const float side : BothSides) {
            const float x = side * LaneLineX;
            if (band & 1 && covers(x, DashSize.x)) mesh.Plane(DashSize, {{x, PaintHeight, z}});
        }
        // Dashes lie on odd bands and arrows on multiples of 4, so the two never share a band.
        if (band % BandsPerArrow == 0 && covers(0, ArrowWidth / 2)) {
            mesh.Polygon(ChevronOutline(ArrowWidth, 0.9f), {{0, PaintHeight, z}});
        }
    }

    /// Returns how much of the strip's width it took.
    float AddKerb(MeshBuilder& mesh, const TrackArea& strip, float side, int band) const {
        const auto& colors = _theme.Causeway;
        const float edge = side < 0 ? strip.Left : strip.Right;
        // Modelled as a right-hand edge at x = 0, and mirrored for the left.
        mesh.Push(Squashed({edge, 0, 0}, {side, 1, 1})).Paint(band & 1 ? colors.Kerb : colors.OtherKerb);
        AddFloor(mesh, {-KerbWidth, 0, strip.Near, strip.Far});
        // At most half the strip, so that two kerbs meet in the middle without crossing: a strip 2
        // wide gives each of them 1.
        const float width = std::min(KerbWidth + VergeWidth, (strip.Right - strip.Left) / 2);
        mesh.Paint(Lerp(band & 1 ? colors.Paving : colors.OtherPaving, colors.Kerb, VergeTint));
        AddFloor(mesh, {-width, -KerbWidth, strip.Near, strip.Far});
        AddWall(mesh.Paint(colors.Wall), {0, strip.Near}, {0, strip.Far}, Thickness);
        // A pier every 20 units, centred under the edge. Its foot starts half a unit below the sea
        // so that no gap shows, and its pose is popped before the kerb's own.
        if (band % BandsPerPier == 0) {
            constexpr float Sea = WorldTheme::SeaLevel;
            mesh.Push({{0, 0, (strip.Near + strip.Far) / 2}}).Sides(8).Paint(colors.Wall * Shade(0.8f), colors.Wall);
            mesh.Lathe({{0.9f, Sea - 0.5f}, {0.62f, -1}, {0.8f, -0.7f}, {0.8f, -0.25f}, {0, -0.1f}});
            mesh.Paint(_theme.Sea.Ripple).Disc(1.4f, {{0, Sea + 0.06f, 0}}).Pop();
        }
        mesh.Pop();
        return width;
    }

    bool IsFloor(float x, float z) const {
        // Borders count as floor, and the strip's own area is searched too, so a probe has to lie
        // outside it to tell anything.
        return std::ranges::any_of(_areas, [=](const TrackArea& area) {
            return x >= area.Left && x <= area.Right && z >= area.Near && z <= area.Far;
        });
    }

    WorldTheme _theme;
    // A view of the caller's array, read only while the constructor runs.
    std::span<const TrackArea> _areas;
    std::map<int, MeshBuilder> _meshes;
};

/// Squares of two colours, lying level and centred on the origin.
void AddChequers(MeshBuilder& mesh, Vec2 size, glm::ivec2 squares, Color first, Color second) {
    const Vec2 square = size / Vec2(squares);
    for (int row = 0; row < squares.y; ++row) {
        for (int column = 0; column < squares.x; ++column) {
            const Vec2 at = (Vec2(column, row) + 0.5f) * square - size / 2.0f;
            mesh.Paint((row + column) % 2 ? first : second).Plane(square, {{at.x, 0, at.y}});
        }
    }
}

void AddFinishTower(MeshBuilder& mesh) {
    constexpr float Height = 7.5f;
    constexpr std::array Balloons{PieceColors::Danger, PieceColors::Gold, PieceColors::Crowd, PieceColors::Friendly};
    mesh.Sides(12).Paint(Colors::White).Lathe({{1.1f, WorldTheme::SeaLevel}, {0.8f, 0}, {0.6f, 0.3f}, {0, 0.3f}});
    AddStripedPole(mesh, 0.3f, 0.22f, Height, 9, PieceColors::Ink, Colors::White);
    mesh.Paint(PieceColors::Gold).Glow(0.5f).Extrude(StarOutline(5, 0.95f, 0.48f), 0.3f, {{0, Height + 0.6f, 0}});
    // The flag reaches towards -x, which is inwards for a tower on the right; `AddFinishLook`
    // mirrors the other.
    mesh.Glow(0.3f).Push(Upright({-1.55f, Height - 1.2f, 0}));
    AddChequers(mesh, {2.6f, 1.56f}, {5, 3}, PieceColors::Ink, Colors::White);
    mesh.Pop();
    for (size_t i = 0; i < 2 * Balloons.size(); ++i) {
        const Vec2 at = OnCircle(140.0f * i, 0.62f);
        mesh.Sway(1).Paint(Balloons[i % Balloons.size()]).Sphere(0.5f, {{at.x + 0.3f, 1 + 0.42f * i, at.y}});
    }
    mesh.Sway(0).Glow(0);
}

}  // namespace

void AddTrackLook(SceneObject& level, World world, std::span<const TrackArea> areas) {
    Paver(world, areas).AddMeshesTo(level.AddChild("Causeway"));
}

void AddPitLook(SceneObject& object, Vec2 size) {
    AddPieceModel(object, "pit", {size, 0}, Colors::White, [size](MeshBuilder& mesh) {
        constexpr float Depth = Thickness - 0.15f, RimWidth = 0.6f;
        mesh.Glow(0.8f).Paint(Color::Hex(0xF0402A)).Box({size.x, 0.2f, size.y}, {{0, -Depth - 0.1f, 0}});
        // Slightly smaller than the hole, so the far wall stands clear of the causeway's own end
        // wall there.
        const Vec2 corner = size / 2.0f - 2 * PaintHeight;
        mesh.Paint(Color::Hex(0xF0402A), Color::Hex(0x6B1F3A));
        AddWall(mesh, {-corner.x, corner.y}, corner, Depth);
        // Truncated, but at least one each way: a hole of 4 by 3 gets 3 by 2 spikes. Their tips
        // end 0.1 below the track.
        const glm::ivec2 spikes = glm::max(glm::ivec2(size / 1.3f), 1);
        mesh.Sides(5).Glow(0.35f).Paint(PieceColors::Hazard, Color::Hex(0xFFF0B8));
        for (int i = 0; i < spikes.x * spikes.y; ++i) {
            const Vec2 at = ((Vec2(i % spikes.x, i / spikes.x) + 0.5f) / Vec2(spikes) - 0.5f) * size;
            mesh.Lathe({{0.36f, 0}, {0, Depth - 0.1f}}, {{at.x, -Depth, at.y}});
        }
        for (const float end : BothSides) {
            mesh.Glow(0).Push({{0, 2 * PaintHeight, end * (size.y + RimWidth) / 2}});
            // An odd number of squares gives both ends of the rim the same colour.
            AddChequers(mesh, {size.x, RimWidth}, {spikes.x * 2 + 1, 1}, PieceColors::Ink, PieceColors::Gold);
            mesh.Pop();
        }
    }).Material = Matt;
}

void AddFinishLook(SceneObject& object, float width) {
    AddPieceModel(object, "finish line", Vec3(width), Colors::White, [width](MeshBuilder& mesh) {
        mesh.Push({{0, 2 * PaintHeight, 0}});
        // Squares are about 1 wide: a width of 7.5 makes 7 columns. The minimum of 1 keeps a
        // narrow line from having no columns, which would divide by zero.
        AddChequers(mesh, {width, 3}, {std::max(width, 1.0f), 3}, PieceColors::Ink, Colors::White);
    }).Material = Matt;
    AddPieceModel(object, "finish towers", Vec3(width), Colors::White, [width](MeshBuilder& mesh) {
        for (const float side : BothSides) {
            AddFinishTower(mesh.Push(Squashed({side * (width / 2 + 0.9f), 0, 0}, {side, 1, 1})));
            mesh.Pop();
        }
    }).Material = {.DoubleSided = true, .Sway = {0.08f, 0.08f, 0}};
}

}  // namespace Halvex

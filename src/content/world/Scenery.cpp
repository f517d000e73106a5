/*
 * Builds what surrounds the track, the sea and rows of scenery on both sides, and the sky, light
 * and fog that go with it. ThemeOf picks the models and colours of a world. AddScenery models
 * three kinds of stretch and one piece of sea, then repeats them along z, so 20 stretches need
 * just four meshes. VisualsOf makes the sky and the fog from the same theme. The random generators
 * have fixed seeds, which makes a world look the same each time.
 */
#include "content/world/Scenery.h"

#include "content/world/Modelling.h"
#include "content/world/WorldTheme.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

/// The scenery is a row of stretches, each a single mesh. A few kinds of them take turns.
constexpr float StretchLength = 48;
constexpr int StretchKinds = 3;
// The row begins at 48 * -4 = -192, farther behind the origin than FogEnd, and its last stretch
// ends at 768.
constexpr int FirstStretch = -4;
constexpr int LastStretch = 15;

constexpr float FogStart = 55;
constexpr float FogEnd = 165;
/// Nothing higher than the underside of the causeway comes nearer than this to its middle.
constexpr float Clearance = 9.3f;
// Measured from the sea's surface, because the stretches are placed at SeaLevel.
constexpr float Headroom = 2.8f;
// Has to divide StretchLength, so that the last row of the grid falls on the stretch's end and
// meets the next one. The shaded strip in SeaColorAt is also this wide to either side, which
// matches the columns at -8 and 8.
constexpr float SeaCell = 8;
constexpr int RipplesPerStretch = 44;

const Material Distant{.Gloss = 0, .CastsShadows = false, .ReceivesShadows = false, .Sway = {0.22f, 0.1f, 0.1f}};

/// A line of scenery along one side of the track.
struct Row {
    // Refers to a list of the theme, which has to outlive the row. The list can't be empty, since
    // ModelStretch takes a remainder by its size.
    const std::vector<SceneryModel>& Models;
    int PerStretch;
    float NearestX;
    float FarthestX;
};

/// Moves the model outwards if any of it would otherwise stand in the way of the run.
void AddClearOfTrack(MeshBuilder& mesh, const Mesh& model, Pose pose) {
    const float side = glm::sign(pose.Position.x);
    float intrusion = 0;
    for (const MeshVertex& vertex : model.Vertices()) {
        const Vec3 point = pose.TransformPoint(vertex.Position);
        // Multiplying by the side lets one formula serve both. A high point at x -8 on the left
        // counts as 8 and gives 9.3 - 8 = 1.3, so the model moves to the left by 1.3. Starting
        // from 0 means that a model is never pulled inwards.
        if (point.y > Headroom) intrusion = std::max(intrusion, Clearance - point.x * side);
    }
    pose.Position.x += intrusion * side;
    mesh.Add(model, pose);
}

void ModelStretch(MeshBuilder& mesh, const WorldTheme& theme, int kind) {
    Random random(static_cast<uint64_t>(kind) + 11);
    for (const Row& row : {Row{theme.Near, 3, 11, 13}, Row{theme.Middle, 2, 16, 21}, Row{theme.Far, 1, 30, 38}}) {
        // Each kind starts at a different model of the list, and the count runs on across both
        // sides.
        size_t turn = static_cast<size_t>(kind);
        for (const float side : BothSides) {
            for (int i = 0; i < row.PerStretch; ++i) {
                // Every model keeps to its own slot, between 0.15 and 0.85 of it. The sign of the
                // side staggers the two rows: with three slots the first model on the right stands
                // at z 8 to 13.6, the one on the left at 2.4 to 8.
                const float along = (static_cast<float>(i) + 0.5f + side * random.Range(0, 0.35f)) / row.PerStretch;
                const Vec3 position{side * random.Range(row.NearestX, row.FarthestX), 0, along * StretchLength};
                // Built on its own first, because AddClearOfTrack has to measure the finished
                // vertices before it places them.
                MeshBuilder model;
                row.Models[turn++ % row.Models.size()](model, random);
                const Pose pose{position, Euler(0, random.Range(-30, 30), 0), Vec3(random.Range(0.85f, 1.15f))};
                AddClearOfTrack(mesh, *model.Build(), pose);
            }
        }
    }
}

/// Patches of deep and shallow that repeat with each stretch, darker in the shade of the causeway.
Color SeaColorAt(const WorldTheme& theme, Vec3 point) {
    // One full turn per stretch, and two in the cosine, so z 0 and z 48 get the same colour and no
    // seam shows.
    const float turn = 2 * Pi * point.z / StretchLength;
    const float patches = std::sin(point.x * 0.21f + turn) * std::cos(point.x * 0.13f - 2 * turn);
    // Patches lie between -1 and 1, so the blend lies between 0.2 and 1. At x 16, z 0 they are
    // about 0.11, which gives 0.64.
    return Lerp(theme.Sea.Deep, theme.Sea.Shallow, std::abs(point.x) <= SeaCell ? 0 : 0.6f + 0.4f * patches);
}

SharedMesh BuildSea(const WorldTheme& theme) {
    // Fine near the track, where the patches are seen, and coarse further out. The edge at 200
    // lies beyond FogEnd.
    constexpr std::array Columns{-200, -64, -40, -32, -24, -16, -8, 8, 16, 24, 32, 40, 64, 200};
    constexpr auto Width = static_cast<uint32_t>(Columns.size());
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (float z = 0; z <= StretchLength; z += SeaCell) {
        for (const int x : Columns) {
            const auto index = static_cast<uint32_t>(vertices.size());
            const Pixel color = Pixel::From(SeaColorAt(theme, {x, 0, z}));
            vertices.push_back({{x, 0, z}, Axis::Up, {}, {color.R, color.G, color.B, color.A}});
            // A vertex closes the cell towards the previous row and column, which the first of
            // either don't have. Seven rows of 14 vertices give 6 * 13 = 78 cells of two
            // triangles.
            if (z == 0 || x == Columns.front()) continue;
            indices.insert(indices.end(),
                           {index - Width - 1, index - 1, index, index - Width - 1, index, index - Width});
        }
    }

    MeshBuilder sea;
    sea.Add(Mesh(std::move(vertices), std::move(indices))).Paint(theme.Sea.Ripple).Sway(1).Sides(6);
    Random random(5);
    for (int i = 0; i < RipplesPerStretch; ++i) {
        // Ripples alternate between the sides and float 0.03 above the water, so that they don't
        // flicker against it.
        const Vec3 position{BothSides[i % 2] * random.Range(8, 36), 0.03f, random.Range(0, StretchLength)};
        sea.Disc(random.Range(0.5f, 1.3f), Squashed(position, {1, 1, 0.2f}));
    }
    return sea.Build();
}

}  // namespace

WorldTheme ThemeOf(World world) {
    switch (world) {
        case World::Candy: return CandyTheme();
        case World::Canyon: return CanyonTheme();
        case World::Aurora: return AuroraTheme();
        // Lagoon leaves the switch for the return below, which also guarantees a theme for a value
        // outside the enum. Without a default, compilers can warn when a new world has no case.
        case World::Lagoon: break;
    }
    return LagoonTheme();
}

void AddScenery(SceneObject& map, World world) {
    const WorldTheme theme = ThemeOf(world);
    const SharedMesh sea = BuildSea(theme);
    std::array<SharedMesh, StretchKinds> kinds;
    for (int kind = 0; kind < StretchKinds; ++kind) {
        MeshBuilder mesh;
        ModelStretch(mesh, theme, kind);
        kinds[kind] = mesh.Build();
    }

    SceneObject& scenery = map.AddChild("Scenery");
    for (int i = FirstStretch; i <= LastStretch; ++i) {
        SceneObject& stretch = scenery.AddChild("Stretch");
        stretch.SetLocalPosition({0, WorldTheme::SeaLevel, StretchLength * i});
        // Subtracting FirstStretch keeps the index from going negative: -4 % 3 would be -1.
        stretch.Add<MeshRenderer>(kinds[(i - FirstStretch) % StretchKinds], Distant);
        stretch.Add<MeshRenderer>(sea, Material{.Lit = false, .CastsShadows = false, .Sway = {0.5f, 0, 0.15f}});
    }
}

VisualsConfig VisualsOf(World world) {
    const WorldTheme theme = ThemeOf(world);
    MeshBuilder backdrop;
    Random random(3);
    theme.Backdrop(backdrop, random);
    // The fog takes the same horizon colour as this sky, so distant scenery fades into it without
    // an edge.
    const auto sky = std::make_shared<const Sky>(Sky{theme.Zenith, theme.Horizon, backdrop.Build()});
    return {{.AmbiantColor = theme.Ambient,
             .LightDirection = theme.SunAngles,
             .Shadows = true,
             .ShadowIntensity = 0.9f,
             .FogColorHighDefault = theme.Horizon,
             .FogColorLowDefault = theme.Haze,
             .FogStart = FogStart,
             .FogEnd = FogEnd,
             .Skybox = true,
             .SkyboxMatDefault = sky,
             .SkyboxCubemapDefault = sky,
             .FogVerticalStart = WorldTheme::SeaLevel - 0.1f,
             .FogVerticalDistance = 2},
            std::string(EnumName(world))};
}

}  // namespace Halvex

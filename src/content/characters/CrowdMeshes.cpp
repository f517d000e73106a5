#include "content/characters/FigureMeshes.h"
#include "content/characters/FigureParts.h"

// Each of the two has four forms: a smooth one for close-ups, a lean one for the run, a simple one for the run on a
// software renderer, and a bare one for shadows and the far distance.
namespace Halvex::Figure {
namespace {

constexpr Color Shaded{0.84f, 0.87f, 0.93f};
constexpr Color Deep{0.5f, 0.54f, 0.68f};
constexpr Color Ivory = Color::Hex(0xFFF3DC);
constexpr Clothes Plain{Shaded, Shaded, Colors::White, Shaded, Deep};

/// A limb in one piece, which saves the hidden ends of capsules. `profile` is (radius, y) from the tip up to the joint
/// of `upper` at y = 0; what lies beyond the joint of `lower` follows that bone.
void AddBendingLimb(MeshBuilder& mesh, Bone upper, Bone lower, int sides, const std::vector<Vec2>& profile) {
    const Vec3 along = JointOf(lower) - JointOf(upper);
    const SharedMesh tube = MeshBuilder().Sides(sides).Tinted(Shaded).Lathe(profile).Build();
    std::vector<MeshVertex> vertices = tube->Vertices();
    for (MeshVertex& vertex : vertices) vertex.Bone = vertex.Position.y < -glm::length(along) ? lower : upper;
    mesh.Add(Mesh(std::move(vertices), tube->Indices()), {JointOf(upper), FromToRotation(-Axis::Up, along)});
}

void AddSimpleBody(MeshBuilder& mesh, int limbSides) {
    mesh.Bone(Chest).Sides(limbSides + 2).Tinted(Shaded).Lathe({{0, 0.35f}, {0.25f, 0.52f}, {0.15f, 1}});
    for (const Side& side : Sides) {
        AddBendingLimb(mesh, side.Arm, side.Forearm, limbSides,
                       {{0, -0.45f}, {0.11f, -0.34f}, {0.09f, -0.15f}, {0, 0.08f}});
        AddBendingLimb(mesh, side.Thigh, side.Shin, limbSides,
                       {{0, -0.5f}, {0.13f, -0.41f}, {0.11f, -0.18f}, {0.1f, 0.08f}});
    }
}

/// Its head stays inside the finer ones, which its shadow would otherwise speckle.
MeshBuilder BareFigure() {
    MeshBuilder mesh;
    mesh.Bone(Head).Sides(7).Lathe({{0, -0.31f}, {0.25f, -0.18f}, {0.31f, 0.03f}, {0.21f, 0.23f}, {0, 0.31f}},
                                   {HeadCenter});
    AddSimpleBody(mesh, 3);
    return mesh;
}

MeshBuilder SimpleFigure() {
    MeshBuilder mesh;
    mesh.Bone(Head).Sides(10).Sphere(HeadRadius, {HeadCenter});
    AddSimpleBody(mesh, 4);
    return mesh;
}

MeshBuilder LeanFigure() {
    MeshBuilder mesh;
    mesh.Bone(Head).Sides(13).Sphere(HeadRadius, {HeadCenter});
    mesh.Bone(Chest).Sides(8).Tinted(Shaded);
    mesh.Lathe({{0, 0.37f}, {0.19f, 0.44f}, {0.235f, 0.6f}, {0.2f, 0.8f}, {0.1f, 0.92f}}, {.Scale = {1, 1, 0.88f}});
    for (const Side& side : Sides) {
        AddBendingLimb(mesh, side.Arm, side.Forearm, 5,
                       {{0, -0.44f},
                        {0.088f, -0.39f},
                        {0.094f, -0.31f},
                        {0.072f, -0.21f},
                        {0.076f, -0.14f},
                        {0.08f, 0.02f},
                        {0, 0.08f}});
        AddBendingLimb(mesh, side.Thigh, side.Shin, 5,
                       {{0.078f, -0.41f}, {0.09f, -0.24f}, {0.094f, -0.16f}, {0.11f, -0.01f}, {0, 0.09f}});
        mesh.Bone(side.Foot).Sides(6).Tinted(Deep);
        mesh.Lathe({{0, -0.09f}, {0.11f, -0.055f}, {0.1f, 0.04f}, {0, 0.085f}},
                   {JointOf(side.Foot) + Vec3(0, 0, 0.045f), Quat(), {1, 1, 1.5f}});
    }
    return mesh;
}

MeshBuilder SmoothFigure() {
    MeshBuilder mesh;
    AddBody(mesh, Plain);
    AddHead(mesh, Colors::White);
    return mesh;
}

/// A flat oval just clear of the head, which is all that a face needs at a distance.
void AddSpot(MeshBuilder& mesh, Color color, Vec2 radii, const Pose& at, float lift) {
    Pose spot = Standing(at, lift);
    spot.Scale = {radii.x, 1, radii.y};
    mesh.Bone(Head).Sides(6).Paint(color).Disc(1, spot);
}

Pose BrowOf(const Side& side) {
    return OnHead(21 * side.Sign, 15) * Pose{{0, 0, 0.012f}, Euler(0, 0, 24 * side.Sign)};
}

void AddHorns(MeshBuilder& mesh, int sides) {
    mesh.Bone(Head).Sides(sides).Paint(Ivory);
    for (const Side& side : Sides) {
        mesh.Lathe({{0.085f, -0.03f}, {0.06f, 0.1f}, {0, 0.21f}}, Standing(OnHead(80 * side.Sign, 50)));
    }
}

}  // namespace

SharedMesh RunnerMesh() {
    MeshBuilder lean = LeanFigure();
    for (const Side& side : Sides) AddSpot(lean, Ink, {0.048f, 0.07f}, OnHead(21 * side.Sign, 2), 0.002f);

    MeshBuilder smooth = SmoothFigure();
    AddEyes(smooth);
    AddMouth(smooth, -21, 7);
    return smooth.Build(lean.Build(SimpleFigure().Build(BareFigure().Build())));
}

SharedMesh EnemyMesh() {
    MeshBuilder simple = SimpleFigure();
    MeshBuilder lean = LeanFigure();
    MeshBuilder smooth = SmoothFigure();
    for (const Side& side : Sides) {
        const Pose eye = OnHead(22 * side.Sign, 0);
        const Pose pupil = eye * Pose{{-0.016f * side.Sign, 0, 0.014f}};
        AddSpot(simple, Colors::White, {0.085f, 0.085f}, eye, 0.002f);
        AddSpot(lean, Colors::White, {0.085f, 0.085f}, eye, 0.002f);
        AddSpot(lean, Ink, {0.04f, 0.05f}, pupil, 0);
        lean.Paint(Ink).Plane({0.2f, 0.06f}, Standing(BrowOf(side), 0.01f));

        AddBlob(smooth.Bone(Head).Sides(MediumSides + 4).Paint(Colors::White), {0.075f, 0.078f, 0.022f}, eye);
        AddEye(smooth, pupil, 0.75f);
        AddBlob(smooth.Sides(MediumSides).Paint(Ink), {0.105f, 0.034f, 0.024f}, BrowOf(side));
    }
    AddHorns(simple, 3);
    AddHorns(lean, 4);
    AddHorns(smooth, MediumSides);
    AddMouth(smooth, -23, -7, 0, 15);
    return smooth.Build(lean.Build(simple.Build(BareFigure().Build())));
}

}  // namespace Halvex::Figure

/*
 * Provides the building blocks that figures have in common. Bodies and limbs are placed from the
 * skeleton's joints, while facial features are placed by angle through `OnHead`, whose poses face
 * out of the head. `Standing` then turns such a pose for shapes that are round about y. Helpers
 * change the builder's brush and mostly leave it changed, so callers set what they need
 * afterwards.
 */
#include "content/characters/FigureParts.h"

namespace Halvex::Figure {

// The figure is modelled twice from scratch, and the lean mesh is passed to the smooth one's
// `Build` as its coarser form. `Detail` has to be set before any shape is added.
SharedMesh BuildInTwoForms(void (*addFigure)(MeshBuilder&)) {
    MeshBuilder smooth;
    MeshBuilder lean;
    addFigure(smooth);
    addFigure(lean.Detail(0.5f));
    return smooth.Build(lean.Build());
}

void AddBody(MeshBuilder& mesh, const Clothes& clothes) {
    mesh.Sides(LargeSides - 4).Tinted(clothes.Torso).Bone(Chest);
    // `Pop` ends the flattening before the limbs are added, which keeps them round.
    mesh.Push({.Scale = {1, 1, 0.88f}}).Limb({0, 0.59f, 0}, {0, 0.76f, 0}, 0.225f, 0.185f).Pop();
    AddLimbs(mesh, clothes);
}

void AddLimbs(MeshBuilder& mesh, const Clothes& clothes) {
    const auto addLimb = [&](Bone from, Bone to, float fromRadius, float toRadius) {
        // Each piece follows the bone it starts from. `Bulk` scales only these radii, so hands and
        // feet keep their size.
        mesh.Bone(from).Limb(JointOf(from), JointOf(to), fromRadius * clothes.Bulk, toRadius * clothes.Bulk);
    };
    mesh.Sides(MediumSides);
    for (const Side& side : Sides) {
        mesh.Tinted(clothes.Sleeves);
        addLimb(side.Arm, side.Forearm, 0.076f, 0.068f);
        addLimb(side.Forearm, side.Hand, 0.068f, 0.064f);
        mesh.Tinted(clothes.Hands).Bone(side.Hand).Sphere(0.092f, {JointOf(side.Hand)});
        mesh.Tinted(clothes.Legs);
        addLimb(side.Thigh, side.Shin, 0.102f, 0.086f);
        addLimb(side.Shin, side.Foot, 0.086f, 0.074f);
        mesh.Tinted(clothes.Feet).Bone(side.Foot);
        // The foot joint is at y = 0.09, so the sole comes to 0.09 - 0.012 - 0.085 = -0.007, about
        // ground level.
        AddBlob(mesh, {0.105f, 0.085f, 0.155f}, {JointOf(side.Foot) + Vec3(0, -0.012f, 0.045f)});
    }
}

void AddHead(MeshBuilder& mesh, Color color) {
    mesh.Bone(Head).Sides(LargeSides + 4).Tinted(color).Sphere(HeadRadius, {HeadCenter});
}

void AddBlob(MeshBuilder& mesh, Vec3 radii, const Pose& at) {
    // The radii replace the scale of `at`, which is ignored.
    mesh.Sphere(1, {at.Position, at.Rotation, radii});
}

void AddStrand(MeshBuilder& mesh, const std::vector<Vec4>& points) {
    // Fewer than two points add nothing.
    for (size_t i = 1; i < points.size(); ++i) {
        mesh.Limb(Vec3(points[i - 1]), Vec3(points[i]), points[i - 1].w, points[i].w);
    }
}

Pose OnHead(float turn, float rise, float radius) {
    // A positive turn about x would tip forward downwards, hence the minus. `OnHead(90, 0)` gives
    // the point (0.32, 1.18, 0).
    const Quat outwards = Euler(-rise, turn, 0);
    return {HeadCenter + outwards * Axis::Forward * radius, outwards};
}

Pose Standing(const Pose& place, float lift) {
    return place * Pose{{0, 0, lift}, Euler(90, 0, 0)};
}

void AddEye(MeshBuilder& mesh, const Pose& at, float size) {
    mesh.Bone(Head).Sides(MediumSides).Paint(Ink);
    AddBlob(mesh, Vec3(0.043f, 0.064f, 0.02f) * size, at);
    mesh.Sides(SmallSides).Paint(Colors::White).Glow(1);
    // The offset isn't mirrored, so both eyes catch the light on the same side.
    AddBlob(mesh, Vec3(0.016f, 0.018f, 0.008f) * size, at * Pose{Vec3(0.012f, 0.026f, 0.015f) * size});
    mesh.Glow(0);
}

void AddEyes(MeshBuilder& mesh, float rise) {
    for (const Side& side : Sides) AddEye(mesh, OnHead(21 * side.Sign, rise));
}

void AddMouth(MeshBuilder& mesh, float rise, float curve, float turn, float halfWidth) {
    constexpr int StepsASide = 3;
    std::vector<Vec4> line;
    // Seven points run from one end to the other. With a rise of -23 and a curve of 6, the middle
    // lies at -23 and the ends at -17, a smile; a negative curve gives a frown.
    for (int step = -StepsASide; step <= StepsASide; ++step) {
        const float out = static_cast<float>(step) / StepsASide;
        line.emplace_back(OnHead(turn + out * halfWidth, rise + curve * out * out).Position, 0.011f);
    }
    AddStrand(mesh.Bone(Head).Sides(4).Paint(Ink), line);
}

void AddCheeks(MeshBuilder& mesh) {
    mesh.Bone(Head).Sides(MediumSides).Paint(Color::Hex(0xFF9C9C));
    for (const Side& side : Sides) AddBlob(mesh, {0.048f, 0.03f, 0.012f}, OnHead(37 * side.Sign, -13, 0.316f));
}

}  // namespace Halvex::Figure

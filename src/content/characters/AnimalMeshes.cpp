/*
 * Models a cat and a dinosaur out of blobs, limbs, strands and lathed points. Each has one
 * function that adds the body first and the head and face after it, and the two public functions
 * hand these to `BuildInTwoForms`. The builder carries its settings from call to call, so a shape
 * that sets no paint or sides takes what came before, and moving a line can change how it looks.
 */
#include "content/characters/FigureMeshes.h"
#include "content/characters/FigureParts.h"

namespace Halvex::Figure {
namespace {

constexpr Color Cream = Color::Hex(0xFFF4DE);
constexpr Color Pink = Color::Hex(0xFF8FA8);

void AddBelly(MeshBuilder& mesh, Color color) {
    AddBlob(mesh.Bone(Chest).Sides(MediumSides + 4).Paint(color), {0.155f, 0.18f, 0.1f}, {{0, 0.62f, 0.115f}});
}

/// A rounded triangle that stands on `at`, thin along its z.
void AddPoint(MeshBuilder& mesh, float halfWidth, float height, const Pose& at) {
    // The profile pairs a radius with a height. It starts at -0.25, so a quarter of the height
    // sinks below `at`: an ear 0.25 high reaches 0.0625 under its base.
    mesh.Sides(MediumSides)
        .Lathe({{1, -0.25f}, {0.85f, 0.25f}, {0.45f, 0.72f}, {0.2f, 0.94f}, {0, 1}},
               {at.Position, at.Rotation, {halfWidth, height, halfWidth * 0.45f}});
}

void AddPlate(MeshBuilder& mesh, float halfWidth, Vec3 at, float leanBack) {
    // The right-hand turn applies first and sets the plate's thin side across the body; the lean
    // then tips it backwards. Swapped, it would tip sideways.
    AddPoint(mesh.Paint(Color::Hex(0xFF6FA5)), halfWidth, halfWidth * 1.8f,
             {at, Euler(-leanBack, 0, 0) * Euler(0, 90, 0)});
}

void AddCatFace(MeshBuilder& mesh) {
    AddEyes(mesh, 4);
    for (const Side& side : Sides) {
        AddBlob(mesh.Sides(MediumSides).Paint(Cream), {0.072f, 0.056f, 0.04f}, OnHead(10 * side.Sign, -19, 0.31f));
        mesh.Sides(4).Paint(Colors::White);
        for (const float tilt : {-1.0f, 0.0f, 1.0f}) {
            // The whiskers fan out: tilts of -1, 0 and 1 root at -20, -16 and -12 degrees, and the
            // outer tips fall or rise by 0.055.
            const Vec3 root = OnHead(30 * side.Sign, -16 + 4 * tilt).Position;
            mesh.Limb(root, root + Vec3(0.25f * side.Sign, 0.055f * tilt, 0), 0.009f, 0.005f);
        }
    }
    AddBlob(mesh.Sides(SmallSides).Paint(Pink), {0.038f, 0.027f, 0.026f}, OnHead(0, -11, 0.335f));
}

void AddCat(MeshBuilder& mesh) {
    constexpr Color Fur = Color::Hex(0xFFA94D);
    constexpr Color Stripe = Color::Hex(0xD9702A);

    AddBody(mesh, {Fur, Fur, Cream, Fur, Cream});
    AddBelly(mesh, Cream);
    mesh.Paint(Color::Hex(0x19C3B1)).Torus(0.165f, 0.035f, {{0, 0.86f, 0}});
    mesh.Sides(MediumSides).Paint(Gold).Sphere(0.05f, {{0, 0.81f, 0.2f}});
    AddStrand(mesh.Bone(Tail).Paint(Fur), {{0, 0.5f, -0.15f, 0.05f},
                                           {0, 0.46f, -0.33f, 0.052f},
                                           {0.02f, 0.52f, -0.48f, 0.056f},
                                           {0.05f, 0.66f, -0.56f, 0.06f}});
    // Slightly wider than the end of the strand, 0.064 against 0.06, so that the cream covers the
    // fur.
    mesh.Paint(Cream).Limb({0.05f, 0.68f, -0.56f}, {0.08f, 0.8f, -0.56f}, 0.064f, 0.062f);

    AddHead(mesh, Fur);
    AddCatFace(mesh);
    for (const Side& side : Sides) {
        const Pose ear{OnHead(90 * side.Sign, 54, 0.29f).Position, Euler(0, 0, -24 * side.Sign)};
        AddPoint(mesh.Paint(Fur), 0.135f, 0.25f, ear);
        // Placed in the ear's own frame. The pink is 0.085 * 0.45 = 0.038 deep, so the shift of
        // 0.032 brings its front to 0.070, just past the fur's 0.061.
        AddPoint(mesh.Paint(Pink), 0.085f, 0.18f, ear * Pose{{0, 0.01f, 0.032f}});
    }
    mesh.Paint(Stripe);
    for (const float turn : {-17.0f, 0.0f, 17.0f}) AddBlob(mesh, {0.022f, 0.075f, 0.02f}, OnHead(turn, 38, 0.308f));
    for (const float rise : {-12.0f, 12.0f, 36.0f}) AddBlob(mesh, {0.17f, 0.04f, 0.06f}, OnHead(180, rise, 0.268f));
}

void AddDino(MeshBuilder& mesh) {
    constexpr Color Scales = Color::Hex(0x56D364);
    constexpr Color Underside = Color::Hex(0xF4F7A8);

    AddBody(mesh, {Scales, Scales, Scales, Scales, Color::Hex(0x36A852), 1.1f});
    AddBelly(mesh, Underside);
    // This plate comes before the tail's bone is chosen and the next two after it, so those belong
    // to the tail.
    AddPlate(mesh, 0.085f, {0, 0.74f, -0.16f}, 75);
    AddStrand(mesh.Bone(Tail).Sides(MediumSides + 4).Paint(Scales),
              {{0, 0.54f, -0.08f, 0.165f}, {0, 0.38f, -0.38f, 0.11f}, {0, 0.33f, -0.7f, 0.035f}});
    AddPlate(mesh, 0.08f, {0, 0.54f, -0.33f}, 30);
    AddPlate(mesh, 0.06f, {0, 0.43f, -0.52f}, 20);

    AddHead(mesh, Scales);
    AddBlob(mesh.Sides(LargeSides - 4), {0.25f, 0.15f, 0.27f}, {{0, 1.11f, 0.24f}});
    AddBlob(mesh.Paint(Underside), {0.22f, 0.1f, 0.25f}, {{0, 1.01f, 0.21f}});
    for (const Side& side : Sides) {
        const Pose eye = OnHead(27 * side.Sign, 24, 0.29f);
        AddBlob(mesh.Sides(MediumSides + 4).Paint(Colors::White), {0.088f, 0.098f, 0.06f}, eye);
        AddEye(mesh, eye * Pose{{-0.018f * side.Sign, -0.012f, 0.046f}}, 0.95f);
        mesh.Sides(SmallSides).Paint(Color::Hex(0x237A3A)).Sphere(0.022f, {{0.07f * side.Sign, 1.185f, 0.45f}});
        mesh.Paint(Colors::White);
        for (const Vec2& tooth : {Vec2(0.08f, 0.46f), Vec2(0.18f, 0.385f)}) {
            mesh.Cone(0, 0.032f, 0.07f, {{tooth.x * side.Sign, 1.025f, tooth.y}});
        }
    }
    for (const float back : {-12.0f, 22.0f, 56.0f, 90.0f}) {
        // The plates sit at 78, 112, 146 and 180 degrees, over the crown and down the back of the
        // head. Each leans by its angle past the top, so it points away from the head.
        AddPlate(mesh, 0.1f, OnHead(0, 90 + back, 0.3f).Position, back);
    }
}

}  // namespace

SharedMesh CatMesh() {
    return BuildInTwoForms(AddCat);
}

SharedMesh DinoMesh() {
    return BuildInTwoForms(AddDino);
}

}  // namespace Halvex::Figure

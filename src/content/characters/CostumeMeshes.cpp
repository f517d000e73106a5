/*
 * Models four costumed figures by adding simple shapes to a `MeshBuilder`. Each public function
 * passes its figure's function to `BuildInTwoForms`, which runs it once for each level of detail,
 * so a figure's function must add the same shapes every time. The builder works like a brush:
 * bone, sides, paint and glow carry over from one call to the next, so moving a line can change
 * the look of those after it. Some helpers, such as `AddStar`, leave the bone to their caller.
 */
#include "content/characters/FigureMeshes.h"
#include "content/characters/FigureParts.h"

namespace Halvex::Figure {
namespace {

constexpr Color Scarlet = Color::Hex(0xF43F5E);

// The belt has the torso's 20 sides, so their facets line up, and its radius of 0.233 just clears
// the torso's 0.225. The buckle is centred near the belt's front, at 0.233 * 0.89 = 0.207, so half
// of its depth stands out.
void AddBelt(MeshBuilder& mesh, Color strap) {
    mesh.Bone(Chest).Sides(LargeSides - 4).Paint(strap).Cylinder(0.233f, 0.07f, {{0, 0.56f, 0}, Quat(), {1, 1, 0.89f}});
    mesh.Paint(Gold).BevelledBox({0.11f, 0.1f, 0.04f}, 0.015f, {{0, 0.56f, 0.205f}});
}

void AddFace(MeshBuilder& mesh) {
    AddEyes(mesh, -2);
    AddCheeks(mesh);
    AddMouth(mesh, -23, 6);
}

/// A shell round the head, with a round opening for the face that reaches `opening` degrees from the nose.
void AddHelmet(MeshBuilder& mesh, float radius, float opening, Color shell, Color rim) {
    constexpr int Bands = 10;
    std::vector<Vec2> profile;
    for (int band = 0; band <= Bands; ++band) {
        // The profile starts at the back of the head and ends at the edge of the opening. With a
        // radius of 0.355 and an opening of 50, the last band lies 130 degrees from the back, at
        // about (0.272, 0.228).
        const float fromBack = Radians((180 - opening) * band / Bands);
        profile.emplace_back(radius * std::sin(fromBack), -radius * std::cos(fromBack));
    }
    // A radius of 0 keeps the shell centred on the head, so only the direction counts: the opening
    // looks 7 degrees down.
    const Pose facing = OnHead(0, -7, 0);
    mesh.Bone(Head).Sides(LargeSides).Paint(shell).Lathe(profile, Standing(facing));
    // The rim is pulled in by 0.012 both ways, so that its tube sits over the shell's cut edge.
    mesh.Paint(rim).Torus(profile.back().x - 0.012f, 0.034f, Standing(facing, profile.back().y - 0.012f));
}

void AddCape(MeshBuilder& mesh) {
    mesh.Paint(Scarlet).Bone(Chest).Sides(MediumSides + 4).Torus(0.16f, 0.05f, {{0, 0.88f, 0}});
    // The tilt swings the lower end out behind the legs, and the z scale of 0.25 flattens the
    // round profile into cloth.
    const Pose hanging{{0, 0.9f, -0.15f}, Euler(24, 0, 0), {1, 1, 0.25f}};
    mesh.Lathe({{0, -0.54f}, {0.28f, -0.54f}, {0.32f, -0.5f}, {0.25f, -0.22f}, {0.16f, 0}, {0, 0.02f}}, hanging);
    mesh.Paint(Gold);
    // Only the point goes through the cape's pose: its z of -0.26 shrinks to -0.065, which is the
    // back surface at that height. The emblem keeps its own scale and so isn't squashed.
    AddBlob(mesh, {0.075f, 0.075f, 0.02f}, {hanging.TransformPoint({0, -0.27f, -0.26f}), Euler(32, 0, 0)});
}

void AddStar(MeshBuilder& mesh, float radius, const Pose& at) {
    constexpr int Corners = 10;
    std::vector<Vec2> outline;
    // Corners are 36 degrees apart and alternate between the full radius and 0.48 of it. Corner 0
    // lies straight up, so the star has five points with one on top.
    for (int corner = 0; corner < Corners; ++corner) {
        const float angle = 2 * Pi * corner / Corners;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? radius : radius * 0.48f));
    }
    // The glow is put back to 0 so that it doesn't spread to the caller's next shapes.
    mesh.Paint(Gold).Glow(0.4f).Extrude(outline, 0.03f, at).Glow(0);
}

void AddKnight(MeshBuilder& mesh) {
    constexpr Color Steel = Color::Hex(0xDCE4F2);
    constexpr Color Mail = Color::Hex(0x7C8AAD);

    AddBody(mesh, {Steel, Mail, Steel, Mail, Steel});
    AddBelt(mesh, Color::Hex(0x8A5230));
    AddCape(mesh);
    mesh.Sides(MediumSides).Paint(Gold);
    for (const Side& side : Sides)
        mesh.Bone(side.Arm).Sphere(0.108f, {JointOf(side.Arm) + Vec3(0.02f * side.Sign, 0, 0)});

    AddHead(mesh, Skin);
    AddFace(mesh);
    // The shell clears the head by 0.035. Its opening of 50 degrees has to stay wider than the
    // face, whose cheeks are centred 37 degrees to the side.
    AddHelmet(mesh, 0.355f, 50, Steel, Gold);
    mesh.Sides(MediumSides).Paint(Gold).Cone(0.085f, 0.055f, 0.1f, {{0, 1.55f, 0.02f}});
    for (const Side& side : Sides) AddBlob(mesh, {0.075f, 0.075f, 0.035f}, OnHead(90 * side.Sign, -3, 0.35f));
    AddStrand(mesh.Paint(Scarlet), {{0, 1.6f, 0.02f, 0.05f},
                                    {0, 1.72f, -0.05f, 0.095f},
                                    {0, 1.73f, -0.2f, 0.11f},
                                    {0, 1.63f, -0.34f, 0.09f},
                                    {0, 1.46f, -0.44f, 0.04f}});
}

void AddRobot(MeshBuilder& mesh) {
    constexpr Color Casing = Color::Hex(0xFFD447);
    constexpr Color Iron = Color::Hex(0x59658A);
    constexpr Color Chrome = Color::Hex(0xE4EBF7);
    constexpr Color Lamp = Color::Hex(0x5CF5FF);

    // The torso is a box, so `AddLimbs` is called without `AddBody`, and `Torso` can stay unset
    // because only `AddBody` reads it.
    AddLimbs(mesh, {.Sleeves = Iron, .Hands = Chrome, .Legs = Iron, .Feet = Casing, .Bulk = 0.8f});
    mesh.Bone(Chest).Paint(Casing).BevelledBox({0.42f, 0.44f, 0.36f}, 0.07f, {{0, 0.64f, 0}});
    mesh.Paint(Iron).Cylinder(0.1f, 0.14f, {{0, 0.89f, 0}});
    mesh.BevelledBox({0.26f, 0.17f, 0.04f}, 0.015f, {{0, 0.65f, 0.175f}});
    mesh.Paint(Scarlet).Sphere(0.038f, {{-0.06f, 0.65f, 0.19f}}).Paint(Lamp).Sphere(0.038f, {{0.06f, 0.65f, 0.19f}});
    // The key that winds it up.
    mesh.Paint(Chrome).Limb({0, 0.66f, -0.15f}, {0, 0.66f, -0.32f}, 0.03f, 0.03f);
    for (const Side& side : Sides) mesh.Torus(0.07f, 0.028f, {{0.09f * side.Sign, 0.66f, -0.33f}, Euler(70, 0, 0)});

    mesh.Bone(Head).Paint(Casing).BevelledBox({0.68f, 0.54f, 0.56f}, 0.1f, {HeadCenter});
    // The head's front is at z = 0.28 and this plate's at 0.30, which is the depth where the eyes
    // and mouth are placed.
    mesh.Paint(Ink).BevelledBox({0.52f, 0.35f, 0.08f}, 0.035f, {HeadCenter + Vec3(0, 0, 0.26f)});
    mesh.Paint(Iron).Limb({0, 1.44f, 0}, {0, 1.66f, 0}, 0.03f, 0.016f).Dome(0.08f, {{0, 1.44f, 0}});
    for (const float y : {1.1f, 1.18f, 1.26f}) mesh.BevelledBox({0.32f, 0.036f, 0.03f}, 0.01f, {{0, y, -0.28f}});
    for (const Side& side : Sides) {
        const Pose ear = Standing(OnHead(90 * side.Sign, 0, 0.37f));
        // The glow is cleared here because the first side's eye leaves it at 1, which would light
        // up the second ear.
        mesh.Glow(0).Paint(Iron).Cone(0.12f, 0.085f, 0.09f, ear);
        mesh.Glow(1).Paint(Lamp).Capsule(0.045f, 0.14f, {{0.12f * side.Sign, 1.22f, 0.3f}, Quat(), {1, 1, 0.3f}});
    }
    mesh.Paint(Scarlet).Glow(0.5f).Sphere(0.07f, {{0, 1.7f, 0}});
    // This leaves the brush glowing, so a shape added after it has to set the glow first.
    AddStrand(mesh.Paint(Lamp).Glow(1).Sides(SmallSides), {{-0.07f, 1.1f, 0.3f, 0.012f},
                                                           {-0.03f, 1.075f, 0.3f, 0.012f},
                                                           {0.03f, 1.075f, 0.3f, 0.012f},
                                                           {0.07f, 1.1f, 0.3f, 0.012f}});
}

void AddWizard(MeshBuilder& mesh) {
    constexpr Color Robe = Color::Hex(0x8B5CF6);
    constexpr Color Felt = Color::Hex(0x6D3FE0);
    constexpr Color Beard = Color::Hex(0xF8FAFF);

    AddBody(mesh, {Robe, Robe, Skin, Felt, Color::Hex(0x8A5230), 1.1f});
    // The skirt follows the pelvis rather than the thighs, so it keeps its shape while the legs
    // swing inside it.
    mesh.Bone(Pelvis).Sides(LargeSides - 4).Paint(Robe).Cone(0.32f, 0.215f, 0.28f, {{0, 0.47f, 0}});
    mesh.Paint(Gold).Torus(0.31f, 0.026f, {{0, 0.34f, 0}});

    AddHead(mesh, Skin);
    AddEyes(mesh, 3);
    AddBlob(mesh.Sides(MediumSides).Paint(Color::Hex(0xFFB08F)), {0.055f, 0.048f, 0.05f}, OnHead(0, -10));
    // `AddEyes` has left the brush on the head bone, so the beard turns with the head although its
    // tip hangs down over the chest.
    mesh.Sides(MediumSides + 4).Paint(Beard).Limb({0, 1, 0.15f}, {0, 0.72f, 0.29f}, 0.185f, 0.04f);
    // Set back by 0.09, this ellipsoid reaches only z = 0.18 in front, inside the head, but stands
    // out at the sides and back as hair.
    AddBlob(mesh, {0.33f, 0.26f, 0.27f}, {HeadCenter + Vec3(0, -0.03f, -0.09f)});
    for (const Side& side : Sides) {
        const Pose moustache = OnHead(16 * side.Sign, -21) * Pose{{0, 0, 0.01f}, Euler(0, 0, -18 * side.Sign)};
        AddBlob(mesh.Sides(MediumSides), {0.11f, 0.045f, 0.045f}, moustache);
    }

    // Until `Pop`, positions are relative to the hat, whose base is at y = 1.38 and whose tip
    // leans back.
    mesh.Push({{0, 1.38f, -0.03f}, Euler(-13, 0, 0)}).Sides(LargeSides).Paint(Felt);
    mesh.Lathe({{0, -0.02f},
                {0.45f, -0.03f},
                {0.48f, -0.005f},
                {0.45f, 0.02f},
                {0.28f, 0.04f},
                {0.2f, 0.24f},
                {0.115f, 0.44f}});
    mesh.Paint(Gold).Cone(0.295f, 0.262f, 0.08f, {{0, 0.07f, 0}});
    // The crown's profile is open at the top, with a radius of 0.115 at y = 0.44. The tip starts
    // lower and wider, at 0.41 and 0.125, and so closes it.
    AddStrand(mesh.Sides(MediumSides + 4).Paint(Felt),
              {{0, 0.41f, 0, 0.125f}, {0.06f, 0.58f, -0.03f, 0.068f}, {0.2f, 0.6f, -0.06f, 0.025f}});
    // Turning about the hat's axis puts one star on the front and one on the back.
    for (const float turn : {0.0f, 180.0f}) {
        AddStar(mesh, 0.085f, Pose{.Rotation = Euler(0, turn, 0)} * Pose{{0, 0.24f, 0.2f}, Euler(-22, 0, 0)});
    }
    mesh.Pop();
}

void AddAstronaut(MeshBuilder& mesh) {
    constexpr Color Suit = Color::Hex(0xF7F9FF);
    constexpr Color Trim = Color::Hex(0xFF7A45);
    constexpr Color Gear = Color::Hex(0x8E9BBD);
    constexpr Color Visor = Color::Hex(0x27336E);
    constexpr Color Light = Color::Hex(0x8FF0FF);

    AddBody(mesh, {Suit, Suit, Trim, Suit, Trim, 1.15f});
    mesh.Bone(Chest).Paint(Gear).BevelledBox({0.22f, 0.14f, 0.06f}, 0.02f, {{0, 0.65f, 0.19f}});
    mesh.Paint(Scarlet).Sphere(0.03f, {{-0.05f, 0.65f, 0.215f}}).Paint(Gold).Sphere(0.03f, {{0.05f, 0.65f, 0.215f}});
    mesh.Sides(MediumSides + 4).Paint(Gear).Torus(0.19f, 0.05f, {{0, 0.86f, 0}});
    for (const Side& side : Sides) {
        const float x = 0.11f * side.Sign;
        mesh.Sides(MediumSides).Paint(Trim).Capsule(0.11f, 0.42f, {{x, 0.68f, -0.28f}});
        mesh.Paint(Gear).Cone(0.1f, 0.06f, 0.1f, {{x, 0.45f, -0.28f}});
        mesh.Paint(Light).Glow(1).Cone(0, 0.07f, 0.16f, {{x, 0.32f, -0.28f}}).Glow(0);
    }

    // The visor is a whole sphere that takes the place of `AddHead`. Even moved forward by 0.012
    // it reaches 0.397, which keeps it inside the helmet's radius of 0.405.
    mesh.Bone(Head)
        .Sides(LargeSides + 4)
        .Paint(Visor, Color::Hex(0x4560C8))
        .Sphere(0.385f, {HeadCenter + Vec3(0, 0, 0.012f)});
    AddHelmet(mesh, 0.405f, 46, Suit, Trim);
    mesh.Sides(MediumSides);
    for (const Side& side : Sides) {
        mesh.Paint(Gear).Cone(0.11f, 0.09f, 0.07f, Standing(OnHead(90 * side.Sign, 0, 0.41f)));
        AddBlob(mesh.Paint(Light).Glow(1), {0.04f, 0.062f, 0.012f}, OnHead(16 * side.Sign, -6, 0.395f));
        mesh.Glow(0);
    }
    mesh.Paint(Gear)
        .Limb({0.43f, 1.2f, 0}, {0.47f, 1.6f, 0}, 0.016f, 0.012f)
        .Paint(Scarlet)
        .Sphere(0.045f, {{0.47f, 1.62f, 0}});
    AddStar(mesh, 0.11f, OnHead(180, 18, 0.4f));
}

}  // namespace

// Nothing is kept here: each call models the figure again, so a caller that needs it repeatedly
// should hold on to the result, as `CharacterRig` does.
SharedMesh KnightMesh() {
    return BuildInTwoForms(AddKnight);
}

SharedMesh RobotMesh() {
    return BuildInTwoForms(AddRobot);
}

SharedMesh WizardMesh() {
    return BuildInTwoForms(AddWizard);
}

SharedMesh AstronautMesh() {
    return BuildInTwoForms(AddAstronaut);
}

}  // namespace Halvex::Figure

/*
 * Draws short texts as flat meshes made of thick lines. StrokesOf turns a character into
 * polylines, with Arc supplying the curved ones, and AddNumerals hands each polyline to AddStroke
 * twice: white in front and a wider one in ink behind. Every character takes the same Advance,
 * which NumeralsWidth also counts with, so the text can be centred before anything is drawn.
 */
#include "content/world/Numerals.h"

#include "content/world/Modelling.h"
#include "content/world/PieceLooks.h"

namespace Halvex {
namespace {

using Stroke = std::vector<Vec2>;

// A '0' is 0.67 wide in white and 0.8 with its outline, so at this spacing the white of neighbours
// stays apart while their outlines merge.
constexpr float Advance = 0.76f;
constexpr float Weight = 0.21f;
constexpr float Outline = 0.065f;
constexpr float DegreesPerStep = 30;

// An elliptical arc in steps of at most 30 degrees; falling angles run clockwise. From 165 to -35
// is 200 degrees, hence 7 steps and 8 points. The two angles have to differ, because the loop
// divides by the number of steps.
Stroke Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees) {
    const int steps = static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / DegreesPerStep));
    Stroke points;
    for (int step = 0; step <= steps; ++step) {
        points.push_back(center + OnCircle(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps)) * radii);
    }
    return points;
}

std::vector<Stroke> StrokesOf(char character) {
    switch (character) {
        case '0': return {Arc({0, 0}, {0.23f, 0.4f}, 0, 360)};
        case '1': return {{{-0.17f, 0.25f}, {0.07f, 0.4f}, {0.07f, -0.4f}}};
        case '2':
            return {Arc({0, 0.19f}, {0.21f, 0.21f}, 165, -35), {{0.172f, 0.07f}, {-0.21f, -0.4f}, {0.23f, -0.4f}}};
        case '3': return {Arc({0, 0.21f}, {0.2f, 0.19f}, 150, -90), Arc({0, -0.19f}, {0.23f, 0.21f}, 90, -150)};
        case '4': return {{{0.13f, -0.4f}, {0.13f, 0.4f}, {-0.26f, -0.18f}, {0.26f, -0.18f}}};
        case '5':
            return {{{0.19f, 0.4f}, {-0.15f, 0.4f}, {-0.18f, 0.04f}}, Arc({-0.01f, -0.15f}, {0.24f, 0.25f}, 135, -145)};
        case '6': return {Arc({0, -0.17f}, {0.23f, 0.23f}, 0, 360), Arc({0.14f, -0.12f}, {0.37f, 0.52f}, 180, 90)};
        case '7': return {{{-0.22f, 0.4f}, {0.22f, 0.4f}, {-0.07f, -0.4f}}};
        case '8': return {Arc({0, 0.22f}, {0.19f, 0.18f}, 0, 360), Arc({0, -0.18f}, {0.23f, 0.22f}, 0, 360)};
        case '9': return {Arc({0, 0.17f}, {0.23f, 0.23f}, 0, 360), Arc({-0.14f, 0.12f}, {0.37f, 0.52f}, 0, -90)};
        case 'x': return {{{-0.18f, -0.26f}, {0.18f, 0.1f}}, {{-0.18f, 0.1f}, {0.18f, -0.26f}}};
        case '+': return {{{-0.22f, 0}, {0.22f, 0}}, {{0, -0.22f}, {0, 0.22f}}};
        default: return {};
    }
}

}  // namespace

void AddNumerals(MeshBuilder& mesh, std::string_view text) {
    // The middle of the first character. Three characters give (0.76 - 2.28) / 2 = -0.76, so they
    // sit at -0.76, 0 and 0.76.
    float x = (Advance - NumeralsWidth(text)) / 2;
    mesh.Sides(10).Glow(1);
    for (const char character : text) {
        for (const Stroke& stroke : StrokesOf(character)) {
            AddStroke(mesh.Push({{x, 0, 0}}).Paint(Colors::White), stroke, Weight, -0.02f);
            // This pose nests in the previous one, hence the two pops. Lying 0.02 behind the
            // white, the ink of one stroke can't cover the white of another, and the shift of 0.01
            // down makes the outline a little heavier below.
            AddStroke(mesh.Push({{0, -0.01f, 0}}).Paint(PieceColors::Ink), stroke, Weight + 2 * Outline, 0);
            mesh.Pop().Pop();
        }
        x += Advance;
    }
    mesh.Glow(0);
}

float NumeralsWidth(std::string_view text) {
    return Advance * static_cast<float>(text.size());
}

}  // namespace Halvex

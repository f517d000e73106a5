// The shapes that are made of flat faces.
#include <numeric>

#include "engine/render/MeshBuilder.h"

namespace Halvex {
namespace {

/// The faces of one shape, gathered so that it is painted as a whole.
struct Faces {
    std::vector<MeshVertex> Vertices;
    std::vector<uint32_t> Indices;

    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        // One normal for both triangles, averaged in case the four corners do not lie in a plane.
        // The quad has vertices of its own, so its edges stay sharp.
        const Vec3 normal = Normalized(FaceNormal(a, b, c) + FaceNormal(a, c, d));
        const auto first = static_cast<uint32_t>(Vertices.size());
        Vertices.insert(Vertices.end(),
                        {{a, normal, {0, 1}}, {b, normal, {0, 0}}, {c, normal, {1, 0}}, {d, normal, {1, 1}}});
        Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    /// For a shape that is convex about the origin: joins existing vertices into a face that looks outwards.
    void JoinOutwards(std::initializer_list<uint32_t> corners) {
        const uint32_t* corner = corners.begin();
        // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3), so they must be
        // listed in order around the face.
        for (size_t i = 1; i + 1 < corners.size(); ++i) {
            const Vec3 a = Vertices[corner[0]].Position;
            const Vec3 normal = FaceNormal(a, Vertices[corner[i]].Position, Vertices[corner[i + 1]].Position);
            // With the origin inside the shape, an outward normal points the same way as the
            // corner's position; otherwise two corners are swapped.
            const bool isOutwards = glm::dot(normal, a) > 0;
            Indices.insert(Indices.end(), {corner[0], corner[isOutwards ? i : i + 1], corner[isOutwards ? i + 1 : i]});
        }
    }
};

/// Positive when the way from a over b to c turns clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the triangle's area, with a sign: (0, 0), (0, 1), (1, 0) gives 1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
    float area = 0;
    // Sums the signed areas of a fan; in a concave outline the parts that lie outside cancel out.
    for (size_t i = 1; i + 1 < outline.size(); ++i) area += Turn(outline[0], outline[i], outline[i + 1]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Cuts a clockwise outline into triangles by taking off one corner after another.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<uint32_t> triangles;
    // `tries` counts the corners refused in a row. After a full round without a cut the loop gives
    // up, so it ends even on an outline that crosses itself, if perhaps with triangles left out.
    for (size_t at = 0, tries = 0; left.size() >= 3 && tries < left.size(); at = (at + 1) % left.size()) {
        const std::array corner{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        const auto isInside = [&](uint32_t index) {
            const Vec2 p = outline[index];
            // Points on an edge count as inside, but points that coincide with a corner do not.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // A corner that turns inwards, or whose triangle holds another point, has to wait until
        // others are gone.
        if (Turn(a, b, c) < 0 || std::ranges::any_of(left, isInside)) {
            ++tries;
            continue;
        }
        triangles.insert(triangles.end(), corner.begin(), corner.end());
        // The next point moves into this place and the loop's step then passes over it: in a
        // hexagon, point 2 is tried after 0 is cut.
        left.erase(left.begin() + static_cast<ptrdiff_t>(at));
        tries = 0;
    }
    return triangles;
}

Vec3 CornerSigns(uint32_t corner) {
    // Bits 0, 1 and 2 choose the side in x, y and z: 5 gives (1, -1, 1).
    return {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 size, const Pose& at) {
    const Vec2 half = Vec2(size) / 2.0f;
    return Extrude({-half, {-half.x, half.y}, half, {half.x, -half.y}}, size.z, at);
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 size, float bevel, const Pose& at) {
    // A larger bevel would push the opposite corners past each other.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    // Each corner has three vertices, one on each of the faces that meet there.
    Faces faces;
    const auto vertex = [](uint32_t corner, uint32_t axis) { return corner * 3 + axis; };
    for (uint32_t corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = CornerSigns(corner)[axis];
            // With a size of 2 each way and a bevel of 0.25, corner 7 has its x vertex at (1,
            // 0.75, 0.75).
            faces.Vertices.push_back({CornerSigns(corner) * (size / 2.0f - bevel) + normal * bevel, normal});
        }
        faces.JoinOutwards({vertex(corner, 0), vertex(corner, 1), vertex(corner, 2)});
    }
    for (uint32_t axis = 0; axis < 3; ++axis) {
        const uint32_t second = (axis + 1) % 3, third = (axis + 2) % 3;
        const uint32_t along = 1u << axis, u = 1u << second, v = 1u << third;
        for (const uint32_t corner : {0u, along}) {
            faces.JoinOutwards({vertex(corner, axis), vertex(corner | u, axis), vertex(corner | u | v, axis),
                                vertex(corner | v, axis)});
        }
        // The four bevelled edges along this axis, each a strip between the vertices of the two
        // faces that it joins.
        for (const uint32_t corner : {0u, u, v, u | v}) {
            faces.JoinOutwards({vertex(corner, second), vertex(corner | along, second), vertex(corner | along, third),
                                vertex(corner, third)});
        }
    }
    return Shape(std::move(faces.Vertices), std::move(faces.Indices), at);
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, const Pose& at) {
    // `Triangulate` and the side walls both rely on this direction.
    const std::vector<Vec2> points = Clockwise(outline);
    const auto count = static_cast<uint32_t>(points.size());
    const float front = -depth / 2, back = depth / 2;

    Faces faces;
    for (const Vec2& point : points) faces.Vertices.push_back({{point, front}, -Axis::Forward});
    for (const Vec2& point : points) faces.Vertices.push_back({{point, back}, Axis::Forward});
    faces.Indices = Triangulate(points);
    // The back face is the front one in reverse order, which turns it round: with four points, 0,
    // 1, 2 becomes 6, 5, 4.
    for (size_t i = faces.Indices.size(); i-- > 0;) faces.Indices.push_back(faces.Indices[i] + count);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % count];
        faces.AddQuad({a, front}, {a, back}, {b, back}, {b, front});
    }
    return Shape(std::move(faces.Vertices), std::move(faces.Indices), at);
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec2>& outline, const Pose& at) {
    const std::vector<Vec2> points = Clockwise(outline);
    std::vector<MeshVertex> vertices;
    for (const Vec2& point : points) vertices.push_back({{point.x, 0, point.y}, Axis::Up});
    return Shape(std::move(vertices), Triangulate(points), at);
}

MeshBuilder& MeshBuilder::Plane(Vec2 size, const Pose& at) {
    // `at` is pushed first, so the quarter turn that lays the panel flat happens within it.
    return Push(at).Panel(size, {.Rotation = Euler(90, 0, 0)}).Pop();
}

MeshBuilder& MeshBuilder::Panel(Vec2 size, const Pose& at) {
    const float x = size.x / 2, y = size.y / 2;
    // `Quad` takes no pose, so `at` goes through the stack.
    return Push(at).Quad({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}).Pop();
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Faces faces;
    faces.AddQuad(a, b, c, d);
    return Shape(std::move(faces.Vertices), std::move(faces.Indices));
}

}  // namespace Halvex

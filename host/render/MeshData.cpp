/*
 * Generates the vertices and indices of the unit shapes on the CPU. makeShape clamps the segment
 * count and picks a builder; the box and the plane are put together from addQuad, while the
 * cylinder and the sphere compute their points from angles. Index order matters throughout,
 * because the renderer culls back faces.
 */
#include "host/render/MeshData.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace host {

namespace {

/// A quad with corners origin, origin+u, origin+u+v, origin+v; its normal is cross(u, v).
void addQuad(MeshData& m, glm::vec3 origin, glm::vec3 u, glm::vec3 v) {
    // Taken before the pushes, so the indices refer to this quad's own corners. Faces share no
    // vertices, which lets each keep a flat normal.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // `u` and `v` must not be parallel or zero, or there is no direction to normalise.
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    m.vertices.push_back({origin, n, {0, 0}});
    m.vertices.push_back({origin + u, n, {1, 0}});
    m.vertices.push_back({origin + u + v, n, {1, 1}});
    m.vertices.push_back({origin + v, n, {0, 1}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData box() {
    MeshData m;
    const float h = 0.5f;
    // The faces follow in the order +X, -X, +Y, -Y, +Z, -Z; swapping `u` and `v` in one would turn
    // it inside out.
    addQuad(m, {h, -h, h}, {0, 0, -1}, {0, 1, 0});
    addQuad(m, {-h, -h, -h}, {0, 0, 1}, {0, 1, 0});
    addQuad(m, {-h, h, h}, {1, 0, 0}, {0, 0, -1});
    addQuad(m, {-h, -h, -h}, {1, 0, 0}, {0, 0, 1});
    addQuad(m, {-h, -h, h}, {1, 0, 0}, {0, 1, 0});
    addQuad(m, {h, -h, -h}, {-1, 0, 0}, {0, 1, 0});
    return m;
}

MeshData plane() {
    MeshData m;
    // cross((1, 0, 0), (0, 0, -1)) is (0, 1, 0), so the square faces up.
    addQuad(m, {-0.5f, 0, 0.5f}, {1, 0, 0}, {0, 0, -1});
    return m;
}

MeshData cylinder(int segments) {
    MeshData m;
    const float r = 0.5f, h = 0.5f;
    // Runs one step past the last side to repeat the first pair of vertices with u = 1; sharing
    // them would squeeze the whole texture backwards into the last side.
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 n(std::cos(a), 0, -std::sin(a));
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        m.vertices.push_back({n * r + glm::vec3(0, -h, 0), n, {u, 0}});
        m.vertices.push_back({n * r + glm::vec3(0, h, 0), n, {u, 1}});
    }
    for (int i = 0; i < segments; ++i) {
        // Even vertices are at the bottom and odd ones at the top: side 1 uses 2 to 5 as triangles
        // 2, 4, 5 and 2, 5, 3.
        const auto b = static_cast<std::uint32_t>(2 * i);
        m.indices.insert(m.indices.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
    }
    // The caps need vertices of their own, as their normals point along Y. The lower one reverses
    // its triangles to face down.
    for (float side : {1.0f, -1.0f}) {
        const auto centre = static_cast<std::uint32_t>(m.vertices.size());
        const glm::vec3 n(0, side, 0);
        m.vertices.push_back({{0, side * h, 0}, n, {0.5f, 0.5f}});
        for (int i = 0; i < segments; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
            const float c = std::cos(a), s = -std::sin(a);
            m.vertices.push_back({{c * r, side * h, s * r}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s}});
        }
        for (int i = 0; i < segments; ++i) {
            const auto a = centre + 1 + static_cast<std::uint32_t>(i);
            // The modulo closes the rim. No repeated vertex is needed here, since cap coordinates
            // come from position.
            const auto b = centre + 1 + static_cast<std::uint32_t>((i + 1) % segments);
            if (side > 0)
                m.indices.insert(m.indices.end(), {centre, a, b});
            else
                m.indices.insert(m.indices.end(), {centre, b, a});
        }
    }
    return m;
}

MeshData sphere(int segments) {
    MeshData m;
    const int rings = std::max(2, segments / 2);
    // Goes from the bottom pole (v = 0) to the top. 24 segments give 12 rings and 13 x 25 = 325
    // vertices.
    for (int y = 0; y <= rings; ++y) {
        const float v = static_cast<float>(y) / static_cast<float>(rings);
        const float theta = v * glm::pi<float>();
        for (int x = 0; x <= segments; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(segments);
            const float phi = u * glm::two_pi<float>();
            const glm::vec3 n(std::sin(theta) * std::cos(phi), -std::cos(theta),
                              -std::sin(theta) * std::sin(phi));
            m.vertices.push_back({n * 0.5f, n, {u, v}});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int y = 0; y < rings; ++y)
        for (int x = 0; x < segments; ++x) {
            const auto a = static_cast<std::uint32_t>(y) * stride + static_cast<std::uint32_t>(x);
            m.indices.insert(m.indices.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
        }
    return m;
}

} // namespace

MeshData makeShape(Shape shape, int segments) {
    // Fewer than three sides enclose nothing, and zero would divide by zero in the builders.
    segments = std::max(3, segments);
    switch (shape) {
    case Shape::Box:
        return box();
    case Shape::Cylinder:
        return cylinder(segments);
    case Shape::Plane:
        return plane();
    case Shape::Sphere:
        return sphere(segments);
    }
    return box();
}

} // namespace host

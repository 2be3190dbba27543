#pragma once
// Vertex data of the primitive shapes everything in the game is assembled from. Every shape is
// one unit across and centred on its origin; an object's scale sizes it. Faces wind counter-
// clockwise seen from outside, normals point out, texture coordinates run 0..1 on each face.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace host {

enum class Shape {
    Box,      ///< 1 x 1 x 1 cube
    Cylinder, ///< diameter 1 in X and Z, height 1 along Y
    Plane,    ///< 1 x 1 square in the XZ plane, facing +Y
    Sphere,   ///< diameter 1
};

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; ///< triangles
};

/// `segments` is the number of sides around a cylinder or sphere (at least 3).
MeshData makeShape(Shape shape, int segments = 24);

} // namespace host

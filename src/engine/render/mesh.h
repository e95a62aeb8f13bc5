#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/material.h"

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Pixel color;
    Vec2 uv{0};
};

/// Triangles, clockwise from the front.
struct Mesh {
    /// The stretch of `indices` that one material covers.
    struct Part {
        Shading shading = Shading::Matte;
        uint32_t first = 0;
        uint32_t count = 0;
    };
    struct Bone {
        std::string name;
        Mat4 inverseBind{1};
    };
    /// Heaviest first; the weights add up to 1.
    struct Influences {
        std::array<uint8_t, 4> bones{};
        Vec4 weights{1, 0, 0, 0};
    };
    struct ShapeKey {
        struct Move {
            uint32_t vertex;
            Vec3 position;
            Vec3 normal;
        };
        std::string name;
        std::vector<Move> moves;  ///< Only of the vertices that it changes.
    };

    std::string name;  ///< Of its node.
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Part> parts;
    Bounds bounds;

    std::vector<Bone> bones;
    std::vector<Influences> influences;  ///< One for each vertex, if there are bones.
    std::vector<ShapeKey> shapeKeys;
    /// The bone that carries the most vertices, which tells roughly where the mesh is.
    int anchorBone = 0;
};

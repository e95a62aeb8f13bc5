#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/data.h"

/// What a glTF file holds, in the engine's axes.
struct Model {
    struct Node {
        std::string name;
        int parent = -1;  ///< Parents come before their children.
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        int mesh = -1;
    };
    /// The keys of one local property of the node with that name.
    struct Track {
        enum class Property { Position, Rotation, Scale };

        std::string node;
        Property property = Property::Position;
        bool stepped = false;      ///< Holds each value, instead of blending to the next.
        std::vector<float> times;  ///< Ascending; at least one.
        std::vector<Vec4> values;  ///< x, y, z, and w of a rotation.
    };
    struct Clip {
        std::string name;
        float duration = 0;
        std::vector<Track> tracks;
    };

    /// "park/barn" is `assets/models/park/barn.glb`.
    static std::unique_ptr<Model> Load(const std::string& path);

    const Node* FindNode(std::string_view name) const;
    const Mesh* FindMesh(std::string_view name) const;
    const Clip* FindClip(std::string_view name) const;

    std::string path;
    std::vector<Node> nodes;
    std::vector<Mesh> meshes;
    std::vector<Clip> clips;
    /// The nodes as a template's `children`, with a renderer on each that has a mesh.
    Data description;
};

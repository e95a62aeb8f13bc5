#include "engine/render/mesh_detail.h"

#include <ranges>

namespace {

/// The coarsest serve small things far away, which shrink to a few pixels.
constexpr float kTolerances[] = {1 / 4.0f, 1 / 6.0f, 1 / 9.0f, 1 / 14.0f, 1 / 22.0f};
/// An island under this share of a cell is dropped.
constexpr float kSpeck = 0.7f;

Vec3 Channels(Pixel color) {
    return Vec3(color.r, color.g, color.b) / 255.0f;
}

}  // namespace

MeshDetail::MeshDetail(const Mesh& mesh) : mesh(mesh) {
    std::map<std::array<float, 3>, uint32_t> firstAt;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 at = vertex.position;
        const auto self = static_cast<uint32_t>(welds.size());
        welds.push_back(firstAt.try_emplace({at.x, at.y, at.z}, self).first->second);
    }
    const std::vector<uint32_t> islands = Islands();
    // Finest first, so that a coarser level is kept only if it does with fewer triangles.
    size_t fewest = mesh.indices.size();
    for (const float tolerance : kTolerances | std::views::reverse) {
        Level level = Simplify(tolerance, islands);
        size_t count = 0;
        for (const std::vector<uint32_t>& part : level.parts) count += part.size();
        if (count >= fewest) continue;
        fewest = count;
        levels.insert(levels.begin(), std::move(level));
    }
}

std::span<const uint32_t> MeshDetail::Triangles(size_t part, float tolerance) const {
    for (const Level& level : levels) {
        if (level.tolerance <= tolerance) return level.parts[part];
    }
    return std::span(mesh.indices).subspan(mesh.parts[part].first, mesh.parts[part].count);
}

std::vector<uint32_t> MeshDetail::Islands() const {
    std::vector<uint32_t> islands = welds;
    const auto root = [&](uint32_t vertex) {
        while (islands[vertex] != vertex) vertex = islands[vertex] = islands[islands[vertex]];
        return vertex;
    };
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        const uint32_t firstCorner = root(mesh.indices[i - i % 3]);
        islands[root(mesh.indices[i])] = firstCorner;
    }
    for (uint32_t vertex = 0; vertex < islands.size(); ++vertex) islands[vertex] = root(vertex);
    return islands;
}

// The vertices of one island in one cell of a grid all move to the one that stands out farthest,
// which keeps the figure from wasting away. Triangles that are left without an area go.
MeshDetail::Level MeshDetail::Simplify(float tolerance, std::span<const uint32_t> islands) const {
    const float cellSize = tolerance * Length(mesh.bounds.Size()) / 2;
    std::vector<Bounds> islandBounds(islands.size());
    for (size_t i = 0; i < islands.size(); ++i)
        islandBounds[islands[i]].Add(mesh.vertices[i].position);

    std::map<std::array<int, 4>, std::vector<uint32_t>> clusters;
    for (uint32_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        // Each island has its own grid, two cells across at the least, so that an eye stays an eye.
        const Bounds& island = islandBounds[islands[vertex]];
        const Vec3 fromMiddle = mesh.vertices[vertex].position - island.Center();
        const bool speck = Length(island.Size()) < cellSize * kSpeck;
        const glm::ivec3 cell(speck ? kZero : glm::floor(fromMiddle / cellSize));
        clusters[{static_cast<int>(islands[vertex]), cell.x, cell.y, cell.z}].push_back(vertex);
    }

    std::vector<uint32_t> replacements(mesh.vertices.size());
    for (const auto& [cell, members] : clusters) {
        Vec3 outward = kZero;
        for (uint32_t member : members) outward += mesh.vertices[member].normal;
        const uint32_t kept = welds[std::ranges::max(members, {}, [&](uint32_t member) {
            return Dot(mesh.vertices[member].position, outward);
        })];
        std::vector<uint32_t> there = members;
        std::erase_if(there, [&](uint32_t member) { return welds[member] != kept; });
        for (uint32_t member : members) replacements[member] = MostAlike(member, there);
    }

    Level level{tolerance};
    for (const Mesh::Part& part : mesh.parts) {
        std::vector<uint32_t>& indices = level.parts.emplace_back();
        for (uint32_t i = part.first; i < part.first + part.count; i += 3) {
            const uint32_t a = replacements[mesh.indices[i]];
            const uint32_t b = replacements[mesh.indices[i + 1]];
            const uint32_t c = replacements[mesh.indices[i + 2]];
            if (welds[a] == welds[b] || welds[b] == welds[c] || welds[c] == welds[a]) continue;
            indices.insert(indices.end(), {a, b, c});
        }
    }
    return level;
}

uint32_t MeshDetail::MostAlike(uint32_t vertex, std::span<const uint32_t> candidates) const {
    constexpr float kColorWeight = 4;
    const Vertex& wanted = mesh.vertices[vertex];
    return std::ranges::min(candidates, {}, [&](uint32_t candidate) {
        const Vertex& other = mesh.vertices[candidate];
        return Distance(other.normal, wanted.normal) +
               Distance(Channels(other.color), Channels(wanted.color)) * kColorWeight;
    });
}

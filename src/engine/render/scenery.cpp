/*
 * Bakes static renderers into one list of world vertices, and picks from it what a view needs.
 * `Build` must come first: it cuts each part of a mesh into pieces, whose triangles lie side by
 * side in one list, and hands over the vertices without keeping them. `ShadowCasters` and `Select`
 * then work on the pieces, and their indices refer to those vertices. `Select` refills the same
 * batches on each call.
 */
#include "engine/render/scenery.h"

#include "engine/base/enums.h"

namespace {
constexpr float kCellSize = 8;
/// What is lower than this is ground, which hides nothing and so is drawn last.
constexpr float kGroundHeight = 0.15f;

/// The bounding radius, or less for something as sparse as a clump of grass.
float ApparentRadius(const Renderer& renderer, std::span<const Vertex> posed) {
    const std::vector<uint32_t>& indices = renderer.GetMesh()->indices;
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = posed[indices[i]].position;
        const Vec3 b = posed[indices[i + 1]].position;
        const Vec3 c = posed[indices[i + 2]].position;
        area += Length(Cross(b - a, c - a)) / 2;
    }
    // Half the side of a square with the same area as all the triangles. A flat 2 by 2 square
    // gives 1, under its bounding radius of 1.41; a clump with 0.04 of area gives 0.1, however far
    // its blades spread.
    return std::min(renderer.BoundingSphere().radius, std::sqrt(area) / 2);
}
}  // namespace

std::vector<Vertex> Scenery::Build(std::span<Renderer* const> renderers) {
    triangles.clear();
    pieces.clear();
    batches.clear();
    // `Select` finds a batch by using the shading's value as an index, so there must be one for
    // each, in order.
    for (const Enumerator& shading : Enumerators<Shading>()) {
        batches.push_back({{.shading = static_cast<Shading>(shading.value)}});
    }

    size_t vertexCount = 0;
    size_t indexCount = 0;
    for (const Renderer* renderer : renderers) {
        vertexCount += renderer->GetMesh()->vertices.size();
        indexCount += renderer->GetMesh()->indices.size();
    }
    std::vector<Vertex> vertices(vertexCount);
    triangles.reserve(indexCount / 3);
    // Shifts a mesh's indices to its place in the shared list: after a mesh of 100 vertices, index
    // 7 of the next becomes 107.
    uint32_t base = 0;
    for (const Renderer* renderer : renderers) {
        const Mesh& mesh = *renderer->GetMesh();
        renderer->Pose(std::span(vertices).subspan(base, mesh.vertices.size()));
        for (const Mesh::Part& part : mesh.parts) AddPieces(*renderer, part, base, vertices);
        base += mesh.vertices.size();
    }
    return vertices;
}

void Scenery::AddPieces(const Renderer& renderer, const Mesh::Part& part, uint32_t base,
                        std::span<const Vertex> vertices) {
    const float radius = ApparentRadius(renderer, vertices.subspan(base));
    const bool mirrored = renderer.IsMirrored();
    const uint32_t* indices = &renderer.GetMesh()->indices[part.first];

    std::map<std::pair<int, int>, std::vector<Triangle>> cells;
    for (uint32_t i = 0; i < part.count; i += 3) {
        std::array corners{base + indices[i], base + indices[i + 1], base + indices[i + 2]};
        // Mirroring reverses the winding. This has to be undone before the normal is taken, or
        // `Select` would keep the far sides and drop the near ones.
        if (mirrored) std::swap(corners[1], corners[2]);
        const Vec3 a = vertices[corners[0]].position;
        const Vec3 normal =
            Cross(vertices[corners[1]].position - a, vertices[corners[2]].position - a);
        // The first corner alone picks the cell, so a triangle may stick out of it; the piece's
        // bounds take in all corners. A corner at x -3, z 17 falls in cell (-1, 2). Renderers with
        // a radius of up to 4 stay whole.
        const glm::ivec3 cell(radius > kCellSize / 2 ? glm::floor(a / kCellSize) : kZero);
        cells[{cell.x, cell.z}].push_back({{normal, -Dot(normal, a)}, corners});
    }

    for (const auto& [cell, members] : cells) {
        Piece piece{.radius = radius,
                    .first = static_cast<uint32_t>(triangles.size()),
                    .count = static_cast<uint32_t>(members.size()),
                    .shading = part.shading,
                    .layer = renderer.GetObject().GetLayer(),
                    .castsShadows = renderer.CastsShadows() &&
                                    Material{.shading = part.shading}.CastsShadows()};
        for (const Triangle& triangle : members) {
            for (uint32_t corner : triangle.corners) piece.bounds.Add(vertices[corner].position);
        }
        triangles.insert(triangles.end(), members.begin(), members.end());
        pieces.push_back(piece);
    }
}

std::vector<uint32_t> Scenery::ShadowCasters() const {
    std::vector<uint32_t> indices;
    for (const Piece& piece : pieces) {
        if (!piece.castsShadows || piece.bounds.max.y < kGroundHeight) continue;
        for (const Triangle& triangle : std::span(triangles).subspan(piece.first, piece.count)) {
            indices.insert(indices.end(), triangle.corners.begin(), triangle.corners.end());
        }
    }
    return indices;
}

std::span<const Batch> Scenery::Select(const View& view) {
    std::vector<std::pair<float, const Piece*>> visible;
    for (const Piece& piece : pieces) {
        const float distance = Distance(piece.bounds.ClosestPoint(view.eye), view.eye);
        // The size tested is the whole renderer's, so a cell holding few of its triangles is not
        // dropped early.
        if (view.Pixels(piece.radius, distance) < view.SmallestPixels(distance) ||
            !view.camera.cullingMask.Has(piece.layer) || !view.frustum.Touches(piece.bounds)) {
            continue;
        }
        const bool ground = piece.bounds.max.y < kGroundHeight;
        // Puts ground behind nearer pieces, and higher ground before lower: with a far clip of
        // 500, heights of 0.1 and 0 sort as 499.9 and 500.
        visible.emplace_back(ground ? view.camera.farClip - piece.bounds.max.y : distance, &piece);
    }
    std::ranges::sort(visible);

    for (Batch& batch : batches) batch.indices.clear();
    trianglesInView = 0;
    for (const auto& [order, piece] : visible) {
        std::vector<uint32_t>& indices = batches[static_cast<int>(piece->shading)].indices;
        // Makes room for the whole piece, then copies every triangle but moves `end` on only past
        // those that face the eye, so the next copy overwrites a rejected one. From 10 indices, a
        // piece of 4 triangles grows the list to 22; if 2 face the eye, it is cut back to 16.
        size_t end = indices.size();
        indices.resize(end + piece->count * 3);
        for (const Triangle& triangle : std::span(triangles).subspan(piece->first, piece->count)) {
            std::ranges::copy(triangle.corners, &indices[end]);
            end += Dot(triangle.plane, view.eye) + triangle.plane.w > 0 ? 3 : 0;
        }
        indices.resize(end);
        trianglesInView += static_cast<int>(piece->count);
    }
    return batches;
}

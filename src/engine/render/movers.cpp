#include "engine/render/movers.h"

namespace {

/// People and items matter more than a tuft of grass of their size.
constexpr float kImportance = 3;
/// How far a coarser mesh may stray, in the smallest size worth drawing.
constexpr float kStray = 0.5f;
/// A shadow is blurred anyway, so it can always be cast by a mesh that strays this far, in metres.
constexpr float kShadowStray = 0.05f;
/// A mesh of fewer triangles has little to spare, and thin parts and specks of colour that a
/// coarser one would lose, so a coarser one strays no more than `kSimpleStray` pixels from it, in
/// its shadow as well.
constexpr size_t kSimpleTriangles = 700;
constexpr float kSimpleStray = 1.5f;

/// Of the mesh at rest, in the world.
float RadiusOf(const Renderer& renderer) {
    return Length(renderer.GetMesh()->bounds.Size() * renderer.GetObject().WorldScale()) / 2;
}

/// How far a coarser mesh may stray, as a share of the radius: a mesh of many triangles as far as
/// the view's pixels or `least` metres allow, whichever is more; one of few by pixels alone.
float Tolerance(const Renderer& renderer, const View& view, float least = 0) {
    const float distance = Distance(renderer.BoundingSphere().center, view.eye);
    const float pixels = view.SmallestPixels(distance) * kStray;
    const float radius = RadiusOf(renderer);
    if (renderer.GetMesh()->indices.size() / 3 < kSimpleTriangles) {
        return std::min(pixels, kSimpleStray) / view.Pixels(radius, distance);
    }
    return std::max(pixels / view.Pixels(1, distance), least) / radius;
}

/// Appends those of `corners` for which `keep(point, normal)` holds.
template <class Keep>
void AppendTriangles(std::vector<uint32_t>& indices, std::span<const uint32_t> corners,
                     uint32_t base, std::span<const Vertex> posed, bool mirrored, Keep keep) {
    size_t end = indices.size();
    indices.resize(end + corners.size());
    for (size_t i = 0; i < corners.size(); i += 3) {
        const uint32_t a = corners[i];
        const uint32_t b = corners[i + (mirrored ? 2 : 1)];
        const uint32_t c = corners[i + (mirrored ? 1 : 2)];
        indices[end] = base + a;
        indices[end + 1] = base + b;
        indices[end + 2] = base + c;
        const Vec3 point = posed[a].position;
        end += keep(point, Cross(posed[b].position - point, posed[c].position - point)) ? 3 : 0;
    }
    indices.resize(end);
}

std::span<Vertex> AppendPosed(std::vector<Vertex>& vertices, const Renderer& renderer) {
    const size_t count = renderer.GetMesh()->vertices.size();
    vertices.resize(vertices.size() + count);
    const std::span posed = std::span(vertices).last(count);
    renderer.Pose(posed);
    return posed;
}

}  // namespace

void Movers::Gather(std::span<Renderer* const> renderers, const View& view, const Frustum& shadowed,
                    Vec3 toSun) {
    vertices.clear();
    solid.clear();
    blended.clear();
    shadowCasters.clear();
    trianglesInView = 0;

    for (const Renderer* renderer : renderers) {
        const Mesh* mesh = renderer->GetMesh();
        if (!mesh || !view.camera.cullingMask.Has(renderer->GetObject().GetLayer())) continue;
        const Sphere sphere = renderer->BoundingSphere();
        const float pixels = view.Pixels(sphere.radius, Distance(sphere.center, view.eye));
        if (pixels * kImportance < view.smallestPixels) continue;
        const bool seen = view.frustum.Touches(sphere);
        const Sphere shadow{sphere.center - toSun * sphere.radius, sphere.radius * 1.5f};
        const bool casts = renderer->CastsShadows() && pixels > view.smallestPixels &&
                           shadowed.Touches(sphere) && (seen || view.frustum.Touches(shadow));
        if (seen || casts) Add(*renderer, view, seen, casts ? std::optional(toSun) : std::nullopt);
    }
    std::ranges::stable_sort(blended, std::greater(), [&](const Batch& batch) {
        return Distance(batch.bounds.Center(), view.eye);
    });
}

void Movers::Add(const Renderer& renderer, const View& view, bool seen, std::optional<Vec3> toSun) {
    const auto base = static_cast<uint32_t>(vertices.size());
    const std::span posed = AppendPosed(vertices, renderer);
    const bool mirrored = renderer.IsMirrored();
    const MeshDetail& detail = DetailOf(*renderer.GetMesh());
    const float seenTolerance = Tolerance(renderer, view);
    const float shadowTolerance = Tolerance(renderer, view, kShadowStray);

    for (size_t part = 0; part < renderer.Materials().size(); ++part) {
        const Material& material = renderer.Materials()[part];
        // A camera cannot draw the texture that it is drawing into.
        if (material.texture && material.texture == view.camera.TargetTexture()) continue;
        if (seen) {
            const std::span corners = detail.Triangles(part, seenTolerance);
            const bool hollow = material.IsCut();
            AppendTriangles(BatchFor(material, posed).indices, corners, base, posed, mirrored,
                            [&](Vec3 point, Vec3 normal) {
                                return hollow || Dot(normal, view.eye - point) > 0;
                            });
            trianglesInView += static_cast<int>(corners.size() / 3);
        }
        if (toSun && material.CastsShadows()) {
            AppendTriangles(shadowCasters, detail.Triangles(part, shadowTolerance), base, posed,
                            mirrored, [&](Vec3, Vec3 normal) { return Dot(normal, *toSun) > 0; });
        }
    }
}

const MeshDetail& Movers::DetailOf(const Mesh& mesh) {
    return details.try_emplace(&mesh, mesh).first->second;
}

Batch& Movers::BatchFor(const Material& material, std::span<const Vertex> posed) {
    if (!material.IsBlended() && !material.IsCut()) {
        const auto shared = std::ranges::find(solid, material, &Batch::material);
        return shared != solid.end() ? *shared : solid.emplace_back(Batch{material});
    }
    Batch& own = (material.IsBlended() ? blended : solid).emplace_back(Batch{material});
    for (const Vertex& vertex : posed) own.bounds.Add(vertex.position);
    return own;
}

Hull Movers::HullOf(const Object& root, const View& view, bool forALine) {
    Hull hull;
    for (const Renderer* renderer : root.FindAllInChildren<Renderer>()) {
        if (!renderer->GetMesh() || !renderer->IsInView()) continue;
        const MeshDetail& detail = DetailOf(*renderer->GetMesh());
        const float tolerance = Tolerance(*renderer, view);
        for (size_t part = 0; part < renderer->Materials().size(); ++part) {
            for (uint32_t index : detail.Triangles(part, tolerance)) {
                hull.indices.push_back(index + hull.vertices.size());
            }
        }

        const std::span posed = AppendPosed(hull.vertices, *renderer);
        if (!forALine) continue;
        std::vector<Vec3> normals(posed.size(), kZero);
        for (size_t i = 0; i < posed.size(); ++i) {
            normals[detail.Weld(i)] += posed[i].normal / std::max(Length(posed[i].normal), 1e-15f);
        }
        for (size_t i = 0; i < posed.size(); ++i) posed[i].normal = normals[detail.Weld(i)];
    }
    return hull;
}

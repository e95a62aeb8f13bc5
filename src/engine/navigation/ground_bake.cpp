/*
 * Bakes a recipe of convex solids into the tiled ground that walkers stand on, with Recast doing
 * the voxel work. Hulls describe solids and markers as planes, and Pierce finds where an upright
 * column passes through them. Bake runs one TileBake for each tile, then drops what the seeds
 * cannot reach, which has to wait until all tiles exist. BakeGround keeps one result in plain
 * statics, so calls to it must not overlap.
 */
#include "engine/navigation/ground_bake.h"

#include <recastnavigation/Recast.h>

#include <stdexcept>

namespace navigation {

namespace {

constexpr float kCell = Ground::kCellSize;
constexpr int kSidesOfRound = 12;
// Planes this close to upright bound a column sideways only; dividing by so small a y would throw
// the height far off.
constexpr float kUprightTolerance = 1e-4f;

/// The plane that faces along `normal`, `distance` from the origin of `pose`.
Vec4 PlaneOf(const Mat4& pose, Vec3 normal, float distance) {
    // The inverse transpose keeps the normal square to its face even if the pose scales unevenly.
    const Vec3 facing = Normalized(glm::transpose(glm::inverse(Mat3(pose))) * normal);
    // The distance is taken from a point on the moved face: a box 2 metres wide centred at x = 10
    // gets 11 for its right face and -9 for its left.
    return {facing, Dot(facing, Vec3(pose * Vec4(normal * distance, 1)))};
}

/// Where an upright column passes through a solid.
struct Span {
    float bottom;
    float top;
    // Upward part of the normal of the face that forms the top, from which Fill judges the slope.
    float topNormalY;
};

/// Counts what touches any part of the cell round (x, z), so that the thinnest bar blocks.
std::optional<Span> Pierce(const Hull& solid, float x, float z) {
    Span span{solid.bounds.min.y, kInfinity, 1};
    for (const Vec4& plane : solid.planes) {
        // What the plane leaves for y at this column, widened by half a cell. For a side at x = 1,
        // a column centred at 1.05 has 0.025 left and counts, while one at 1.1 has -0.025 and does
        // not.
        const float room = plane.w - plane.x * x - plane.z * z +
                           (std::abs(plane.x) + std::abs(plane.z)) * kCell / 2;
        if (plane.y > kUprightTolerance) {
            // The lowest of the upward faces forms the top, and its slope goes with it.
            if (room / plane.y < span.top) span = {span.bottom, room / plane.y, plane.y};
        } else if (plane.y < -kUprightTolerance) {
            // Dividing by a negative y turns the limit round, so a downward face gives a lower
            // bound.
            span.bottom = std::max(span.bottom, room / plane.y);
        } else if (room <= 0) {
            return std::nullopt;
        }
    }
    // The widening lifts a sloping face above the solid's real height, which the bounds cut back.
    span.top = std::min(span.top, solid.bounds.max.y);
    return span.bottom <= span.top ? std::optional(span) : std::nullopt;
}

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked");
}

/// Bakes one tile, seeing enough of its neighbours for the edges to agree.
class TileBake {
public:
    // The border takes in the walker's radius and two cells more, so that walls just outside the
    // tile still wear away its edge. A radius of 0.3 is 2 cells, which makes the border 4 and the
    // side 56. Later members are computed from earlier ones, so their order of declaration
    // matters.
    TileBake(const GroundRecipe& recipe, const Ground& ground, Vec3 corner)
        : recipe(recipe),
          stepCells(ground.StepCells()),
          heightCells(RoundToInt(recipe.walker.height / Ground::kCellHeight)),
          radiusCells(RoundToInt(recipe.walker.radius / kCell)),
          border(radiusCells + 2),
          side(Ground::kTileCells + 2 * border),
          low(corner - Flat(Vec3(border * kCell))),
          high(low.x + side * kCell, recipe.high.y, low.z + side * kCell) {}

    Ground::Tile Run() {
        rcHeightfield solid;
        Check(rcCreateHeightfield(&context, solid, side, side, &low.x, &high.x, kCell,
                                  Ground::kCellHeight));
        for (const Hull& obstacle : recipe.solids) Fill(solid, obstacle);
        // Lets walkers step onto low obstacles such as kerbs. It runs before the headroom filter
        // because the spans it makes walkable need that check too.
        rcFilterLowHangingWalkableObstacles(&context, stepCells, solid);
        rcFilterWalkableLowHeightSpans(&context, heightCells, solid);

        rcCompactHeightfield open;
        Check(rcBuildCompactHeightfield(&context, heightCells, stepCells, solid, open));
        // Marked before the erosion, so that volumes that are not walkable are kept clear by the
        // walker's radius just as walls are.
        Mark(open);
        Check(rcErodeWalkableArea(&context, radiusCells, open));

        rcHeightfieldLayerSet layers;
        // Recast leaves the border out of the layers, so each is 48 cells square, the size that
        // the copies below rely on.
        Check(rcBuildHeightfieldLayers(&context, open, border, heightCells, layers));
        Ground::Tile tile;
        for (const rcHeightfieldLayer& layer : std::span(layers.layers, layers.nlayers)) {
            Ground::Floor& floor = tile.emplace_back();
            // Each layer has its own base height, and its cell heights count up from there.
            std::copy_n(layer.bmin, 3, &floor.bounds.min.x);
            std::copy_n(layer.bmax, 3, &floor.bounds.max.x);
            std::copy_n(layer.heights, floor.heights.size(), floor.heights.begin());
            std::copy_n(layer.areas, floor.areas.size(), floor.areas.begin());
            std::copy_n(layer.cons, floor.connections.size(), floor.connections.begin());
        }
        return tile;
    }

private:
    /// Calls `visit(x, z, span)` for each column of the tile that meets `solid`.
    template <class Visit>
    void ForEachColumn(const Hull& solid, Visit visit) const {
        const Vec3 from = glm::max(glm::max(solid.bounds.min, recipe.low), low) - low;
        const Vec3 to = glm::min(glm::min(solid.bounds.max, recipe.high), high) - low;
        // A volume without height still marks or fills the level it lies on, so only y may be
        // equal.
        if (from.x >= to.x || from.y > to.y || from.z >= to.z) return;
        // Nothing here is below zero, so the cast rounds down. A range from 0.4 to 0.7 metres
        // covers cells 2, 3 and 4.
        for (int z = static_cast<int>(from.z / kCell); z < side && z * kCell < to.z; ++z) {
            for (int x = static_cast<int>(from.x / kCell); x < side && x * kCell < to.x; ++x) {
                const auto span =
                    Pierce(solid, low.x + (x + 0.5f) * kCell, low.z + (z + 0.5f) * kCell);
                if (span) visit(x, z, *span);
            }
        }
    }

    int Level(float height) const {
        return RoundToInt((std::clamp(height, low.y, high.y) - low.y) / Ground::kCellHeight);
    }

    /// Whole columns rather than faces: a filled box has no floor inside, and rounding its top to
    /// the nearest level keeps feet on the ground.
    void Fill(rcHeightfield& field, const Hull& solid) {
        // The y of a unit normal is the cosine of its slope, so steeper faces have smaller values:
        // 45 degrees gives about 0.71.
        const float minNormalY = std::cos(Radians(recipe.walker.maxSlope));
        ForEachColumn(solid, [&](int x, int z, const Span& span) {
            // Each span fills at least one level, or thin plates would vanish: one from 1.00 to
            // 1.02 metres rounds to level 20 at both ends and is stored as 19 to 20.
            const int top = std::max(Level(span.top), 1);
            // A solid that reaches the upper limit of the recipe is cut off there, and the cut is
            // no floor.
            const bool walkable = span.topNormalY >= minNormalY && span.top < high.y;
            Check(rcAddSpan(&context, field, x, z, std::min(Level(span.bottom), top - 1), top,
                            walkable ? Ground::CellArea({}) : Ground::kBlocked, 1));
        });
    }

    void Mark(rcCompactHeightfield& open) const {
        for (const auto& [volume, area] : recipe.markers) {
            const uint8_t mark =
                area == NavArea::NotWalkable() ? Ground::kBlocked : Ground::CellArea(area);
            ForEachColumn(volume, [&](int x, int z, const Span& span) {
                const rcCompactCell& column = open.cells[z * side + x];
                // A column holds one open span for each floor in it, and only those whose floor
                // lies within the volume are marked.
                for (unsigned i = column.index; i < column.index + column.count; ++i) {
                    const int level = open.spans[i].y;
                    const bool inside = level >= Level(span.bottom) && level <= Level(span.top);
                    // Later markers overrule earlier ones, but a blocked cell stays blocked, so no
                    // marker can make a wall or a steep slope walkable.
                    if (inside && open.areas[i] != Ground::kBlocked) open.areas[i] = mark;
                }
            });
        }
    }

    const GroundRecipe& recipe;
    const int stepCells;
    const int heightCells;
    const int radiusCells;
    const int border;
    const int side;
    const Vec3 low;
    const Vec3 high;
    // Turns off Recast's logging and timers.
    rcContext context{false};
};

Ground Bake(const GroundRecipe& recipe) {
    const Vec3 size = recipe.high - recipe.low;
    Ground ground{.walker = recipe.walker,
                  .origin = recipe.low,
                  .columns = static_cast<int>(std::ceil(size.x / Ground::kTileSize)),
                  .rows = static_cast<int>(std::ceil(size.z / Ground::kTileSize))};
    for (int z = 0; z < ground.rows; ++z) {
        for (int x = 0; x < ground.columns; ++x) {
            const Vec3 corner = ground.origin + Vec3(x, 0, z) * Ground::kTileSize;
            // Appended row by row, the order in which Ground works out its tile indices.
            ground.tiles.push_back(TileBake(recipe, ground, corner).Run());
        }
    }
    ground.KeepReachable(recipe.seeds);
    return ground;
}

}  // namespace

Hull Hull::Box(const Mat4& pose, Vec3 size) {
    Hull box{.bounds = Bounds{-size / 2.0f, size / 2.0f}.Transformed(pose)};
    for (Vec3 axis : {kRight, kUp, kForward}) {
        box.planes.push_back(PlaneOf(pose, axis, Dot(axis, size) / 2));
        box.planes.push_back(PlaneOf(pose, -axis, Dot(axis, size) / 2));
    }
    return box;
}

Hull Hull::Around(const Solid& solid) {
    const Mat4 pose = ComposeMatrix(solid.center, solid.rotation, kOne);
    Hull hull = Box(pose, solid.halfSize * 2.0f);
    // Round solids keep the six planes of their box too, which close a cylinder at both ends.
    if (solid.kind == Solid::Kind::Box) return hull;

    // A sphere or a capsule is a cylinder whose rims are rounded off by its whole radius.
    const float rounding = solid.IsRound() ? solid.Radius() : 0;
    for (int side = 0; side < kSidesOfRound; ++side) {
        for (float pitch : {0.0f, -35.0f, 35.0f, -65.0f, 65.0f}) {
            // Without rounding the upright sides are enough.
            if (pitch != 0 && rounding == 0) continue;
            const Vec3 normal = FromEuler({pitch, side * 360.0f / kSidesOfRound, 0}) * kForward;
            // How far the solid reaches along the normal: a core shrunk by the rounding, then the
            // rounding added back. A capsule of radius 0.5 and half height 1 at a pitch of 35
            // degrees reaches 0.5 * 0.57 + 0.5, about 0.79. The planes touch the round surface
            // from outside, so the hull is slightly larger than the solid.
            const float reach = (solid.Radius() - rounding) * Length(Flat(normal)) +
                                (solid.halfSize.y - rounding) * std::abs(normal.y) + rounding;
            hull.planes.push_back(PlaneOf(pose, normal, reach));
        }
    }
    return hull;
}

std::shared_ptr<const Ground> BakeGround(GroundRecipe recipe) {
    static GroundRecipe rememberedRecipe;
    static std::shared_ptr<const Ground> remembered;
    // Without the first test, an empty recipe would match the blank one on the first call and
    // answer null.
    if (remembered && recipe == rememberedRecipe) return remembered;

    auto ground = std::make_shared<const Ground>(Bake(recipe));
    // A smaller bake is answered but not remembered, so it does not push out a larger one. The
    // recipe may be moved from only now that Bake has read it.
    if (!remembered || ground->tiles.size() >= remembered->tiles.size()) {
        rememberedRecipe = std::move(recipe);
        remembered = ground;
    }
    return ground;
}

}  // namespace navigation

/*
 * Looks up heights and cells in the baked grid, and prunes the cells that cannot be reached. A
 * tile may hold several floors one above another, which share the same cell numbers, so each
 * search runs through all floors of a tile. KeepReachable finds a walkable cell near each seed
 * with NearestCell, lets a Flood spread from there into a blocked copy of the tiles, and then puts
 * that copy in place of the original.
 */
#include "engine/navigation/ground.h"

namespace navigation {

namespace {

constexpr int kSide = Ground::kTileCells;
constexpr uint8_t kNoHeight = 0xff;

int CellOf(float offset) {
    // Rounds down rather than toward zero, so that -0.1 metres falls in cell -1 and not in cell 0.
    // The clamp keeps far offsets within what an int can hold.
    return static_cast<int>(std::floor(std::clamp(offset / Ground::kCellSize, -1e6f, 1e6f)));
}

/// Spreads over the walkable cells of a ground, copying each into `reached`.
class Flood {
public:
    // The copy keeps heights and bounds but starts out blocked everywhere, so its areas also serve
    // as the record of what has been visited.
    explicit Flood(const Ground& ground) : ground(ground), reached(ground.tiles) {
        for (Ground::Tile& tile : reached) {
            for (Ground::Floor& floor : tile) floor.areas.fill(Ground::kBlocked);
        }
    }

    void SpreadFrom(Vec3 point) {
        Visit(CellOf(point.x - ground.origin.x), CellOf(point.z - ground.origin.z), point.y);
        while (!open.empty()) {
            // Copied out before the pop, because Visit may grow the vector. A stack of its own
            // keeps a large ground from exhausting the call stack.
            const auto [x, z, height] = open.back();
            open.pop_back();
            Visit(x - 1, z, height);
            Visit(x + 1, z, height);
            Visit(x, z - 1, height);
            Visit(x, z + 1, height);
        }
    }

    std::vector<Ground::Tile> TakeReached() { return std::move(reached); }

private:
    struct Cell {
        int x, z;
        float height;
    };

    void Visit(int x, int z, float fromHeight) {
        if (x < 0 || z < 0 || x >= ground.columns * kSide || z >= ground.rows * kSide) return;
        // Column 50 of row 3 lies in the second tile of the first row, as cell 3 * 48 + 2 = 146.
        const int tile = z / kSide * ground.columns + x / kSide;
        const int cell = z % kSide * kSide + x % kSide;
        // Half a level of slack lets a step of exactly the allowed height pass despite rounding:
        // with 0.4 the limit is 0.425, so eight levels pass and nine do not.
        const float maxStep = ground.walker.stepHeight + Ground::kCellHeight / 2;
        for (size_t level = 0; level < reached[tile].size(); ++level) {
            const Ground::Floor& floor = ground.tiles[tile][level];
            uint8_t& area = reached[tile][level].areas[cell];
            // Equal values mean that the cell is blocked in the ground or already reached; this is
            // what ends the flood.
            if (area == floor.areas[cell]) continue;
            if (std::abs(floor.Height(cell) - fromHeight) > maxStep) continue;
            area = floor.areas[cell];
            open.push_back({x, z, floor.Height(cell)});
        }
    }

    const Ground& ground;
    std::vector<Ground::Tile> reached;
    std::vector<Cell> open;
};

}  // namespace

std::optional<float> Ground::Floor::HeightAt(Vec3 position) const {
    const int x = std::clamp(CellOf(position.x - bounds.min.x), 0, kSide - 1);
    const int z = std::clamp(CellOf(position.z - bounds.min.z), 0, kSide - 1);
    if (heights[z * kSide + x] != kNoHeight) return Height(z * kSide + x);

    // Looks up to two cells, or 0.3 metres, each way within this tile, and takes the first cell in
    // row order that has a height.
    for (int row = std::max(z - 2, 0); row <= std::min(z + 2, kSide - 1); ++row) {
        for (int column = std::max(x - 2, 0); column <= std::min(x + 2, kSide - 1); ++column) {
            if (heights[row * kSide + column] != kNoHeight) return Height(row * kSide + column);
        }
    }
    return std::nullopt;
}

std::vector<int> Ground::TilesNear(Vec3 center, float halfSide) const {
    std::vector<int> near;
    if (!IsFinite(center)) return near;
    const Vec3 offset = center - origin;
    // Tiles are 7.2 metres wide: a square from 6.5 to 7.5 metres past the origin touches tiles 0
    // and 1.
    const int lastRow = std::min(CellOf(offset.z + halfSide) / kSide, rows - 1);
    const int lastColumn = std::min(CellOf(offset.x + halfSide) / kSide, columns - 1);
    for (int z = std::max(CellOf(offset.z - halfSide) / kSide, 0); z <= lastRow; ++z) {
        for (int x = std::max(CellOf(offset.x - halfSide) / kSide, 0); x <= lastColumn; ++x) {
            near.push_back(z * columns + x);
        }
    }
    return near;
}

std::optional<Vec3> Ground::NearestCell(Vec3 position, float maxDistance) const {
    std::optional<Vec3> nearest;
    for (int tile : TilesNear(position, maxDistance)) {
        for (const Floor& floor : tiles[tile]) {
            for (int cell = 0; cell < kSide * kSide; ++cell) {
                if (floor.areas[cell] == kBlocked) continue;
                const int row = cell / kSide;
                const Vec3 middle{floor.bounds.min.x + (cell % kSide + 0.5f) * kCellSize,
                                  floor.Height(cell),
                                  floor.bounds.min.z + (row + 0.5f) * kCellSize};
                if (Distance(middle, position) >= maxDistance) continue;
                // Each hit narrows the search, so the last one kept is the nearest, with height
                // counted in the distance. The list of tiles was made once, from the full
                // distance.
                maxDistance = Distance(middle, position);
                nearest = middle;
            }
        }
    }
    return nearest;
}

void Ground::KeepReachable(std::span<const Vec3> seeds) {
    Flood flood(*this);
    for (Vec3 seed : seeds) {
        // Searches the tiles as they were before pruning, so the order of the seeds does not
        // matter. A seed with no walkable cell in reach adds nothing.
        if (const std::optional<Vec3> cell = NearestCell(seed, kSeedReach)) flood.SpreadFrom(*cell);
    }
    tiles = flood.TakeReached();
    for (Tile& tile : tiles) {
        // Only floors are removed. An emptied tile keeps its place, because tiles are found by row
        // and column.
        std::erase_if(tile, [](const Floor& floor) {
            return std::ranges::count(floor.areas, kBlocked) == std::ssize(floor.areas);
        });
    }
}

}  // namespace navigation

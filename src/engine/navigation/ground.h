#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/navigation/nav_area.h"

namespace navigation {

/// The size of those for whom the ground is baked.
struct WalkerSize {
    float radius;
    float height;
    float stepHeight;
    float maxSlope;

    bool operator==(const WalkerSize&) const = default;
};

/// Where a walker can stand, as a grid of cells in square tiles.
struct Ground {
    static constexpr float kCellSize = 0.15f;
    static constexpr float kCellHeight = 0.05f;
    static constexpr int kTileCells = 48;
    static constexpr float kTileSize = kTileCells * kCellSize;
    static constexpr uint8_t kBlocked = 0;
    static constexpr float kSeedReach = 0.75f;

    /// Row by row along z.
    using Cells = std::array<uint8_t, kTileCells * kTileCells>;

    /// A part of a tile that nowhere lies above itself.
    struct Floor {
        float Height(int cell) const { return bounds.min.y + heights[cell] * kCellHeight; }
        /// Also a little way past the walkable edge.
        std::optional<float> HeightAt(Vec3 position) const;

        Bounds bounds;
        Cells heights;
        Cells areas;
        Cells connections;
    };
    using Tile = std::vector<Floor>;

    static uint8_t CellArea(NavArea area) { return static_cast<uint8_t>(area.index + 1); }
    static NavArea AreaOfCell(uint8_t cell) { return {cell - 1}; }

    int StepCells() const { return RoundToInt(walker.stepHeight / kCellHeight); }
    /// Those that a square round `center` touches.
    std::vector<int> TilesNear(Vec3 center, float halfSide) const;
    /// The middle of the nearest walkable cell.
    std::optional<Vec3> NearestCell(Vec3 position, float maxDistance) const;
    /// Blocks every cell that cannot be walked to from near one of `seeds`.
    void KeepReachable(std::span<const Vec3> seeds);

    WalkerSize walker;
    Vec3 origin;
    int columns = 0;
    int rows = 0;
    std::vector<Tile> tiles;  ///< Row by row along z.
};

}  // namespace navigation

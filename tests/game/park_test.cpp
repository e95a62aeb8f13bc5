#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/solid.h"
#include "support/game_test.h"

namespace {

/// A ball this size cannot step through a wall, and finds every hole that a crouching hero fits.
constexpr float kStep = 0.5f;
constexpr float kRadius = 0.26f;
/// Above a jump from the highest thing that can be climbed.
constexpr float kCeiling = 9;

/// All the air that can be reached from one place, by anyone who can fly.
class Reach {
public:
    explicit Reach(Vec3 start) : cells(kSize.x * kSize.y * kSize.z, Cell::Unknown) {
        std::vector<glm::ivec3> frontier{CellAt(start)};
        while (!frontier.empty()) {
            const glm::ivec3 cell = frontier.back();
            frontier.pop_back();
            if (!Enter(cell)) continue;
            for (int axis = 0; axis < 3; ++axis) {
                for (int step : {-1, 1}) {
                    frontier.push_back(cell);
                    frontier.back()[axis] += step;
                }
            }
        }
    }

    bool Includes(Vec3 point) const { return cells[IndexOf(CellAt(point))] == Cell::Reached; }

private:
    enum class Cell : uint8_t { Unknown, Blocked, Reached };

    static constexpr Vec3 kCorner{-48, kStep, -46};
    static constexpr glm::ivec3 kSize{96 / kStep, kCeiling / kStep, 94 / kStep};

    static glm::ivec3 CellAt(Vec3 point) { return glm::round((point - kCorner) / kStep); }
    static size_t IndexOf(glm::ivec3 cell) {
        return (cell.y * kSize.z + cell.z) * kSize.x + cell.x;
    }

    bool Enter(glm::ivec3 cell) {
        if (glm::clamp(cell, glm::ivec3(0), kSize - 1) != cell) return false;
        Cell& state = cells[IndexOf(cell)];
        if (state != Cell::Unknown) return false;
        const bool blocked = Physics::AnyOverlap(
            Solid::Sphere(kCorner + Vec3(cell) * kStep, kRadius), walls, Triggers::Ignore);
        state = blocked ? Cell::Blocked : Cell::Reached;
        return !blocked;
    }

    LayerMask walls = LayerMask::Named({"Default", "Ground", "Climbable", "Barrier"});
    std::vector<Cell> cells;
};

using ParkTest = GameTest;

TEST_F(ParkTest, WithItsDoorsShutNoAreaLeadsToAnotherOrOutOfThePark) {
    Launch();
    Spawn("{ extends: park/cage_door, position: [-9, 0, -15] }");
    Spawn("{ extends: park/farm_gate, position: [8, 0, 6] }");
    Spawn("{ extends: park/yard_door, position: [29, 0, 6.3], rotation: [0, 270, 0] }");
    Spawn("{ extends: park/barn_doors, position: [8, 0, 31.4], rotation: [0, 180, 0] }");
    Step();

    const std::pair<std::string, Vec3> areas[] = {{"the cage", {-17, 3, -17}},
                                                  {"the plaza", {2, 3, -15}},
                                                  {"the farm", {9, 3, 22}},
                                                  {"the barn", {8, 3, 35}},
                                                  {"the games yard", {33, 3, 13}}};
    const Vec3 outside{-46, 8, -44};
    for (const auto& [name, start] : areas) {
        const Reach reach(start);
        EXPECT_FALSE(reach.Includes(outside)) << name << " leads out of the park";
        for (const auto& [otherName, other] : areas) {
            EXPECT_EQ(reach.Includes(other), otherName == name) << name << " and " << otherName;
        }
    }
}

}  // namespace

/*
 * Tests that the park holds in both its air and its people. A flood fill of small spheres starts
 * in one area and marks the cells it can get to; with the doors spawned shut, it must find neither
 * another area nor the outside. The second test throws people at the park's edge and checks where
 * their limbs end up.
 */
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/solid.h"
#include "game/npc/person_fixture.h"
#include "support/game_test.h"

namespace {

/// A ball this size cannot step through a wall, and finds every hole that a crouching hero fits.
constexpr float kStep = 0.5f;
// Neighbouring centres are 0.5 apart and two radii make 0.52, so consecutive spheres overlap and
// leave no gap for a thin wall to hide in.
constexpr float kRadius = 0.26f;
/// Above a jump from the highest thing that can be climbed.
constexpr float kCeiling = 9;

/// All the air that can be reached from one place, by anyone who can fly.
class Reach {
public:
    // Fills depth first with its own stack, so a large area cannot exhaust the call stack. A cell
    // may be pushed by several neighbours; Enter turns away the repeats, which is what ends the
    // loop.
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

    // The point must lie inside the grid, because the index is not checked here. A blocked cell
    // and one never tried both count as not included.
    bool Includes(Vec3 point) const { return cells[IndexOf(CellAt(point))] == Cell::Reached; }

private:
    enum class Cell : uint8_t { Unknown, Blocked, Reached };

    static constexpr Vec3 kCorner{-48, kStep, -46};
    // Gives 192 by 18 by 188 cells. The lowest centres are at height 0.5, so a sphere of radius
    // 0.26 clears flat ground at height 0 instead of being blocked by it.
    static constexpr glm::ivec3 kSize{96 / kStep, kCeiling / kStep, 94 / kStep};

    static glm::ivec3 CellAt(Vec3 point) { return glm::round((point - kCorner) / kStep); }
    static size_t IndexOf(glm::ivec3 cell) {
        return (cell.y * kSize.z + cell.z) * kSize.x + cell.x;
    }

    // True just once for a free cell. The bounds test has to come before the lookup, since the
    // fill also pushes cells beyond the grid's faces. The result is stored, so a cell costs one
    // physics query at most.
    bool Enter(glm::ivec3 cell) {
        if (glm::clamp(cell, glm::ivec3(0), kSize - 1) != cell) return false;
        Cell& state = cells[IndexOf(cell)];
        if (state != Cell::Unknown) return false;
        const bool blocked = Physics::AnyOverlap(
            Solid::Sphere(kCorner + Vec3(cell) * kStep, kRadius), walls, Triggers::Ignore);
        state = blocked ? Cell::Blocked : Cell::Reached;
        return !blocked;
    }

    LayerMask walls = LayerMask::Named({"Default", "Ground", "Climbable", "Barrier", "Gateway",
                                        "HeroScreen", "Border", "Bars", "FenceScreen"});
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
            // An area must include its own start as well; a start stuck inside a solid would reach
            // nothing and otherwise pass unnoticed.
            EXPECT_EQ(reach.Includes(other), otherName == name) << name << " and " << otherName;
        }
    }
}

TEST_F(ParkTest, SomebodyBlastedAtTheEdgeStaysInTheWorld) {
    Launch();
    // Beside the hedge, and in the lane behind it where visitors come and go, whose end drops away.
    const std::pair<Vec3, Vec3> blasts[] = {{{-40, 0, -27}, {-1, 1.2f, 0}},
                                            {{-46.5f, 0, -20}, {0, 0.3f, -1}},
                                            {{-46.5f, 0, -20}, {-1, 0.3f, 0}},
                                            {{8, 0, -45}, {0, 0.3f, -1}}};
    for (const auto& [at, way] : blasts) {
        NPCBody& person = SpawnPerson(*this, at);
        Step(2);
        // The direction is scaled, not normalised: {-1, 1.2, 0} becomes an impulse of {-600, 720,
        // 0}.
        person.PuppetMaster().Muscles()[0]->Hit(100, way * 600.0f, person.Position());
        Run(4);
        for (const Muscle* limb : person.PuppetMaster().Muscles()) {
            const Vec3 is = limb->Position();
            EXPECT_TRUE(is.y > -0.5f && std::abs(is.x) < 50 && is.z > -51 && is.z < 44)
                << limb->GetObject().Name() << " blasted from " << at.x << ", " << at.z << " is at "
                << is.x << ", " << is.y << ", " << is.z;
        }
        // Two of the blasts start from the same spot, so the last body is cleared away before the
        // next person is spawned.
        person.GetObject().Root().SetActive(false);
    }
}

}  // namespace

/*
 * Asks for paths across the launched park from one plaza point, letting in one named area at a
 * time, so that a path's status shows which connection it needed.
 */
#include "engine/navigation/navigation.h"
#include "support/game_test.h"

namespace {

using ParkNavigationTest = GameTest;

constexpr Vec3 kPlaza{2, 0, -15};

// Joins the bits of the mask made from an empty set with those of one named area.
NavAreaMask Over(std::string_view area) {
    return {static_cast<uint16_t>(NavAreaMask::Of({}).bits |
                                  NavAreaMask::Of(NavArea::Named(area)).bits)};
}

TEST_F(ParkNavigationTest, TheWholeParkIsOneMeshWithoutItsLinks) {
    Launch();
    int samples = 0;
    for (float x = -50; x <= 50; x += 2) {
        for (float z = -50; z <= 50; z += 2) {
            const std::optional<Vec3> ground = Navigation::SamplePosition({x, 0, z}, 1);
            if (!ground) continue;
            ++samples;
            EXPECT_EQ(Navigation::FindPath(kPlaza, *ground, Over("CageDoorway")).status,
                      PathStatus::Complete)
                << x << ", " << z;
        }
    }
    // The grid has 51 by 51 points, 2601 in all. Points without ground are skipped, so this floor
    // keeps the loop from passing on an almost empty mesh.
    EXPECT_GT(samples, 1600);
    for (Vec3 road : {Vec3(-3.5f, 0, -47), Vec3(-47, 0, -20)}) {
        EXPECT_TRUE(Navigation::SamplePosition(road, 0.1f));
    }
}

TEST_F(ParkNavigationTest, TheCageIsEnteredOnlyByItsDoorwayOrItsLink) {
    Launch();
    const Vec3 inside{-19.6f, 0, -22.4f};
    EXPECT_EQ(Navigation::FindPath(kPlaza, inside, Over("AnimalLink")).status, PathStatus::Partial);
    EXPECT_EQ(Navigation::FindPath(kPlaza, inside, Over("CageLink")).status, PathStatus::Complete);
}

}  // namespace

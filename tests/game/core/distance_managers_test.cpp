/*
 * Places labels at known distances from a camera and checks two managers that work on registered
 * objects. One turns labels in batches and hides distant ones; the other deactivates objects
 * beyond their range. Both must give back what they hid, on unregistering or on their own
 * destruction.
 */
#include "engine/ui/text.h"
#include "game/core/lod_object_activator.h"
#include "game/core/world_camera_follow_manager.h"
#include "support/game_test.h"

namespace {

class DistanceManagers : public GameTest {
protected:
    Object& LabelAt(Vec3 position) {
        Object& label = Scene::Create("Label");
        label.Add<Text>();
        label.SetPosition(position);
        return label;
    }

    Object& camera = Spawn("components: { Camera: }");
};

TEST_F(DistanceManagers, LabelsAreTurnedFifteenAtATime) {
    std::vector<Object*> labels;
    auto& manager = WorldCameraFollowManager::Ins();
    // Registering each label twice must not use up two places in a batch, or a step would turn
    // fewer than 15 different labels.
    for (int i = 0; i < 40; ++i) {
        manager.Register(labels.emplace_back(&LabelAt({10, 0, 0})), false, 0);
        manager.Register(labels.back(), false, 0);
    }
    frameSeconds = 0.06;
    for (const int turned : {15, 30, 40}) {
        Step();
        // The labels stand along +x, so one that has been turned points its forward axis that way,
        // away from the camera.
        EXPECT_EQ(
            std::ranges::count_if(labels, [](Object* label) { return label->Forward().x > 0.99f; }),
            turned);
    }
}

TEST_F(DistanceManagers, AFarLabelIsHiddenUntilItIsNearOrUnregistered) {
    Object& label = LabelAt({60, 0, 0});
    const auto showsFrom = [&](float cameraX) {
        camera.SetPosition({cameraX, 0, 0});
        Run(0.1);
        return label.Find<Text>()->IsEnabled();
    };
    WorldCameraFollowManager::Ins().Register(&label, true, 50);
    EXPECT_FALSE(showsFrom(0));
    EXPECT_EQ(label.Rotation(), kNoRotation);
    // From x = 10 the label at 60 is exactly 50 away, so the limit itself still counts as near.
    EXPECT_TRUE(showsFrom(10));
    EXPECT_FALSE(showsFrom(0));
    WorldCameraFollowManager::Ins().Unregister(&label);
    EXPECT_TRUE(showsFrom(0));
}

TEST_F(DistanceManagers, TheActivatorOutlivesItsLastEntryAndLeavesNothingHidden) {
    auto& activator = LODObjectActivator::Ins();
    Object& doomed = LabelAt(kZero);
    activator.Register(&doomed);
    doomed.Destroy();
    Run(0.4);
    EXPECT_EQ(activator.GetTotalCount(), 0);

    Object& far = LabelAt({51, 0, 0});
    activator.Register(&far);
    // Both labels are 51 away. The default range hides the first, while a range of 60 keeps this
    // one active.
    activator.Register(&LabelAt({51, 0, 0}), 60);
    Run(0.4);
    EXPECT_FALSE(far.IsActive());
    EXPECT_EQ(activator.GetActiveCount(), 1);
    activator.GetObject().Destroy();
    Step();
    EXPECT_TRUE(far.IsActive());
}

}  // namespace

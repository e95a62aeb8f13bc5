/*
 * Takes the game's carryable items through their whole life: rented, picked up, used, thrown,
 * dropped and returned to the pool. Each template goes round twice, so that state left over from
 * the first round shows up in the second. A further test opens the park and checks that its loose
 * items lie still and can be reached from at least one side.
 */
#include "engine/physics/physics.h"
#include "item_fixture.h"
#include "support/carryables.h"

namespace {

class EveryItem : public ItemFixture {
protected:
    void PickUpUseThrowAndDrop(const std::string& path) {
        hero.PlaceAt(kZero);
        Rental<ItemBase> item = Rent(path);
        // Copied now because the item may be gone by the time its signals and active count are
        // checked.
        const std::string id = item->ItemID;
        // Most insects pass through people, and move by themselves.
        const bool isInsect = item->GetObject().GetLayer() == Layer::Named("Insect");
        const bool hasAbility = item->Ability() != nullptr;
        EXPECT_EQ(item->IsAbilityUsable(), hasAbility);
        ASSERT_TRUE(hero.PickUp(*item));
        Run(0.35);
        EXPECT_LT(Distance(item->Position(), hero.Position() + kUp), 1.2f);

        // Away from where the visitor will stand, for the sake of what burns or explodes.
        hero.AimAt({0, 2, -12});
        // A second press follows only if the first left the same item in the paw.
        for (int press = 0; press < 2 && hasAbility && hero.HeldItem() == item; ++press) Use(0.4);

        // A use may have thrown it, spent it or swapped it for something else.
        if (!item) item = Rent(path);
        // The item still exists but has left the paw, so it is taken back for the throw.
        if (hero.HeldItem() != item) Regain(*item);
        Victim();
        // Hits raised during the use must not pass for the throw that follows.
        signals.clear();
        hero.ThrowAt(kChest);
        // RunUntil is true when the hit is signalled within a second. The inequality demands that
        // for ordinary items and forbids it for insects.
        EXPECT_NE(RunUntil([&] { return Raised("ThrowHitVisitor " + id) > 0; }, 1), isInsect);
        Step(3);

        if (!item) item = Rent(path);
        Regain(*item);
        // Away from the visitor, or E would hand it to him.
        hero.AimAt({0, 2, -12});
        TapKey(Key::E);
        ASSERT_EQ(hero.HeldItem(), nullptr);
        EXPECT_TRUE(isInsect || !item->Find<RigidBody>()->IsKinematic());
        EXPECT_EQ(item->GetObject().Parent(), nullptr);
        // Held items may be scaled by their parent; once let go, they must be back at full size.
        EXPECT_THAT(item->GetObject().WorldScale(), IsNear(kOne, 0.01f));
        ClearAway();
        EXPECT_EQ(ItemBase::GetActiveCount(id), 0);
    }

    // Empties the paw first, then hands the item over directly, without aiming at it.
    void Regain(ItemBase& item) {
        hero.Interaction().OnDropButton();
        hero.Interaction().PickupItem(&item);
        Step(3);
    }

    void ClearAway() {
        spawner.DespawnAll();
        // Uses may leave other items lying about, so whatever is found goes back, not just the one
        // under test.
        for (const ItemBase* litter : Scene::FindAll<ItemBase>()) Pool::Return(litter->GetObject());
        Step();
    }
};

TEST_F(EveryItem, IsPickedUpUsedThrownDroppedAndPooledTwiceOver) {
    const std::vector<std::string> paths = CarryableTemplates();
    // Guards against an empty or shortened list, with which the loop would pass without testing
    // anything.
    ASSERT_GT(paths.size(), 50u);
    for (const std::string& path : paths) {
        for (const char* round : {", new", ", from the pool"}) {
            SCOPED_TRACE(path + round);
            PickUpUseThrowAndDrop(path);
            hero.Interaction().OnDropButton();
        }
    }
}

using LooseItems = GameTest;

TEST_F(LooseItems, StayWhereTheyArePutAndCanBeTakenFromSomeSide) {
    LaunchIntoTheEmptyOpenPark();
    std::vector<std::pair<Ref<ItemBase>, Vec3>> placed;
    for (ItemBase* item : Get("LooseItems").FindAllInChildren<ItemBase>()) {
        placed.emplace_back(item, item->Position());
    }
    Run(1.5);
    for (const auto& [item, at] : placed) {
        EXPECT_THAT(item->Position(), IsNear(at, 0.2f)) << item->GetObject().Name();
    }

    Hero hero(*this);
    const auto takeFrom = [&](ItemBase& item, float yaw) {
        // A point 0.7 m to one side of the item and 1 m above it. The ray of 2.2 m finds footing
        // down to 1.2 m below the item; with none, that side counts as out of reach.
        const Vec3 above = item.Position() + AngleAxis(yaw, kUp) * kForward * 0.7f + kUp;
        const LayerMask footing = LayerMask::Named({"Default", "Ground", "Climbable"});
        const auto floor = Physics::Raycast({above, kDown}, 2.2f, footing, Triggers::Ignore);
        if (floor) hero.PlaceAt(floor->point);
        const bool isTaken = floor && hero.PickUp(item);
        // Whatever was picked up is destroyed, even if it was a neighbour, so that the paw is
        // empty for the next try. That is why the list holds Refs, and why an item already gone
        // counts as taken below.
        if (ItemBase* held = hero.HeldItem()) held->GetObject().Destroy();
        Step(2);
        return isTaken;
    };
    for (const auto& [item, at] : placed) {
        if (!item) continue;
        const std::string name = item->GetObject().Name();
        const auto works = [&](float yaw) { return !item || takeFrom(*item, yaw); };
        EXPECT_TRUE(std::ranges::any_of(std::array{0.0f, 90.0f, 180.0f, 270.0f}, works)) << name;
    }
}

}  // namespace

/*
 * Checks what rigid bodies, joints, triggers and queries do in a running scene: coming to rest,
 * colliding, being ignored, pooled or jointed, and being found by rays. Most tests drop or throw
 * bodies made by the fixture, let time run and compare positions with values that follow from the
 * shapes' sizes. Events are read through Witness, whose Take empties its list, so each check sees
 * what came since the one before. The fixture's lawn at y = 0 serves as the ground, and tests that
 * repeat a scene clear it or remove their bodies in between.
 */
#include "engine/physics/joint.h"
#include "engine/scene/pool.h"
#include "physics_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RigidBodyTest = PhysicsFixture;

constexpr const char* kBall = "SphereCollider: {radius: 0.1}";
constexpr const char* kCrate = "BoxCollider: {size: [0.4, 0.4, 0.4]}";

TEST_F(RigidBodyTest, EveryShapeComesToRestOnTheGroundAndSleeps) {
    const struct {
        const char* collider;
        Vec3 turn;
        // Height of the centre when lying flat, which is half the thinnest extent that ends up
        // vertical. The plate of 0.006 rests at 0.003; the cylinder rests at 0.2 upright, but at
        // its radius of 0.06 when tilted by 70 degrees, since it topples.
        float restHeight;
    } cases[] = {
        {kBall, kZero, 0.1f},
        {kCrate, {20, 30, 40}, 0.2f},
        {"BoxCollider: {size: [0.1, 0.006, 0.12]}", {30, 0, 10}, 0.003f},
        {"CapsuleCollider: {radius: 0.03, height: 0.8, axis: Z}", {40, 0, 0}, 0.03f},
        {"CylinderCollider: {radius: 0.06, height: 0.4}", kZero, 0.2f},
        {"CylinderCollider: {radius: 0.06, height: 0.4}", {70, 0, 0}, 0.06f},
        {"CylinderCollider: {radius: 0.15, height: 0.04}", {25, 0, 0}, 0.02f},
    };
    for (const auto& [collider, turn, restHeight] : cases) {
        SCOPED_TRACE(collider);
        RigidBody& body = Loose({45, 1, -45}, collider, "", turn);
        EXPECT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 5));
        EXPECT_NEAR(body.Position().y, restHeight, 0.004f);
        EXPECT_LT(Length(Flat(body.Position() - Vec3(45, 0, -45))), 0.6f);
        // Frees the spot, as the next shape is dropped at the same place.
        body.GetObject().Destroy();
        Step();
    }
}

TEST_F(RigidBodyTest, AStackSleepsAndFallsWhenItsSupportGoes) {
    // Three ways for a support to vanish without anything touching the crates on it. They are
    // asleep by then, so each way has to wake them.
    const std::function<void(Object&)> removals[] = {
        [](Object& support) { support.SetActive(false); },
        [](Object& support) { support.SetPosition({9, 0.2f, 0}); },
        [](Object& support) { support.SetLayer(Layer::Named("EquippedItem")); },
    };
    for (const auto& remove : removals) {
        for (const char* kind : {"", "isKinematic: true"}) {
            StartAfresh();
            RigidBody& support = Loose({0, 0.2f, 0}, kCrate, kind);
            // The crates start 1 cm apart and settle at 0.2, 0.6 and 1.0. Without the support the
            // top one comes down by one crate, to 0.6.
            Loose({0, 0.61f, 0}, kCrate);
            RigidBody& top = Loose({0, 1.02f, 0}, kCrate);
            Run(2);
            EXPECT_EQ(Physics::AwakeBodyCount(), 0);
            EXPECT_THAT(top.Position(), IsNear(Vec3(0, 1, 0), 0.02f));
            remove(support.GetObject());
            Run(1);
            EXPECT_NEAR(top.Position().y, 0.6f, 0.02f);
        }
    }
}

TEST_F(RigidBodyTest, AnImpactIsReportedOnceWithItsWholeImpulseWheneverItFallsInTheStep) {
    Block({0, 2, 5}, {4, 4, 0.2f});
    for (int i = 0; i < 20; ++i) {
        // Shifting the start by 1.3 cm each time moves the impact to another moment within a step,
        // and the reported force must stay the same. Crates and balls take turns.
        RigidBody& item =
            Loose({0, 2, 3 + i * 0.013f}, i % 2 ? kBall : kCrate, "useGravity: false");
        Witness& witness = item.GetObject().Add<Witness>();
        witness.onHit = [](const Collision& collision) {
            EXPECT_NEAR(collision.ImpactForce(), 500, 1);
            EXPECT_THAT(collision.normal, IsNear(-kForward, 0.01f));
            // The wall's face is at 5 - 0.1 = 4.9.
            EXPECT_NEAR(collision.point.z, 4.9f, 0.11f);
        };
        item.AddImpulse(kForward * 10.0f);
        Run(0.5);
        EXPECT_THAT(witness.Take(), ElementsAre("hit Block"));
        item.SetVelocity(-kForward);
        Run(0.2);
        // Having no gravity and no bounce, the item stays at the wall until it is sent back, so
        // the end of the contact is reported only now.
        EXPECT_THAT(witness.Take(), ElementsAre("left Block"));
        item.GetObject().Destroy();
    }
}

TEST_F(RigidBodyTest, TheThrownSideHearsLastEvenIfTheStruckSidePooledIt) {
    WriteAsset("templates/ball.yaml",
               "{layer: Item, components: {SphereCollider: {radius: 0.1}, RigidBody: }}");
    const Template& source = *Assets::Load<Template>("ball");
    Object& ball = Pool::Rent(source, {0, 1, 0}, kNoRotation);
    std::vector<std::string> order;
    ball.Add<Witness>().onHit = [&](const Collision&) { order.push_back("ball"); };
    // Hears of the hit first and gives the ball back to the pool in the middle of the report. The
    // ball's own callback still has to run after that.
    Block({0, 1, 2}, kOne).Add<Witness>().onHit = [&](const Collision& collision) {
        order.push_back("block");
        Pool::Return(collision.OtherObject());
    };
    RigidBody& body = *ball.Find<RigidBody>();
    body.SetContinuous(true);
    body.SetVelocity({3, 0, 20});
    Run(0.3);
    EXPECT_THAT(order, ElementsAre("block", "ball"));

    // The pool hands out the same object again. It starts at its resting height, so a remnant of
    // the old velocity would carry it away from there.
    ASSERT_EQ(&Pool::Rent(source, {5, 0.1f, 5}, kNoRotation), &ball);
    Run(0.5);
    EXPECT_THAT(ball.Position(), IsNear(Vec3(5, 0.1f, 5), 0.005f));
}

TEST_F(RigidBodyTest, NothingFastPassesThroughAThinWall) {
    Block({0, 20, 5}, {40, 40, 0.02f});
    for (const char* collider :
         {"SphereCollider: {radius: 0.02}", "BoxCollider: {size: [0.03, 0.03, 0.3]}",
          "CapsuleCollider: {radius: 0.01, height: 0.2, axis: Z}",
          "CylinderCollider: {radius: 0.1, height: 0.02}"}) {
        for (int i = 0; i < 20; ++i) {
            // Half the shots do not ask for continuous detection and must be stopped all the same.
            const char* mode = i % 2 ? "continuous: true" : "";
            RigidBody& shot = Loose({0, 20, i * 0.037f}, collider, mode, {i * 17, i * 41, 0});
            // Speeds go from 10 to 105 m/s along z, and at the latter the 2 cm wall is crossed in
            // 0.2 ms. The slowest needs 0.5 s to get there, less than the run below. Turn, start
            // and slant differ as well, so the shapes arrive at many angles.
            shot.SetVelocity(Vec3(0.02f * i, 0, 1) * (10.0f + 5 * i));
            Run(0.7);
            EXPECT_LT(shot.Position().z, 5) << collider << " " << i;
            shot.GetObject().Destroy();
        }
    }
}

TEST_F(RigidBodyTest, EachColliderOfACompoundKeepsItsOwnLayerAndSwitch) {
    // Rotation is frozen so that the hammer cannot tip over, and its height tells which sphere
    // carries it. The handle's reaches 0.5 + 0.1 = 0.6 below the origin, the head's only 0.1.
    Object& hammer = Spawn(R"(
        position: [0, 2, 0]
        components: { RigidBody: { freezeRotation: [X, Y, Z] } }
        children:
          Head: { layer: Item, components: { SphereCollider: { radius: 0.1 } } }
          Handle: { layer: Item, position: [0.3, -0.5, 0], components: { SphereCollider: { radius: 0.1 } } }
    )");
    Object& handle = *hammer.FindObject("Handle");
    Run(1.5);
    EXPECT_NEAR(hammer.Position().y, 0.6f, 0.005f);
    const auto hit = Physics::Raycast({{0.3f, 3, 0}, kDown}, 5, LayerMask::All());
    ASSERT_TRUE(hit);
    // A hit names the child whose collider was struck, while its owner is the object with the
    // body.
    EXPECT_EQ(&hit->collider->GetObject(), &handle);
    EXPECT_EQ(&hit->OwnerObject(), &hammer);

    handle.SetLayer(Layer::Named("EquippedItem"));
    Run(1);
    EXPECT_NEAR(hammer.Position().y, 0.1f, 0.005f);
    handle.SetLayer(Layer::Named("Item"));
    // No time passes between the two changes. The handle is below the lawn by now, and back on its
    // old layer it would collide if it were still enabled.
    handle.Find<Collider>()->SetEnabled(false);
    Run(1);
    EXPECT_NEAR(hammer.Position().y, 0.1f, 0.005f);
}

TEST_F(RigidBodyTest, IgnoringIsReversibleAndOutlastsDeactivation) {
    Collider& shelf = *Block({0, 1, 0}, {2, 0.1f, 2}).Find<Collider>();
    Object& ball = Loose({0, 1.2f, 0}).GetObject();
    // The shelf's top is at 1.05, so a ball that it stops rests at 1.15, and one that it lets
    // through at 0.1.
    const auto dropHeight = [&] {
        ball.SetActive(false);
        ball.SetPosition({0, 1.3f, 0});
        ball.SetActive(true);
        Run(1.5);
        return ball.Position().y;
    };
    EXPECT_GT(dropHeight(), 1);
    ball.Find<Collider>()->Ignore(shelf);
    // This time the ball is not lifted first: it lies on the shelf, and ignoring has to let it
    // fall from there.
    Run(1);
    EXPECT_LT(ball.Position().y, 0.2f);
    EXPECT_LT(dropHeight(), 0.2f);
    // Taken back from the other side, since the agreement belongs to the pair and not to the
    // collider that asked for it.
    shelf.Ignore(*ball.Find<Collider>(), false);
    EXPECT_GT(dropHeight(), 1);
}

TEST_F(RigidBodyTest, DampingBounceAndBlastsHaveTheirStatedSize) {
    RigidBody& damped = Loose({0, 5, 0}, kBall, "useGravity: false, linearDamping: 8");
    damped.SetVelocity(kRight * 8.0f);
    RigidBody& bouncy = Loose({5, 2.1f, 0}, "SphereCollider: {radius: 0.1, bounce: 0.7}");
    Run(0.7);
    float rebound = 0;
    // The search starts after the first bounce, or the start at 2.1 would count as the highest
    // point. The ball's radius is taken off to get the height of its underside.
    for (int i = 0; i < 50; ++i, Step()) rebound = std::max(rebound, bouncy.Position().y - 0.1f);
    // Speed that decays at a rate of 8 covers 8 / 8 = 1 m in all.
    EXPECT_NEAR(damped.Position().x, 1, 0.05f);
    // Bounce scales the speed, and height goes with its square: 2 * 0.49 = 0.98 m.
    EXPECT_NEAR(rebound, 2 * 0.7f * 0.7f, 0.08f);

    RigidBody& blown = Loose({9, 5, 0}, kBall, "mass: 2");
    blown.AddExplosionImpulse(16, {8, 5, 0}, 4, 0);
    // The blast weakens evenly towards its radius: 1 m out of 4 leaves 16 * 0.75 = 12, and a mass
    // of 2 makes that 6 m/s.
    EXPECT_THAT(blown.Velocity(), IsNear(kRight * 6.0f, 0.01f));
}

TEST_F(RigidBodyTest, ABodyIsDrawnMovingEvenlyAndTurningItDoesNotHoldItBack) {
    frameSeconds = 1.0 / 144;
    RigidBody& body = Loose({0, 5, 0}, kBall, "useGravity: false");
    body.SetVelocity(kRight * 3.0f);
    Run(0.1);
    for (int i = 0; i < 100; ++i) {
        const float before = body.Position().x;
        // Turns the object in each frame. Writing the rotation must not pin the drawn position,
        // which has to advance by 3 / 144 = 2.1 cm every time.
        body.GetObject().SetRotation(FromEuler({0, i * 3.0f, 0}));
        Step();
        ASSERT_NEAR(body.Position().x - before, 3.0f / 144, 0.0005f);
    }
}

TEST_F(RigidBodyTest, WhatIsStuckInABodyRidesAlongWithoutPushingIt) {
    RigidBody& crate = Loose({0, 0.2f, 0}, kCrate);
    RigidBody& nail = Loose({0.2f, 0.2f, 0});
    nail.SetKinematic(true);
    // The nail's ball overlaps the crate's side at x = 0.2. As a kinematic body it would push the
    // crate away if the two still collided once it is a child.
    nail.GetObject().SetParent(&crate.GetObject());
    Run(1);
    EXPECT_THAT(crate.Position(), IsNear(Vec3(0, 0.2f, 0), 0.005f));
    crate.SetVelocity({0, 2, 3});
    Run(2);
    EXPECT_GT(crate.Position().z, 1);
    EXPECT_TRUE(
        Physics::AnyOverlap(Solid::Sphere(crate.GetObject().PointToWorld({0.28f, 0, 0}), 0.01f),
                            LayerMask::Named({"Item"})));
}

TEST_F(RigidBodyTest, ALimbHangsAtTheLimitOnTheSideThatItFallsTo) {
    // The sphere's offset decides the side: in front of the joint it sinks to the upper limit of
    // 20, behind it to the lower one of -50.
    for (const auto& [reach, expected] : {std::pair(0.3f, 20.0f), std::pair(-0.3f, -50.0f)}) {
        Object& root = Spawn(fmt::format(R"(
            position: [0, 3, 0]
            components: {{ RigidBody: {{ isKinematic: true }} }}
            children:
              Limb:
                components:
                  RigidBody: {{ angularDamping: 5 }}
                  SphereCollider: {{ radius: 0.1, center: [0, 0, {}] }}
                  CharacterJoint: {{ connectedBody: .., minAngles: [-50, 0, 0], maxAngles: [20, 0, 0] }}
        )",
                                         reach));
        Run(2);
        const Object& limb = *root.FindObject("Limb");
        // Angles may come back as 310 instead of -50; the difference from zero brings them into
        // one range.
        EXPECT_NEAR(DeltaAngle(0, ToEuler(limb.Rotation()).x), expected, 2);
        EXPECT_THAT(limb.Position(), IsNear(Vec3(0, 3, 0), 0.01f));
        root.Destroy();
    }
}

TEST_F(RigidBodyTest, BonesUnderOneAnotherFallAsOneAndAreDrawnInTheirSockets) {
    frameSeconds = 1.0 / 144;
    Object& animal = Spawn(R"(
        position: [0, 0.6, 0]
        scale: 1.5
        layer: Animal
        components: { RigidBody: { isKinematic: true }, BoxCollider: { size: [0.3, 0.3, 0.6] } }
        children:
          Leg:
            position: [0.1, -0.1, 0.2]
            layer: Animal
            components:
              RigidBody: { isKinematic: true, mass: 0.3 }
              CapsuleCollider: { radius: 0.04, height: 0.3, center: [0, -0.15, 0] }
              CharacterJoint: { connectedBody: .. }
    )");
    Object& leg = *animal.FindObject("Leg");
    Run(0.1);
    leg.Find<RigidBody>()->SetKinematic(false);
    animal.Find<RigidBody>()->SetKinematic(false);
    // Only the leg is pushed, so the animal can move on solely by being pulled through the joint.
    leg.Find<RigidBody>()->AddImpulseAt({3, 3, 0}, leg.Position());
    for (int frame = 0; frame < 144 * 5; ++frame, Step()) {
        // The local position is free of the scale of 1.5, so it can be held against the numbers in
        // the text. In motion 5 cm are allowed, at rest 5 mm.
        ASSERT_THAT(leg.LocalPosition(), IsNear(Vec3(0.1f, -0.1f, 0.2f), 0.05f));
    }
    EXPECT_GT(animal.Position().x, 1);
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);
    EXPECT_THAT(leg.LocalPosition(), IsNear(Vec3(0.1f, -0.1f, 0.2f), 0.005f));
}

TEST_F(RigidBodyTest, TheSameStartGivesTheSameHeap) {
    const auto heap = [&] {
        StartAfresh();
        std::vector<RigidBody*> bodies;
        for (int i = 0; i < 30; ++i) {
            bodies.push_back(
                &Loose({i % 3 * 0.1f, 1 + i * 0.5f, i % 4 * 0.1f}, i % 2 ? kBall : kCrate));
        }
        Run(4);
        std::vector<Vec3> places;
        for (const RigidBody* body : bodies) places.push_back(body->Position());
        return places;
    };
    // Compares exactly, without a tolerance, because a small difference early on would grow with
    // each contact. The scene is started afresh for both heaps.
    EXPECT_TRUE(heap() == heap());
}

using TriggerTest = PhysicsFixture;

TEST_F(TriggerTest, ReportsEachWayInAndOutToBothSides) {
    constexpr const char* kVolume = "BoxCollider: {size: [2, 2, 2], isTrigger: true}";
    Object& visitor = Loose({0, 1, 0}, kCrate, "isKinematic: true").GetObject();
    Object& far = Make("Far", {10, 1, 0}, kVolume, "Zone");
    Object& zone = Make("Near", {0, 1, 0}, kVolume, "Zone");
    Witness& byVisitor = visitor.Add<Witness>();
    Witness& byFar = far.Add<Witness>();
    // Gives what the visitor heard because of this change alone, as the list is emptied each time.
    const auto after = [&](auto change) {
        change();
        Run(0.1);
        return byVisitor.Take();
    };

    EXPECT_THAT(after([] {}), ElementsAre("enter Near"));
    // Far reaches to x = 11 and the crate from 10.95 on, so 5 cm of overlap have to do although
    // its centre is outside.
    EXPECT_THAT(after([&] { visitor.SetPosition({11.15f, 1, 0}); }),
                ElementsAre("exit Near", "enter Far"));
    EXPECT_THAT(byFar.Take(), ElementsAre("enter Item"));
    // This layer meets the zone as the old one did, so the change must not be told as an exit and
    // a new entry. The next layer does not meet it.
    EXPECT_THAT(after([&] { visitor.SetLayer(Layer::Named("EquippedItem")); }), IsEmpty());
    EXPECT_THAT(after([&] { visitor.SetLayer(Layer::Named("Shot")); }), ElementsAre("exit Far"));
    EXPECT_THAT(after([&] { visitor.SetLayer(Layer::Named("Item")); }), ElementsAre("enter Far"));
    // A trigger that is switched off tells the visitor nothing, yet its return counts as a new
    // entry.
    EXPECT_THAT(after([&] { far.SetActive(false); }), IsEmpty());
    EXPECT_THAT(after([&] { far.SetActive(true); }), ElementsAre("enter Far"));
    // Here the trigger moves to the visitor, which stays where it is.
    EXPECT_THAT(after([&] { zone.SetPosition({12, 1, 0}); }), ElementsAre("enter Near"));
}

TEST_F(TriggerTest, AContinuousBodyIsNoticedByATriggerThatItCrossesWithinOneStep) {
    Witness& balloon =
        Make("Balloon", {0, 2, 5.3f}, "SphereCollider: {radius: 0.1, isTrigger: true}")
            .Add<Witness>();
    // The two spheres overlap for 0.4 m of the way, which takes 8 ms at 50 m/s.
    Loose({0, 2, 0}, kBall, "continuous: true, useGravity: false").SetVelocity(kForward * 50.0f);
    Run(0.3);
    EXPECT_THAT(balloon.Take(), ElementsAre("enter Item", "exit Item"));
}

using QueryTest = PhysicsFixture;

TEST_F(QueryTest, RaysAndSpheresFindTheSurfaceOfEveryShape) {
    const struct {
        const char* collider;
        float halfDepth;
    } cases[] = {
        {"BoxCollider: {size: [1, 1, 0.4]}", 0.2f},
        {"SphereCollider: {radius: 0.3}", 0.3f},
        {"CapsuleCollider: {radius: 0.2, height: 1, axis: Z}", 0.5f},
        {"CylinderCollider: {radius: 0.25, height: 1, axis: X}", 0.25f},
    };
    for (const auto& [collider, halfDepth] : cases) {
        SCOPED_TRACE(collider);
        // The quarter turn lays the shape's own z axis along the ray, so half its depth along z
        // counts, doubled by the scale. For the box the face is at 10 - 2 * 0.2 = 9.6.
        Object& target = Make("Target", {0, 5, 0}, collider, "Default", {0, 90, 0});
        // With no step between the move and the question.
        target.SetPosition({10, 5, 0});
        target.SetLocalScale(Vec3(2));
        const Vec3 face{10 - 2 * halfDepth, 5, 0};
        for (const float radius : {0.0f, 0.3f}) {
            const auto hit = Physics::SphereCast({{0, 5, 0}, kRight}, radius, 20, LayerMask::All());
            ASSERT_TRUE(hit);
            // The sphere's centre stops one radius short of the face, while the reported point
            // lies on the face itself. A radius of 0 is a plain ray.
            EXPECT_NEAR(hit->distance, face.x - radius, 0.001f);
            EXPECT_THAT(hit->point, IsNear(face, 0.001f));
            EXPECT_THAT(hit->normal, IsNear(-kRight, 0.001f));
        }
        EXPECT_THAT(target.Find<Collider>()->ClosestPoint({0, 5, 0}), IsNear(face, 0.001f));
        // Two ways to find nothing: a ray that ends 1 cm too early, and one that starts inside the
        // shape.
        EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, kRight}, face.x - 0.01f, LayerMask::All()));
        EXPECT_FALSE(Physics::Raycast({{10, 5, 0}, kRight}, 20, LayerMask::All()));
        target.SetActive(false);
    }
}

TEST_F(QueryTest, ManyHitsAreTheNearestInOrderAndHeedLayersAndTriggers) {
    // The order of creation differs from the order along the ray, so the results must have been
    // sorted by distance.
    for (const float z : {8, 2, 6, 0}) Block({0, 5, z}, kOne);
    Make("Zone", {0, 5, 4}, "BoxCollider: {isTrigger: true}", "Zone");
    const Ray ray{{0, 5, 0.7f}, kForward};
    const auto depths = [](std::span<RayHit> hits) {
        std::vector<float> found;
        for (const RayHit& hit : hits) found.push_back(hit.collider->Position().z);
        return found;
    };
    RayHit buffer[3];
    const LayerMask all = LayerMask::All();
    // Four things lie ahead but the buffer holds three, and the farthest has to be the one left
    // out. The block at 0 ends at 0.5, behind the start at 0.7.
    EXPECT_THAT(depths(Physics::RaycastAll(buffer, ray, 20, all)), ElementsAre(2, 4, 6));
    EXPECT_THAT(depths(Physics::RaycastAll(buffer, ray, 20, all, Triggers::Ignore)),
                ElementsAre(2, 6, 8));
    EXPECT_THAT(depths(Physics::RaycastAll(buffer, ray, 20, LayerMask::Named({"Zone"}))),
                ElementsAre(4));

    // Unlike the ray, a sphere of 0.5 at 0.7 reaches back to 0.2 and touches the block at 0 from
    // the start. That counts as a hit at distance 0, with the nearest point on the block's face.
    EXPECT_THAT(depths(Physics::SphereCastAll(buffer, ray, 0.5f, 20, all)), ElementsAre(0, 2, 4));
    EXPECT_EQ(buffer[0].distance, 0);
    EXPECT_THAT(buffer[0].point, IsNear(Vec3(0, 5, 0.5f), 0.001f));
}

}  // namespace

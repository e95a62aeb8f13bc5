/*
 * Gives the physics tests a scene with a lawn and short ways to put objects on it. Make turns its
 * arguments into template text for Spawn; Block and Loose build on it for fixed boxes and free
 * bodies. Witness, added to such an object, keeps its collision and trigger events as text until
 * Take empties the list.
 */
#pragma once

#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "support/game_test.h"

/// Writes down what the physics tells its object.
class Witness final : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", collision.collider);
        if (onHit) onHit(collision);
    }
    void OnCollisionExit(const Collision& collision) override { Note("left", collision.collider); }
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

    /// What it heard since it was last asked.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::function<void(const Collision&)> onHit;

private:
    void Note(std::string_view what, const Collider& other) {
        // Names the collider's own object rather than the owner of its body, as in "hit Block".
        heard.push_back(fmt::format("{} {}", what, other.GetObject().Name()));
    }

    std::vector<std::string> heard;
};

/// Starts with a wide lawn whose top is at y = 0.
class PhysicsFixture : public GameTest {
protected:
    PhysicsFixture() { LayLawn(); }

    void StartAfresh() {
        // The lawn has to be laid again after Restart, so that one test can build its scene
        // several times.
        Restart();
        LayLawn();
    }

    Object& Make(std::string name, Vec3 at, std::string_view components,
                 std::string_view layer = "Default", Vec3 turn = kZero) {
        // Doubled braces print as single ones. `components` is pasted between them as it is, so it
        // must be a list such as "SphereCollider: {radius: 0.1}, RigidBody: {}".
        Object& object = Spawn(fmt::format(
            "{{position: [{}, {}, {}], rotation: [{}, {}, {}], layer: {}, components: {{{}}}}}",
            at.x, at.y, at.z, turn.x, turn.y, turn.z, layer, components));
        object.SetName(std::move(name));
        return object;
    }
    Object& Block(Vec3 center, Vec3 size, Vec3 turn = kZero, std::string_view layer = "Default") {
        return Make("Block", center,
                    fmt::format("BoxCollider: {{size: [{}, {}, {}]}}", size.x, size.y, size.z),
                    layer, turn);
    }
    RigidBody& Loose(Vec3 at, std::string_view collider = "SphereCollider: {radius: 0.1}",
                     std::string_view body = "", Vec3 turn = kZero) {
        const std::string components = fmt::format("{}, RigidBody: {{{}}}", collider, body);
        return *Make("Item", at, components, "Item", turn).Find<RigidBody>();
    }

private:
    void LayLawn() { Block({0, -1, 0}, {140, 2, 140}, kZero, "Ground").SetName("Lawn"); }
};

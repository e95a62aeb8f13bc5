/*
 * Shared ground for item tests: an open park, the hero, and visitors placed where he can hit them.
 * Helpers rent items from the pool, put them in his paw and use them by key. Pranks reported
 * through the quest events are collected as text, which tests count or clear.
 */
#pragma once

#include "../people/visitor_fixture.h"
#include "engine/physics/collision.h"
#include "engine/scene/pool.h"

/// Quilo on a lawn, and visitors who come when they are called and stand facing him.
class ItemFixture : public VisitorFixture {
protected:
    static constexpr Vec3 kStand{0, 0, 3};
    static constexpr Vec3 kChest = kStand + Vec3{0, 1.25f, 0};

    ItemFixture() {
        // The prank parameter is generic so that one lambda can serve both events.
        const auto note = [this](auto prank, std::string_view id) {
            signals.push_back(fmt::format("{} {}", EnumName(prank), id));
        };
        QuestEvents::OnStepByTypeCompleted.Subscribe(spawner, note);
        QuestEvents::OnStepByType2Completed.Subscribe(spawner, note);
    }

    static ItemBase& Rent(std::string_view path, Vec3 at = {0, 0.4f, 1.2f}) {
        return *Pool::Rent(*Assets::Load<Template>(path), at, kNoRotation).Find<ItemBase>();
    }
    ItemBase& Take(std::string_view path) {
        ItemBase& item = Rent(path);
        // Hands the item over without aiming; the wait lets the pickup finish.
        hero.Interaction().PickupItem(&item);
        Run(0.4);
        return item;
    }
    void Use(double wait = 0) {
        TapKey(Key::F);
        Run(wait);
    }
    VisitorBrain& Victim(Vec3 at = kStand, float yaw = 180) {
        VisitorBrain& visitor = Admit();
        // Turned by 180 degrees at z = 3, the visitor faces the origin.
        visitor.Body().PuppetMaster().Teleport(at, AngleAxis(yaw, kUp));
        Step(2);
        return visitor;
    }
    /// How often it has been raised, written as "ThrowHitVisitor Rock".
    long Raised(const std::string& signal) const { return std::ranges::count(signals, signal); }

    VisitorSpawner& spawner = OpenPark();
    std::vector<std::string> signals;
};

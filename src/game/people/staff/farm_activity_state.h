#pragma once

#include "game/people/staff/farm_npc_brain.h"

/// One of a member's own activities, on `SubActivity`. It is written as a routine of walks and
/// clips; it ends with that routine, and leaving it stops the routine wherever it is.
class FarmActivityState : public NPCState<FarmNPCBrain> {
protected:
    using Points = std::span<const Ref<Object>>;

    static constexpr float kQuickFade = 0.15f;
    static constexpr float kFade = 0.2f;

    virtual Routine Perform() = 0;
    void OnExit() override;

    /// Null for an unknown key.
    static Ref<Object> Point(std::string_view key);
    static Points PointList(std::string_view key);
    /// Not the same one twice running, if there is a choice.
    Ref<Object> PickPoint(Points points);
    /// Below `count`, which must leave something to draw.
    static int DrawIndexExcept(int count, int taken, int alsoTaken = -1);

    // Steps to await.
    Routine GoToPoint(Ref<Object> point);
    /// Walks there, and faces at once as the point does.
    Routine StandAt(Ref<Object> point);
    /// Walks there, and slides onto the very point, even if that is off the mesh.
    Routine GoToActivityPoint(Ref<Object> point);
    /// Walks there, turns, and starts looking about.
    Routine LookFrom(Ref<Object> point, NameHash look);
    Seconds Play(NameHash animation, float seconds, float fade = kQuickFade) const;
    /// A breath before the next activity.
    static Seconds CompletionPause();

private:
    void OnEnter() final { Routine::Start(WhileEntered(), PerformAndLeave()); }
    Routine PerformAndLeave();
    Tween TurnTo(const Object& point, float seconds) const;

    int _lastIndex = -1;
};

/// A real item that a member throws for sport, and that the player may then make off with.
struct Plaything {
    Asset<Template> prefab;
    Ref<Object> handSlot;
    /// Newton seconds, of which only the level part is given.
    float force;
    std::string_view targetKey;
    /// In real seconds from the throw.
    float enableInteractDelay;
    float returnToPoolDelay;
};

/// An activity with one throw in it. Cut short, it leaves nothing in the hand.
class FarmThrowState : public FarmActivityState {
public:
    explicit FarmThrowState(const Plaything& plaything) : plaything(plaything) {}

protected:
    Routine Throw(NameHash animation, float launchDelay);

private:
    void OnExit() override;
    void TakeInHand();
    void Launch(ItemBase& item) const;

    const Plaything& plaything;
    Rental<ItemBase> inHand;
};

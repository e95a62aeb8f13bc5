#pragma once

#include "engine/scene/component.h"
#include "game/items/abilities/release_receiver.h"

class NPCBody;

/// The taser's field, on the object of its trigger. Whoever enters it while it is on goes limp and
/// is jolted, and stays down until a while after they are out of it.
class ShockVisitorOnTriggerAbility final : public Component,
                                           public ReleaseReceiver,
                                           public IToggleReceiver {
public:
    void Describe(Fields& fields) override;

    /// Those who are inside already are not shocked.
    void OnToggleOn() override { isOn = true; }
    void OnToggleOff() override;

private:
    struct Victim {
        Rental<NPCBody> body;
        int collidersInside = 0;
        RoutineHandle jolts;
        Tween release;
    };

    void OnItemReleased() override { OnToggleOff(); }
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Victim* VictimOf(const NPCBody* body);
    Routine Jolt(Rental<NPCBody> body);
    void LetSlip(Victim& victim);
    void Release(NPCBody& body);

    float stunEndDelay = 3;
    float shockForceMin = 3;
    float shockForceMax = 8;
    float shockInterval = 0.1f;

    bool isOn = false;
    std::vector<Victim> victims;
};

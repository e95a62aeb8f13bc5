#pragma once

#include "engine/scene/component.h"

class NPCBody;

/// While enabled, a person moves at a fifth of the speed and wears a rim of light. It starts off,
/// and switches itself off five seconds after it was last applied.
class NPCSlowEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    void Apply();
    void Deactivate() { SetEnabled(false); }
    float ModifySpeed(float requestedSpeed) const;

private:
    void OnCreate() override { Deactivate(); }
    void OnEnable() override;
    void OnDisable() override { Show(false); }

    void Show(bool slowed);
    void ScheduleEnd();

    Ref<NPCBody> _body;
    Tween _expireTween;
};

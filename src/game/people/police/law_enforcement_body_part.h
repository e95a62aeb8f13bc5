#pragma once

#include "engine/scene/component.h"

class NPCBody;

/// On each collider of the guard and of SWAT: leads to the body, and reports what is thrown at it.
class LawEnforcementBodyPart final : public Component {
public:
    void Describe(Fields& fields) override;
    NPCBody& GetNPCBody() const { return *npcBody; }

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<NPCBody> npcBody;
    int64_t lastContactFrame = -1;
};

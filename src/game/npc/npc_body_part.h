#pragma once

#include "engine/scene/component.h"

class NPCBody;

enum class BodyPartType { Upper, Lower };

/// On each collider of a person's ragdoll: leads to the body, and reports the items thrown at it.
class NPCBodyPart final : public Component {
public:
    void Describe(Fields& fields) override;

    NPCBody& GetNPCBody() const { return *npcBody; }
    BodyPartType PartType() const { return bodyPartType; }

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<NPCBody> npcBody;
    BodyPartType bodyPartType = BodyPartType::Upper;
    int64_t lastContactFrame = -1;
};

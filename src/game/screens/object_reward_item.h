#pragma once

#include "engine/scene/component.h"

class Image;
class Sprite;

/// One quest's reward on the objectives panel. It is kept secret until that quest is behind.
class ObjectRewardItem final : public Component {
public:
    enum class SlotState { Previous, Current, Next };

    void Describe(Fields& fields) override;

    void Setup(Asset<Sprite> icon, SlotState state, bool claimed, bool isNearestPrevious);
    void MarkClaimed();

    /// Highlighted, as the unclaimed reward just behind the player.
    bool IsCurrent() const { return currentRoot->IsActiveSelf(); }
    bool IsNext() const { return nextRoot->IsActiveSelf(); }
    bool CanBeClaimed() const { return IsCurrent() || (!IsNext() && !IsClaimed); }

    SlotState State = SlotState::Next;
    bool IsClaimed = false;

private:
    Ref<Object> previousRoot, currentRoot, nextRoot, tickRoot, objectRoot;
    Ref<Image> iconImage;
};

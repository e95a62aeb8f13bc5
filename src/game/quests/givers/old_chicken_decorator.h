#pragma once

#include "engine/scene/component.h"

/// Shows in the pen what the old chicken has been brought. During play it only ever adds.
class OldChickenDecorator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows those of the quests that are behind the player, and no others.
    void Refresh();
    std::optional<Vec3> GetDecoratorPosition(std::string_view targetId) const;
    void FinalizeEntry(std::string_view targetId);

private:
    struct BringEntry {
        void Describe(Fields& fields);

        std::string targetId;
        int unlockAfterQuestIndex = 0;
        Ref<Object> decorator;
    };

    void OnEnable() override;

    std::vector<BringEntry> entries;
};

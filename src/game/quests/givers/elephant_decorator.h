#pragma once

#include "engine/scene/component.h"

class ItemBase;
class QuestSO;

/// Shows what the elephant has been brought in earlier quests.
class ElephantDecorator final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Shows the running quest's decoration of that id, until the next refresh.
    void EnableItemByID(std::string_view id);

private:
    struct ElephantDecorEntry {
        void Describe(Fields& fields);

        Asset<QuestSO> quest;
        Ref<ItemBase> item;
    };

    void OnEnable() override;
    void RefreshDecorations();

    std::vector<ElephantDecorEntry> itemList;
};

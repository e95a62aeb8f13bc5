#pragma once

#include "engine/ui/button.h"
#include "game/core/ui_canvas.h"

/// Asks for one to five stars. Only five lead on to the store.
class UIRating final : public UICanvas, public IHasActions {
public:
    /// Whether the player has ever gone on to the store, after which nobody should ask again.
    static bool HasRated();

    void Describe(Fields& fields) override;
    void ListActions(Actions& actions) override;

    void Open() override;
    void BackKey() override { CloseDirectly(); }

private:
    void OnEnable() override;
    /// From 0.
    void RateGame(int index);
    void OnBtnOk() { CloseDirectly(); }
    void OnBtnRate();

    Ref<Object> content;
    std::vector<Ref<Object>> stars;
    Ref<Button> btnOk;
    Ref<Button> btnRate;
};

#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

/// A whole number typed into `label`. A click begins the editing; Enter or a touch elsewhere ends
/// it. The first digit typed replaces what was there.
class IntegerField final : public Component, public IPressHandler {
public:
    void Describe(Fields& fields) override;

    /// Empty, or digits, unless set otherwise.
    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    void SetCharacterLimit(int limit) { characterLimit = limit; }

    void OnClick(const Pointer&) override;

    Event<const std::string&> onEndEdit;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { EndEdit(); }
    void OnUpdate() override;
    void EndEdit();
    void Show();

    Ref<Text> label;
    std::string text;
    int characterLimit = 9;
    bool editing = false;
    bool replacing = false;
};

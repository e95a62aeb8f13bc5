#pragma once

#include "engine/ui/text.h"

/// A line of text that floats over an object in the world. It starts hidden.
class WorldSpaceBubble final : public Component {
public:
    void Describe(Fields& fields) override;

    /// While it is visible, only the anchor and the text change.
    void Show(Object* target, std::string_view text);
    /// Shrinks where it stands.
    void Hide();

private:
    void OnCreate() override { GetObject().SetActive(false); }
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    Ref<Text> label;
    Vec3 offset{0, 2, 0};
    float showDuration = 0.2f;
    Ease showEase = Ease::OutBack;

    Ref<Object> anchor;
    bool isVisible = false;
};

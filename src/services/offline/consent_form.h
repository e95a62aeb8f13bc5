/*
 * Turns a press of either button into one `answered` event, true for accepting and false for
 * refusing, and then removes the form.
 */
#pragma once

#include "engine/ui/button.h"

/// Asks its one question and goes.
class ConsentForm final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("acceptButton", acceptButton);
        fields.Require("refuseButton", refuseButton);
    }

    Ref<Button> acceptButton;
    Ref<Button> refuseButton;
    Event<bool> answered;

private:
    void OnCreate() override {
        acceptButton->onClick.Subscribe(this, [this] { Answer(true); });
        refuseButton->onClick.Subscribe(this, [this] { Answer(false); });
    }
    void Answer(bool accepted) {
        // Raised first, so that listeners hear the answer while the form still exists.
        answered(accepted);
        GetObject().SetActive(false);
        GetObject().Destroy();
    }
};

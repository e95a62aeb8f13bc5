/*
 * Edits a string of digits by polling the keys each frame between a click and EndEdit. Each change
 * goes through Show, which keeps the label in step and adds the cursor.
 */
#include "engine/ui/integer_field.h"

#include "engine/platform/input.h"

void IntegerField::Describe(Fields& fields) {
    fields.Require("label", label);
    fields.Add("text", text);
    fields.Add("characterLimit", characterLimit);
}

void IntegerField::SetText(std::string newText) {
    text = std::move(newText);
    Show();
}

void IntegerField::OnClick(const Pointer&) {
    editing = replacing = true;
    Show();
}

void IntegerField::OnUpdate() {
    if (!editing) return;
    for (int digit = 0; digit <= 9; ++digit) {
        if (!Input::WentDown(static_cast<Key>(static_cast<int>(Key::Digit0) + digit))) continue;
        // Clearing comes before the limit is checked, so a full field can still be typed over.
        if (std::exchange(replacing, false)) text.clear();
        if (std::ssize(text) < characterLimit) SetText(text + std::to_string(digit));
    }
    if (Input::WentDown(Key::Backspace) && !text.empty()) {
        // After a Backspace the next digit is appended: 42, Backspace, 7 gives 47.
        replacing = false;
        SetText(text.substr(0, text.size() - 1));
    }
    const bool touchedElsewhere =
        Input::PointerWentDown() && !Find<Widget>()->ContainsScreenPoint(Input::PointerPosition());
    if (Input::WentDown(Key::Enter) || touchedElsewhere) EndEdit();
}

void IntegerField::EndEdit() {
    // Disabling the field also comes here, so an edit under way is reported once and an idle field
    // reports nothing.
    if (!std::exchange(editing, false)) return;
    Show();
    // A copy, so that a listener may call SetText without changing its own argument.
    onEndEdit(std::string(text));
}

void IntegerField::Show() {
    label->SetText(editing ? text + "|" : text);
}

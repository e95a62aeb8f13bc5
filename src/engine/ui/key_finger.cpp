/*
 * Registers keys with the pointer router, which polls them, and turns held direction keys into a
 * point to drag to.
 */
#include "engine/ui/key_finger.h"

#include "engine/ui/ui.h"

void KeyFinger::OnEnable() {
    UI::Get().Router().AddKey(*this);
}

void KeyStick::Describe(Fields& fields) {
    fields.Require("origin", origin);
    fields.Add("reach", reach);
}

Vec2 KeyStick::PressPoint() const {
    return GetObject().PointToLocal(origin->Position());
}

Vec2 KeyStick::Direction() {
    const auto held = [](Key letter, Key arrow) {
        return Input::IsHeld(letter) || Input::IsHeld(arrow) ? 1.0f : 0.0f;
    };
    // Opposite keys cancel out. D with W gives (1, 1), shortened to about (0.71, 0.71) so that
    // diagonals reach no further.
    const Vec2 direction(held(Key::D, Key::Right) - held(Key::A, Key::Left),
                         held(Key::W, Key::Up) - held(Key::S, Key::Down));
    return ClampLength(direction, 1);
}

/*
 * Gathers posted input in `next` and shows it to readers in one go when BeginFrame copies it to
 * `now`. Posts change only `next` and the set of fingers that are down, so what a frame reads
 * stays the same throughout.
 */
#include "engine/platform/input.h"

void Input::Post(PointerEvent event) {
    using enum PointerEvent::Type;
    Input& input = Get();
    // Drops a second down of a finger that is already down, and any other event of one that is
    // not.
    if (input.fingers.contains(event.finger) == (event.type == Down)) return;

    if (event.type == Down) input.next.usesKeyboard = event.finger == kMouseFinger;
    if (event.type == Down || event.type == Move) {
        input.fingers[event.finger] = event.position;
    } else {
        input.fingers.erase(event.finger);
    }
    input.TrackPrimary(event);
    input.next.events.push_back(event);
}

void Input::TrackPrimary(const PointerEvent& event) {
    using enum PointerEvent::Type;
    if (event.type == Down && !next.primaryFinger) {
        next.primaryFinger = event.finger;
        next.primaryWentDown = true;
    }
    if (next.primaryFinger != event.finger) return;

    next.primaryPosition = event.position;
    if (event.type == Up || event.type == Cancel) {
        next.primaryFinger.reset();
        next.primaryWentUp = true;
    }
}

void Input::PostKey(Key key, bool down) {
    State& next = Get().next;
    if (next.held[Bit(key)] == down) return;
    next.held[Bit(key)] = down;
    (down ? next.wentDown : next.wentUp).set(Bit(key));
    if (down && key != Key::Escape) next.usesKeyboard = true;
}

void Input::ReleaseAll() {
    Input& input = Get();
    // Goes through a copy, because each Post erases its finger from the map.
    for (const auto& [finger, position] : std::map(input.fingers)) {
        Post({PointerEvent::Type::Cancel, finger, position});
    }
    input.next.wentUp |= std::exchange(input.next.held, {});
}

void Input::BeginFrame() {
    now = next;
    // Only what happened within the frame is cleared; held keys and the primary finger carry over.
    next.events.clear();
    next.primaryWentDown = next.primaryWentUp = false;
    next.wentDown.reset();
    next.wentUp.reset();
    next.wheel = 0;
}

/*
 * Turns finger events and held keys into presses, clicks and drags. Both sources share the Touch
 * record and its path: Press picks the targets and sends the down, Drag reports movement, and Lift
 * ends it all. Events only update `latest`; Drag then delivers the sum of the movement. The two
 * maps of touches also tell which objects are held, so that a second finger or key cannot take
 * them.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/ui.h"

namespace {

/// How far a finger on a button goes, in layout units, before the view round it starts to scroll.
constexpr float kDragThreshold = 16;

// The handler interfaces are not components themselves, hence the cast across to Component to
// reach the object.
template <class Handler>
Object* NearestWith(const Widget* widget) {
    auto* handler = dynamic_cast<Component*>(widget ? widget->FindInParents<Handler>() : nullptr);
    return handler ? &handler->GetObject() : nullptr;
}

/// What a drag that starts on the widget moves: its own handler, or else what lies under it there,
/// such as the view under an icon that floats over the world. Nothing under a widget that blocks.
Object* DragTarget(const Widget* widget, Vec2 position) {
    if (Object* own = NearestWith<IDragHandler>(widget)) return own;
    if (!widget || widget->Blocks()) return nullptr;
    for (const Widget* under : UI::Get().WidgetsAt(position)) {
        if (under == widget) continue;
        if (Object* found = NearestWith<IDragHandler>(under)) return found;
        if (under->Blocks()) return nullptr;
    }
    return nullptr;
}

// EvenHidden serves the events that finish something, the up and the end of a drag, so that a
// handler disabled midway can still let go.
enum class Reach { Running, EvenHidden };

template <class Handler>
void Send(const Object* target, void (Handler::*hook)(const Pointer&), Pointer pointer,
          Reach reach = Reach::Running) {
    if (!target) return;
    for (const Ref<Handler>& handler : target->FindAll<Handler>()) {
        if (reach == Reach::EvenHidden || dynamic_cast<Component&>(*handler).IsActiveAndEnabled()) {
            (handler.Get()->*hook)(pointer);
        }
    }
}

}  // namespace

Widget* PointerRouter::WidgetAt(Vec2 screenPoint) const {
    for (Widget* widget : UI::Get().WidgetsAt(screenPoint)) {
        // A second finger on a held stick or list is for whatever lies under it.
        if (!widget->Find<IDragHandler>() || !IsHeld(widget->GetObject())) return widget;
    }
    return nullptr;
}

bool PointerRouter::IsHeld(const Object& object) const {
    const auto holds = [&](const Touch& touch) {
        return touch.pressed == &object || touch.dragged == &object;
    };
    for (const auto& [finger, touch] : fingers) {
        if (holds(touch)) return true;
    }
    for (const auto& [key, touch] : keys) {
        if (touch && holds(*touch)) return true;
    }
    return false;
}

void PointerRouter::AddKey(KeyFinger& key) {
    // Leaves an existing entry alone, so a key enabled again keeps the touch it has.
    keys.try_emplace(&key);
}

void PointerRouter::Dispatch() {
    DispatchFingers();
    DispatchKeys();
}

void PointerRouter::DispatchFingers() {
    for (const PointerEvent& event : Input::PointerEvents()) {
        if (event.type == PointerEvent::Type::Down) {
            fingers.insert({event.finger, Press(WidgetAt(event.position), event.position)});
            continue;
        }
        // A finger with no entry gets an empty Touch, whose null targets make Send do nothing.
        Touch& touch = fingers[event.finger];
        touch.latest = event.position;
        if (event.type == PointerEvent::Type::Move) continue;

        // The last movement counts before the lift: it may carry the finger past the threshold and
        // so cost the button its click.
        Drag(touch);
        // Must leave the map before WidgetAt below, which skips a held widget that has a drag
        // handler; such a widget could otherwise not be found for its own click.
        const Touch lifted = fingers.extract(event.finger).mapped();
        Lift(lifted, event.type == PointerEvent::Type::Up &&
                         NearestWith<IPressHandler>(WidgetAt(event.position)) == lifted.pressed);
    }
    for (auto& [finger, touch] : fingers) Drag(touch);
}

void PointerRouter::DispatchKeys() {
    // Chosen before any is pressed: a press may uncover another button with the same key.
    std::vector<Ref<KeyFinger>> pressing;
    for (auto& [key, touch] : keys) {
        // A key whose component is gone is unreachable, so its finger is lifted below without a
        // click.
        const bool reachable = key && (touch || key->WantsToPress(false)) && Reaches(*key);
        // A plain key that went down again while its finger is still down is lifted and pressed
        // afresh; a KeyStick declines while down.
        const bool anew = reachable && key->WantsToPress(touch.has_value());
        if (touch && (anew || !reachable || !key->IsHeld())) {
            Lift(*std::exchange(touch, std::nullopt), reachable);
        }
        if (anew) pressing.push_back(key);
    }
    for (const Ref<KeyFinger>& key : pressing) {
        const Widget* widget = key->Find<Widget>();
        keys[key] = Press(widget, widget->LocalToScreen(key->PressPoint()));
    }
    // Must come before the next loop, which reads through each key that has a touch.
    std::erase_if(keys, [](const auto& entry) { return !entry.first; });

    for (auto& [key, touch] : keys) {
        if (!touch) continue;
        touch->latest = key->Find<Widget>()->LocalToScreen(key->HeldPoint());
        Drag(*touch);
    }
}

bool PointerRouter::Reaches(const KeyFinger& key) const {
    const Widget* own = key.Find<Widget>();
    if (!own || !key.IsActiveAndEnabled()) return false;
    // Widgets above the key's own are passed over unless they block. One that is not in the list
    // at all, being hidden for instance, is out of reach.
    for (const Widget* widget : UI::Get().WidgetsAt(own->LocalToScreen(key.PressPoint()))) {
        if (widget == own) return true;
        if (widget->Blocks()) return false;
    }
    return false;
}

// Both targets are settled before the down is sent, as its handler may rearrange the widgets. The
// caller stores the touch only afterwards, so during OnPointerDown IsHeld does not yet count it.
PointerRouter::Touch PointerRouter::Press(const Widget* widget, Vec2 position) {
    const auto ifFree = [&](Object* object) {
        return object && !IsHeld(*object) ? object : nullptr;
    };
    const Touch touch{.pointer = {position, position},
                      .latest = position,
                      .pressed = ifFree(NearestWith<IPressHandler>(widget)),
                      .dragged = ifFree(DragTarget(widget, position))};
    Send(touch.pressed, &IPressHandler::OnPointerDown, touch.pointer);
    return touch;
}

void PointerRouter::Drag(Touch& touch) {
    Pointer& pointer = touch.pointer;
    if (touch.latest == pointer.position) return;
    const bool takesOver = touch.pressed && touch.dragged && touch.pressed != touch.dragged;
    const float travelled = Length(touch.latest - pointer.pressPosition);
    // Returns without updating the pointer, so the first drag event covers the whole way. At 2
    // pixels a unit the threshold is 32 pixels: moves to 20 and then 35 give one delta of 35.
    // Without a rival press, a drag starts at the first movement.
    if (takesOver && travelled < kDragThreshold * ScreenCanvas::PixelsPerUnit()) return;

    pointer.delta = touch.latest - pointer.position;
    pointer.position = touch.latest;
    if (takesOver) {
        // Clearing `pressed` keeps Lift from sending a second up or a click.
        Send(std::exchange(touch.pressed, nullptr), &IPressHandler::OnPointerUp, pointer,
             Reach::EvenHidden);
    }
    if (!std::exchange(touch.dragging, true)) {
        Send(touch.dragged, &IDragHandler::OnBeginDrag, pointer);
    }
    Send(touch.dragged, &IDragHandler::OnDrag, pointer);
}

void PointerRouter::Lift(Touch touch, bool mayClick) {
    touch.pointer.clicks = mayClick;
    Send(touch.pressed, &IPressHandler::OnPointerUp, touch.pointer, Reach::EvenHidden);
    if (mayClick) Send(touch.pressed, &IPressHandler::OnClick, touch.pointer);
    if (touch.dragging) {
        Send(touch.dragged, &IDragHandler::OnEndDrag, touch.pointer, Reach::EvenHidden);
    }
}

/*
 * Sends finger, key and focus events into a small canvas and checks which widget hears what. The
 * fixture lays out the widgets that the tests share. Some carry a log that turns handler calls
 * into words, and reading a log empties it, so an expectation covers only what came since the
 * previous read. Lists, buttons and number fields are judged by their effects instead.
 */
#include "engine/platform/files.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/integer_field.h"
#include "engine/ui/scroll_view.h"
#include "support/game_test.h"

namespace {

class PointerLog final : public Component, public IPressHandler, public IDragHandler {
public:
    std::string Take() { return std::exchange(heard, {}); }

private:
    void OnPointerDown(const Pointer&) override { heard += "down "; }
    void OnPointerUp(const Pointer&) override { heard += "up "; }
    void OnClick(const Pointer&) override { heard += "click "; }
    void OnDrag(const Pointer& pointer) override {
        heard += fmt::format("drag{} ", pointer.delta.x);
    }
    void OnEndDrag(const Pointer&) override { heard += "end "; }

    std::string heard;
};

class Pointers : public GameTest {
protected:
    Pointers() {
        // With the display at the canvas's reference size, the numbers in the layout below can
        // serve as touch positions, as kPad does.
        Display::SetSize(ScreenCanvas::kReferenceSize);
        // The layout names PointerLog, so the type must be registered before Spawn reads it.
        ComponentTypes::Register<PointerLog>();
        Spawn(R"(
components: { ScreenCanvas: }
children:
  Pad: { components: { Widget: { anchor: BottomLeft, at: [200, 200], size: [200, 200] }, PointerLog: } }
  Keyed:
    components: { Widget: { anchor: BottomLeft, at: [600, 200], size: [200, 200] }, Group: , PointerLog: , KeyFinger: { key: E } }
  List:
    components: { ScrollView: { size: [400, 200], content: Cards } }
    children:
      Cards:
        components: { Widget: { anchor: Left, pivot: Left, size: [2400, 200] } }
        children:
          Card:
            components:
              Widget: { anchor: Left, at: [200, 0], size: [400, 200] }
              Button: { onClick: { on: /Cover, call: SetActive, with: true } }
  Number:
    components: { Text: { anchor: Top, at: [0, -50], size: [200, 100] }, IntegerField: { label: ., text: "7", characterLimit: 2 } }
  Cover: { active: false, components: { Widget: { blocks: true } } }
)");
        Step();
    }

    std::string Heard(std::string_view name) {
        return Get<PointerLog>(fmt::format("~{}", name)).Take();
    }
    bool IsCovered() { return Get("~Cover").IsActive(); }

    static constexpr Vec2 kPad{200, 200};
};

TEST_F(Pointers, ClickOnlyWhereTheyCameDownAndDragOnceAFrame) {
    Tap(kPad);
    EXPECT_EQ(Heard("Pad"), "down up click ");

    Touch(kPad);
    // This move is only queued, so the next one falls in the same frame and both are heard as one
    // drag: 600 - 200 = 400, not 50 and then 350.
    Input::Post({PointerEvent::Type::Move, 0, {250, 200}});
    MoveFinger({600, 200});
    Lift();
    EXPECT_EQ(Heard("Pad"), "down drag400 up end ");
    EXPECT_EQ(Heard("Keyed"), "");
}

TEST_F(Pointers, AreHeardGoingByAHiddenWidgetAndAfterTheFocusIsLost) {
    Touch(kPad);
    MoveFinger({210, 200});
    Get("~Pad").SetActive(false);
    Lift();
    EXPECT_EQ(Heard("Pad"), "down drag10 up end ");

    Get("~Pad").SetActive(true);
    Touch(kPad);
    // Losing the focus ends the press with an up but no click; there is no end either, since
    // nothing was dragged.
    Runtime::Get().SetFocused(false);
    Step();
    EXPECT_EQ(Heard("Pad"), "down up ");
}

TEST_F(Pointers, HoldOneWidgetEach) {
    Touch(kPad, 0);
    Touch({600, 200}, 1);
    // Finger 0 still holds Pad, so a third finger's tap on it goes unheard.
    Tap(kPad, 2);
    EXPECT_EQ(Heard("Pad"), "down ");
    Get("~Pad").Destroy();
    Lift(1);
    Lift(0);
    EXPECT_EQ(Heard("Keyed"), "down up click ");
}

TEST_F(Pointers, FromKeysReachOnlyWhatAFingerCould) {
    SetKey(Key::E, true);
    EXPECT_FALSE(Input::IsPointerHeld());
    Get("~Cover").SetActive(true);
    Step();
    EXPECT_EQ(Heard("Keyed"), "down up ");
    SetKey(Key::E, false);

    // Neither tap may arrive: the first meets the cover, the second a group that lets pointers
    // through. One empty log answers for both.
    TapKey(Key::E);
    Get("~Cover").SetActive(false);
    Get<Group>("~Keyed").SetBlocksPointer(false);
    TapKey(Key::E);
    EXPECT_EQ(Heard("Keyed"), "");

    Get<Group>("~Keyed").SetBlocksPointer(true);
    // The press is posted without a step of its own so that it can share a frame with the release;
    // neither may get lost.
    Input::PostKey(Key::E, true);
    SetKey(Key::E, false);
    Step();
    EXPECT_EQ(Heard("Keyed"), "down up click ");
}

TEST_F(Pointers, ScrollAListWithoutClickingTheButtonUnderThem) {
    ScrollView& list = Get<ScrollView>();
    Drag({1100, 540}, {900, 540});
    EXPECT_FALSE(IsCovered());
    // The content is 2400 wide in a view of 400, which leaves 2000 to scroll: a drag of 200 gives
    // 200 / 2000 = 0.1. Momentum then carries it past 0.3 before it stops.
    EXPECT_NEAR(list.NormalizedPosition(), 0.1f, 0.02f);
    Run(4);
    EXPECT_GT(list.NormalizedPosition(), 0.3f);
    EXPECT_EQ(list.Velocity(), 0);

    Click(Get<Button>());
    EXPECT_FALSE(IsCovered()) << "it has scrolled out of the view";
    list.SetNormalizedPosition(0);
    Drag({800, 540}, {1100, 540});
    Run(2);
    EXPECT_NEAR(list.NormalizedPosition(), 0, 0.001f);

    Get<Button>().SetInteractable(false);
    Click(Get<Button>());
    EXPECT_FALSE(IsCovered());
    Get<Button>().SetInteractable(true);
    Drag({960, 540}, {965, 540});
    EXPECT_TRUE(IsCovered()) << "a shaky finger still clicks";
}

// A drag that starts on a button with nothing to drag, such as an icon that floats over the world,
// moves what lies under it, the whole way; but not through something that blocks.
TEST_F(Pointers, DragWhatLiesUnderAButtonThatTheyStartOn) {
    Spawn(R"(
components: { ScreenCanvas: }
children:
  View: { components: { Widget: { anchor: BottomLeft, at: [1300, 700], size: [600, 400] }, PointerLog: } }
  Shade: { active: false, components: { Widget: { anchor: BottomLeft, at: [1300, 700], size: [600, 400], blocks: true } } }
  Icon:
    components:
      Widget: { anchor: BottomLeft, at: [1200, 700], size: [100, 100] }
      Button: { onClick: { on: ../Clicked, call: SetActive, with: true } }
  Clicked: { active: false, components: { Widget: } }
)");
    Step();
    Drag({1200, 700}, {1400, 700}, 1);
    // No down, up or click here: the press stayed with the button and only the drag was passed on.
    EXPECT_EQ(Heard("View"), "drag200 end ");
    EXPECT_FALSE(Get("~Clicked").IsActive());
    Tap({1200, 700});
    EXPECT_TRUE(Get("~Clicked").IsActive()) << "a tap on it still clicks";

    // Shade comes after View and before Icon, so it covers the one and leaves the other within
    // reach.
    Get("~Shade").SetActive(true);
    Drag({1200, 700}, {1400, 700}, 1);
    EXPECT_EQ(Heard("View"), "");
}

TEST_F(Pointers, BeginAndEndTheEditingOfANumber) {
    IntegerField& field = Get<IntegerField>();
    std::string entered;
    field.onEndEdit.Subscribe(field, [&](const std::string& text) { entered = text; });
    TapKey(Key::Digit9);
    Click(field);
    // The first digit replaces the old 7, 2 fills the limit of two, 3 is refused, Backspace takes
    // the 2 away and 5 makes 15.
    for (const Key key : {Key::Digit1, Key::Digit2, Key::Digit3, Key::Backspace, Key::Digit5}) {
        TapKey(key);
    }
    Tap(kPad);
    EXPECT_EQ(entered, "15");
}

TEST_F(Pointers, AnEventThatNamesAnUnknownFunctionDoesNotLoad) {
    EXPECT_THROW(Spawn("components: { Button: { onClick: { call: Explode } } }"), LoadError);
    // SetActive is a known function, but without `on` and `with` it must fail at loading too.
    EXPECT_THROW(Spawn("components: { Button: { onClick: { call: SetActive } } }"), LoadError);
}

}  // namespace

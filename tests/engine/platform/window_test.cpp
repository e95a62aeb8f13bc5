#include <SDL.h>

#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "support/game_test.h"

namespace {

class MouseOnTheWindow : public GameTest {
protected:
    MouseOnTheWindow() {
        // Drawing leaves one open for the rest of the process.
        if (!Window::Exists()) new Window({.size{640, 360}, .offScreen = true});
        Window::Get().UpdateDisplay();
        size = glm::ivec2(Display::Size());
    }

    /// As SDL reports it: the pointer's place stops at the window's edge, its motion does not.
    void Push(Uint32 type, int x, int xrel = 0) const {
        SDL_Event event{};
        const int y = size.y / 2;
        if (type == SDL_MOUSEMOTION) {
            event.motion = {.type = type, .state = SDL_BUTTON_LMASK, .x = x, .y = y, .xrel = xrel};
        } else {
            event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        }
        SDL_PushEvent(&event);
    }

    static void Pump() {
        Window::Get().PumpEvents();
        Input::Get().BeginFrame();
    }

    glm::ivec2 size;
};

TEST_F(MouseOnTheWindow, ADragGoesOnPastTheEdgeWhereThePointerStops) {
    const int from = size.x / 2;
    Push(SDL_MOUSEBUTTONDOWN, from);
    Pump();
    EXPECT_EQ(Input::PointerPosition().x, from);
    for (int i = 1; i <= 3; ++i)
        Push(SDL_MOUSEMOTION, std::min(from + size.x * i, size.x - 1), size.x);
    Pump();
    EXPECT_EQ(Input::PointerPosition().x, from + 3 * size.x) << "it stopped where the pointer did";
    Push(SDL_MOUSEBUTTONUP, size.x - 1);
    Pump();
    EXPECT_TRUE(Input::PointerWentUp());
    EXPECT_EQ(Input::PointerPosition().x, from + 3 * size.x);

    // Unheld, the mouse is no finger.
    Push(SDL_MOUSEMOTION, 0, -size.x);
    Pump();
    EXPECT_THAT(Input::PointerEvents(), testing::IsEmpty());
}

// The window puts the pointer back in the middle as a drag nears its edge; then comes the motion
// of putting it back, before the hand's next motion or after it. Only the hand's counts, whichever
// way the pointer follows it: counted after it, the put back swung the view back and forth. A
// pointer that goes where the hand is, as a tablet's does, is not put back again.
TEST(HeldMouse, CountsOnlyTheHandsMotionAcrossThePutBack) {
    const Vec2 edge(620, 340);
    const Vec2 middle(320, 180);
    const Vec2 step(10, 0);
    for (const bool putFirst : {true, false}) {
        for (const bool follows : {false, true}) {
            const char* pointer = follows ? "a tablet" : "a mouse";
            SCOPED_TRACE(fmt::format("{}, put back {} the hand's motion", pointer,
                                     putFirst ? "before" : "after"));
            // A mouse moves on from where it was put; a tablet's pointer goes where the hand is.
            const Vec2 seen = follows ? edge + step : middle + step;
            // The system reckons a tablet's motion from where the pointer last was, put or not.
            const Vec2 motion = follows && putFirst ? seen - middle : step;
            const Vec2 next = follows && !putFirst ? seen + step - middle : step;
            HeldMouse held(edge - step);
            EXPECT_TRUE(held.Move(edge, step));
            held.PutBack(middle);
            if (putFirst) EXPECT_FALSE(held.Move(middle, middle - edge));
            EXPECT_TRUE(held.Move(seen, motion));
            if (!putFirst) EXPECT_FALSE(held.Move(middle, middle - seen));
            EXPECT_EQ(held.Finger(), edge + step);
            EXPECT_FALSE(held.IsPuttingBack());
            EXPECT_EQ(held.FollowsTheHand(), follows);
            // From then on its motion is right again, up to the edge and past it.
            EXPECT_TRUE(held.Move(seen + step, next));
            EXPECT_EQ(held.Finger(), edge + 2.0f * step);
        }
    }
}

}  // namespace

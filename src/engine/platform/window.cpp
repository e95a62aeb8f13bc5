#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"

namespace {

constexpr glm::ivec2 kSmallestSize{320, 180};

/// Letters go by their place on the keyboard, so that WASD is a cross in every layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    static constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
        {SDL_SCANCODE_W, Key::W},
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_S, Key::S},
        {SDL_SCANCODE_D, Key::D},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_C, Key::C},
        {SDL_SCANCODE_E, Key::E},
        {SDL_SCANCODE_F, Key::F},
        {SDL_SCANCODE_Q, Key::Q},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_KP_0, Key::Digit0},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    };
    for (const auto& [scancode, key] : kKeys) {
        if (scancode == code) return key;
    }
    for (const int one : {SDL_SCANCODE_1, SDL_SCANCODE_KP_1}) {
        if (code >= one && code < one + 9) {
            return static_cast<Key>(static_cast<int>(Key::Digit1) + code - one);
        }
    }
    return std::nullopt;
}

/// `fromTopLeft` is in shares of the window.
void PostPointer(PointerEvent::Type type, int finger, Vec2 fromTopLeft) {
    Input::Post({type, finger, Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Display::Size()});
}

void PostTouch(PointerEvent::Type type, const SDL_TouchFingerEvent& touch) {
    // A touchpad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const auto finger = static_cast<uint64_t>(touch.fingerId) % Input::kMouseFinger;
    PostPointer(type, static_cast<int>(finger), {touch.x, touch.y});
}

}  // namespace

Window::Video::Video(bool offScreen) {
    if (offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // EGL serves every video driver, and needs no desktop OpenGL beside it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;

    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool unseen = driver == "offscreen" || driver == "dummy";
    if (started && (!unseen || SDL_GetHint(SDL_HINT_VIDEODRIVER))) return;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError(
        "There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : offScreen(options.offScreen),
      video(offScreen),
      handle(nullptr, SDL_DestroyWindow),
      context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    handle.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags));
    if (handle) context.reset(SDL_GL_CreateContext(handle.get()));
    if (!context) throw WindowError(fmt::format("Cannot start OpenGL ES 3: {}", SDL_GetError()));
    if (offScreen) return;

    const glm::ivec2 smallest = glm::min(kSmallestSize, options.size);
    SDL_SetWindowMinimumSize(handle.get(), smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
    // Keys are never text here, and an input method would swallow them.
    SDL_StopTextInput();
}

bool Window::PumpEvents() {
    using enum PointerEvent::Type;
    SDL_PumpEvents();
    UpdateDisplay();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                OnWindowEvent(event);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const std::optional<Key> key = KeyAt(event.key.keysym.scancode)) {
                    Input::PostKey(*key, event.type == SDL_KEYDOWN);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
                OnMouseEvent(event);
                break;
            case SDL_MOUSEWHEEL:
                Input::PostWheel(event.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
                PostTouch(Down, event.tfinger);
                break;
            case SDL_FINGERMOTION:
                PostTouch(Move, event.tfinger);
                break;
            case SDL_FINGERUP:
                PostTouch(Up, event.tfinger);
                break;
        }
    }
    return true;
}

void Window::Present() {
    SDL_GL_SwapWindow(handle.get());
}

void Window::UpdateDisplay() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(handle.get(), &pixels.x, &pixels.y);
    if (Vec2(pixels) == Display::Size() && knowsDpi) return;
    Display::SetSize(pixels);
    knowsDpi = true;
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(handle.get()), &dpi, nullptr, nullptr);
    if (dpi > 0) Display::SetDpi(dpi);
}

void Window::OpenUrl(const std::string& url) const {
    if (!offScreen && SDL_OpenURL(url.c_str()) != 0) Log::Info("Nothing here opens {}", url);
}

void Window::OnWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return focusChanged(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            LetGoOfTheMouse();
            return focusChanged(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            return foregroundChanged(false);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return foregroundChanged(true);
    }
}

void Window::KeepTheDragOffTheEdge(Vec2 pointer, glm::ivec2 size) {
    if (offScreen || held->IsPuttingBack() || held->FollowsTheHand()) return;
    // Far enough in that the motion already on its way stays inside.
    const float margin = static_cast<float>(std::min(size.x, size.y)) / 4;
    const bool nearAnEdge = glm::any(glm::lessThan(pointer, Vec2(margin))) ||
                            glm::any(glm::greaterThan(pointer, Vec2(size) - margin));
    if (!nearAnEdge) return;
    const glm::ivec2 middle = size / 2;
    held->PutBack(Vec2(middle));
    if (!std::exchange(warped, true)) SDL_ShowCursor(SDL_DISABLE);
    SDL_WarpMouseInWindow(handle.get(), middle.x, middle.y);
}

void Window::LetGoOfTheMouse() {
    if (!held) return;
    if (std::exchange(warped, false)) {
        glm::ivec2 size;
        SDL_GetWindowSize(handle.get(), &size.x, &size.y);
        const glm::ivec2 at = glm::clamp(glm::ivec2(held->Finger()), glm::ivec2(0), size - 1);
        SDL_WarpMouseInWindow(handle.get(), at.x, at.y);
        SDL_ShowCursor(SDL_ENABLE);
    }
    held.reset();
}

bool HeldMouse::Move(Vec2 pointer, Vec2 motion) {
    // The motion of putting it back is none of the hand's, whether it comes before the hand's
    // next motion or after it: counted after it, it swung the view back and forth.
    if (echo && pointer == *echo) {
        echo.reset();
        return false;
    }
    if (putBackTo) {
        // A mouse moves on from where it was put, and the system's motion is right. A pointer
        // that goes where the hand is (a tablet, a touch screen, a remote desktop) comes back
        // beside where it was taken from, and the system counts the way back from the middle as
        // motion: a sideways drag low on the screen tipped the view to the ground.
        followsTheHand = Length(pointer - seen) < Length(pointer - *putBackTo);
        putBackTo.reset();
    }
    // Such a pointer's motion is where it is now from where it was, for the rest of the drag.
    if (followsTheHand) motion = pointer - seen;
    finger += motion;
    seen = pointer;
    return true;
}

void Window::OnMouseEvent(const SDL_Event& event) {
    using enum PointerEvent::Type;
    glm::ivec2 size;
    SDL_GetWindowSize(handle.get(), &size.x, &size.y);
    if (event.type == SDL_MOUSEMOTION) {
        if (!held) return;
        const Vec2 pointer(event.motion.x, event.motion.y);
        if (!held->Move(pointer, Vec2(event.motion.xrel, event.motion.yrel))) return;
        PostPointer(Move, Input::kMouseFinger, held->Finger() / Vec2(size));
        KeepTheDragOffTheEdge(pointer, size);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            held.emplace(Vec2(event.button.x, event.button.y));
            PostPointer(Down, Input::kMouseFinger, held->Finger() / Vec2(size));
        } else if (held) {
            PostPointer(Up, Input::kMouseFinger, held->Finger() / Vec2(size));
            LetGoOfTheMouse();
        }
    }
}

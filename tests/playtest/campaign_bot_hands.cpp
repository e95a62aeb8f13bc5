#include "playtest/campaign_bot.h"

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "game/player/hand_and_aim.h"
#include "game/player/jxw_character_camera.h"
#include "game/screens/ui_game_play.h"

namespace {

/// The look finger starts again before it wanders off its pad.
constexpr float kLookReach = 150;

}  // namespace

void Bot::Look(Vec2 pixels) {
    if (look.down && Length(look.at + pixels - look.home) > kLookReach) LiftLook();
    if (!look.down) {
        look.home = look.at = Harness::CenterOf(Hud().LookPad());
        Input::Post({PointerEvent::Type::Down, look.id, look.at});
        look.down = true;
        walker.Frame();
    }
    look.at += pixels;
    Input::Post({PointerEvent::Type::Move, look.id, look.at});
    walker.Frame();
}

void Bot::LiftLook() {
    if (!look.down) return;
    Input::Post({PointerEvent::Type::Up, look.id, look.at});
    look.down = false;
    walker.Frame();
}

void Bot::Tap(Vec2 pixel) {
    Input::Post({PointerEvent::Type::Down, 0, pixel});
    walker.Frame();
    Input::Post({PointerEvent::Type::Up, 0, pixel});
    walker.Frame();
}

void Bot::Click(const Button& button) {
    Tap(Harness::CenterOf(button));
}

bool Bot::WalkTo(Vec3 goal, float within, double patience) {
    LiftLook();
    return walker.WalkTo(goal, within, patience);
}

bool Bot::Aim(const Object& viewer, Vec3 point, int frames, float tolerance) {
    walker.SetStick(Vec2(0));
    float lastYaw = 0;
    float pushed = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const Vec3 now = viewer.Forward();
        const Vec3 wanted = point - viewer.Position();
        const float planar =
            SignedAngle(Flat(kForward), Flat(game.Get<JXWCharacterCamera>().PlanarDirection), kUp);
        // Learn how far a pixel turns the camera from what the last push did.
        if (std::abs(pushed) > 4) {
            float turned = planar - lastYaw;
            turned -= 360 * std::round(turned / 360);
            const float measured = turned / pushed;
            if (measured > 0.02f && measured < 2) degreesPerPixel = measured;
        }
        const Vec2 error(SignedAngle(Flat(now), Flat(wanted), kUp),
                         Angle(now, kUp) - Angle(wanted, kUp));
        if (std::abs(error.x) < tolerance && std::abs(error.y) < tolerance) {
            LiftLook();
            return true;
        }
        const Vec2 pixels = ClampLength(error * 0.7f / degreesPerPixel, 60);
        lastYaw = planar;
        pushed = pixels.x;
        Look(pixels);
    }
    LiftLook();
    return false;
}

void Bot::Face(Vec3 point) {
    // He comes to a stop before his gaze is tilted.
    if (walker.TurnTo(point)) walker.Wait(0.3);
    Aim(game.Get<GazePitch>().GetObject(), point, 30, 2);
}

bool Bot::ApproachUntil(Vec3 at, float height, const std::function<bool()>& ready) {
    for (const float within : {3.f, 2.4f, 1.8f, 1.3f, 0.9f}) {
        if (StepChanged()) return false;
        if (Distance(Flat(at), Flat(Hero())) > within) WalkTo(at, within, 15);
        if (ready()) return true;
        Face(at + kUp * height);
        if (ready()) return true;
    }
    // Something nearer may stand in the way of his look: come at it from either side.
    const Vec3 from = Flat(Hero() - at);
    for (const float side : {80.f, -80.f, 160.f}) {
        if (StepChanged()) return false;
        const Vec3 beside = at + AngleAxis(side, kUp) * Normalized(from) * 1.f;
        WalkTo(Vec3(beside.x, at.y, beside.z), 0.3f, 6);
        Face(at + kUp * height);
        if (ready()) return true;
    }
    return false;
}

bool Bot::Chase(const Ref<Component>& target, float within, double patience) {
    LiftLook();
    if (walker.Chase(target, within, patience)) return true;
    if (target) PassOver(*target);
    return false;
}

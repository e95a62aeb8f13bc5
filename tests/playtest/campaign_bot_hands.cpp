#include "playtest/campaign_bot.h"

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "game/player/hand_and_aim.h"
#include "game/player/jxw_character_camera.h"
#include "game/screens/ui_game_play.h"

void Bot::Look(Vec2 pixels) {
    walker.Look(pixels);
}

void Bot::LiftLook() {
    walker.LiftLook();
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
    return walker.Aim(viewer, point, frames, tolerance);
}

void Bot::Face(Vec3 point) {
    // He comes to a stop before the view is tilted. The aim dot goes on the point, as a player's
    // would; where that does not turn his gaze to it, the gaze is tilted onto it.
    if (walker.TurnTo(point)) walker.Wait(0.3);
    Aim(game.Get<JXWCharacterCamera>().GetObject(), point, 30, 2);
    if (!::Hero(game).GazeMeets(point)) Aim(game.Get<GazePitch>().GetObject(), point, 30, 2);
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

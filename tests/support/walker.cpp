#include "support/walker.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "game/core/ui_manager.h"
#include "game/screens/ui_game_play.h"

namespace {

/// How far the thumb goes from where it landed; past the stick's range, so it is at full.
constexpr float kStickReach = 200;
constexpr int kStickFinger = 1;
constexpr int kLookFinger = 2;
/// The look finger starts again before it wanders further than this off where it landed.
constexpr float kLookReach = 150;
/// A corner nearer than this is passed.
constexpr float kCornerPassed = 0.4f;
/// Less than this in `kStopped` seconds, and something stops him.
constexpr float kProgress = 0.5f;
constexpr double kStopped = 1;
/// How often he is stopped on one walk before he gives up.
constexpr int kMostStops = 10;

}  // namespace

Walker::Walker(Harness& game, std::function<bool()> lapsed)
    : game(game), hero(game), lapsed(std::move(lapsed)) {}

void Walker::SetStick(Vec2 direction) {
    wanted = Length(direction) < 0.01f ? Vec2(0) : direction / Length(direction);
}

void Walker::Steer(Vec3 way) {
    const Vec3 ahead = Normalized(Flat(hero.FollowCamera().PlanarDirection));
    const Vec3 right(ahead.z, 0, -ahead.x);
    SetStick(Vec2(Dot(way, right), Dot(way, ahead)));
}

void Walker::Frame() {
    if (wanted != Vec2(0)) {
        if (!thumb.down) {
            thumb.home = thumb.at = Hero::StickSpot();
            Input::Post({PointerEvent::Type::Down, kStickFinger, thumb.at});
            thumb.down = true;
        } else {
            const Vec2 to = thumb.home + wanted * kStickReach;
            if (Length(to - thumb.at) > 0.5f) {
                thumb.at = to;
                Input::Post({PointerEvent::Type::Move, kStickFinger, thumb.at});
            }
        }
    } else if (thumb.down) {
        Input::Post({PointerEvent::Type::Up, kStickFinger, thumb.at});
        thumb.down = false;
    }
    game.Step();
    if (afterFrame) afterFrame();
}

void Walker::Wait(double seconds) {
    for (int frames = static_cast<int>(std::lround(seconds / game.frameSeconds)); frames > 0;
         --frames) {
        Frame();
    }
}

void Walker::Press(Key key) {
    Input::PostKey(key, true);
    Frame();
    Input::PostKey(key, false);
    Frame();
}

void Walker::Forget() {
    thumb = {};
    look = {};
    wanted = Vec2(0);
}

bool Walker::WalkTo(Vec3 goal, float within, double patience) {
    constexpr double kReplan = 1;
    constexpr double kAside = 0.7;
    const double start = Time::Now();
    NavPath path;
    std::ptrdiff_t next = 1;
    double planned = -kReplan;
    Vec3 lastPlace = hero.Position();
    double lastProgress = Time::Now();
    int stops = 0;
    // Game time stands still while a screen or an ad is up, so frames count towards the patience
    // too.
    const int mostFrames = static_cast<int>(std::ceil(patience / game.frameSeconds));
    for (int frames = 0; Time::Now() - start < patience && frames < mostFrames && !Lapsed();
         ++frames) {
        const Vec3 here = hero.Position();
        if (Distance(Flat(here), Flat(goal)) <= within) {
            SetStick(Vec2(0));
            Frame();
            return true;
        }
        if (Time::Now() - planned > kReplan) {
            path = Navigation::FindPath(here, goal, Hero::WalkableAreas());
            planned = Time::Now();
            next = 1;  // The first corner is where he stood.
        }
        while (next < std::ssize(path.corners) &&
               Distance(Flat(path.corners[next]), Flat(here)) < kCornerPassed) {
            ++next;
        }
        const Vec3 corner = next < std::ssize(path.corners) ? path.corners[next] : goal;
        const Vec3 way = Flat(corner - here);
        Steer(WayAround(way).value_or(way));

        if (Distance(here, lastPlace) > kProgress) {
            lastPlace = here;
            lastProgress = Time::Now();
        } else if (Time::Now() - lastProgress > kStopped) {
            // Something that the mesh does not know is in the way: an open door, somebody
            // lying down. Step round it by the nearest way that looks clear, or else hop.
            if (++stops > kMostStops) break;
            if (const std::optional<Vec3> aside = ClearWayBeside(way); aside && stops % 3 != 0) {
                Steer(*aside);
                Wait(kAside);
            } else {
                Press(Key::Space);
            }
            planned = -kReplan;
            lastProgress = Time::Now();
        }
        Frame();
    }
    SetStick(Vec2(0));
    Frame();
    return false;
}

bool Walker::Chase(const Ref<Component>& target, float within, double patience) {
    // Each walk is short, so that it follows where the target has gone.
    constexpr double kLeg = 0.5;
    const double start = Time::Now();
    while (target && Time::Now() - start < patience && !Lapsed()) {
        if (WalkTo(target->Position(), within, kLeg)) return true;
    }
    return false;
}

void Walker::Look(Vec2 pixels) {
    if (look.down && Length(look.at + pixels - look.home) > kLookReach) LiftLook();
    if (!look.down) {
        look.home = look.at = LookStart();
        Input::Post({PointerEvent::Type::Down, kLookFinger, look.at});
        look.down = true;
        Frame();
    }
    look.at += pixels;
    Input::Post({PointerEvent::Type::Move, kLookFinger, look.at});
    Frame();
}

Vec2 Walker::LookStart() {
    // A finger that lands on what lies over the pad, such as the tap icon of an item beside him,
    // presses that instead: it lands where the pad itself is bare, as a player's would.
    const Component& pad = UIManager::Ins().GetUI<UIGamePlay>().LookPad();
    const Vec2 middle = Harness::CenterOf(pad);
    const float step = Display::Size().y * 0.2f;
    for (const Vec2 offset : {Vec2(0, 0), Vec2(0, -step), Vec2(0, step), Vec2(-step, 0),
                              Vec2(step, 0), Vec2(-step, -step), Vec2(step, -step)}) {
        const Widget* touched = UI::Get().Router().WidgetAt(middle + offset);
        if (touched && touched->GetObject().IsUnder(pad.GetObject())) return middle + offset;
    }
    return middle;
}

void Walker::LiftLook() {
    if (!look.down) return;
    Input::Post({PointerEvent::Type::Up, kLookFinger, look.at});
    look.down = false;
    Frame();
}

bool Walker::Aim(const Object& viewer, Vec3 point, int frames, float tolerance, bool tilts) {
    SetStick(Vec2(0));
    const auto yaw = [this] {
        return SignedAngle(kForward, Flat(hero.FollowCamera().PlanarDirection), kUp);
    };
    float lastYaw = 0;
    float pushed = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const Vec3 now = viewer.Forward();
        const Vec3 wanted = point - viewer.Position();
        // Learn how far a pixel turns the camera from what the last push did.
        if (std::abs(pushed) > 4) {
            float turned = yaw() - lastYaw;
            turned -= 360 * std::round(turned / 360);
            const float measured = turned / pushed;
            if (measured > 0.02f && measured < 2) degreesPerPixel = measured;
        }
        const Vec2 error(SignedAngle(Flat(now), Flat(wanted), kUp),
                         tilts ? Angle(now, kUp) - Angle(wanted, kUp) : 0);
        if (std::abs(error.x) < tolerance && std::abs(error.y) < tolerance) {
            LiftLook();
            return true;
        }
        // Up and down a pixel turns the view by less than it does round.
        const Vec2 pixels = ClampLength(
            error * Vec2(1, 1 / JXWCharacterCamera::kUpAndDown) * 0.7f / degreesPerPixel, 60);
        lastYaw = yaw();
        pushed = pixels.x;
        Look(pixels);
    }
    LiftLook();
    return false;
}

bool Walker::TurnTo(Vec3 point) {
    // He faces where the camera looks, and turns after it in a moment.
    constexpr float kRound = 4;
    constexpr double kTurning = 0.4;
    const Vec3 way = Flat(point - hero.Position());
    if (Length(way) <= 0.05f) return false;
    Aim(hero.FollowCamera().GetObject(), point, 30, kRound / 2, false);
    // Counted in frames, as game time stands still while a screen or an ad is up.
    for (int frames = static_cast<int>(std::lround(kTurning / game.frameSeconds));
         frames > 0 && Angle(Flat(hero.Controller().Forward()), way) > kRound && !Lapsed();
         --frames) {
        Frame();
    }
    return true;
}

void Walker::Punch(Vec3 at) {
    TurnTo(at);
    Press(Key::F);
}

std::optional<Vec3> Walker::ClearWayBeside(Vec3 way) const {
    constexpr float kProbe = 1.6f;
    if (Length(way) < 0.01f) return std::nullopt;
    for (const float angle : {35.f, -35.f, 70.f, -70.f, 105.f, -105.f, 140.f, -140.f}) {
        const Vec3 direction = AngleAxis(angle, kUp) * Normalized(way);
        if (IsClear(direction, kProbe)) return direction;
    }
    return std::nullopt;
}

bool Walker::IsClear(Vec3 direction, float distance) const {
    // People step aside by themselves; what the mesh leaves out does not.
    static const LayerMask solids =
        LayerMask::Named({"Default", "Climbable", "Barrier", "Gateway", "HeroScreen", "Bars"});
    const Vec3 from = hero.Position() + kUp * 0.7f;
    return !Physics::SphereCast({from, Normalized(direction)}, 0.25f, distance, solids,
                                Triggers::Ignore);
}

std::optional<Vec3> Walker::WayAround(Vec3 way) {
    const float distance = Length(way);
    if (distance < 0.4f || IsClear(way, std::min(distance, 1.2f))) return std::nullopt;
    // Keep to one side of it, as a hand on a wall does.
    for (const float angle : {30.f, 60.f, 90.f, 120.f, 150.f}) {
        for (const float side : {aroundSide, -aroundSide}) {
            const Vec3 direction = AngleAxis(angle * side, kUp) * (way / distance);
            if (IsClear(direction, 1.f)) {
                aroundSide = side;
                return direction;
            }
        }
    }
    return std::nullopt;
}

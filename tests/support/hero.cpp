/*
 * Places and turns the hero for tests, and has him act through real key presses. Turning takes two
 * stages: TurnTo sets him and the camera at rest towards the point, and Steer then corrects the
 * view frame by frame. Face and AimAt combine the two, and PickUp and ThrowAt press their key
 * after them, so each of these calls moves the game on by several frames.
 */
#include "support/hero.h"

#include "engine/ui/ui.h"
#include "game/core/tutorial_flags.h"
#include "game/core/ui_manager.h"
#include "game/player/hand_and_aim.h"
#include "game/screens/ui_game_play.h"

namespace {

/// Long enough for all of the camera's smoothing.
constexpr float kSettleSeconds = 10;

}  // namespace

Hero Hero::OnALawn(Harness& game) {
    game.Spawn(R"(
        layer: Ground
        components:
          BoxCollider: { size: [100, 2, 100], center: [0, -1, 0] }
          AudioManager: { audioDatabase: audio/database, audioMixer: audio/mixer }
          ReferenceHandler:
            PlayerInteraction: ~Quilo
            KnockoutManager: ~Quilo
            CharacterCamera: ~Camera
            NPCLookAtTarget: ~Face
        children:
          Player: { extends: player/player }
    )");
    Storage::Saves().Set(TutorialFlags::KEY_QUEST1_DONE, true);
    UIManager::Ins().OpenUI<UIGamePlay>();
    game.Step(3);
    return Hero(game);
}

NavAreaMask Hero::WalkableAreas() {
    NavAreaMask areas = NavAreaMask::All();
    for (const std::string_view name : {"CageLink", "AnimalLink"}) {
        areas.bits &= static_cast<uint16_t>(~NavAreaMask::Of(NavArea::Named(name)).bits);
    }
    return areas;
}

Vec2 Hero::StickSpot() {
    const Component& stick = UIManager::Ins().GetUI<UIGamePlay>().Joystick();
    const Vec2 middle = Harness::CenterOf(stick);
    // The hand's icon may hover over the middle of the pad: put the thumb beside it.
    for (const Vec2 offset :
         {Vec2(0), Vec2(-120, 0), Vec2(0, -120), Vec2(-120, -120), Vec2(120, 0), Vec2(0, 120)}) {
        const Widget* touched = UI::Get().Router().WidgetAt(middle + offset);
        if (touched && touched->GetObject().IsUnder(stick.GetObject())) return middle + offset;
    }
    // No spot reached the stick. The middle is returned all the same, so it is no proof that the
    // pad is free.
    return middle;
}

void Hero::PlaceAt(Vec3 feet, float yaw) {
    Controller().Motor->Teleport(feet, AngleAxis(yaw, kUp));
    // Without this he would carry on from the new place at his old speed.
    Controller().Motor->SetVelocity(kZero);
    FollowCamera().ResetToForward(Controller().Forward());
    // One long update without input finishes the smoothing at once, with no need to run the game
    // for ten seconds.
    FollowCamera().UpdateWithInput(kSettleSeconds, 0, Vec2(0));
    game.Step(2);
}

void Hero::Face(Vec3 point) {
    TurnTo(point);
    Steer(FollowCamera().GetObject(), point, 0.25f);
    if (!GazeMeets(point)) Steer(game.Get<GazePitch>().GetObject(), point, 0.25f);
}

bool Hero::GazeMeets(Vec3 point, float within) const {
    const Object& gaze = game.Get<GazePitch>().GetObject();
    // Crossing with a direction of length 1 gives the distance from its line: looking along +z, a
    // point at (0.2, 0, 5) is 0.2 away. The line runs backwards too, so he must already face the
    // point.
    return Length(Cross(gaze.Forward(), point - gaze.Position())) <= within;
}

void Hero::AimAt(Vec3 point) {
    TurnTo(point);
    Steer(FollowCamera().GetObject(), point, 0.6f);
}

ItemBase& Hero::Hold(std::string_view itemTemplate) {
    Object& copy = Assets::Load<Template>(itemTemplate)->Instantiate(Position() + kUp, kNoRotation);
    ItemBase& item = *copy.Find<ItemBase>();
    Interaction().PickupItem(&item);
    game.Run(0.4);
    return item;
}

bool Hero::PickUp(ItemBase& item) {
    // The item may be gone once the key has been handled, so the Ref is tested before it is
    // compared.
    const Ref<ItemBase> wanted = item;
    Face(item.Position());
    game.TapKey(Key::E);
    return wanted && HeldItem() == wanted;
}

void Hero::ThrowAt(Vec3 point) {
    AimAt(point);
    game.TapKey(Key::Q);
    // Gives up after a second without saying so; check HeldItem where it matters.
    game.RunUntil([this] { return !HeldItem(); }, 1);
}

void Hero::TurnTo(Vec3 point) {
    PlaceAt(Position(), SignedAngle(kForward, Flat(point - Position()), kUp));
}

void Hero::Steer(const Object& viewer, Vec3 point, float gain) {
    constexpr int kFrames = 12;

    // Measures afresh each time, since every drag moves the camera. It does not stop early, so a
    // call costs 13 frames with the last step.
    for (int frame = 0; frame < kFrames; ++frame) {
        const Vec3 now = viewer.Forward();
        const Vec3 wanted = point - viewer.Position();
        // The second part is positive when the point lies higher than the view: a level view is 90
        // degrees from up, a point at 60 gives 30.
        const Vec2 error(SignedAngle(Flat(now), Flat(wanted), kUp),
                         Angle(now, kUp) - Angle(wanted, kUp));
        // Up and down the view turns by less for a drag of the same length.
        const Vec2 drag = error * Vec2(gain, gain / JXWCharacterCamera::kUpAndDown);
        FollowCamera().UpdateWithInput(kSettleSeconds, 0, drag);
        game.Step();
    }
    game.Step();
}

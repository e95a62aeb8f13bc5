#pragma once

#include "engine/navigation/navigation.h"
#include "game/items/item_base.h"
#include "game/player/jxw_character_camera.h"
#include "game/player/jxw_character_controller.h"
#include "game/player/knockout_manager.h"
#include "game/player/player_interaction.h"
#include "support/harness.h"

/// Sets Quilo up for a test. It moves him and the camera by fiat, and presses real keys.
class Hero {
public:
    /// The one in the scene.
    explicit Hero(Harness& game) : game(game) {}
    /// Quilo alone at the origin of a level lawn, facing +z, with his HUD and sounds.
    static Hero OnALawn(Harness& game);
    /// Where he can walk: the links through the bent bars and the hops of the farm are for others.
    static NavAreaMask WalkableAreas();
    /// Where a thumb on the stick lands: on its pad, where nothing covers it.
    static Vec2 StickSpot();

    JXWCharacterController& Controller() const { return game.Get<JXWCharacterController>(); }
    JXWCharacterCamera& FollowCamera() const { return game.Get<JXWCharacterCamera>(); }
    PlayerInteraction& Interaction() const { return game.Get<PlayerInteraction>(); }
    KnockoutManager& Knockout() const { return game.Get<KnockoutManager>(); }
    Vec3 Position() const { return Controller().Position(); }
    ItemBase* HeldItem() const { return Interaction().CurrentItem(); }

    /// At rest, with the camera behind him.
    void PlaceAt(Vec3 feet, float yaw = 0);
    /// Turns him to the point, and puts the aim dot on it, as a player does to act on what is
    /// there; tilts the camera until his rays go through it when the dot cannot show it to him.
    void Face(Vec3 point);
    /// Whether the rays that reach, give and press pass within `within` metres of the point.
    bool GazeMeets(Vec3 point, float within = 0.3f) const;
    /// Turns him to the point, and puts it in the middle of the screen.
    void AimAt(Vec3 point);
    /// Puts a new copy of a template, such as "items/rock", into his empty hand.
    ItemBase& Hold(std::string_view itemTemplate);
    /// Faces the item from where he stands and presses the key. False if he did not get it.
    bool PickUp(ItemBase& item);
    /// Returns as the item leaves his hand.
    void ThrowAt(Vec3 point);

private:
    void TurnTo(Vec3 point);
    /// Turns the camera until `viewer` looks at the point, as far as it can.
    void Steer(const Object& viewer, Vec3 point, float gain);

    Harness& game;
};

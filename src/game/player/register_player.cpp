/*
 * Registers the player's component types with ComponentTypes, in three calls that differ only in
 * the types they name.
 */
#include "game/player/register_player.h"

#include "game/player/hand_and_aim.h"
#include "game/player/hit_feedback.h"
#include "game/player/jxw_character_animation.h"
#include "game/player/jxw_character_audio_manager.h"
#include "game/player/jxw_character_camera.h"
#include "game/player/jxw_character_controller.h"
#include "game/player/jxw_player.h"
#include "game/player/knockout_manager.h"
#include "game/player/melee_attack.h"
#include "game/player/near_camera_hider.h"
#include "game/player/player_interaction.h"
#include "game/player/player_toilet_controller.h"

void RegisterPlayer() {
    // The types are template arguments, so each has to be declared by a header included above. A
    // new player component needs a place in one of these three lists, or this function leaves it
    // unregistered.
    ComponentTypes::Register<JXWCharacterAnimation, JXWCharacterAudioManager, JXWCharacterCamera,
                             JXWCharacterController, JXWPlayer>();
    ComponentTypes::Register<ArmAimController, GazePitch, HandPlayer, MeleeAttack,
                             PlayerInteraction, PlayerToiletController>();
    ComponentTypes::Register<HitVignetteEffect, KnockoutManager, NearCameraHider, NearCameraThinner,
                             PlayerHPBar>();
}

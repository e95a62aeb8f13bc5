/*
 * Names the animator states, the blend parameter and the layers used for people, so that other
 * code can refer to them by constant rather than by repeated text. The constants are hashes made
 * from the quoted names, which therefore have to match the animator's own spelling, spaces
 * included. State names carry the `_state` suffix, while the parameter is hashed without it. Being
 * inline constexpr, they can be included from many source files without clashing definitions.
 */
#pragma once

#include "engine/animation/name_hash.h"
#include "engine/base/mentions.h"

/// The animator states that all people share.
namespace VisitorAnimHash {

/// A parameter: blends `Locomotion` from standing at 0, through walking at 0.5, to running at 1.5.
inline constexpr NameHash Speed = "Speed";

inline constexpr NameHash Locomotion = "Locomotion"_state;
// Walk and Run are states of their own, apart from the blend inside Locomotion.
inline constexpr NameHash Walk = "Walk"_state;
inline constexpr NameHash Run = "Run"_state;
inline constexpr NameHash KickLeft = "KickLeft"_state;
inline constexpr NameHash KickRight = "KickRight"_state;
inline constexpr NameHash Give = "Give"_state;
// Spelled with a space, unlike "GiveEnd" further down. Evening out the spelling on this side alone
// would change the hash, and it would no longer match the state.
inline constexpr NameHash GiveLoop = "Give Loop"_state;
inline constexpr NameHash PhotoGetOut = "Photo GetOut"_state;
inline constexpr NameHash PhotoGetIn = "Photo GetIn"_state;
inline constexpr NameHash PhotoIdle = "Photo Idle"_state;
inline constexpr NameHash Puke = "Puke"_state;
inline constexpr NameHash Eat = "Eat"_state;
inline constexpr NameHash AssShowing = "Ass Showing"_state;
inline constexpr NameHash TeasingGorilla = "Teasing Gorilla"_state;
inline constexpr NameHash Poop = "Poop"_state;
inline constexpr NameHash PoopLoop = "Poop Loop"_state;
inline constexpr NameHash CageHits = "CageHits"_state;
inline constexpr NameHash CageHoldSetPose = "Cage Hold Set Pose"_state;
inline constexpr NameHash CageShake = "Cage Shake"_state;
inline constexpr NameHash CageRelease = "Cage Release"_state;
inline constexpr NameHash CageHeadInto = "Cage HeadInto"_state;
inline constexpr NameHash CageHeadIntoTongueTease = "Cage HeadInto Tongue Tease"_state;
inline constexpr NameHash CageHeadOut = "Cage HeadOut"_state;
inline constexpr NameHash CageIdle = "Cage Idle"_state;
inline constexpr NameHash CageLeg = "Cage Leg"_state;
inline constexpr NameHash EnterCage = "Enter Cage"_state;
inline constexpr NameHash EscapeCage = "Escape Cage"_state;
// This name and the next have no spaces, while "Teasing Gorilla" has one.
inline constexpr NameHash TeasingStick = "TeasingStick"_state;
inline constexpr NameHash TeasingEarsPalms = "TeasingEarsPalms"_state;
inline constexpr NameHash Throw = "Throw"_state;
inline constexpr NameHash GiveEnd = "GiveEnd"_state;
inline constexpr NameHash Laughter = "Laughter"_state;
inline constexpr NameHash Regret = "Regret"_state;
inline constexpr NameHash Wonder = "Wonder"_state;
inline constexpr NameHash Applause = "Applause"_state;
inline constexpr NameHash TalkingCycle = "Talking Cycle"_state;
inline constexpr NameHash LaughAndPoint = "Laugh and Point"_state;
inline constexpr NameHash ZooGreetings = "Zoo Greetings"_state;
inline constexpr NameHash LiesCries = "Lies Cries"_state;
inline constexpr NameHash HitReactionLeft = "HitReactionLeft"_state;
inline constexpr NameHash HitReactionRight = "HitReactionRight"_state;
inline constexpr NameHash FireStamp = "Fire Stamp"_state;
inline constexpr NameHash Falling = "Falling"_state;
inline constexpr NameHash PlayBowling = "PlayBowling"_state;
inline constexpr NameHash DrinkCafe = "DrinkCafe"_state;
inline constexpr NameHash Clap = "Clap"_state;
inline constexpr NameHash Dig = "Dig"_state;
inline constexpr NameHash Feed = "Feed"_state;
inline constexpr NameHash Idle = "Idle"_state;
inline constexpr NameHash Look = "Look"_state;
inline constexpr NameHash LookChill = "LookChill"_state;
inline constexpr NameHash Swab = "Swab"_state;
inline constexpr NameHash TakeTrash = "TakeTrash"_state;
inline constexpr NameHash ThrowTrash = "ThrowTrash"_state;
inline constexpr NameHash HoldNose = "HoldNose"_state;
inline constexpr NameHash RunSmell = "RunSmell"_state;
inline constexpr NameHash PainFaceIdle = "PainFaceIdle"_state;
// Prone is lying face down and supine lying on the back, so the state has to suit how the body
// landed. There are two for supine.
inline constexpr NameHash GetUpProne = "GetUpProne"_state;
inline constexpr NameHash GetUpSupine = "GetUpSupine"_state;
inline constexpr NameHash GetUpSupine2 = "GetUpSupine2"_state;
inline constexpr NameHash PainAss = "PainAss"_state;
inline constexpr NameHash PainGroin = "PainGroin"_state;

}  // namespace VisitorAnimHash

/// The layers of every person's animator, and the upper-body poses of the police.
namespace LawEnforcementAnimHash {

// Layers are addressed by position, not by hash, so these numbers must follow the order of the
// layers in the animator.
inline constexpr int BaseLayerIndex = 0;
inline constexpr int UpperBodyLayerIndex = 1;

inline constexpr NameHash FightPose = "FightPose"_state;
inline constexpr NameHash PunchLeft = "PunchLeft"_state;
inline constexpr NameHash PunchRight = "PunchRight"_state;
// The constant and the state differ in name here: search the animator for "DefaultUpperBody".
inline constexpr NameHash UpperBodyIdle = "DefaultUpperBody"_state;
// The state is called "PistolPose", without the Idle of the constant.
inline constexpr NameHash PistolPoseIdle = "PistolPose"_state;

}  // namespace LawEnforcementAnimHash

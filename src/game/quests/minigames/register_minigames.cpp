/*
 * Hands the balloon, bowling and dart component types to ComponentTypes in a single call, grouped
 * by the header that declares them.
 */
#include "game/quests/minigames/register_minigames.h"

#include "game/quests/minigames/balloons.h"
#include "game/quests/minigames/bowling.h"
#include "game/quests/minigames/darts.h"

void RegisterMinigames() {
    ComponentTypes::Register<Balloon, BalloonGroup, BalloonHolder, BalloonShooterGroup>();
    ComponentTypes::Register<BowlingBallHolder, BowlingMinigameGroup, BowlingPin,
                             BowlingPinHolder>();
    ComponentTypes::Register<DartGroup, DartHolder, ProjectileHitTarget>();
}

#pragma once

#include <functional>

#include "engine/base/ref.h"

class QuestRewardSO;

// What the screens that give something away have in common.

/// `onEarned` runs once the ad has been watched to its end, and otherwise never.
void AfterRewardedAd(Owner owner, std::function<void()> onEarned);
/// Puts the reward into the player's hand with a fanfare, if it is an item that can be carried;
/// false if it is not.
bool HandOverIfPickable(const QuestRewardSO* reward);

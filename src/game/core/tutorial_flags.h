#pragma once

#include "engine/platform/saved_values.h"

/// Which stages of the tutorial are behind the player. Each call reads the save.
struct TutorialFlags {
    static constexpr char KEY_QUEST1_DONE[] = "TUTORIAL_QUEST1_DONE";
    static constexpr char KEY_QUEST2_DONE[] = "TUTORIAL_QUEST2_DONE";

    /// Looking round and walking.
    static bool IsQuest1Done() { return Storage::Saves().Get(KEY_QUEST1_DONE, false); }
    /// Tapping on items.
    static bool IsQuest2Done() { return Storage::Saves().Get(KEY_QUEST2_DONE, false); }
};

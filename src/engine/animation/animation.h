#pragma once

#include <vector>

#include "engine/base/per_run.h"

class Animator;
class LookAt;

/// Runs the enabled animators and look-ats when the Runtime says so.
class Animation : public System<Animation> {
public:
    Animation();

    void PoseBones();
    void TurnHeads();

private:
    friend class Animator;
    friend class LookAt;

    std::vector<Animator*> animators;
    std::vector<LookAt*> lookAts;
};

/*
 * Shows and hides an arrow through its animator's triggers and by switching its object on and off.
 * isShowing holds what was last asked for, so a repeated Open or Hide does nothing, while the
 * object itself stays active a little longer for the hiding animation.
 */
#include "game/quests/arrow.h"

#include "engine/animation/animator.h"

void Arrow::Describe(Fields& fields) {
    fields.Require("animator", animator);
    fields.Add("arrowMesh", arrowMesh);
}

void Arrow::OnCreate() {
    if (!isShowing) GetObject().SetActive(false);
}

void Arrow::OnEnable() {
    // The animator starts afresh when the creature that carries the arrow comes back.
    if (isShowing) animator->SetTrigger("Show");
}

void Arrow::Open() {
    if (isShowing) return;
    isShowing = true;
    // Reopened within 0.2 seconds of Hide, the arrow would otherwise be switched off by the timer
    // still running.
    switchOff.Kill();
    GetObject().SetActive(true);
    animator->ResetTrigger("Hide");
    animator->SetTrigger("Show");
}

void Arrow::Hide() {
    constexpr float kShrinkSeconds = 0.2f;
    if (!isShowing) return;
    isShowing = false;
    animator->ResetTrigger("Show");
    animator->SetTrigger("Hide");
    switchOff = AfterReal(kShrinkSeconds, [this] { GetObject().SetActive(false); });
}

void Arrow::SetScale(float scale) {
    constexpr float BaseMeshScale = 1.5f;
    if (arrowMesh) arrowMesh->SetLocalScale(kOne * scale * BaseMeshScale);
}

void Arrow::StandOver(const Object* place) {
    Object& self = GetObject();
    // Taken once, before the first move, so that later calls scale from the original size and not
    // from an already scaled one: a mesh at 1.5 over a place scaled 2 becomes 3, however often
    // this runs.
    if (!home) home = {self.LocalPosition(), arrowMesh ? arrowMesh->LocalScale() : kOne};
    if (place) {
        self.SetPosition(place->Position());
        if (arrowMesh) arrowMesh->SetLocalScale(home->meshScale * place->WorldScale().x);
    } else {
        self.SetLocalPosition(home->position);
        if (arrowMesh) arrowMesh->SetLocalScale(home->meshScale);
    }
}

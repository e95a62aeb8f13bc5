/*
 * Runs balloon shooting, from a single pop to a finished round. A hit makes a balloon report
 * itself to the quests and then tell the BalloonGroup and BalloonHolder above it, if there are
 * any. The group brings its balloons back after a cooldown, while the holder counts pops and
 * reports when all are gone. BalloonShooterGroup numbers the holders, keeps one of them active and
 * resets its round.
 */
#include "game/quests/minigames/balloons.h"

#include "engine/physics/collision.h"
#include "engine/ui/image.h"
#include "game/core/combat_contracts.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/items/weapons/gun_table.h"
#include "game/quests/minigames/feedback.h"

void Balloon::Describe(Fields& fields) {
    fields.Add("popVFX", popVFX);
    fields.Add("popAudio", popAudio);
}

void Balloon::OnCreate() {
    _group = FindInParents<BalloonGroup>();
    _holder = FindInParents<BalloonHolder>();
}

// A projectile pops it under its source item's id, and an item only if thrown, so brushing it with
// a held one does nothing.
void Balloon::OnCollisionEnter(const Collision& collision) {
    if (_isPopped) return;
    if (const auto* shot = collision.collider.Find<IProjectile>()) {
        Pop(shot->SourceItemId());
    } else if (const auto* item = collision.collider.FindInParents<ItemBase>();
               item && item->IsThrown()) {
        Pop(item->ItemID);
    }
}

void Balloon::Pop(std::string_view sourceId) {
    _isPopped = true;
    // The effect is detached first, because switching the balloon off would take its children with
    // it.
    if (popVFX) popVFX->GetObject().SetParent(nullptr);
    PlayAll(popVFX, popAudio);
    GetObject().SetActive(false);
    QuestEvents::OnStepByType2Completed(QuestConditionType2::ShootBalloon, sourceId);
    // Told only after the balloon is marked and switched off: a cooldown of zero restores the
    // balloons within this call, and a later switch-off would undo that.
    if (_group) _group->OnBalloonPopped();
    if (_holder) _holder->OnBalloonPopped();
}

void Balloon::Restore() {
    _isPopped = false;
    GetObject().SetActive(true);
}

void BalloonGroup::Describe(Fields& fields) {
    fields.Add("fillCoolDown", fillCoolDown);
    fields.Add("canvasCoolDown", canvasCoolDown);
    fields.Add("cooldownDuration", cooldownDuration);
}

void BalloonGroup::OnCreate() {
    // Inactive balloons are included, or one that starts switched off would never be restored.
    _balloons = GetObject().FindAllInChildren<Balloon>(Inactive::Include);
    ShowDial(false);
}

void BalloonGroup::OnEnable() {
    if (_isCooldownActive) RunCooldown();
}

// The first pop starts the clock and later ones do not extend it, so all the balloons return
// together. If the group is disabled by then, OnEnable takes the cooldown up.
void BalloonGroup::OnBalloonPopped() {
    if (std::exchange(_isCooldownActive, true)) return;
    _cooldownStartTime = Time::Now();
    if (IsActiveAndEnabled()) RunCooldown();
}

void BalloonGroup::RunCooldown() {
    // Measured from the stored start, so a cooldown taken up again goes on where it should: with
    // 10 seconds in all and 4 gone, 6 remain and the dial drains from 0.6 to 0.
    const float remaining = cooldownDuration - static_cast<float>(Time::Now() - _cooldownStartTime);
    if (remaining <= 0) return CompleteCooldown();
    const auto drain = [this, full = remaining / cooldownDuration](float t) {
        if (fillCoolDown) fillCoolDown->SetFillAmount(full * (1 - t));
    };
    ShowDial(true);
    drain(0);
    Tween::Fraction(WhileEnabled(), remaining, drain).WithEase(Ease::Linear).OnComplete([this] {
        CompleteCooldown();
    });
}

void BalloonGroup::CompleteCooldown() {
    _isCooldownActive = false;
    ShowDial(false);
    for (Balloon* balloon : _balloons) balloon->Restore();
}

void BalloonGroup::ShowDial(bool show) {
    if (canvasCoolDown) canvasCoolDown->SetActive(show);
}

void BalloonHolder::Describe(Fields& fields) {
    fields.Add("gunItem", gunItem);
    fields.Add("completeVFX", completeVFX);
    fields.Add("completeAudio", completeAudio);
}

void BalloonHolder::Initialize(int index, BalloonShooterGroup& group) {
    _holderIndex = index;
    _group = group;
    _balloons = GetObject().FindAllInChildren<Balloon>(Inactive::Include);
    _poppedCount = 0;
    _completed = false;
}

void BalloonHolder::OnEnable() {
    if (_group) _group->OnHolderEnabled(*this);
    // The gun is brought out on the first activation only; later ones leave it as it is.
    if (!std::exchange(_hasBeenActivated, true) && gunItem) gunItem->SetActive(true);
}

void BalloonHolder::OnBalloonPopped() {
    // With five balloons, the fifth pop completes the round. Once completed, further pops are
    // neither counted nor reported.
    if (_completed || ++_poppedCount < std::ssize(_balloons)) return;
    _completed = true;
    PlayAll(completeVFX, completeAudio);
    // The index counts from zero, so the first holder reports "0".
    QuestEvents::OnStepByType2Completed(QuestConditionType2::BalloonMinigame,
                                        std::to_string(_holderIndex));
}

void BalloonHolder::ResetBalloons() {
    _poppedCount = 0;
    _completed = false;
    for (Balloon* balloon : _balloons) balloon->Restore();
}

void BalloonShooterGroup::Describe(Fields& fields) {
    fields.Add("holders", holders);
    fields.Add("gunTable", gunTable);
}

void BalloonShooterGroup::OnCreate() {
    for (int i = 0; i < std::ssize(holders); ++i) holders[i]->Initialize(i, *this);
}

// Enabling a different holder switches the old one off and starts the new round fresh. The same
// holder coming back returns early and keeps its count.
void BalloonShooterGroup::OnHolderEnabled(BalloonHolder& holder) {
    if (_activeHolder == &holder) return;
    if (_activeHolder) _activeHolder->GetObject().SetActive(false);
    _activeHolder = holder;
    holder.ResetBalloons();
}

// Starts the active holder's round over without changing which holder is active.
void BalloonShooterGroup::Reset() {
    if (gunTable) gunTable->Reset();
    if (_activeHolder) _activeHolder->ResetBalloons();
}

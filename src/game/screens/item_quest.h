/*
 * A card keeps the quest and index given to Setup and looks up everything else when it redraws;
 * the animations that return a Tween let the caller follow on from their end.
 */
#pragma once

#include "engine/scene/component.h"

class Confetti;
class Image;
class QuestSO;
class Sprite;
class Text;

/// One quest's card on the quest screen.
class ItemQuest final : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(QuestSO& quest, int index);
    void UpdateVisuals();
    /// `progress` is the fraction of the cooldown that is left.
    void UpdateCooldownProgress(float progress);

    void PlayClaimReady();
    Tween PlayClaimed();
    Tween AnimateFillComplete();
    Tween AnimateAppear();

private:
    void ShowPicture(bool complete);
    float Fill(bool current) const;
    // Found through claimedHolder, so that object must stay a direct child of whatever is to be
    // scaled.
    Object& ScalingRoot() const { return *claimedHolder->Parent(); }
    Tween ScaleTo(float scale, float seconds, Ease ease);

    Ref<Image> fillImage, iconImage;
    Ref<Text> questIndexText;
    Ref<Object> clockHolder, claimedHolder, canClaimHolder, tick;
    Asset<Sprite> defaultIcon;
    float defaultIconWidth = 240;
    float defaultIconHeight = 248;
    float itemIconScale = 0.9f;
    Ref<Confetti> claimParticle;

    // Null until Setup, and UpdateVisuals does nothing while it is.
    Asset<QuestSO> questData;
    int questIndex = 0;
    Tween fillTween;
};

#include "game/items/abilities/camera_ability.h"

#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/core/audio_manager.h"
#include "game/core/item_id.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/people/visitors/visitor_brain.h"
#include "game/player/player_interaction.h"
#include "game/quests/quest_manager.h"

namespace {

void Show(Texture* picture, Renderer* renderer) {
    if (renderer) renderer->EditMaterials().front().texture = picture;
}

// Those whom the spawner sent in, and those who are in the park all day, as the regular at the
// pond: to a player, each of them is a visitor, and a photo of the regular from a pace off counted
// nothing.
template <class Test>
bool AnyVisitor(Test test) {
    return std::ranges::any_of(
        Scene::FindAll<VisitorBrain>(),
        [&](const Ref<VisitorBrain>& visitor) { return visitor && test(*visitor); });
}

}  // namespace

void PhotoCard::Describe(Fields& fields) {
    fields.Add("photoCardMesh", photoCardMesh);
}

void PhotoCard::Setup(std::unique_ptr<Texture> photo) {
    _capturedPhoto = std::move(photo);
    Show(_capturedPhoto.get(), photoCardMesh);
}

void CameraAbility::Describe(Fields& fields) {
    fields.Require("captureCamera", captureCamera);
    fields.Add("polaroidScreen", polaroidScreen);
    fields.Require("photoTransform", photoTransform);
    fields.Add("photoCardMesh", photoCardMesh);
    fields.Add("photoCardPrefab", photoCardPrefab);
    fields.Require("photoCardFrom", photoCardFrom);
    fields.Require("photoCardTo", photoCardTo);
    fields.Add("photoDuration", photoDuration);
    fields.Add("photoEase", photoEase);
    fields.Add("screenFade", screenFade);
    fields.Add("fadeInDuration", fadeInDuration);
    fields.Add("fadeOutDuration", fadeOutDuration);
    fields.Add("visitorCaptureRange", visitorCaptureRange);
}

void CameraAbility::OnCreate() {
    Show(captureCamera->TargetTexture(), polaroidScreen);
    photoTransform->SetActive(false);
}

void CameraAbility::OnEnable() {
    Listen(PlayerInteraction::OnItemPickedUp, &CameraAbility::HandlePickedUp);
    Listen(PlayerInteraction::OnItemReleased, &CameraAbility::HandleReleased);
    captureCamera->GetObject().SetActive(false);
}

void CameraAbility::SetLiveIfOwn(const ItemBase& item, bool live) {
    if (&item.GetObject() == &GetObject()) captureCamera->GetObject().SetActive(live);
}

void CameraAbility::Activate() {
    using enum QuestConditionType;
    using QuestConditionType2::TakePictureOfVisitor;

    // Read once: the first signal may move the quest on.
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    if (step && step->conditionType.Has(TakePictureWithVisitorItem) && !IsVisitorItemInFrame()) {
        return;
    }

    Flash();
    AudioManager::Ins().PlaySFX("Photo"_sound);
    _capturedPhoto = captureCamera->TakePicture();
    Show(_capturedPhoto.get(), photoCardMesh);
    PushCardOut();

    QuestEvents::OnStepByTypeCompleted(TakePicture, ItemID::Camera);
    QuestEvents::OnStepByTypeCompleted(TakePictureWithVisitorItem, ItemID::Camera);
    if (step && step->conditionType2.Has(TakePictureOfVisitor) && IsVisitorInFrame()) {
        QuestEvents::OnStepByType2Completed(TakePictureOfVisitor, ItemID::Camera);
    }
}

void CameraAbility::Flash() {
    if (!screenFade) return;
    const Rental flash(Pool::Rent(*screenFade, kZero, kNoRotation));
    Image& glare = *flash->FindInChildren<Image>();
    glare.SetAlpha(0);
    Tween::Sequence(flash)
        .Append(glare.FadeTo(flash, 1, fadeInDuration))
        .Append(glare.FadeTo(flash, 0, fadeOutDuration))
        .OnComplete([flash] { Pool::Return(*flash); });
}

void CameraAbility::PushCardOut() {
    constexpr float kLingerSeconds = 0.2f;
    Object& card = *photoTransform;
    card.SetActive(true);
    card.SetLocalPose(photoCardFrom->LocalPosition(), photoCardFrom->LocalRotation());
    Tween::Sequence(this)
        .Append(Tween::MoveLocal(this, card, photoCardTo->LocalPosition(), photoDuration)
                    .WithEase(photoEase))
        .Join(Tween::RotateLocal(this, card, photoCardTo->LocalRotation(), photoDuration)
                  .WithEase(photoEase))
        .AppendWait(kLingerSeconds)
        .OnComplete([this] { DropCard(); });
}

void CameraAbility::DropCard() {
    std::unique_ptr<Texture> photo = std::move(_capturedPhoto);
    photoTransform->SetActive(false);
    if (!photoCardPrefab) return;
    Object& print =
        Pool::Rent(*photoCardPrefab, photoTransform->Position(), photoTransform->Rotation());
    if (PhotoCard* card = print.Find<PhotoCard>()) card->Setup(std::move(photo));
}

bool CameraAbility::IsInFrame(Vec3 point) const {
    const Vec3 seen = captureCamera->WorldToViewportPoint(point);
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

bool CameraAbility::IsVisitorInFrame() const {
    // From his feet to his face, closer than the frame is tall a pace off: a picture taken close
    // up, or looking up at him, shows him though his feet are below it, and one of a visitor
    // right in front of the camera showed only a part of her, between the points once looked at.
    // And a little to either side of his middle line, for one so close that it fills the frame.
    static constexpr float kHeights[] = {0, 0.3f, 0.6f, 0.9f, 1.2f, 1.6f};
    static constexpr float kAcross[] = {-0.2f, 0, 0.2f};
    const Vec3 right = captureCamera->GetObject().Right();
    return AnyVisitor([&](const VisitorBrain& visitor) {
        const Vec3 feet = visitor.Position();
        return Distance(feet, Position()) <= visitorCaptureRange &&
               std::ranges::any_of(kHeights, [&](float height) {
                   return std::ranges::any_of(kAcross, [&](float across) {
                       return IsInFrame(feet + kUp * height + right * across);
                   });
               });
    });
}

bool CameraAbility::IsVisitorItemInFrame() const {
    return AnyVisitor([this](const VisitorBrain& visitor) {
        return std::ranges::any_of(Enumerators<EquipmentSlotType>(), [&](const Enumerator& slot) {
            const ItemBase* item = visitor.Body().GetEquippedItem(EquipmentSlotType(slot.value));
            return item && IsInFrame(item->Position());
        });
    });
}

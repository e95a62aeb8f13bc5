#pragma once

#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/core/item_contracts.h"

class Camera;
class ItemBase;
class Renderer;

/// A print that lies in the world. Its photo lasts until it is disabled.
class PhotoCard final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(std::unique_ptr<Texture> photo);

private:
    void OnDisable() override { _capturedPhoto.reset(); }

    Ref<Renderer> photoCardMesh;
    std::unique_ptr<Texture> _capturedPhoto;
};

/// An instant camera. Its screen is live only in the hero's paw, and it takes no second photo until
/// the card of the first has fallen out.
class CameraAbility final : public Component, public IAbility {
public:
    void Describe(Fields& fields) override;

    void Activate() override;
    bool CanActivate() const override { return _capturedPhoto == nullptr; }
    float GetCooldown() const override { return 0; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void HandlePickedUp(ItemBase& item) { SetLiveIfOwn(item, true); }
    void HandleReleased(ItemBase& item) { SetLiveIfOwn(item, false); }
    void SetLiveIfOwn(const ItemBase& item, bool live);

    void Flash();
    void PushCardOut();
    void DropCard();

    bool IsInFrame(Vec3 point) const;
    bool IsVisitorInFrame() const;
    bool IsVisitorItemInFrame() const;

    /// Its target texture is the live preview, and the size of a photo.
    Ref<Camera> captureCamera;
    Ref<Renderer> polaroidScreen;
    /// The card that slides out of the camera, and the part of it that shows the photo.
    Ref<Object> photoTransform;
    Ref<Renderer> photoCardMesh;
    Asset<Template> photoCardPrefab;
    Ref<Object> photoCardFrom, photoCardTo;
    float photoDuration = 1;
    Ease photoEase = Ease::OutBack;
    /// A canvas with an Image that covers the screen.
    Asset<Template> screenFade;
    float fadeInDuration = 0.1f;
    float fadeOutDuration = 0.5f;
    float visitorCaptureRange = 8;

    std::unique_ptr<Texture> _capturedPhoto;
};

#pragma once

#include <array>
#include <bitset>
#include <initializer_list>

#include "engine/scene/component.h"

class SkinnedMeshRenderer;

/// Each is the name of a blend shape of a face.
enum class Emotion {
    O,
    FF,
    EE,
    Smile,
    Surprised,
    Eyes_Close,
    Sad,
    Pain,
    Vulga,
    Angry,
    Vomit,
    Teasing,
    Defeat,
    Eyes_Down,
    Eyes_Up,
    Eyes_Right,
    Eyes_Left
};

/// Eases a face into expressions, and keeps an idle one alive with blinks, glances and twitches.
/// Intensities are 0..1. An eye emotion that is asked for holds the eyes for a while.
class EmotionController final : public Component {
public:
    /// Any negative duration stands for the authored one.
    static constexpr float kDefaultDuration = -1;
    using Blend = std::initializer_list<std::pair<Emotion, float>>;

    EmotionController() { emotionIndexMap.fill(kUnmapped); }
    void Describe(Fields& fields) override;

    /// Also stops every tween of this object.
    void SetFaceMesh(SkinnedMeshRenderer* newFaceMesh);
    /// Unless forced, a request close to the last one is ignored.
    void SetEmotion(Emotion emotion, float intensity, float duration = kDefaultDuration,
                    bool forceOverride = false, bool resetOther = false);
    /// As `SetEmotionBlend({{Emotion::EE, 0.6f}, {Emotion::Smile, 0.4f}})`; the rest fade out.
    void SetEmotionBlend(Blend emotions, float duration = kDefaultDuration);
    void SetRandomNeutralEmotion();
    void ResetToNeutral(float duration = kDefaultDuration);
    void Blink(float duration = kDefaultDuration);

    /// Ends the hold if the eyes do not show it.
    bool IsEyeOverridden();
    void ReleaseEyeOverride();
    void SetAutoEyeSystemsEnabled(bool on);

    /// 0..100, as the face shows it now.
    float Weight(Emotion emotion) const;

private:
    static constexpr size_t kEmotionCount = 17;
    static constexpr int kUnmapped = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void MapShapes();
    void Forget();
    float Resolve(float duration) const { return duration < 0 ? transitionDuration : duration; }
    void SetWeight(Emotion emotion, float weight);
    Tween TweenWeight(Emotion emotion, float from, float to, float seconds,
                      Ease ease = Ease::OutQuad);
    void FadeOut(Emotion emotion, float seconds, Ease ease = Ease::OutQuad);

    void HoldEyes(Emotion emotion);
    void ResetEyes(float transition);
    void ScheduleBlink();
    void ScheduleGlance();
    Routine PlayBlink(float duration);
    Routine Glance();
    Routine Twitch();

    Ref<SkinnedMeshRenderer> faceMesh;
    float transitionDuration = 0.3f;
    float randomChangeInterval = 5;
    bool enableRandomEmotions = true;
    bool enableAutoBlink = true;
    float minBlinkInterval = 2;
    float maxBlinkInterval = 5;
    float blinkDuration = 0.15f;
    float doubleBlinkChance = 0.2f;
    bool enableAutoEyeLook = true;
    float minEyeLookInterval = 4;
    float maxEyeLookInterval = 10;
    float eyeLookDuration = 0.5f;
    float eyeLookHoldTime = 1;
    float eyeLookIntensity = 0.4f;
    float eyeOverrideTimeout = 3;
    bool smartEyeDetection = true;

    std::array<int, kEmotionCount> emotionIndexMap;
    Emotion currentEmotion = Emotion::O;
    float currentIntensity = 0;
    Tween currentTween;
    float randomTimer = 0;
    double nextBlinkTime = 0;
    double nextEyeLookTime = 0;
    bool isBlinking = false;
    bool isEyeLooking = false;
    std::bitset<kEmotionCount> activeEyeEmotions;
    double eyeOverrideStartTime = 0;  ///< Counts only while an eye emotion is held.
};

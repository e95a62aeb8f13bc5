/*
 * Drives a face through blend shape weights from 0 to 100, with one mesh shape looked up per
 * emotion. Callers set an emotion or a blend, while OnUpdate adds small twitches, blinks and
 * glances on its own. Both sides share the eye shapes: an eye emotion set by a caller is marked in
 * activeEyeEmotions, and new blinks and glances hold off until that mark is cleared. Weight
 * changes over time go through TweenWeight, and MapShapes must have run for the current mesh
 * before them.
 */
#include "game/npc/emotion_controller.h"

#include <cctype>

#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace {

using enum Emotion;

constexpr std::array kEyeEmotions = {Eyes_Close, Eyes_Down, Eyes_Up, Eyes_Right, Eyes_Left};
constexpr std::array kMicroEmotions = {FF, O, Smile};
constexpr float kFullWeight = 100;

size_t Index(Emotion emotion) {
    return static_cast<size_t>(emotion);
}

bool IsOfTheEyes(Emotion emotion) {
    return std::ranges::find(kEyeEmotions, emotion) != kEyeEmotions.end();
}

template <class Visit>
void ForEachEmotion(Visit visit) {
    for (const Enumerator& emotion : Enumerators<Emotion>()) {
        visit(static_cast<Emotion>(emotion.value));
    }
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // cast to unsigned char.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return lowered;
}

// Compares without case and without any "w_": "W_Smile" becomes "w_smile", then "smile", which
// matches Smile. The search resumes at the place of the cut, so "w_w_Smile" loses both prefixes.
bool IsShapeOf(Emotion emotion, std::string_view shapeName) {
    constexpr std::string_view kPrefix = "w_";
    std::string name = Lowered(shapeName);
    for (size_t at = 0; (at = name.find(kPrefix, at)) != std::string::npos;) {
        name.erase(at, kPrefix.size());
    }
    return name == Lowered(EnumName(emotion));
}

// The limits add up: 35% down, 20% up, 22% left and 23% right. A roll of 0.6 is past 0.55 and
// under 0.77, so it looks left.
Emotion RandomGlance() {
    const float roll = Random::Value();
    if (roll < 0.35f) return Eyes_Down;
    if (roll < 0.55f) return Eyes_Up;
    return roll < 0.77f ? Eyes_Left : Eyes_Right;
}

}  // namespace

void EmotionController::Describe(Fields& fields) {
    fields.Add("faceMesh", faceMesh);
    fields.Add("transitionDuration", transitionDuration);
    fields.Add("randomChangeInterval", randomChangeInterval);
    fields.Add("enableRandomEmotions", enableRandomEmotions);
    fields.Add("enableAutoBlink", enableAutoBlink);
    fields.Add("minBlinkInterval", minBlinkInterval);
    fields.Add("maxBlinkInterval", maxBlinkInterval);
    fields.Add("blinkDuration", blinkDuration);
    fields.Add("doubleBlinkChance", doubleBlinkChance);
    fields.Add("enableAutoEyeLook", enableAutoEyeLook);
    fields.Add("minEyeLookInterval", minEyeLookInterval);
    fields.Add("maxEyeLookInterval", maxEyeLookInterval);
    fields.Add("eyeLookDuration", eyeLookDuration);
    fields.Add("eyeLookHoldTime", eyeLookHoldTime);
    fields.Add("eyeLookIntensity", eyeLookIntensity);
    fields.Add("eyeOverrideTimeout", eyeOverrideTimeout);
    fields.Add("smartEyeDetection", smartEyeDetection);
}

void EmotionController::OnEnable() {
    MapShapes();
    ScheduleBlink();
    ScheduleGlance();
}

void EmotionController::OnDisable() {
    // Written directly, because a fade bound to WhileEnabled() could not play out any more.
    ForEachEmotion([&](Emotion emotion) { SetWeight(emotion, 0); });
    Forget();
}

void EmotionController::OnUpdate() {
    if (enableRandomEmotions) {
        constexpr float kTwitchChance = 0.4f;
        randomTimer += Time::Delta();
        if (randomTimer >= randomChangeInterval) {
            // Restarts whether or not a twitch follows, so each full interval gives one 40%
            // chance.
            randomTimer = 0;
            if (Random::Chance(kTwitchChance)) Routine::Start(WhileEnabled(), Twitch());
        }
    }

    const double now = Time::Now();
    // Holds for long stretches when no override is set; ReleaseEyeOverride then returns at once
    // and leaves the schedules alone.
    if (smartEyeDetection && now - eyeOverrideStartTime > eyeOverrideTimeout) ReleaseEyeOverride();
    if (enableAutoBlink && !isBlinking && !IsEyeOverridden() && now >= nextBlinkTime) Blink();
    if (enableAutoEyeLook && !isEyeLooking && !IsEyeOverridden() && now >= nextEyeLookTime) {
        Routine::Start(WhileEnabled(), Glance());
    }
}

void EmotionController::SetFaceMesh(SkinnedMeshRenderer* newFaceMesh) {
    // Running tweens write through the index map into whichever mesh is current, so they have to
    // stop before either changes.
    Tween::KillAll(GetObject());
    faceMesh = newFaceMesh;
    MapShapes();
    Forget();
}

void EmotionController::SetEmotion(Emotion emotion, float intensity, float duration,
                                   bool forceOverride, bool resetOther) {
    constexpr float kNoticeableChange = 0.1f;
    // With Smile at 0.5, a request for Smile at 0.55 is dropped, while 0.65 goes through. This
    // keeps repeated calls from restarting the tween.
    const bool isSame =
        emotion == currentEmotion && std::abs(intensity - currentIntensity) < kNoticeableChange;
    if (isSame && !forceOverride) return;

    duration = Resolve(duration);
    currentTween.Kill();
    if (IsOfTheEyes(emotion)) {
        HoldEyes(emotion);
    } else {
        // An emotion outside the eyes also ends any eye override, which lets blinks and glances
        // resume.
        ResetEyes(duration);
    }

    const Emotion previous = std::exchange(currentEmotion, emotion);
    const float previousIntensity = std::exchange(currentIntensity, intensity);
    if (previous != emotion && !IsOfTheEyes(previous)) {
        TweenWeight(previous, previousIntensity * kFullWeight, 0, duration);
    }
    if (resetOther) {
        ForEachEmotion([&](Emotion other) {
            if (other != emotion && !IsOfTheEyes(other)) FadeOut(other, duration);
        });
    }
    // Starts from the weight now showing, so a change halfway doesn't jump; intensity 0.5 aims at
    // 50. The handle is kept so that the next call can kill it and IsEyeOverridden can see whether
    // it is still rising.
    currentTween = TweenWeight(emotion, Weight(emotion), intensity * kFullWeight, duration);
}

void EmotionController::SetEmotionBlend(Blend emotions, float duration) {
    duration = Resolve(duration);
    currentTween.Kill();

    // Marks the emotions in the blend so that the fading pass below leaves them alone.
    std::bitset<kEmotionCount> wanted;
    bool movesEyes = false;
    for (const auto& [emotion, intensity] : emotions) {
        wanted.set(Index(emotion));
        if (!IsOfTheEyes(emotion)) continue;
        HoldEyes(emotion);
        movesEyes = true;
    }
    if (!movesEyes) ResetEyes(duration);

    ForEachEmotion([&](Emotion other) {
        if (wanted[Index(other)] || (IsOfTheEyes(other) && IsEyeOverridden())) return;
        FadeOut(other, duration, Ease::Linear);
    });
    for (const auto& [emotion, intensity] : emotions) {
        TweenWeight(emotion, Weight(emotion), intensity * kFullWeight, duration);
    }
}

// Gives Smile 40% of the time, O 30%, FF 15%, and a neutral face for the remaining 15%.
void EmotionController::SetRandomNeutralEmotion() {
    const float roll = Random::Value();
    if (roll < 0.4f) {
        SetEmotion(Smile, Random::Range(0.3f, 0.6f));
    } else if (roll < 0.7f) {
        SetEmotion(O, Random::Range(0.2f, 0.5f));
    } else if (roll < 0.85f) {
        SetEmotion(FF, Random::Range(0.3f, 0.6f));
    } else {
        ResetToNeutral();
    }
}

void EmotionController::ResetToNeutral(float duration) {
    currentTween.Kill();
    ForEachEmotion([&](Emotion emotion) { FadeOut(emotion, Resolve(duration)); });
    // Neutral is stored as O at intensity 0, so a later request for O below 0.1 counts as no
    // change unless forced.
    currentEmotion = O;
    currentIntensity = 0;
    activeEyeEmotions.reset();
    ScheduleBlink();
    ScheduleGlance();
}

// A negative duration stands for blinkDuration. The call does nothing during a blink or while a
// caller holds the eyes.
void EmotionController::Blink(float duration) {
    if (isBlinking || IsEyeOverridden()) return;
    Routine::Start(WhileEnabled(), PlayBlink(duration < 0 ? blinkDuration : duration));
}

// Not a plain query: it also drops an override once none of the eye shapes shows above 5. An eye
// emotion that has just been set starts near 0, so while its tween still runs the low weight
// doesn't count as finished.
bool EmotionController::IsEyeOverridden() {
    constexpr float kShowingWeight = 5;
    const auto shows = [&](Emotion eyes) { return Weight(eyes) > kShowingWeight; };
    const bool isStillRising = IsOfTheEyes(currentEmotion) && currentTween.IsActive();
    if (activeEyeEmotions.any() && !isStillRising && std::ranges::none_of(kEyeEmotions, shows)) {
        activeEyeEmotions.reset();
    }
    return activeEyeEmotions.any();
}

// Fades only the eye shapes that are held. The new schedules make the next blink and glance wait a
// fresh interval rather than start during the fade.
void EmotionController::ReleaseEyeOverride() {
    constexpr float kReleaseSeconds = 0.4f;
    if (activeEyeEmotions.none()) return;
    for (const Emotion eyes : kEyeEmotions) {
        if (activeEyeEmotions[Index(eyes)]) TweenWeight(eyes, Weight(eyes), 0, kReleaseSeconds);
    }
    activeEyeEmotions.reset();
    ScheduleBlink();
    ScheduleGlance();
}

void EmotionController::SetAutoEyeSystemsEnabled(bool on) {
    enableAutoBlink = enableAutoEyeLook = on;
    if (!on) return;
    // The old due times may have passed while the systems were off, and would set off a blink and
    // a glance at once.
    ScheduleBlink();
    ScheduleGlance();
}

float EmotionController::Weight(Emotion emotion) const {
    return faceMesh ? faceMesh->BlendShapeWeight(emotionIndexMap[Index(emotion)]) : 0;
}

void EmotionController::SetWeight(Emotion emotion, float weight) {
    if (faceMesh) faceMesh->SetBlendShapeWeight(emotionIndexMap[Index(emotion)], weight);
}

// The first matching shape wins, as the loop stops once an index is stored. Emotions the mesh has
// no shape for stay kUnmapped.
void EmotionController::MapShapes() {
    emotionIndexMap.fill(kUnmapped);
    if (!faceMesh) return;
    ForEachEmotion([&](Emotion emotion) {
        int& mapped = emotionIndexMap[Index(emotion)];
        for (int shape = 0; mapped == kUnmapped && shape < faceMesh->BlendShapeCount(); ++shape) {
            if (IsShapeOf(emotion, faceMesh->BlendShapeName(shape))) mapped = shape;
        }
    });
}

// Resets the bookkeeping but no weights. The two flags matter because a routine cut off midway
// never reaches the line that clears its flag, which would block later blinks or glances.
void EmotionController::Forget() {
    currentEmotion = O;
    currentIntensity = 0;
    activeEyeEmotions.reset();
    isBlinking = isEyeLooking = false;
}

Tween EmotionController::TweenWeight(Emotion emotion, float from, float to, float seconds,
                                     Ease ease) {
    // Captures by value, since the tween runs on after this call has returned.
    const auto apply = [=, this](float t) { SetWeight(emotion, Lerp(from, to, t)); };
    return Tween::Fraction(WhileEnabled(), seconds, apply).WithEase(ease);
}

void EmotionController::FadeOut(Emotion emotion, float seconds, Ease ease) {
    constexpr float kInvisibleWeight = 0.1f;
    const float weight = Weight(emotion);
    // Skips shapes already at 0.1 or less, which avoids starting tweens with nothing to show.
    if (weight > kInvisibleWeight) TweenWeight(emotion, weight, 0, seconds, ease);
}

// Each call restarts the timeout that OnUpdate checks.
void EmotionController::HoldEyes(Emotion emotion) {
    activeEyeEmotions.set(Index(emotion));
    eyeOverrideStartTime = Time::Now();
}

void EmotionController::ResetEyes(float transition) {
    constexpr float kShareOfTransition = 0.3f;
    // The eyes clear faster than the rest of the face: a transition of 1 second gives them 0.3.
    for (const Emotion eyes : kEyeEmotions) FadeOut(eyes, transition * kShareOfTransition);
    activeEyeEmotions.reset();
}

void EmotionController::ScheduleBlink() {
    nextBlinkTime = Time::Now() + Random::Range(minBlinkInterval, maxBlinkInterval);
}

void EmotionController::ScheduleGlance() {
    nextEyeLookTime = Time::Now() + Random::Range(minEyeLookInterval, maxEyeLookInterval);
}

// Half the time closes the eyes and half opens them, so 0.2 seconds is 0.1 each way. A double
// blink is a new routine that rolls the chance again, so several can follow one another.
Routine EmotionController::PlayBlink(float duration) {
    constexpr float kDoubleBlinkGap = 0.15f;
    isBlinking = true;
    co_await TweenWeight(Eyes_Close, 0, kFullWeight, duration / 2);
    co_await TweenWeight(Eyes_Close, kFullWeight, 0, duration / 2, Ease::InQuad);
    // Must be cleared before the second Blink, which returns early while it is set.
    isBlinking = false;
    const bool blinksAgain = Random::Chance(doubleBlinkChance);
    ScheduleBlink();
    if (!blinksAgain) co_return;
    co_await RealSeconds(kDoubleBlinkGap);
    Blink(duration);
}

Routine EmotionController::Glance() {
    constexpr float kFaintest = 0.7f;
    isEyeLooking = true;
    const Emotion direction = RandomGlance();
    // With eyeLookIntensity at 0.5 the weight falls between 35 and 50.
    const float weight = Random::Range(kFaintest, 1.0f) * eyeLookIntensity * kFullWeight;
    co_await TweenWeight(direction, 0, weight, eyeLookDuration);
    co_await RealSeconds(eyeLookHoldTime);
    co_await TweenWeight(direction, weight, 0, eyeLookDuration, Ease::InOutQuad);
    isEyeLooking = false;
    // Scheduled at the end, so the interval counts from when the eyes are back, not from when they
    // moved.
    ScheduleGlance();
}

// Raises one mouth shape to between 10 and 25 and lets it fall back to 0, without touching
// currentEmotion.
Routine EmotionController::Twitch() {
    const Emotion emotion = Random::Pick(kMicroEmotions);
    const float weight = Random::Range(0.1f, 0.25f) * kFullWeight;
    const float duration = Random::Range(0.3f, 0.6f);
    co_await TweenWeight(emotion, 0, weight, duration / 2);
    co_await TweenWeight(emotion, weight, 0, duration / 2, Ease::InQuad);
}

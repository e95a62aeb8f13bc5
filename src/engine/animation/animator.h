#pragma once

#include "engine/animation/layer_player.h"
#include "engine/scene/component.h"

/// Plays a graph on the descendants that its clips name. In every frame, between the updates and
/// the after-frame hooks, it rewrites their local poses; while disabled it leaves them as they are
/// and its time stands still. When its object becomes active again, it starts afresh.
class Animator final : public Component {
public:
    static constexpr int kAnyLayer = -1;

    void Describe(Fields& fields) override;
    /// Starts afresh before other enable hooks tell it what to play.
    int Order() const override { return -700; }

    // These start the state from its beginning, even if it is playing, and blend from whatever
    // shows now. An unknown state is logged and changes nothing.
    void CrossFadeSeconds(NameHash state, float seconds, int layer = kAnyLayer);
    /// Over that fraction of the length of the current state.
    void CrossFade(NameHash state, float fraction, int layer = kAnyLayer);
    void Play(NameHash state, int layer = kAnyLayer) { CrossFadeSeconds(state, 0, layer); }
    bool HasState(NameHash state) const;
    const AnimatorGraph& Graph() const { return *graph; }

    /// The last one started, even while it is still fading in.
    NameHash CurrentState(int layer = 0) const { return layers.at(layer).State().name; }
    /// Of the current state: whole plays, plus the fraction.
    float NormalizedTime(int layer = 0) const;
    /// Of the current state, in seconds at speed 1.
    float StateLength(int layer = 0) const { return layers.at(layer).Length(parameters); }
    bool IsFading(int layer = 0) const { return layers.at(layer).IsFading(); }

    // An unknown parameter is logged.
    void SetFloat(NameHash parameter, float value);
    void SetInteger(NameHash parameter, int value) {
        SetFloat(parameter, static_cast<float>(value));
    }
    void SetBool(NameHash parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// Stays set until a transition uses it.
    void SetTrigger(NameHash parameter) { SetBool(parameter, true); }
    void ResetTrigger(NameHash parameter) { SetBool(parameter, false); }
    /// Of a parameter of any type; 0 for an unknown one.
    float GetFloat(NameHash parameter) const;

    float LayerWeight(int layer) const { return layers.at(layer).weight; }
    void SetLayerWeight(int layer, float weight);
    float Speed() const { return speed; }
    void SetSpeed(float factor) { speed = factor; }
    /// Whether the graph's root-motion clips carry this object along. Else they play on the spot.
    bool AppliesRootMotion() const { return applyRootMotion; }
    void SetApplyRootMotion(bool apply) { applyRootMotion = apply; }
    /// Far from the main camera a pose is held for a few frames, unless this is on.
    void SetAlwaysSampled(bool always) { alwaysSampled = always; }

private:
    friend class Animation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Rewind();
    std::vector<int> BonesUnder(std::span<const std::string> mask) const;
    /// Null, and logged, when there is no such state.
    LayerPlayer* FindPlayer(NameHash state, int layer, int& stateIndex);

    void Update(float seconds, std::optional<Vec3> viewpoint);
    void MeasureGroundSpeed(float seconds);
    void TakeTransitions();
    bool IsSampleDue(std::optional<Vec3> viewpoint) const;
    void Sample();
    void WritePose() const;

    Asset<AnimatorGraph> graph;
    float speed = 1;
    bool applyRootMotion = false;
    bool alwaysSampled = false;

    std::vector<float> parameters;
    std::vector<LayerPlayer> layers;
    std::optional<Lifetime> activation;  ///< The one in which it was last enabled.
    float secondsSinceSample = kInfinity;
    Vec3 lastPosition = kZero;
    float groundSpeed = 0;  ///< In the model's metres and the animator's seconds.

    // One for each bone of the graph; a skeleton may lack some.
    std::vector<Ref<Object>> bones;
    std::vector<BonePose> restPose;
    std::vector<BonePose> pose;
    std::vector<BonePose> layerPose;
    /// For each layer, the bones that it moves.
    std::vector<std::vector<int>> masks;
};

#pragma once

#include "engine/animation/animator_graph.h"

/// Plays one layer of a graph: its current state, and those that are still fading out under it.
class LayerPlayer {
public:
    using Parameters = std::span<const float>;

    LayerPlayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer);

    const AnimatorGraph::State& State() const { return layer->states[plays.back().state]; }
    /// Whole plays of the current state, plus the fraction.
    double NormalizedTime() const { return plays.back().time; }
    /// Of one play of the current state at speed 1, in seconds.
    float Length(Parameters parameters) const { return LengthOf(State(), parameters); }
    bool IsFading() const { return plays.size() > 1; }

    /// Starts `state` from its beginning, over whatever shows now.
    void FadeTo(int state, float seconds);
    /// Answers the transition that it took, if one applied.
    const AnimatorGraph::Transition* TakeTransition(Parameters parameters);
    /// Answers the current state's root motion. Gaits keep step with `groundSpeed`.
    Vec3 Advance(float seconds, Parameters parameters, float groundSpeed);
    /// Lays the states over `pose`; where they have no keys, it shows through.
    void Sample(std::span<BonePose> pose, Parameters parameters) const;

    float weight;

private:
    struct Play {
        int state;
        float fadeSeconds = 0;
        float elapsed = 0;
        double time = 0;

        float Weight() const { return elapsed < fadeSeconds ? elapsed / fadeSeconds : 1; }
    };
    /// Two neighbouring clips of a state, and the share of the second.
    struct Mix {
        const AnimationClip& first;
        const AnimationClip& second;
        float share;
    };

    Mix MixOf(const AnimatorGraph::State& state, Parameters parameters) const;
    float LengthOf(const AnimatorGraph::State& state, Parameters parameters) const;
    float SpeedOf(const AnimatorGraph::State& state, Parameters parameters,
                  float groundSpeed) const;
    bool Applies(const AnimatorGraph::Transition& transition, Parameters parameters) const;
    void SamplePlay(const Play& play, std::span<BonePose> pose, Parameters parameters) const;

    const AnimatorGraph* graph;
    const AnimatorGraph::Layer* layer;
    std::vector<Play> plays;  ///< The current one last.

    // Working space for Sample.
    mutable std::vector<BonePose> beneath;
    mutable std::vector<BonePose> fadingIn;
    mutable std::vector<BonePose> secondClip;
};

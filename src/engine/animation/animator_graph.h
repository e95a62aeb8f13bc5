#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/name_hash.h"
#include "engine/scene/fields.h"

/// What an Animator can play: a data asset under `assets/data/animators/`.
///
///     type: AnimatorGraph
///     clips: people/clips         # the model whose clips are played
///     looping: [Idle, Dance]      # the other clips hold their last pose
///     gaits: { Walk: 2, Run: 5 }  # made for so many m/s; they loop, and keep step with the object
///     rootMotion: [Enter Cage]    # in these, the bone Root carries the object and not the pose
///     parameters: { Speed: Float, Fall: Bool, Surface: Int, Hit: Trigger }
///     layers:
///       - start: Idle             # else the first state
///         everyClip: true         # a state for each clip, unless a layer has one of that name
///         states:
///           Stroll: { clip: Walk, speed: 0.8, speedBy: Speed }  # both multiply
///           Locomotion: { blendBy: Speed, blend: { Idle: 0, Walk: 0.5, Run: 1.5 } }
///           Wander: { blendBy: [Ahead, Aside], blend: { Idle: 0, Walk: 0.5 } }  # by their length
///           Wave: { next: Idle }  # plays the clip of its own name, then goes on
///           Open:                 # keys by hand: object ("." is its own), property, seconds
///             keys: { Lid: { rotation: { 0: [0, 0, 0], 0.4: [-100, 0, 0] } } }
///             ease: OutBack       # between keys; add `loops: true` to repeat
///         transitions:            # the first that applies is taken; no `from` means any state
///           - { from: [Idle], to: Run, when: [Speed > 0.1, not Fall], seconds: 0.15 }
///           - { from: [Run], to: Idle, exitTime: 0.9 }
///       - mask: [Spine]           # these bones and all below them
///         weight: 0
///         states:
///           Rest: { empty: true } # shows the layers beneath
///           Punch:
class AnimatorGraph final : public DataAsset {
public:
    static constexpr int kNone = -1;

    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        NameHash name;
        ParameterType type;
    };

    /// An object that the graph moves, and which of its properties it writes.
    struct Bone {
        std::string name;
        bool position = false;
        bool rotation = false;
        bool scale = false;
        bool keyedByHand = false;
    };

    struct Motion {
        int clip;
        float threshold = 0;
    };
    struct State {
        NameHash name;
        std::vector<Motion> motions;  ///< By threshold; none when it is empty.
        /// The motions are picked by the length of these parameters taken as a vector.
        std::vector<int> blendBy;
        int speedBy = kNone;
        float speed = 1;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Greater, Less };

        bool Holds(std::span<const float> parameters) const;

        int parameter;
        Test test;
        float value;
    };
    struct Transition {
        std::vector<int> from;  ///< Empty for any state.
        int to;
        std::vector<Condition> conditions;
        float exitTime = -kInfinity;  ///< In plays of the state that is left.
        float seconds = 0.15f;
    };

    struct Layer {
        int FindState(NameHash name) const;

        std::vector<State> states;
        std::vector<Transition> transitions;
        std::vector<std::string> mask;  ///< Empty for all bones.
        int start = 0;
        float weight = 1;
    };

    void Describe(Fields& fields) override;
    void OnLoaded(const Data& source) override;

    int FindParameter(NameHash name) const;
    /// The first layer that has the state.
    int FindLayer(NameHash state) const;

    std::vector<Parameter> parameters;
    std::vector<Bone> bones;
    std::vector<AnimationClip> clips;
    std::vector<Layer> layers;
};

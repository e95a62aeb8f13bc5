#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/model.h"

/// The local pose of one animated object.
struct BonePose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
};

/// Moves each of `pose` toward its like in `other`.
void BlendPoses(std::span<BonePose> pose, std::span<const BonePose> other, float weight);

/// Keys for the bones of one graph.
struct AnimationClip {
    using Property = Model::Track::Property;

    struct Track {
        Vec4 Sample(float seconds) const;

        int bone = 0;
        Property property = Property::Position;
        bool stepped = false;
        std::vector<float> times;
        std::vector<Vec4> values;
    };

    /// Overwrites what the clip has keys for. `time` counts whole plays.
    void Sample(double time, std::span<BonePose> pose) const;
    /// How far the root has gone between two such times, in the model's space.
    Vec3 RootTravel(double from, double to) const;

    float duration = 0;
    bool loops = false;
    float groundSpeed = 0;  ///< At which the feet of a gait do not slide.
    std::vector<Track> tracks;
    std::optional<Track> rootMotion;  ///< Taken out of `tracks`.
};

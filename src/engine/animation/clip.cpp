/*
 * Samples clips into poses and blends poses together. Time is counted in plays, so 2.25 is a
 * quarter into the third play of a looping clip and the end of any other. Only bones and
 * properties with a track are written, so the caller fills the pose beforehand.
 */
#include "engine/animation/clip.h"

namespace {

Quat ToRotation(Vec4 value) {
    // Keys hold x, y, z, w, but the constructor takes w first. Blending between keys shortens
    // them, hence the normalising.
    return glm::normalize(Quat(value.w, value.x, value.y, value.z));
}

/// How far through a play `time` is, 0..1.
float Phase(double time, bool loops) {
    return static_cast<float>(loops ? time - std::floor(time) : std::clamp(time, 0.0, 1.0));
}

}  // namespace

void BlendPoses(std::span<BonePose> pose, std::span<const BonePose> other, float weight) {
    for (size_t i = 0; i < pose.size(); ++i) {
        const Quat from = pose[i].rotation;
        // A quaternion and its negative are the same rotation; the nearer one gives the shorter
        // turn.
        const Quat to =
            glm::dot(from, other[i].rotation) < 0 ? -other[i].rotation : other[i].rotation;
        pose[i] = {LerpUnclamped(pose[i].position, other[i].position, weight),
                   glm::normalize(from * (1 - weight) + to * weight),
                   LerpUnclamped(pose[i].scale, other[i].scale, weight)};
    }
}

Vec4 AnimationClip::Track::Sample(float seconds) const {
    // These two returns also cover a single key, which has no neighbour to search for below.
    if (seconds <= times.front()) return values.front();
    if (seconds >= times.back()) return values.back();

    // Keys are mostly evenly spaced, so this guess is mostly right.
    size_t key = std::min(static_cast<size_t>(seconds / times.back() * (times.size() - 1)),
                          times.size() - 2);
    while (times[key] > seconds) --key;
    while (times[key + 1] <= seconds) ++key;
    if (stepped) return values[key];

    const Vec4 from = values[key];
    Vec4 to = values[key + 1];
    if (property == Property::Rotation && glm::dot(from, to) < 0) to = -to;
    return LerpUnclamped(from, to, (seconds - times[key]) / (times[key + 1] - times[key]));
}

void AnimationClip::Sample(double time, std::span<BonePose> pose) const {
    const float seconds = Phase(time, loops) * duration;
    for (const Track& track : tracks) {
        const Vec4 value = track.Sample(seconds);
        BonePose& bone = pose[track.bone];
        switch (track.property) {
            case Property::Position:
                bone.position = Vec3(value);
                break;
            case Property::Rotation:
                bone.rotation = ToRotation(value);
                break;
            case Property::Scale:
                bone.scale = Vec3(value);
                break;
        }
    }
}

Vec3 AnimationClip::RootTravel(double from, double to) const {
    if (!rootMotion) return kZero;
    const auto at = [this](float phase) { return Vec3(rootMotion->Sample(phase * duration)); };
    const float laps = loops ? static_cast<float>(std::floor(to) - std::floor(from)) : 0;
    // Whole laps make up for the wrap: if a loop travels evenly for 1.5 m, going from 0.9 to 1.1
    // gives 0.15 - 1.35 + 1.5 = 0.3 m.
    return at(Phase(to, loops)) - at(Phase(from, loops)) + (at(1) - at(0)) * laps;
}

/*
 * Keeps a stack of playing states, the oldest first and the current one last. Advance moves their
 * clocks, drops what a fully shown play hides and answers root travel; Sample lays the stack over
 * a pose from the bottom up. Speed, length, travel and pose all get their clips from MixOf, so
 * they agree on the blend as long as they are given the same parameters. TakeTransition pushes new
 * plays through FadeTo, and the stack is never left empty, which the calls to plays.back() rely
 * on.
 */
#include "engine/animation/layer_player.h"

namespace {

/// Of a state that is empty, or a single pose.
constexpr float kStillLength = 1;
/// Outside these, sliding feet look better than the pace would.
constexpr float kSlowestGait = 0.5f;
constexpr float kFastestGait = 2.5f;

}  // namespace

// Both are kept by address, so they must outlive the player. The first play has no fade and thus
// full weight at once.
LayerPlayer::LayerPlayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer)
    : weight(layer.weight), graph(&graph), layer(&layer), plays{{layer.start}} {}

void LayerPlayer::FadeTo(int state, float seconds) {
    // One that has not begun to show never will.
    if (IsFading() && plays.back().Weight() == 0) plays.pop_back();
    // Without a fade the new play hides all others from the start.
    if (seconds <= 0) plays.clear();
    plays.push_back({state, seconds});
}

// The first that applies wins, so their order in the layer is their precedence. One call takes at
// most one.
const AnimatorGraph::Transition* LayerPlayer::TakeTransition(Parameters parameters) {
    for (const AnimatorGraph::Transition& transition : layer->transitions) {
        if (!Applies(transition, parameters)) continue;
        FadeTo(transition.to, transition.seconds);
        return &transition;
    }
    return nullptr;
}

bool LayerPlayer::Applies(const AnimatorGraph::Transition& transition,
                          Parameters parameters) const {
    const Play& current = plays.back();
    // Time counts whole plays, so an exit time of 0.9 is met late in the first play and stays met
    // through later loops.
    if (current.time < transition.exitTime) return false;
    bool triggered = false;
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        if (!condition.Holds(parameters)) return false;
        // Remembered for the check below: a trigger may restart the state that is already current.
        triggered |=
            graph->parameters[condition.parameter].type == AnimatorGraph::ParameterType::Trigger;
    }
    // A lasting condition would otherwise restart its state in every frame.
    if (transition.from.empty()) return triggered || transition.to != current.state;
    return std::ranges::find(transition.from, current.state) != transition.from.end();
}

Vec3 LayerPlayer::Advance(float seconds, Parameters parameters, float groundSpeed) {
    // The loop and the erase both leave the current play last, so this and the later time belong
    // to the same play.
    const double before = plays.back().time;
    size_t firstShown = 0;
    for (size_t i = 0; i < plays.size(); ++i) {
        Play& play = plays[i];
        const AnimatorGraph::State& state = layer->states[play.state];
        // Seconds become a fraction of a play: 0.1 s at speed 1 in a state 2 s long adds 0.05.
        play.time +=
            seconds * SpeedOf(state, parameters, groundSpeed) / LengthOf(state, parameters);
        play.elapsed += seconds;
        // The topmost play at full weight covers all beneath it, so the last match is the one to
        // keep.
        if (play.Weight() == 1) firstShown = i;
    }
    plays.erase(plays.begin(), plays.begin() + static_cast<ptrdiff_t>(firstShown));

    // Not weighted by the fade, so that a clip covers just the distance that it was made for.
    if (State().motions.empty()) return kZero;
    // Travel comes from the lower clip of the mix alone, whatever the share.
    return MixOf(State(), parameters).first.RootTravel(before, plays.back().time);
}

void LayerPlayer::Sample(std::span<BonePose> pose, Parameters parameters) const {
    // Copied before the bottom play overwrites `pose`. Each later play starts from this copy, so
    // bones it has no keys for fade to what lay under the layer, not to the older state.
    if (IsFading()) beneath.assign(pose.begin(), pose.end());
    SamplePlay(plays[0], pose, parameters);
    for (const Play& play : std::span(plays).subspan(1)) {
        fadingIn = beneath;
        SamplePlay(play, fadingIn, parameters);
        // Weights apply in turn: two plays at 0.5 over the bottom one leave it 0.25, and give 0.25
        // and 0.5 to themselves.
        BlendPoses(pose, fadingIn, play.Weight());
    }
}

void LayerPlayer::SamplePlay(const Play& play, std::span<BonePose> pose,
                             Parameters parameters) const {
    const AnimatorGraph::State& state = layer->states[play.state];
    if (state.motions.empty()) return;
    const Mix mix = MixOf(state, parameters);
    // Must come before the first clip is sampled, so that both clips start from the same pose.
    if (mix.share > 0) secondClip.assign(pose.begin(), pose.end());
    mix.first.Sample(play.time, pose);
    if (mix.share > 0) {
        mix.second.Sample(play.time, secondClip);
        BlendPoses(pose, secondClip, mix.share);
    }
}

// Needs at least one motion, as `last` would wrap around otherwise; callers turn empty states away
// first. Thresholds must ascend. With thresholds 0, 2 and 6, a value of 3 picks the second and
// third motions with a share of 0.25.
LayerPlayer::Mix LayerPlayer::MixOf(const AnimatorGraph::State& state,
                                    Parameters parameters) const {
    float value = 0;
    if (state.blendBy.size() == 1) {
        value = parameters[state.blendBy[0]];  // Keeps its sign.
    } else {
        // Several parameters count as the length of a vector: 3 and 4 give 5. None at all gives 0.
        for (const int parameter : state.blendBy)
            value += parameters[parameter] * parameters[parameter];
        value = std::sqrt(value);
    }
    const size_t last = state.motions.size() - 1;
    size_t below = 0;
    while (below < last && state.motions[below + 1].threshold <= value) ++below;
    const AnimatorGraph::Motion& first = state.motions[below];
    // Past the last threshold both ends are the same motion.
    const AnimatorGraph::Motion& second = state.motions[std::min(below + 1, last)];
    return {graph->clips[first.clip], graph->clips[second.clip],
            InverseLerp(first.threshold, second.threshold, value)};
}

float LayerPlayer::SpeedOf(const AnimatorGraph::State& state, Parameters parameters,
                           float groundSpeed) const {
    const float speed =
        state.speed * (state.speedBy == AnimatorGraph::kNone ? 1 : parameters[state.speedBy]);
    if (state.motions.empty()) return speed;
    const Mix mix = MixOf(state, parameters);
    const float madeFor = Lerp(mix.first.groundSpeed, mix.second.groundSpeed, mix.share);
    // A gait made for 2 plays at 1.5 times its speed over ground passing at 3, and at half speed
    // when standing. Clips without a ground speed keep their own pace.
    return madeFor > 0 ? speed * std::clamp(groundSpeed / madeFor, kSlowestGait, kFastestGait)
                       : speed;
}

float LayerPlayer::LengthOf(const AnimatorGraph::State& state, Parameters parameters) const {
    if (state.motions.empty()) return kStillLength;
    const Mix mix = MixOf(state, parameters);
    // A clip without duration counts as a still pose, which also avoids dividing by zero.
    const auto rate = [](const AnimationClip& clip) {
        return 1 / (clip.duration > 0 ? clip.duration : kStillLength);
    };
    // Blending rates, not lengths, keeps a long idle from dragging the first steps of a walk.
    return 1 / Lerp(rate(mix.first), rate(mix.second), mix.share);
}

/*
 * Keeps a player for each layer of a graph and turns them into local poses for the bones found for
 * it. Calls such as CrossFade and SetFloat change only players and parameters; Update then takes
 * transitions, advances the players, applies root motion, samples if due and writes the pose.
 * Bones, rest pose and pose share the index of the graph's bones, while players and masks share
 * that of its layers. Updates reach it only between OnEnable and OnDisable, while it is listed in
 * Animation.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"

namespace {

/// How long a pose may be held, for each metre that the camera is beyond `kFullDetailDistance`.
constexpr float kFullDetailDistance = 12;
constexpr float kHoldSecondsPerMetre = 0.003f;
constexpr float kMaxHoldSeconds = 0.1f;

constexpr float kGroundSpeedSharpness = 15;
/// Anything faster is a jump from place to place.
constexpr float kMaxGroundSpeed = 30;

// A hash cannot be turned back, so the known state names are hashed in turn until one matches.
std::string Spell(NameHash state) {
    for (const auto& [name, where] : Mentions::Of(NameKind::AnimatorState)) {
        if (NameHash(name) == state) return fmt::format("'{}'", name);
    }
    return fmt::format("with the hash {}", state.value);
}

}  // namespace

void Animator::Describe(Fields& fields) {
    // Must come before Rewind, which sizes the parameters and builds the players from the graph.
    fields.Require("graph", graph);
    fields.Add("speed", speed);
    fields.Add("applyRootMotion", applyRootMotion);
    fields.Add("alwaysSampled", alwaysSampled);
    // Here, so that it can be told what to play before its object has ever been active.
    Rewind();
}

void Animator::OnCreate() {
    for (const AnimatorGraph::Bone& wanted : graph->bones) {
        Object* bone =
            wanted.name == "." ? &GetObject() : GetObject().FindObject("~" + wanted.name);
        if (!bone && wanted.keyedByHand) {
            Log::Warning("{} has no '{}' for {} to move", GetObject().Path(), wanted.name,
                         graph->Path());
        }
        // A missing bone is kept as null with a default rest pose, so that the ones after it keep
        // their index in the graph.
        bones.emplace_back(bone);
        restPose.push_back(
            bone ? BonePose{bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()}
                 : BonePose{});
    }
    // Masks follow the parents of the bones found above, so they come last.
    for (const AnimatorGraph::Layer& layer : graph->layers) masks.push_back(BonesUnder(layer.mask));
}

void Animator::OnEnable() {
    // The first enabling skips this and keeps what was played since Describe. So does switching
    // only the component off and on while its object stays active.
    if (activation && !activation->IsAlive()) Rewind();
    activation = WhileActive();
    // Infinity makes the next update sample at any distance, so WritePose has a pose to write.
    secondsSinceSample = kInfinity;
    lastPosition = Position();
    groundSpeed = 0;
    Animation::Get().animators.push_back(this);
}

void Animator::OnDisable() {
    std::erase(Animation::Get().animators, this);
}

void Animator::Rewind() {
    parameters.assign(graph->parameters.size(), 0);
    layers.clear();
    for (const AnimatorGraph::Layer& layer : graph->layers) layers.emplace_back(*graph, layer);
}

// Climbs from each bone through its parents until a name in the mask turns up: with [Spine], a
// Head two levels below Spine is in. An empty mask takes in missing bones too, which lets Sample
// recognise a layer for the whole skeleton by its size.
std::vector<int> Animator::BonesUnder(std::span<const std::string> mask) const {
    std::vector<int> under;
    for (int i = 0; i < std::ssize(bones); ++i) {
        bool inside = mask.empty();
        for (const Object* above = bones[i]; above && !inside; above = above->Parent()) {
            inside = std::ranges::find(mask, above->Name()) != mask.end();
        }
        if (inside) under.push_back(i);
    }
    return under;
}

void Animator::CrossFadeSeconds(NameHash state, float seconds, int layer) {
    int index = 0;
    if (LayerPlayer* player = FindPlayer(state, layer, index)) player->FadeTo(index, seconds);
}

void Animator::CrossFade(NameHash state, float fraction, int layer) {
    int index = 0;
    if (LayerPlayer* player = FindPlayer(state, layer, index)) {
        // The length is that of the state being left: 0.25 of a 2 s state fades for 0.5 s.
        player->FadeTo(index, fraction * player->Length(parameters));
    }
}

bool Animator::HasState(NameHash state) const {
    return graph->FindLayer(state) != AnimatorGraph::kNone;
}

LayerPlayer* Animator::FindPlayer(NameHash state, int layer, int& stateIndex) {
    const int holder = layer == kAnyLayer ? graph->FindLayer(state) : layer;
    if (holder >= 0 && holder < std::ssize(layers)) {
        stateIndex = graph->layers[holder].FindState(state);
        if (stateIndex != AnimatorGraph::kNone) return &layers[holder];
    }
    Log::Warning("{} has no state {}{}", graph->Path(), Spell(state),
                 layer == kAnyLayer ? "" : fmt::format(" on layer {}", layer));
    return nullptr;
}

float Animator::NormalizedTime(int layer) const {
    return static_cast<float>(layers.at(layer).NormalizedTime());
}

void Animator::SetFloat(NameHash parameter, float value) {
    const int index = graph->FindParameter(parameter);
    if (index == AnimatorGraph::kNone) {
        Log::Warning("{} has no parameter with the hash {}", graph->Path(), parameter.value);
    } else if (std::isfinite(value)) {
        parameters[index] = value;
    }
}

float Animator::GetFloat(NameHash parameter) const {
    const int index = graph->FindParameter(parameter);
    return index == AnimatorGraph::kNone ? 0 : parameters[index];
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= std::ssize(layers)) {
        Log::Warning("{} has no layer {}", graph->Path(), layer);
    } else {
        layers[layer].weight = Clamp01(weight);
    }
}

void Animator::Update(float seconds, std::optional<Vec3> viewpoint) {
    // Goes first because Advance uses the result. What root motion adds below is measured in the
    // next update.
    MeasureGroundSpeed(seconds * speed);
    TakeTransitions();
    Vec3 travel = kZero;
    for (LayerPlayer& layer : layers) {
        // A layer advances even at weight 0, so its time runs on while it is hidden.
        travel += layer.Advance(seconds * speed, parameters, groundSpeed) * layer.weight;
    }
    if (applyRootMotion && travel != kZero)
        GetObject().SetPosition(GetObject().PointToWorld(travel));

    secondsSinceSample += seconds;
    if (IsSampleDue(viewpoint)) Sample();
    WritePose();
}

void Animator::MeasureGroundSpeed(float seconds) {
    const float moved = Length(Flat(Position() - lastPosition));
    lastPosition = Position();
    const float scale = GetObject().WorldScale().z;
    // The position is already stored, so a jump is left out once and the former speed stays. At
    // scale 1 and 1/60 s the limit is 0.5 m. When no time passes the limit is 0, so this returns
    // before the division.
    if (moved >= kMaxGroundSpeed * scale * seconds) return;
    groundSpeed =
        Lerp(groundSpeed, moved / scale / seconds, BlendFactor(kGroundSpeedSharpness, seconds));
}

void Animator::TakeTransitions() {
    // Triggers are cleared last, so that one can move several layers.
    std::vector<const AnimatorGraph::Transition*> taken;
    for (LayerPlayer& layer : layers) {
        if (const auto* transition = layer.TakeTransition(parameters)) taken.push_back(transition);
    }
    for (const AnimatorGraph::Transition* transition : taken) {
        for (const AnimatorGraph::Condition& condition : transition->conditions) {
            const auto type = graph->parameters[condition.parameter].type;
            // A trigger is used up only by a taken transition that names it; otherwise it stays
            // set.
            if (type == AnimatorGraph::ParameterType::Trigger) parameters[condition.parameter] = 0;
        }
    }
}

bool Animator::IsSampleDue(std::optional<Vec3> viewpoint) const {
    if (alwaysSampled || !viewpoint) return true;
    const float beyond = Distance(*viewpoint, Position()) - kFullDetailDistance;
    // Within 12 m the limit is not above 0, so each update samples. At 22 m it is 0.03 s, every
    // second frame at 60 a second, and from about 45 m on it stays at 0.1 s.
    return secondsSinceSample >= std::min(beyond * kHoldSecondsPerMetre, kMaxHoldSeconds);
}

void Animator::Sample() {
    secondsSinceSample = 0;
    pose = restPose;
    for (size_t i = 0; i < layers.size(); ++i) {
        const float weight = layers[i].weight;
        if (weight == 0) continue;
        // A full-weight layer over all bones can write straight into the pose, without the copy
        // and blend below.
        if (weight == 1 && masks[i].size() == pose.size()) {
            layers[i].Sample(pose, parameters);
            continue;
        }
        // The layer samples into a copy, so bones outside its mask keep what the layers beneath
        // gave them.
        layerPose = pose;
        layers[i].Sample(layerPose, parameters);
        for (int bone : masks[i]) BlendPoses({&pose[bone], 1}, {&layerPose[bone], 1}, weight);
    }
}

/// Also a held pose is written back, over what after-frame hooks have added to it.
void Animator::WritePose() const {
    for (size_t i = 0; i < bones.size(); ++i) {
        Object* bone = bones[i];
        if (!bone) continue;
        const AnimatorGraph::Bone& moved = graph->bones[i];
        const auto& [position, rotation, scale] = pose[i];
        // Properties that the graph does not claim are left alone, so other code can move them.
        if (moved.position && bone->LocalPosition() != position) bone->SetLocalPosition(position);
        if (moved.rotation && bone->LocalRotation() != rotation) bone->SetLocalRotation(rotation);
        if (moved.scale && bone->LocalScale() != scale) bone->SetLocalScale(scale);
    }
}

/*
 * Loads a graph from its data into lists whose entries refer to each other by index. Describe
 * gives the work to a GraphReader that lives for that one call: it takes the model's clips, marks
 * the looping, gait and root-motion ones, reads the parameters, and then reads each layer with its
 * states and transitions. The order matters, since a name has to be known before something refers
 * to it, and an unknown one fails at its place in the data. The Animator later uses the Find
 * methods to turn name hashes into the same indices.
 */
#include "engine/animation/animator_graph.h"

#include <sstream>

#include "engine/base/ease.h"

namespace {

using Graph = AnimatorGraph;
using Property = AnimationClip::Property;

constexpr std::string_view kRootBone = "Root";
/// Eased keys are baked into straight ones, this many a second.
constexpr float kEasedKeyRate = 60;

template <class List, class Key, class Projection>
int IndexOf(const List& list, const Key& key, Projection projection) {
    // The first match wins, so of two entries with one name the later cannot be reached by it.
    const auto found = std::ranges::find(list, key, projection);
    return found == list.end() ? Graph::kNone : static_cast<int>(found - list.begin());
}

std::span<const Data> ListIn(const std::optional<Field>& field) {
    if (!field) return {};
    // A single value counts as a list of one, so `looping: Idle` means the same as `looping:
    // [Idle]`.
    return field->data.IsScalar() ? std::span(&field->data, 1) : std::span(field->data.AsList());
}

std::span<const Data> MapIn(const std::optional<Field>& field) {
    if (!field) return {};
    return field->data.AsMap();
}

/// Calls `read` with the fields of a map, and fails on any that it leaves.
template <class Reader>
void ReadRecord(const Data& data, std::string_view type, Reader read) {
    const Field field{data};
    Fields fields({&field, 1});
    read(fields);
    fields.Finish(type);
}

/// Fills a graph from its file, turning names into indices.
class GraphReader {
public:
    explicit GraphReader(Graph& graph) : graph(graph) {}

    // Model clips come first, because the names below are looked up in the model and the index is
    // then used on the graph's clips. Parameters come before layers, whose states and conditions
    // name them.
    void ReadGraph(Fields& fields) {
        fields.Add("clips", model);
        if (model) TakeModelClips();
        for (const Data& name : ListIn(fields.Take("looping"))) {
            graph.clips[ClipNamed(name.AsText(), name)].loops = true;
        }
        for (const Data& gait : MapIn(fields.Take("gaits"))) {
            AnimationClip& clip = graph.clips[ClipNamed(gait.Key(), gait)];
            clip.loops = true;
            clip.groundSpeed = static_cast<float>(gait.AsNumber());
        }
        for (const Data& name : ListIn(fields.Take("rootMotion"))) ExtractRootMotion(name);
        for (const Data& entry : MapIn(fields.Take("parameters"))) {
            // The order in the file becomes the index, which the Animator also uses for its
            // values.
            Read(Field{entry}, graph.parameters.emplace_back(entry.Key()).type);
        }

        const std::span<const Data> layers = ListIn(fields.Take("layers"));
        // Names are gathered from all layers before any is read, so that `everyClip` in the first
        // layer can leave out a clip that a later layer has a state for.
        for (const Data& layer : layers) {
            if (const Data* states = layer.Find("states")) {
                for (const Data& state : states->AsMap()) namedStates.insert(state.Key());
            }
        }
        for (const Data& layer : layers) {
            ReadRecord(layer, "Layer", [&](Fields& inner) { ReadLayer(inner, layer); });
        }
    }

private:
    // Finds or adds the bone and marks the property as one to write. Marks only add up and bones
    // are only appended, so indices already stored in tracks stay right.
    int BoneFor(const std::string& name, Property property) {
        int index = IndexOf(graph.bones, name, &Graph::Bone::name);
        if (index == Graph::kNone) {
            index = static_cast<int>(graph.bones.size());
            graph.bones.push_back({name});
        }
        Graph::Bone& bone = graph.bones[index];
        bone.position |= property == Property::Position;
        bone.rotation |= property == Property::Rotation;
        bone.scale |= property == Property::Scale;
        return index;
    }

    void TakeModelClips() {
        for (const Model::Clip& source : model->clips) {
            // One graph clip for each model clip, in the same order; ClipNamed relies on this.
            AnimationClip& clip = graph.clips.emplace_back(source.duration);
            for (const Model::Track& track : source.tracks) {
                clip.tracks.push_back({BoneFor(track.node, track.property), track.property,
                                       track.stepped, track.times, track.values});
                DropRepeats(clip.tracks.back());
            }
        }
        // Also the bones that no clip turns are rewritten, or what is added to them would pile up.
        for (const Mesh& mesh : model->meshes) {
            for (const Mesh::Bone& bone : mesh.bones) BoneFor(bone.name, Property::Rotation);
        }
    }

    /// Exporters key every property of every bone, moving or not.
    static void DropRepeats(AnimationClip::Track& track) {
        // Compares with the first key and not with the one before, so that a slow drift is kept:
        // steps of 0.000008 look still from key to key, but the third key is already 0.000016 from
        // the first.
        const auto isLikeFirst = [&](Vec4 value) {
            return glm::distance(value, track.values[0]) < 1e-5f;
        };
        if (!std::ranges::all_of(track.values, isLikeFirst)) return;
        // Track::Sample answers a single key with its early returns, at any time.
        track.times = {track.times[0]};
        track.values = {track.values[0]};
    }

    // Moves the position track of Root out of the pose tracks, so that its travel can move the
    // object and is not shown on the bone as well. A clip listed twice fails the second time,
    // since its track is gone.
    void ExtractRootMotion(const Data& name) {
        AnimationClip& clip = graph.clips[ClipNamed(name.AsText(), name)];
        const auto track = std::ranges::find_if(clip.tracks, [&](const auto& candidate) {
            return candidate.property == Property::Position &&
                   graph.bones[candidate.bone].name == kRootBone;
        });
        if (track == clip.tracks.end()) name.Fail("this clip does not move the bone Root");
        clip.rootMotion = std::move(*track);
        clip.tracks.erase(track);
    }

    // The index comes from the model's list but also fits the graph's, where hand-keyed clips are
    // only added behind. Those cannot be found by name, and without a model no name is known.
    int ClipNamed(const std::string& name, const Data& where) const {
        const int index = model ? IndexOf(model->clips, name, &Model::Clip::name) : Graph::kNone;
        if (index == Graph::kNone) where.Fail(fmt::format("unknown clip '{}'", name));
        return index;
    }

    int ParameterNamed(const std::string& name, const Data& where) const {
        const int index = graph.FindParameter(name);
        if (index == Graph::kNone) where.Fail(fmt::format("unknown parameter '{}'", name));
        return index;
    }

    // A field that is absent gives kNone, while an unknown name fails.
    int ParameterIn(const std::optional<Field>& field) const {
        return field ? ParameterNamed(field->data.AsText(), field->data) : Graph::kNone;
    }

    // Searches the layer being read, which is the last one. So its states must be in before this
    // is called, and transitions cannot lead to another layer.
    int StateNamed(const Data& name) const {
        const int index = graph.layers.back().FindState(name.AsText());
        if (index == Graph::kNone) name.Fail(fmt::format("unknown state '{}'", name.AsText()));
        return index;
    }

    void ReadLayer(Fields& fields, const Data& source) {
        Graph::Layer& layer = graph.layers.emplace_back();
        fields.Add("weight", layer.weight);
        for (const Data& bone : ListIn(fields.Take("mask"))) {
            // Only bones that the graph has by now can be named: those of the model, or those
            // keyed in layers read earlier.
            if (IndexOf(graph.bones, bone.AsText(), &Graph::Bone::name) == Graph::kNone) {
                bone.Fail(fmt::format("unknown bone '{}'", bone.AsText()));
            }
            layer.mask.push_back(bone.AsText());
        }

        const std::span<const Data> states = MapIn(fields.Take("states"));
        for (const Data& state : states) {
            ReadRecord(state, "State",
                       [&](Fields& inner) { layer.states.push_back(ReadState(inner, state)); });
        }
        bool everyClip = false;
        fields.Add("everyClip", everyClip);
        for (int clip = 0; everyClip && model && clip < std::ssize(model->clips); ++clip) {
            const std::string& name = model->clips[clip].name;
            // The clip's index is the same in the model and in the graph. With clips Idle, Walk
            // and Punch, and a Punch state in some layer, this adds Idle and Walk.
            if (!namedStates.contains(name)) layer.states.push_back({name, {{clip}}});
        }
        if (layer.states.empty()) source.Fail("a layer needs a state");
        // Read after `everyClip` has added its states, so that it can name one of them too.
        if (const auto start = fields.Take("start")) layer.start = StateNamed(start->data);

        for (const Data& transition : ListIn(fields.Take("transitions"))) {
            ReadRecord(transition, "Transition", [&](Fields& inner) {
                layer.transitions.push_back(ReadTransition(inner, transition));
            });
        }
        // These follow the listed transitions, so a listed one that applies goes first. States
        // from the file stand at the front of the layer in file order, which is why the index here
        // fits both lists. A Wave with `next: Idle` leaves after one whole play and fades for the
        // default 0.15 s.
        for (int state = 0; state < std::ssize(states); ++state) {
            if (const Data* next = states[state].Find("next")) {
                layer.transitions.push_back(
                    {.from = {state}, .to = StateNamed(*next), .exitTime = 1});
            }
        }
    }

    // Takes only the fields of the kind it finds, in the order empty, keys, blend, clip. A state
    // that mixes kinds, such as `keys` with `blend`, has fields left over and fails when its
    // record is finished.
    Graph::State ReadState(Fields& fields, const Data& source) {
        Graph::State state{source.Key()};
        fields.Add("speed", state.speed);
        state.speedBy = ParameterIn(fields.Take("speedBy"));
        fields.Take("next");  // Read once all the states are known.

        bool empty = false;
        fields.Add("empty", empty);
        if (empty) return state;

        if (const auto keys = fields.Take("keys")) {
            state.motions = {{ReadKeyedClip(fields, keys->data)}};
        } else if (const auto blend = fields.Take("blend")) {
            for (const Data& parameter : ListIn(fields.Take("blendBy"))) {
                state.blendBy.push_back(ParameterNamed(parameter.AsText(), parameter));
            }
            if (state.blendBy.empty()) source.Fail("a blend needs 'blendBy'");
            for (const Data& entry : blend->data.AsMap()) {
                state.motions.push_back(
                    {ClipNamed(entry.Key(), entry), static_cast<float>(entry.AsNumber())});
            }
            // The file may list them in any order: { Run: 1.5, Idle: 0, Walk: 0.5 } becomes Idle,
            // Walk, Run. Equal thresholds keep the order of the file.
            std::ranges::stable_sort(state.motions, {}, &Graph::Motion::threshold);
        } else {
            // The state's own name stands in when no clip is given.
            std::string clip = source.Key();
            fields.Add("clip", clip);
            state.motions = {{ClipNamed(clip, source)}};
        }
        return state;
    }

    // Appends a clip and returns its index. The reference to it stays valid because nothing in
    // here adds another clip; BoneFor only adds bones.
    int ReadKeyedClip(Fields& fields, const Data& objects) {
        AnimationClip& clip = graph.clips.emplace_back();
        Ease ease = Ease::InOutSine;
        // Read before the keys, as the easing is baked into them.
        fields.Add("ease", ease);
        fields.Add("loops", clip.loops);
        for (const Data& object : objects.AsMap()) {
            ReadRecord(object, "Keys", [&](Fields& properties) {
                for (const auto& [name, property] : {std::pair{"position", Property::Position},
                                                     {"rotation", Property::Rotation},
                                                     {"scale", Property::Scale}}) {
                    const std::optional<Field> keys = properties.Take(name);
                    if (!keys) continue;
                    AnimationClip::Track& track =
                        clip.tracks.emplace_back(BoneFor(object.Key(), property), property);
                    // Makes the Animator warn when the object is missing.
                    graph.bones[track.bone].keyedByHand = true;
                    ReadKeys(keys->data, ease, track);
                    // The longest track sets the length, and shorter ones hold their last value:
                    // with a rotation up to 0.4 s and a position up to 1 s, the rotation rests
                    // from 0.4 s on.
                    clip.duration = std::max(clip.duration, track.times.back());
                }
            });
        }
        return static_cast<int>(graph.clips.size()) - 1;
    }

    /// Angles are eased as numbers, so that one stretch can turn any number of degrees.
    static void ReadKeys(const Data& keys, Ease ease, AnimationClip::Track& track) {
        const auto add = [&track](float seconds, Vec3 value) {
            // Turned into a quaternion only after easing. A turn from 0 to 360 degrees in 0.5 s
            // becomes 30 short stretches; with the two ends alone nothing would move, as both are
            // the same rotation.
            const Quat turn = FromEuler(value);
            track.times.push_back(seconds);
            track.values.push_back(track.property == Property::Rotation
                                       ? Vec4(turn.x, turn.y, turn.z, turn.w)
                                       : Vec4(value, 0));
        };
        Vec3 previous = kZero;
        for (const Data& key : keys.AsMap()) {
            Vec3 value;
            // One number scales all axes alike: 2 means [2, 2, 2].
            if (key.IsScalar() && track.property == Property::Scale) {
                value = Vec3(static_cast<float>(key.AsNumber()));
            } else {
                Read(Field{key}, value);
            }
            float seconds = 0;
            std::istringstream text(key.Key());
            // The whole key has to be a number, so "0.5s" fails. Times must rise strictly, because
            // Track::Sample divides by the gap between neighbours. The first may be later than 0;
            // its value then shows from the start.
            if (!(text >> seconds) || !text.eof() || seconds < 0 ||
                (!track.times.empty() && seconds <= track.times.back())) {
                key.Fail("expected the seconds of the keys to rise from 0");
            }
            const float began = track.times.empty() ? seconds : track.times.back();
            // The first key gives 0 steps and so adds only itself. A gap of 0.5 s gives 30 steps,
            // which are 29 keys in between and then the key itself.
            const int steps = static_cast<int>(std::ceil((seconds - began) * kEasedKeyRate));
            for (int step = 1; step < steps; ++step) {
                const float t = static_cast<float>(step) / steps;
                // Unclamped, so that an ease such as OutBack can shoot past the value before it
                // settles.
                add(Lerp(began, seconds, t), LerpUnclamped(previous, value, Eased(ease, t)));
            }
            add(seconds, value);
            previous = value;
        }
        // Sampling reads the first and last key, so a track cannot be without any.
        if (track.times.empty()) keys.Fail("expected a key");
    }

    Graph::Transition ReadTransition(Fields& fields, const Data& source) const {
        const std::optional<Field> to = fields.Take("to");
        if (!to) source.Fail("a transition needs 'to'");
        // Without `from` the list stays empty, which stands for any state.
        Graph::Transition transition{.to = StateNamed(to->data)};
        for (const Data& name : ListIn(fields.Take("from"))) {
            transition.from.push_back(StateNamed(name));
        }
        for (const Data& condition : ListIn(fields.Take("when"))) {
            transition.conditions.push_back(ReadCondition(condition));
        }
        fields.Add("exitTime", transition.exitTime);
        fields.Add("seconds", transition.seconds);
        return transition;
    }

    /// "Name", "not Name", or "Name > 1" with one of >, <, == and !=.
    Graph::Condition ReadCondition(const Data& source) const {
        using enum Graph::Condition::Test;
        // Split at spaces, so "Speed > 0.1" has three words, while "Speed>0.1" is taken for one
        // parameter name and fails as unknown.
        std::istringstream words(source.AsText());
        std::string first, second;
        words >> first >> second;
        // A name alone holds for anything but 0, which suits a Bool or Trigger stored as 0 or 1.
        if (second.empty()) return {ParameterNamed(first, source), NotEqual, 0};
        if (first == "not" && words.eof()) return {ParameterNamed(second, source), Equal, 0};

        float value = 0;
        // Text left behind the number makes the condition fail to load.
        if (words >> value && words.eof()) {
            for (const auto& [sign, test] :
                 {std::pair{">", Greater}, {"<", Less}, {"==", Equal}, {"!=", NotEqual}}) {
                if (second == sign) return {ParameterNamed(first, source), test, value};
            }
        }
        source.Fail(fmt::format("'{}' is not a condition", source.AsText()));
    }

    Graph& graph;
    Asset<Model> model;
    std::set<std::string> namedStates;
};

}  // namespace

void AnimatorGraph::Describe(Fields& fields) {
    GraphReader(*this).ReadGraph(fields);
}

void AnimatorGraph::OnLoaded(const Data& source) {
    // The Animator's getters use layer 0 unless told otherwise, so there has to be one.
    if (layers.empty()) source.Fail("a graph needs a layer");
}

int AnimatorGraph::FindParameter(NameHash name) const {
    return IndexOf(parameters, name, &Parameter::name);
}

int AnimatorGraph::FindLayer(NameHash state) const {
    // The projection gives true for a layer that has the state. If layers 0 and 1 both have it, 0
    // is returned, and the other is reached only by its number.
    return IndexOf(layers, true,
                   [&](const Layer& layer) { return layer.FindState(state) != kNone; });
}

int AnimatorGraph::Layer::FindState(NameHash name) const {
    return IndexOf(states, name, &State::name);
}

bool AnimatorGraph::Condition::Holds(std::span<const float> parameters) const {
    // All types are kept as floats and compared exactly. That suits Bool, Trigger and ordinary Int
    // values, while a Float only equals the very same number.
    const float now = parameters[parameter];
    switch (test) {
        case Test::Equal:
            return now == value;
        case Test::NotEqual:
            return now != value;
        case Test::Greater:
            return now > value;
        case Test::Less:
            return now < value;
    }
    return false;
}

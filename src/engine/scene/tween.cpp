/*
 * Keeps the tweens in one list and moves each along by its clock in UpdateAll. Seek turns time
 * into a pass and a fraction, Show eases that and hands it to apply and to the children of a
 * sequence, and End runs the closing callbacks once. The list owns top-level tweens, a sequence
 * owns its children, and the public handles hold weak references, so they do nothing once the
 * state is gone. Whether owner and target still live is asked again between steps, since callbacks
 * may end anything.
 */
#include "engine/scene/tween.h"

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

struct TweenState {
    struct Child {
        double at;
        std::shared_ptr<TweenState> tween;
        double shown = -1;  ///< Its own time when last shown; below 0 until this pass reaches it.
    };

    /// Sums of frame times fall a hair short of the round durations that they should meet.
    static constexpr double kSlack = 1e-6;

    bool IsActive() const { return !ended && owner.IsAlive() && (!target || target->IsAlive()); }
    bool IsEndless() const { return loops == Tween::kForever; }
    double Length() const { return duration * std::max(loops, 1); }

    /// Copied, since a callback may replace itself.
    void Call(Tween::Callback callback) const {
        if (callback && owner.IsAlive()) callback();
    }

    /// Shows the tween as it is `time` after its delay, and completes it at its end.
    void Seek(double time) {
        if (!std::exchange(started, true)) Call(onStart);
        const bool finished = !IsEndless() && time >= Length() - kSlack;
        // The end belongs to the last pass, not to a new one. With duration 2 and 3 loops, time 5
        // is pass 2 at fraction 0.5, and time 6 is pass 2 at fraction 1 rather than pass 3 at 0.
        const int now = finished       ? std::max(loops, 1) - 1
                        : duration > 0 ? static_cast<int>(time / duration)
                                       : 0;
        // A frame can jump over the end of a pass; the children must still reach their ends before
        // the next pass begins.
        if (now != pass && !children.empty()) FinishPass();
        pass = now;
        Show(finished || duration <= 0 ? 1 : static_cast<float>(time / duration - pass));
        if (IsActive() && onUpdate) onUpdate();
        if (!finished || !IsActive()) return;
        // A nested tween stays alive, since its sequence may play it again; the sequence ends it
        // later through its own End.
        nested ? Call(onComplete) : End(true);
    }

    bool IsGoingBack() const { return loopType == LoopType::Yoyo && pass % 2 == 1; }

    void FinishPass() {
        Show(1);
        if (loopType != LoopType::Restart) return;
        // Otherwise a child still to come in the new pass would be taken for one being rewound,
        // and be shown at its start ahead of its turn.
        for (Child& child : children) child.shown = -1;
    }

    void Show(float fraction) {
        // Mirrored before easing, so the way back retraces the same values: fraction 0.25 of a
        // returning pass shows what 0.75 showed going out.
        const float eased = Eased(ease, IsGoingBack() ? 1 - fraction : fraction);
        if (apply && IsActive()) apply(eased);
        for (size_t i = 0; i < children.size() && IsActive(); ++i) {
            ShowChild(children[IsGoingBack() ? children.size() - 1 - i : i], eased * duration);
        }
    }

    static void ShowChild(Child& child, double sequenceTime) {
        TweenState& tween = *child.tween;
        const double time = sequenceTime - child.at - tween.delay;
        const bool reached = time >= -kSlack;
        // Not reached and not above 0 means untouched or already back at its start. A child above
        // 0 that is no longer reached is being rewound: it is shown at 0 one last time and marked
        // -1.
        if (!tween.IsActive() || (!reached && child.shown <= 0)) return;
        const double clamped =
            time >= tween.Length() - kSlack ? tween.Length() : std::max(time, 0.0);
        // An unchanged time is not shown again, so a child that has finished does not complete
        // again in each later frame.
        if (std::exchange(child.shown, reached ? clamped : -1) != clamped) tween.Seek(clamped);
    }

    void End(bool completed) {
        // This guard, with the flag set before the callbacks, makes the rest run once, even when a
        // callback kills or completes the tween.
        if (!IsActive()) return;
        ended = true;
        if (completed) Call(onComplete);
        for (const Child& child : children) child.tween->End(false);
        Call(onKill);
    }

    Lifetime owner;
    std::optional<Lifetime> target;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    int loops = 1;
    int pass = 0;
    LoopType loopType = LoopType::Restart;
    bool started = false;
    bool paused = false;
    bool ended = false;
    bool nested = false;
    bool completing = false;
    std::function<void(float)> apply;
    Tween::Callback onStart, onUpdate, onComplete, onKill;
    std::vector<Child> children;
    double lastAppendedAt = 0;
};

namespace {

PerRun<std::vector<std::shared_ptr<TweenState>>> tweens;

/// Edits the state, if there still is one.
template <class Member, class Value>
void Set(const std::weak_ptr<TweenState>& state, Member TweenState::* member, Value value) {
    if (const auto locked = state.lock()) (*locked).*member = std::move(value);
}

/// A sequence answers for the targets of what was put into it.
bool Touches(const TweenState& tween, Lifetime target) {
    return tween.target == target || std::ranges::any_of(tween.children, [&](const auto& child) {
               return Touches(*child.tween, target);
           });
}

std::vector<std::shared_ptr<TweenState>> ActiveOn(Lifetime target) {
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& tween : *tweens) {
        // Nested tweens are left out; their sequence is found through Touches, and so handled as a
        // whole. The result is a copy that callbacks cannot disturb.
        if (!tween->nested && tween->IsActive() && Touches(*tween, target)) found.push_back(tween);
    }
    return found;
}

template <class T>
Tween Drive(Owner owner, Object& object, T (Object::*get)() const, void (Object::*set)(T), T to,
            float seconds) {
    return Tween::To(owner, std::bind_front(get, &object), std::bind_front(set, &object), to,
                     seconds)
        .WithTarget(object);
}

/// A Catmull-Rom curve as a fine polyline, so that it can be walked at an even pace.
class Curve {
public:
    // Needs at least one knot. The two vectors run in parallel: each length is the way from the
    // start to that point. Three knots give 1 + 2 * 16 = 33 points.
    explicit Curve(const std::vector<Vec3>& knots) : points{knots.front()}, lengths{0} {
        constexpr int kStepsBetweenKnots = 16;
        const auto knot = [&](int i) {
            return knots[std::clamp(i, 0, static_cast<int>(knots.size()) - 1)];
        };
        for (int i = 0; i + 1 < static_cast<int>(knots.size()); ++i) {
            const Vec3 a = knot(i - 1), b = knot(i), c = knot(i + 1), d = knot(i + 2);
            for (int step = 1; step <= kStepsBetweenKnots; ++step) {
                const float t = static_cast<float>(step) / kStepsBetweenKnots;
                const Vec3 point =
                    b +
                    0.5f * t *
                        (c - a +
                         t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
                lengths.push_back(lengths.back() + Distance(points.back(), point));
                points.push_back(point);
            }
        }
    }

    Vec3 At(float fraction) const {
        const float length = fraction * lengths.back();
        // Finds the first point beyond the length, so the segment before it has a length to divide
        // by. With lengths 0, 2, 6 and fraction 0.5, the length is 3 and the point lies a quarter
        // along the second segment. An ease that overshoots is held at the ends.
        const size_t next = std::ranges::upper_bound(lengths, length) - lengths.begin();
        if (next == 0) return points.front();
        if (next == points.size()) return points.back();
        return Lerp(points[next - 1], points[next],
                    InverseLerp(lengths[next - 1], lengths[next], length));
    }

private:
    std::vector<Vec3> points;
    std::vector<float> lengths;
};

}  // namespace

Tween Tween::Fraction(Owner owner, float seconds, std::function<void(float)> apply) {
    const auto state = tweens->emplace_back(std::make_shared<TweenState>());
    state->owner = owner;
    state->duration = std::max(seconds, 0.0f);
    state->apply = std::move(apply);
    return Tween(state);
}

Tween Tween::Delay(Owner owner, float seconds, Callback call) {
    return Fraction(owner, seconds, nullptr).OnComplete(std::move(call));
}

Tween Tween::Move(Owner owner, Object& object, Vec3 to, float seconds) {
    return Drive(owner, object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(Owner owner, Object& object, Vec3 to, float seconds) {
    return Drive(owner, object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween Tween::Rotate(Owner owner, Object& object, Quat to, float seconds) {
    return Drive(owner, object, &Object::Rotation, &Object::SetRotation, to, seconds);
}

Tween Tween::RotateLocal(Owner owner, Object& object, Quat to, float seconds) {
    return Drive(owner, object, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}

Tween Tween::Scale(Owner owner, Object& object, Vec3 to, float seconds) {
    return Drive(owner, object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween Tween::Path(Owner owner, Object& object, std::vector<Vec3> points, float seconds,
                  bool faceAhead) {
    auto follow = [&object, points, faceAhead, curve = std::optional<Curve>()](float t) mutable {
        // Built at the first call, not at creation, so that it starts from where a delay or an
        // earlier tween left the object.
        if (!curve) {
            if (points.empty() || points.front() != object.Position())
                points.insert(points.begin(), object.Position());
            curve.emplace(points);
        }
        object.SetPosition(curve->At(t));
        const Vec3 ahead = Normalized(curve->At(t + 0.01f) - object.Position());
        if (faceAhead && ahead != kZero) object.SetRotation(LookRotation(ahead));
    };
    return Fraction(owner, seconds, std::move(follow)).WithTarget(object);
}

Tween Tween::Sequence(Owner owner) {
    // Linear because the eased fraction times the duration is the time given to the children. The
    // duration starts at 0 and grows with Insert.
    return Fraction(owner, 0, nullptr).WithEase(Ease::Linear);
}

Tween Tween::Insert(float at, Tween other) const {
    const auto sequence = state.lock();
    const auto child = other.state.lock();
    if (!sequence || !child) return *this;
    child->nested = true;
    sequence->children.push_back({at, child});
    // Delay and loops are read now, so they must be set before inserting. At 1 with delay 0.5 and
    // 2 loops of 2 seconds, the sequence lasts at least 5.5. An endless child counts as one pass.
    sequence->duration = std::max(sequence->duration, at + child->delay + child->Length());
    return *this;
}

Tween Tween::Append(Tween next) const {
    // After appending tweens of 2 and 3 seconds the mark is 2 and the duration 5: Join starts at
    // 2, the next Append at 5.
    if (const auto sequence = state.lock()) sequence->lastAppendedAt = sequence->duration;
    return Join(next);
}

Tween Tween::Join(Tween other) const {
    const auto sequence = state.lock();
    return sequence ? Insert(static_cast<float>(sequence->lastAppendedAt), other) : *this;
}

Tween Tween::AppendWait(float seconds) const {
    const auto sequence = state.lock();
    return sequence ? Append(Delay(sequence->owner, seconds, nullptr)) : *this;
}

Tween Tween::AppendCall(Callback call) const {
    const auto sequence = state.lock();
    return sequence ? Append(Delay(sequence->owner, 0, std::move(call))) : *this;
}

Tween Tween::WithEase(Ease ease) const {
    Set(state, &TweenState::ease, ease);
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    Set(state, &TweenState::delay, seconds);
    return *this;
}

Tween Tween::WithClock(Clock clock) const {
    Set(state, &TweenState::clock, clock);
    return *this;
}

Tween Tween::WithTarget(Owner target) const {
    Set(state, &TweenState::target, Lifetime(target));
    return *this;
}

Tween Tween::OnStart(Callback call) const {
    Set(state, &TweenState::onStart, std::move(call));
    return *this;
}

Tween Tween::OnUpdate(Callback call) const {
    Set(state, &TweenState::onUpdate, std::move(call));
    return *this;
}

Tween Tween::OnComplete(Callback call) const {
    Set(state, &TweenState::onComplete, std::move(call));
    return *this;
}

Tween Tween::OnKill(Callback call) const {
    Set(state, &TweenState::onKill, std::move(call));
    return *this;
}

Tween Tween::WithLoops(int count, LoopType type) const {
    Set(state, &TweenState::loops, count);
    Set(state, &TweenState::loopType, type);
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Pause() const {
    // Keeps the elapsed time, so Resume goes on from there. Only UpdateAll looks at the flag:
    // children pause with their sequence.
    Set(state, &TweenState::paused, true);
}

void Tween::Resume() const {
    Set(state, &TweenState::paused, false);
}

void Tween::Kill() const {
    if (const auto tween = state.lock()) tween->End(false);
}

void Tween::Complete() const {
    const auto tween = state.lock();
    if (!tween || !tween->IsActive()) return;
    if (!tween->IsEndless() && !std::exchange(tween->completing, true))
        tween->Seek(tween->Length());
    // Does nothing if Seek has ended it; still needed for an endless or nested tween, and for a
    // call from within Seek.
    tween->End(false);
}

void Tween::KillAll(Owner target, bool complete) {
    for (const auto& tween : ActiveOn(target))
        complete ? Tween(tween).Complete() : tween->End(false);
}

void Tween::PauseAll(Owner target, bool paused) {
    for (const auto& tween : ActiveOn(target)) tween->paused = paused;
}

bool Tween::AnyActive(Owner target) {
    return !ActiveOn(target).empty();
}

void Tween::UpdateAll() {
    // What a callback starts waits for the next update.
    for (size_t i = 0, count = tweens->size(); i < count; ++i) {
        // Refers to the state, not the list slot, so it stays valid when a callback makes the list
        // grow.
        TweenState& tween = *(*tweens)[i];
        if (tween.nested || tween.paused || !tween.IsActive()) continue;
        tween.elapsed += Time::Delta(tween.clock);
        if (tween.elapsed >= tween.delay - TweenState::kSlack)
            tween.Seek(std::max(tween.elapsed - tween.delay, 0.0));
    }
    std::erase_if(*tweens, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
}

size_t Tween::ActiveCount() {
    // Ended and nested tweens count until the next UpdateAll removes them.
    return tweens->size();
}

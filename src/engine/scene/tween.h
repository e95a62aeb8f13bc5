#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/ease.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/clock.h"

class Object;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a change spread over time, a delayed call or a sequence of those. It starts at the
/// next update, on game time with an out-quad ease unless told otherwise, and goes on while its
/// object is inactive. When its owner or its target dies it ends without calling anything.
/// Every function is harmless on a handle that is empty or has finished.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Delay(Owner owner, float seconds, Callback call);
    /// Calls `apply` with the eased fraction.
    static Tween Fraction(Owner owner, float seconds, std::function<void(float)> apply);
    /// From what `get` answers when the tween starts, to `to`.
    template <class T, class Get, class Set>
    static Tween To(Owner owner, Get get, Set set, T to, float seconds) {
        return Fraction(owner, seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from) from = get();
            set(t == 1 ? to : LerpUnclamped(*from, to, t));
        });
    }
    /// Drives a member of `owner`.
    template <class T>
    static Tween To(Owner owner, T& value, std::type_identity_t<T> to, float seconds) {
        return To(owner, [&value] { return value; }, [&value](T now) { value = now; }, to, seconds);
    }

    // These make `object` the target. Rotations take the short way.
    static Tween Move(Owner owner, Object& object, Vec3 to, float seconds);
    static Tween MoveLocal(Owner owner, Object& object, Vec3 to, float seconds);
    static Tween Rotate(Owner owner, Object& object, Quat to, float seconds);
    static Tween RotateLocal(Owner owner, Object& object, Quat to, float seconds);
    static Tween Scale(Owner owner, Object& object, Vec3 to, float seconds);
    /// At an even pace along a Catmull-Rom curve from where the object is through `points`.
    static Tween Path(Owner owner, Object& object, std::vector<Vec3> points, float seconds,
                      bool faceAhead = false);

    /// Linear unless told otherwise. A tween put into it runs on its clock and ends with it.
    static Tween Sequence(Owner owner);
    /// After everything so far.
    Tween Append(Tween next) const;
    /// Together with what was appended last.
    Tween Join(Tween other) const;
    Tween Insert(float at, Tween other) const;
    Tween AppendWait(float seconds) const;
    Tween AppendCall(Callback call) const;

    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    /// `count` passes in all; a yo-yo there and back is two.
    Tween WithLoops(int count, LoopType type = LoopType::Restart) const;
    Tween WithClock(Clock clock) const;
    Tween OnRealTime() const { return WithClock(Clock::Real); }
    /// What `KillAll` and `PauseAll` find it by.
    Tween WithTarget(Owner target) const;
    Tween OnStart(Callback call) const;
    Tween OnUpdate(Callback call) const;
    Tween OnComplete(Callback call) const;
    /// Also follows completion.
    Tween OnKill(Callback call) const;

    /// Neither finished nor killed.
    bool IsActive() const;
    void Pause() const;
    void Resume() const;
    void Kill() const;
    /// Jumps to the end, with its callbacks. An endless loop is only killed.
    void Complete() const;

    static void KillAll(Owner target, bool complete = false);
    static void PauseAll(Owner target, bool paused = true);
    static bool AnyActive(Owner target);

    /// Advances every tween in the order of creation. Called by the Runtime.
    static void UpdateAll();
    static size_t ActiveCount();

private:
    explicit Tween(const std::shared_ptr<TweenState>& state) : state(state) {}

    std::weak_ptr<TweenState> state;
};

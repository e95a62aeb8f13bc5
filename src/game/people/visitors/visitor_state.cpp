/*
 * Gives a visitor's states their shared moves, and the walk to a point that travelling states
 * build on. SetOff records target, speed and gait; each OnUpdate then holds the body against that
 * record and reports arrival or loss, or sends it off again. Leaving the park is such a walk,
 * toward a despawn point, and ends in a despawn request.
 */
#include "game/people/visitors/visitor_state.h"

#include "engine/base/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/ragdoll.h"

void VisitorState::Play(NameHash state, float fade) const {
    Body().AnimatorController().PlayAnimation(state, fade);
}

void VisitorState::Say(VisitorLine line) const {
    if (VisitorVoiceController* voice = brain->Voice()) voice->PlayVoice(static_cast<int>(line));
}

void VisitorState::Show(Emotion emotion, float least, float most) const {
    Face().SetEmotion(emotion, Random::Range(least, most));
}

void VisitorState::TurnTo(Quat rotation, float seconds) const {
    Tween::Rotate(brain->WhileActive(), brain->GetObject(), rotation, seconds)
        .WithEase(Ease::OutSine);
}

void VisitorState::Later(float seconds, Tween::Callback call) const {
    Tween::Delay(brain->WhileActive(), seconds, std::move(call)).OnRealTime();
}

bool VisitorState::IsRoutineOverridden() const {
    return brain->IsInterrupted() || brain->Fsm().IsLayerActive(StateLayer::Reactive);
}

void VisitorState::PauseOnTheSpot() const {
    if (!IsRoutineOverridden()) Body().StopMovement();
}

void VisitorTravelState::SetOff(Object& target, float travelSpeed, NameHash travelGait,
                                float fade) {
    // Recorded even while another state is the active one, since OnUpdate steers by these three
    // once it runs.
    _target = target;
    speed = travelSpeed;
    gait = travelGait;
    // A run that is under way takes wherever it stops for the exit, so it must not be led astray.
    if (brain->Fsm().ActiveState() != this) return;
    Body().SetDestination(target.Position(), speed);
    // On a link the gait waits; KeepGait starts it once the agent is off again.
    if (!Body().Agent().IsOnLink()) Play(gait, fade);
}

void VisitorTravelState::OnUpdate() {
    if (!_target) return OnLost();
    NPCBody& body = Body();
    // Until the puppet is back to normal, neither arrival nor loss is judged and no new
    // destination is given.
    if (!body.PuppetMaster().IsNormal()) return;
    if (body.HasReachedDestination()) return OnArrived();

    if (body.IsStranded()) {
        // The destination is set anew only after the body is back on the mesh. For an exit state,
        // failure here means a despawn on the spot.
        if (!TryRejoinMesh()) return OnLost();
        body.SetDestination(_target->Position(), speed);
    } else if (body.Follower().NeedsDestination()) {
        body.SetDestination(_target->Position(), speed);
    }
    KeepGait();
}

/// Getting up, climbing and the states below this one each leave another animation playing.
void VisitorTravelState::KeepGait() const {
    if (!Body().Agent().IsOnLink() && !Body().AnimatorController().IsPlaying(gait)) {
        Play(gait, kFade);
    }
}

Object* VisitorExitState::RandomExit() const {
    const VisitorPoints::List& exits = Points().despawnPoints;
    return exits.empty() ? nullptr : Random::Pick(exits).Get();
}

Object* VisitorExitState::NearestExit() const {
    const VisitorPoints::List& exits = Points().despawnPoints;
    // A null entry counts as infinitely far, so it wins only if all are null, and the result is
    // then null, as for an empty list.
    const auto nearest = std::ranges::min_element(exits, {}, [this](const Object* exit) {
        return exit ? Distance(exit->Position(), brain->Position()) : kInfinity;
    });
    return nearest == exits.end() ? nullptr : nearest->Get();
}

bool VisitorExitState::HeadFor(Object* exit, float speed, NameHash gait, float fade) {
    brain->ReleaseReservedPoint();
    if (exit) {
        SetOff(*exit, speed, gait, fade);
    } else {
        brain->RequestDespawn();
    }
    return exit != nullptr;
}

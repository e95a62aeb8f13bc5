/*
 * Runs an endless tween whose fraction is turned into small changes of the object's pose.
 * `applied` holds the fraction already in the pose, so Apply(0) on disabling takes back exactly
 * that share.
 */
#include "engine/ui/sway.h"

void Sway::Describe(Fields& fields) {
    fields.Add("move", move);
    fields.Add("turn", turn);
    fields.Add("grow", grow);
    fields.Add("seconds", seconds);
    fields.Add("ease", ease);
    fields.Add("loop", loop);
}

void Sway::OnEnable() {
    Tween::Fraction(WhileEnabled(), seconds, [this](float t) { Apply(t); })
        .WithEase(ease)
        .WithLoops(Tween::kForever, loop)
        .OnRealTime();
}

// Works in differences, so that layout and other code may move the same object.
void Sway::Apply(float t) {
    const float before = std::exchange(applied, t);
    Object& object = GetObject();
    object.SetLocalPose(
        object.LocalPosition() + Vec3(move * (t - before), 0),
        glm::normalize(object.LocalRotation() * AngleAxis(turn * (t - before), kForward)));
    // Powers make the steps multiply up: with `grow` 4, going from 0.25 to 0.75 doubles the scale.
    object.SetLocalScale(object.LocalScale() * std::pow(grow, t - before));
}

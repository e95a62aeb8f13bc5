#pragma once

#include "engine/scene/component.h"

class IHittable;
class Muscle;
class RigidBody;

/// Component searches of the hot paths, made once for each key and run. A miss is remembered too.
namespace JXWCaches {

/// On the collider's own object.
IHittable* GetIHittable(Collider& col);
/// The ragdoll muscle on the body's own object.
Muscle* GetBroadcaster(RigidBody& rb);

}  // namespace JXWCaches

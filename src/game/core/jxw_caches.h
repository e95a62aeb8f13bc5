#pragma once

#include "engine/scene/component.h"

class AIRandomSkin;
class FarmNPCBrain;
class IHittable;
class NPCBody;
class NPCBodyPart;
class NPCBrain;
class Muscle;
class RigidBody;
class VisitorBrain;

/// Component searches of the hot paths, made once for each key while it lives. A miss is
/// remembered too.
namespace JXWCaches {

/// On the collider's own object.
IHittable* GetIHittable(Collider& col);
/// The ragdoll muscle on the body's own object.
Muscle* GetBroadcaster(RigidBody& rb);
/// Of the person that the collider is a part of.
NPCBrain* GetNPCBrain(Collider& collider);
/// On or under the object, active or not, as are the next three.
NPCBody* GetNPCBody(Object& go);
FarmNPCBrain* GetFarmBrain(Object& go);
VisitorBrain* GetVisitorBrain(Object& go);
AIRandomSkin* GetAIRandomSkin(Object& go);
/// On the collider's own object, as is the next.
NPCBody* GetNPCBody(Collider& col);
NPCBodyPart* GetNPCBodyPart(Collider& col);

/// How many keys the caches hold, those whose objects have gone but are not yet dropped included.
size_t CachedKeys();

}  // namespace JXWCaches

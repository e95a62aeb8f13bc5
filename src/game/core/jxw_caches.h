#pragma once

#include "engine/scene/component.h"

class IHittable;

/// Component searches of the hot paths, made once for each key and run. A miss is remembered too.
namespace JXWCaches {

/// On the collider's own object.
IHittable* GetIHittable(Collider& col);

}  // namespace JXWCaches

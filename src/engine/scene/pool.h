#pragma once

#include "engine/scene/template.h"

/// Lends copies of templates and takes them back. Idle copies go with their scene.
class Pool {
public:
    /// Makes inactive copies until `count` are idle.
    static void Prewarm(const Template& source, int count);
    /// A root that is still inactive, at the template's own scale.
    static Object& Rent(const Template& source);
    /// Placed, and then activated.
    static Object& Rent(const Template& source, Vec3 position, Quat rotation);
    /// Deactivates the object at once and ends its Rentals. Answers false, and does nothing, for an
    /// object that is not the root of a pooled copy. A second return does nothing.
    static bool Return(Object& object);
    /// These two are for an object that may as well have been placed by the scene.
    static void ReturnOrDestroy(Object& object) {
        if (!Return(object)) object.Destroy();
    }
    static void ReturnOrDeactivate(Object& object) {
        if (!Return(object)) object.SetActive(false);
    }

    static bool IsRented(const Object& object);
    /// How many copies exist, idle or out.
    static int CopyCount(const Template& source);
    static int IdleCount(const Template& source);

private:
    static void EndRentals(std::span<const Ref<Object>> members);
};

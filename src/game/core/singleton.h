#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/scene.h"

/// Base of a manager that the scene has one of. A second one is simply never found.
template <class T>
class Singleton : public Component {
public:
    /// The first active one in the scene, or else a new one without any authored values.
    static T& Ins() {
        if (T* existing = InsIfAny()) return *existing;
        *m_Ins = Scene::Create(std::string(TypeName<T>()) + " (Singleton)").Add<T>();
        return **m_Ins;
    }
    /// Never creates one, and so searches the whole scene each time that there is none.
    static T* InsIfAny() {
        if (!*m_Ins) *m_Ins = Scene::FindFirst<T>();
        return *m_Ins;
    }

private:
    static inline PerRun<Ref<T>> m_Ins;
};

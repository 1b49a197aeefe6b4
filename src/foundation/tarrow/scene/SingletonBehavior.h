#pragma once

#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"
#include "engine/scene/Scene.h"

namespace Tarrow {

/// A component of which one is registered at a time: `class X : public SingletonBehavior<X>`.
/// It ends with its scene like any other.
template <class TDerived>
class SingletonBehavior : public Component {
public:
    static bool HasInstance() { return static_cast<bool>(*s_instance); }

    /// Finds one in the loaded scenes, or else makes one.
    static TDerived& Instance()
    {
        if (!HasInstance())
            *s_instance = Scenes::FindComponent<TDerived>();
        if (!HasInstance()) {
            const std::string& name = TypeOf<TDerived>().FullName();
            LogInfo("SingletonBehavior.Instance: Couldn't find a scene reference of type '{}', creating a new one",
                    name);
            *s_instance = SceneObject::Create(name)->AddComponent<TDerived>();
        }
        return **s_instance;
    }

protected:
    /// Instance may have found this very component before it woke.
    void OnAwake() override
    {
        if (HasInstance() && *s_instance != this) {
            throw InvalidOperationError("SingletonBehavior.OnAwake: A singleton instance of type '{}' already exists",
                                        TypeOf<TDerived>().FullName());
        }
        *s_instance = static_cast<TDerived*>(this);
    }

    void OnDestroy() override
    {
        if (*s_instance == this)
            *s_instance = nullptr;
    }

private:
    static inline ProcessWide<Ref<TDerived>> s_instance;
};

} // namespace Tarrow

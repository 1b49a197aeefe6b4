#pragma once

#include "di/Context.h"
#include "tests/support/EngineTest.h"

namespace Di {

/// Adds a root container to the fresh engine. Bind into it, then call StartContainer or run a frame.
/// It injects whatever the test instantiates or loads, and is disposed with the engine.
class ContainerTest : public EngineTest {
protected:
    /// Made on first use, so also anew after RestartEngine.
    static Container& GetContainer()
    {
        const Ref<Container> root = Contexts::Root();
        return root ? *root : Contexts::CreateRoot();
    }

    /// Makes and initialises what has been bound since the last call.
    static void StartContainer() { GetContainer().Start(); }

    template <class T>
    static auto Resolve()
    {
        return GetContainer().Resolve<T>();
    }

    /// A copy of a tree whose installer binds into the container, and whose other components are injected as the
    /// container starts, after what it makes at once: as a scene's context installs, builds and then injects.
    template <class TInstaller>
    static Ref<SceneObject> InstantiateInstalled(const Ref<SceneObject>& original)
    {
        const auto installFirst = [](std::span<const Ref<SceneObject>> roots) {
            const Ref<TInstaller> installer = roots.front()->GetComponent<TInstaller>();
            installer->InstallBindings(GetContainer());
            for (const Ref<Component>& component : roots.front()->GetComponentsInChildren<Component>(true)) {
                if (component.Get() != installer.Get() && component.Get() != &component->GetTransform())
                    GetContainer().QueueForInjection(component);
            }
        };
        return Instantiate(original, Placement{.preparation = Unowned(installFirst)});
    }

    /// An injected, woken component on a new object.
    template <class T, class... Args>
    static Ref<T> CreateComponent(Args&&... args)
    {
        return GetContainer().AddComponent<T>(*SceneObject::Create(TypeOf<T>().Name()), std::forward<Args>(args)...);
    }
};

} // namespace Di

#pragma once

#include "ui/kit/UIViewController.h"

namespace Di {
class Container;
}

namespace Nerin {

class UIRootView;

/// Chooses the root view that receives a top-level controller.
enum class ViewPriority { Default, Important };

/// A component beside a window that presents the first screen when the window starts.
class INerinLaunchable : public virtual Object {
public:
    virtual void LiftOff(UIWindow& window) = 0;
};

/// Creates top-level controllers under its root views, and serves the templates of all controllers below them.
class UIWindow : public UIResponder {
public:
    static void Describe(TypeBuilder<UIWindow>& type);

    const Ref<UIRootView>& RootView() const { return m_rootView; }
    void Inject(const Ref<UIRootView>& rootView) { m_rootView = rootView; }

    /// Empty if T has no template. T may be a controller's class or an interface that the controller implements,
    /// so that a screen is presented by what its feature's face declares.
    template <class T>
    Ref<T> Present(bool animates = true, ControllerPreparation<T> preparation = {}, Callback<> onComplete = {},
                   ViewPriority priority = ViewPriority::Default)
    {
        const Ref<UIViewController> prefab = GetControllerPrefabOfType(TypeOf<T>());
        if (!prefab)
            return nullptr;
        return InstantiateViewController(prefab, priority, ForAnyController(std::move(preparation)), animates,
                                         std::move(onComplete))
            .template As<T>();
    }

    template <class T>
    Ref<T> Present(const Ref<T>& viewControllerPrefab, bool animates = true, ControllerPreparation<T> preparation = {},
                   Callback<> onComplete = {}, ViewPriority priority = ViewPriority::Default)
    {
        return InstantiateViewController(viewControllerPrefab, priority, ForAnyController(std::move(preparation)),
                                         animates, std::move(onComplete))
            .template As<T>();
    }

    /// The same, injected by that container in place of the window's own: a scene presents its own screens so,
    /// and they reach the scene's services.
    template <class T>
    Ref<T> PresentWith(Di::Container& injector, bool animates = true, ControllerPreparation<T> preparation = {},
                       Callback<> onComplete = {})
    {
        const Ref<UIViewController> prefab = GetControllerPrefabOfType(TypeOf<T>());
        if (!prefab)
            return nullptr;
        return InstantiateViewController(prefab, ViewPriority::Default, ForAnyController(std::move(preparation)),
                                         animates, std::move(onComplete), &injector)
            .template As<T>();
    }

    /// As Present, injected as the presenter was: what a screen over a scene opens reaches that scene too.
    template <class T>
    Ref<T> PresentFrom(const UIViewController& presenter, bool animates = true,
                       ControllerPreparation<T> preparation = {}, Callback<> onComplete = {})
    {
        const Ref<UIViewController> prefab = GetControllerPrefabOfType(TypeOf<T>());
        if (!prefab)
            return nullptr;
        return InstantiateViewController(prefab, ViewPriority::Default, ForAnyController(std::move(preparation)),
                                         animates, std::move(onComplete), presenter.Injector())
            .template As<T>();
    }

    /// A template of content, presented with that container.
    Ref<UIViewController> PresentWith(Di::Container& injector, const Ref<UIViewController>& viewControllerPrefab)
    {
        return InstantiateViewController(viewControllerPrefab, ViewPriority::Default, {}, true, {}, &injector);
    }

    template <class T>
    Ref<T> GetControllerPrefab()
    {
        return GetControllerPrefabOfType(TypeOf<T>()).template As<T>();
    }
    /// The first template in the window's own pool that is of the type, or derives from it.
    virtual Ref<UIViewController> GetControllerPrefabOfType(const Type& type);

protected:
    void OnAwake() override;
    void OnStart() override;

    /// Without an injector, the window's context injects the controller.
    virtual Ref<UIViewController> InstantiateViewController(const Ref<UIViewController>& prefab, ViewPriority priority,
                                                            ControllerPreparation<> preparation, bool animates,
                                                            Callback<> onComplete, Di::Container* injector = nullptr);

private:
    Ref<UIRootView> m_rootView;
    Ref<UIRootView> m_importantRootView;
    bool m_shouldResetView = true;
    std::vector<Ref<UIViewController>> m_viewControllerPrefabPool;
};

} // namespace Nerin

#pragma once

#include "engine/scene/Component.h"

namespace Di {
class Container;
}

namespace Tavro {

class UIViewController;
class UIWindow;

/// Lets content open a screen, from a button of a scene that has no screen of its own to present it. The screen is
/// injected by the presenter's own container, so that it reaches the scene's services.
class UIScreenPresenter final : public Component {
public:
    static void Describe(TypeBuilder<UIScreenPresenter>& type);

    void Present();

private:
    Ref<UIViewController> m_viewControllerPrefab;
    Ref<UIWindow> m_uiWindow;
    Ref<Di::Container> m_container;
};

} // namespace Tavro

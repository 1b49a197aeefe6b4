#pragma once

#include "ui/kit/UIWindow.h"

namespace Tavro {

class UIViewController;

/// Presents the first screen when the window on its object starts.
class UIIgnition final : public Component, public Nerin::INerinLaunchable {
public:
    static void Describe(TypeBuilder<UIIgnition>& type);

    void LiftOff(Nerin::UIWindow& window) override;

private:
    Ref<UIViewController> m_initialViewController;
    bool m_embedInNavigationController = false;
};

} // namespace Tavro

/*
 * Launches the authored first screen in the window passed to LiftOff, either directly or inside a
 * navigation controller.
 */
#include "ui/startup/UIIgnition.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/navigation/MainNavigationController.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

void UIIgnition::Describe(TypeBuilder<UIIgnition>& type)
{
    type.Field<&UIIgnition::m_initialViewController>(Optional).Field<&UIIgnition::m_embedInNavigationController>();
}

void UIIgnition::LiftOff(Nerin::UIWindow& window)
{
    if (!m_initialViewController) {
        // The field is optional for authors, so an empty one leads to a warning and no screen.
        LogWarning("Trying to present <i>null</i> on UIIgnition");
        return;
    }
    if (!m_embedInNavigationController) {
        window.Present(m_initialViewController);
        return;
    }
    // Present names only the wrapper's class, so this callback is what gives the navigation
    // controller its first screen.
    const auto prepare = [this](MainNavigationController& navigation) {
        navigation.SetInitialViewController(m_initialViewController);
        navigation.SetShouldShowDismissButton(true);
    };
    window.Present<MainNavigationController>(true, {this, prepare});
}

} // namespace Tavro

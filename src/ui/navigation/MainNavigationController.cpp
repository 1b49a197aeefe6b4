/*
 * Gives the navigation stack a button that closes all of it, but only while no more than one
 * screen is alive. Whether the button shows can be chosen before or after loading, and the
 * optional remembers whether a choice was made.
 */
#include "ui/navigation/MainNavigationController.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

void MainNavigationController::Describe(TypeBuilder<MainNavigationController>& type)
{
    type.Field<&MainNavigationController::m_dismissButton>()
        .Field<&MainNavigationController::m_backgroundImageView>()
        .Field<&MainNavigationController::m_foregroundHeaderMaskView>();
}

void MainNavigationController::SetShouldShowDismissButton(bool shouldShow)
{
    m_shouldShowDismissButton = shouldShow;
    m_dismissButton->SetHidden(!shouldShow);
}

void MainNavigationController::ViewDidLoad()
{
    UINavigationController::ViewDidLoad();
    m_dismissButton->OnTap() += {this, &MainNavigationController::OnDismissButtonClicked};
    // A choice made before loading has already been applied to the button and is kept.
    if (!m_shouldShowDismissButton.has_value())
        m_dismissButton->SetHidden(true);
}

void MainNavigationController::OnDismissButtonClicked()
{
    // A screen that the back key closed is still listed.
    if (std::ranges::count_if(ViewControllers, [](const auto& screen) { return bool(screen); }) > 1)
        return;
    // Listeners are told before Dismiss runs.
    OnDismiss(*this);
    Dismiss();
}

} // namespace Tavro

/*
 * Puts a confirmation dialog between a tap on its object's button and leaving the fight. The tap
 * handler only presents the dialog; OnConfirmed(), its callback, sets the Leave state and closes
 * the parent screen.
 */
#include "ar/vivur/screens/ExitCombinerButton.h"

#include "ar/vivur/CombinerGameStateManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/UIButton.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void ExitCombinerButton::Describe(TypeBuilder<ExitCombinerButton>& type)
{
    using Self = ExitCombinerButton;
    type.Field<&Self::m_confirmTitleText>(Optional)
        .Field<&Self::m_confirmDescText>(Optional)
        .Field<&Self::m_parentView>(Optional)
        .Inject(&Self::m_combinerGameStateManager)
        .Inject(&Self::m_uiWindow);
}

void ExitCombinerButton::OnAwake()
{
    m_button = GetSceneObject().GetComponent<UIButton>();
    // Without a UIButton on the same object the component stays idle, and OnDestroy() makes the
    // same test before removing the handler.
    if (m_button)
        m_button->OnTap() += {this, &ExitCombinerButton::OnTapped};
}

void ExitCombinerButton::OnDestroy()
{
    if (m_button)
        m_button->OnTap() -= {this, &ExitCombinerButton::OnTapped};
}

void ExitCombinerButton::OnTapped()
{
    // The texts are localized at each tap, not once in OnAwake().
    m_uiWindow->Present<AlertModalViewController>(
        true, AlertModalViewController::With({.Title = Localized(m_confirmTitleText),
                                              .Description = Localized(m_confirmDescText),
                                              .IsDangerous = true,
                                              .Callback = {this, &ExitCombinerButton::OnConfirmed}}));
}

void ExitCombinerButton::OnConfirmed()
{
    // Set whether or not a parent screen is assigned, so leaving does not depend on there being
    // one to dismiss.
    m_combinerGameStateManager->SetState(CombinerGameState::Leave);
    if (m_parentView)
        m_parentView->Dismiss();
}

} // namespace Tavro

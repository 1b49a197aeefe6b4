/*
 * Gives tutorial steps simple switches over highlights and buttons. The screens keep no record of
 * the tutorial's progress: callers decide when a highlight or the collect button changes. The
 * highlight toggles on the menu, inventory and robot screens go through one shared helper, while
 * the menu also locks its other buttons by itself on start.
 */
#include "flows/ftue/screens/FTUEStagedScreens.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/DebugImageBounce.h"

namespace Tavro {

namespace {

/// Shown to start with; a stop leaves it standing still.
void ToggleHighlight(DebugImageBounce& highlight, bool isActive)
{
    // The two branches are not mirror images: true activates the object without setting a bounce
    // state, and false sets the state without deactivating the object.
    if (isActive)
        highlight.GetSceneObject().SetActive(true);
    else
        highlight.SetBounceState(DebugImageBounce::DebugBounceState::Stopped);
}

} // namespace

void FTUEMenuViewController::Describe(TypeBuilder<FTUEMenuViewController>& type)
{
    using Self = FTUEMenuViewController;
    type.Field<&Self::m_inventoryBounceHighlight>()
        .Field<&Self::m_botsButton>()
        .Field<&Self::m_messagesButton>()
        .Field<&Self::m_tinkrelsButton>()
        .Field<&Self::m_shopButton>()
        .Field<&Self::m_settingsButton>()
        .Field<&Self::m_newsButton>();
}

void FTUEMenuViewController::OnStart()
{
    // These five are switched off with SetDisabled and the news button with SetEnabled, so code
    // that reopens the menu has to undo each by its own call.
    for (const Ref<UIButton>& button :
         {m_botsButton, m_tinkrelsButton, m_messagesButton, m_settingsButton, m_shopButton})
        button->SetDisabled(true);
    m_newsButton->SetEnabled(false);
}

void FTUEMenuViewController::ToggleInventoryBounceHighlight(bool isActive)
{
    ToggleHighlight(*m_inventoryBounceHighlight, isActive);
}

void FTUEInventoryViewController::Describe(TypeBuilder<FTUEInventoryViewController>& type)
{
    type.Field<&FTUEInventoryViewController::m_repairKitButton>()
        .Field<&FTUEInventoryViewController::m_bounceHighlight>();
}

void FTUEInventoryViewController::ToggleBounce(bool isActive)
{
    ToggleHighlight(*m_bounceHighlight, isActive);
}

void FTUECharacterSelectViewController::Describe(TypeBuilder<FTUECharacterSelectViewController>& type)
{
    using Self = FTUECharacterSelectViewController;
    type.Field<&Self::m_healthImage>()
        .Field<&Self::m_characterBounceHighlight>()
        .Field<&Self::m_dismissBounceHighlight>()
        .Method<&Self::HealBot>();
}

void FTUECharacterSelectViewController::HealBot()
{
    // Changes the picture only, filling the health bar completely; no health value is written
    // here.
    m_healthImage->SetFillAmount(1);
}

void FTUECharacterSelectViewController::ToggleCharacterSelectionBounce(bool isActive)
{
    ToggleHighlight(*m_characterBounceHighlight, isActive);
}

void FTUECharacterSelectViewController::ToggleDismissBounce(bool isActive)
{
    ToggleHighlight(*m_dismissBounceHighlight, isActive);
}

void FTUEMapRegionDetailsViewController::Describe(TypeBuilder<FTUEMapRegionDetailsViewController>& type)
{
    using Self = FTUEMapRegionDetailsViewController;
    type.Field<&Self::m_collectRewardsButton>()
        .Field<&Self::m_collectButtonActiveColor>()
        .Field<&Self::m_collectButtonInactiveColor>()
        .Field<&Self::m_collectButtonBounceHighlight>();
}

void FTUEMapRegionDetailsViewController::OverrideCollectButtonState(bool isActive)
{
    // Passing false hides the button, blocks its taps and gives it the inactive colour, grey by
    // default; passing true reverses all three.
    m_collectRewardsButton->GetSceneObject().SetActive(isActive);
    m_collectRewardsButton->SetInteractable(isActive);
    // A button may have no target graphic; it then keeps its colour, and the other two changes
    // still apply.
    if (const Ref<Drawable> graphic = m_collectRewardsButton->TargetGraphic())
        graphic->SetColor(isActive ? m_collectButtonActiveColor : m_collectButtonInactiveColor);
}

} // namespace Tavro

/*
 * Shows the outcome of a fight and leads back to the map, by way of a loot box if there are
 * rewards to open. Prepare() has to come before the views are configured, since ConfigureViews()
 * reads the stored result. The button and the back action share OnDismissTapped(), and both of its
 * branches end in ReturnToMap().
 */
#include "ar/vivur/screens/CombinerResultsViewController.h"

#include "core/api/state/GameState.h"
#include "core/api/state/IGameStateManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIWindow.h"
#include "ui/views/UILocalizedTextView.h"
#include "widgets/lootbox/LootBoxViewController.h"

#include <algorithm>

namespace Tavro {

using Protos::Vivur::VivurCombatResult;

void CombinerResultsViewController::Describe(TypeBuilder<CombinerResultsViewController>& type)
{
    using Self = CombinerResultsViewController;
    type.Field<&Self::m_dismissButton>()
        .Field<&Self::m_resultTextView>()
        .Field<&Self::m_victoryText>(Optional)
        .Field<&Self::m_defeatText>(Optional)
        .Inject(&Self::m_gameStateManager);
}

void CombinerResultsViewController::Prepare(VivurCombatResult result, std::optional<std::vector<Reward>> rewards)
{
    m_result = result;
    m_rewards = std::move(rewards);
}

void CombinerResultsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_dismissButton->OnTap() += {this, &CombinerResultsViewController::OnDismissTapped};
}

void CombinerResultsViewController::ViewWillUnload()
{
    m_dismissButton->OnTap() -= {this, &CombinerResultsViewController::OnDismissTapped};
    // The UI's stack hears of the closing from the base; without it a closed screen stayed on its top.
    UIViewController::ViewWillUnload();
}

void CombinerResultsViewController::ConfigureViews()
{
    // A result that is neither a win nor a loss leaves the text view unchanged.
    if (m_result == VivurCombatResult::VIVUR_COMBAT_RESULT_LOSE)
        m_resultTextView->SetText(m_defeatText);
    else if (m_result == VivurCombatResult::VIVUR_COMBAT_RESULT_WIN)
        m_resultTextView->SetText(m_victoryText);
}

void CombinerResultsViewController::BackDismiss()
{
    // Back counts as a tap only while the button is showing and enabled, so it does nothing once a
    // dismissal is under way.
    if (m_dismissButton->GetSceneObject().IsActiveInHierarchy() && m_dismissButton->IsInteractable())
        OnDismissTapped();
}

void CombinerResultsViewController::OnDismissTapped()
{
    m_dismissButton->SetInteractable(false);
    // Entries of case None do not count: a list of two None rewards goes straight to the map,
    // while one None and one real reward open the loot box with the whole list.
    const bool hasRewards = m_rewards && std::ranges::any_of(*m_rewards, [](const Reward& reward) {
                                return reward.Type() != Reward::Case::None;
                            });
    if (!hasRewards) {
        ReturnToMap();
        return;
    }
    // Copied and then captured by value, so the loot box's preparation does not depend on
    // m_rewards when the callback runs.
    const std::vector<Reward> rewards = *m_rewards;
    Window()->Present<LootBoxViewController>(
        true, {this, [this, rewards](LootBoxViewController& box) {
                   box.Prepare(LootBoxViewControllerOptions(rewards, LootBoxType::Combat,
                                                            {this, &CombinerResultsViewController::ReturnToMap},
                                                            std::nullopt, LootBoxRewardType::Combat));
               }});
}

void CombinerResultsViewController::ReturnToMap()
{
    Dismiss();
    m_gameStateManager->SetState(GameState::Map);
}

} // namespace Tavro

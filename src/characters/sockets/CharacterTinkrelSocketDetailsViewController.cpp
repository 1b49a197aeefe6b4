/*
 * Shows what the next rank of a socket costs in upgrade points. RefreshView asks the shop to
 * refresh, then draws the rank, prompt and button from the balance held at that moment. A later
 * balance signal runs ConfigureAvailableUpgradePoints, which corrects the balance text and the
 * button without a full redraw.
 */
#include "characters/sockets/CharacterTinkrelSocketDetailsViewController.h"

#include "characters/api/templates/ICharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "engine/reflect/TypeBuilder.h"
#include "store/api/IShopManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void CharacterTinkrelSocketDetailsViewController::Describe(
    TypeBuilder<CharacterTinkrelSocketDetailsViewController>& type)
{
    // The members used here are all registered by the Describe methods of the two base classes.
    type.NoMembers();
}

int32_t CharacterTinkrelSocketDetailsViewController::GetUpgradeCost(const CharacterLoadoutCombatCardSlot&,
                                                                    int32_t rank) const
{
    const CharacterLoadoutCombatCardSlotTemplate* found = SlotTemplate();
    // The null test must come first, since the range test reads the template. With two costs,
    // ranks 0 and 1 have a price and rank 2 gives 0.
    if (!found || rank < 0 || rank >= std::ssize(found->UpgradePointCosts))
        return 0;
    return found->UpgradePointCosts[size_t(rank)];
}

void CharacterTinkrelSocketDetailsViewController::RefreshView(const CharacterLoadoutCombatCardSlot& slot)
{
    // The shop is an optional injection; without it UpgradePoints gives 0.
    if (m_shopManager)
        m_shopManager->RefreshStore(true);
    ShowRankIcon(slot.Level);
    SocketRankPrompt::Show(PromptViews(), StandingOf(slot, UpgradePoints()),
                           {.RankTitleID = m_slotRankID,
                            .UpgradePromptID = m_slotRankUpgradePromptID,
                            .UpgradeButtonID = m_upgradeSocketButtonID,
                            .InsufficientPointsID = m_insufficientPointsID,
                            .InsufficientRankID = m_insufficientSlotRankDescriptionStringID,
                            .MaxRankID = m_slotMaxRankID});
    ConfigureAvailableUpgradePoints();
}

void CharacterTinkrelSocketDetailsViewController::ConfigureAvailableUpgradePoints()
{
    // Reads m_currentSlot, which the base has already set to the same slot when RefreshView gets
    // here.
    const SocketRankPrompt::Standing standing = StandingOf(m_currentSlot, UpgradePoints());
    m_acquiredUpgradePointsTextView->SetText(std::to_string(standing.Balance));
    m_upgradeButton->SetDisabled(!SocketRankPrompt::CanUpgrade(standing));
}

} // namespace Tavro

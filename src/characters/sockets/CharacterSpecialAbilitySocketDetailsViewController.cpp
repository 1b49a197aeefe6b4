/*
 * Shows what the next rank of a slot costs against the pure Quorite balance, beside the slot's
 * card at this rank and the next. The base stores the slot in Prepare, or after an upgrade, and
 * then calls RefreshView. That call fills in the rank, prompt, button and balance itself, while
 * the two cards wait for the deck details and are set by SetCardViews. Some helpers read
 * m_currentSlot instead of the slot passed in, so the base must store the slot before it
 * refreshes.
 */
#include "characters/sockets/CharacterSpecialAbilitySocketDetailsViewController.h"

#include "characters/api/templates/ICharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "protocol/common/CorvaneResources.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/cards/CombatCardView.h"

namespace Tavro {

void CharacterSpecialAbilitySocketDetailsViewController::Describe(
    TypeBuilder<CharacterSpecialAbilitySocketDetailsViewController>& type)
{
    using Self = CharacterSpecialAbilitySocketDetailsViewController;
    type.Field<&Self::m_cardView_1>()
        .Field<&Self::m_cardView_2>()
        .Field<&Self::m_upgradeParticles>(Optional)
        .Inject(&Self::m_dynamicStringTemplateManager)
        .Inject(&Self::m_combatGameMasterTemplates, Optional);
}

int32_t CharacterSpecialAbilitySocketDetailsViewController::PureQuorite() const
{
    return m_inventory->GetQuoriteAmount(Protos::Common::QuoriteType::QUORITE_PURE);
}

int32_t CharacterSpecialAbilitySocketDetailsViewController::GetUpgradeCost(const CharacterLoadoutCombatCardSlot&,
                                                                           int32_t rank) const
{
    const CharacterLoadoutCombatCardSlotTemplate* found = SlotTemplate();
    // Without a template the cost is 0, so only the rank limits the button.
    if (!found)
        return 0;
    // The slot's present rank is the index, so the entry found there is the price of the next
    // rank. With costs of 10, 20 and 30, rank 1 gives 20, and rank 3 is past the end and gives 0.
    const std::vector<int32_t>& costs = m_isTinkrelCard ? found->UpgradePointCosts : found->QuoriteCosts;
    return rank >= 0 && rank < std::ssize(costs) ? costs[size_t(rank)] : 0;
}

void CharacterSpecialAbilitySocketDetailsViewController::RefreshView(const CharacterLoadoutCombatCardSlot& slot)
{
    // The callback keeps its own copy of the slot, so the caller's reference need not outlive this
    // call. When no deck comes back, the cards stay as they are.
    m_dynamicStringTemplateManager->GetCharacterLoadoutCombatDeckDetails(
        m_character, true, {this, [this, slot](const std::optional<CharacterLoadoutCombatDeckDetail>& deck) {
                                if (deck)
                                    SetCardViews(slot, *deck);
                            }});
    ShowRankIcon(slot.Level);
    SocketRankPrompt::Show(PromptViews(), StandingOf(slot, PureQuorite()),
                           {.RankTitleID = m_slotRankID,
                            .UpgradePromptID = m_slotRankUpgradePromptID,
                            .UpgradeButtonID = m_isTinkrelCard ? m_upgradeSocketButtonID : m_upgradeCardButtonID,
                            .InsufficientPointsID = m_insufficientPointsID,
                            .InsufficientRankID = m_insufficientSlotRankDescriptionStringID,
                            .MaxRankID = m_slotMaxRankID,
                            .HidesPromptWhenUpgradable = true});
    // Show does not write the balance, so this call has to follow for the text to match the
    // prompt.
    ConfigureAvailableUpgradePoints();
}

void CharacterSpecialAbilitySocketDetailsViewController::SetCardViews(const CharacterLoadoutCombatCardSlot& slot,
                                                                      const CharacterLoadoutCombatDeckDetail& deck)
{
    const CombatCard* current = deck.TryGetCombatCard(m_currentSlot.CombatCardSlot);
    const CombatCard* shown = deck.TryGetCombatCard(slot.CombatCardSlot);
    // Without a card for the slot the views keep what they show.
    if (!current || !shown)
        return;
    // The level comes from the card of the stored slot: a card at level 3 makes this look up level
    // 4. A null result means the deck has no such card, and the second view is then hidden.
    const CombatCard* next =
        deck.TryGetCombatCard(CombatCardSlot(slot.CombatCardSlot, current->SlotIdentity()->Level + 1));
    // The new model is built before it replaces the old one, so the old Template can still be read
    // here and carried over.
    m_cardSlotData = CharacterLoadoutCombatCardSlotViewModel(
        m_character, slot, *shown, next ? std::optional(*next) : std::nullopt, m_cardSlotData.Template);
    m_cardView_1->SetCard(*shown);
    m_cardView_2->GetSceneObject().SetActive(next != nullptr);
    if (next)
        m_cardView_2->SetCard(*next);
}

void CharacterSpecialAbilitySocketDetailsViewController::ConfigureAvailableUpgradePoints()
{
    // Works from the stored slot and a freshly read balance, so a signal that carries no slot can
    // trigger it too.
    const SocketRankPrompt::Standing standing = StandingOf(m_currentSlot, PureQuorite());
    m_acquiredUpgradePointsTextView->SetText(std::to_string(standing.Balance));
    m_upgradeButton->SetDisabled(!SocketRankPrompt::CanUpgrade(standing));
}

void CharacterSpecialAbilitySocketDetailsViewController::OnUpgradeDidTap()
{
    SocketDetailsViewController::OnUpgradeDidTap();
    // These particles start with the tap, before the result is known. The base plays its own
    // m_upgradeParticleSystem only once the upgraded slot has been read back.
    if (m_upgradeParticles)
        m_upgradeParticles->Play(true);
}

} // namespace Tavro

/*
 * Shows one slot's card, price and upgrade label, and passes taps on to the page as events that
 * carry the slot's index. SetAbility decides between two upgrade buttons, a live one and one for
 * an upgrade that is out of reach, and keeps exactly one of them active. The choice rests on the
 * static CanAfford and RankAllows, which work from their arguments alone. Tap handlers are
 * attached in OnAwake and taken off again in OnDestroy.
 */
#include "characters/abilities/SpecialAbilitySlotUIView_V2.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "protocol/common/CorvaneResources.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/cards/CombatCardView.h"

namespace Tavro {

void SpecialAbilitySlotUIView_V2::Describe(TypeBuilder<SpecialAbilitySlotUIView_V2>& type)
{
    using Self = SpecialAbilitySlotUIView_V2;
    type.Field<&Self::m_index>()
        .Field<&Self::m_upgradeButton>()
        .Field<&Self::m_upgradeButtonText>()
        .Field<&Self::m_upgradeButtonCantAfford>()
        .Field<&Self::m_upgradeButtonTextCantAfford>()
        .Field<&Self::m_infoButton>()
        .Field<&Self::m_upgradePrice>()
        .Field<&Self::m_upgradePriceCantAfford>()
        .Field<&Self::m_combatCardView>(Optional)
        .Field<&Self::m_upgradeLabel>(Optional)
        .Field<&Self::m_upgradeMaxLabel>(Optional)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_progressionManager);
}

void SpecialAbilitySlotUIView_V2::OnAwake()
{
    Nerin::UIView::OnAwake();
    m_upgradeButton->OnTap() += {this, &SpecialAbilitySlotUIView_V2::RaiseUpgrade};
    // Both upgrade buttons raise the same event, so a tap while the upgrade is out of reach still
    // gets to the page, which has to check again before it upgrades.
    m_upgradeButtonCantAfford->OnTap() += {this, &SpecialAbilitySlotUIView_V2::RaiseUpgrade};
    m_infoButton->OnTap() += {this, &SpecialAbilitySlotUIView_V2::RaiseInfo};
}

void SpecialAbilitySlotUIView_V2::OnDestroy()
{
    // The handlers point at this view, so they must go before it does. A button may already be
    // gone by then, hence the null check.
    for (const Ref<UIButton>& button : {m_upgradeButton, m_upgradeButtonCantAfford, m_infoButton})
        if (button)
            button->OnTap().RemoveAllOf(*this);
    Nerin::UIView::OnDestroy();
}

bool SpecialAbilitySlotUIView_V2::CanAfford(const CharacterLoadoutCombatCardSlotViewModel& data,
                                            const IInventory& inventory)
{
    // There is no price at the last level, which makes this false whatever the player holds. An
    // exact match is enough: a price of 500 passes with 500 held and fails with 499.
    const auto price = data.UpgradePrice();
    return price && inventory.GetQuoriteAmount(Protos::Common::QuoriteType::QUORITE_PURE) >= *price;
}

bool SpecialAbilitySlotUIView_V2::RankAllows(const CharacterLoadoutCombatCardSlotViewModel& data,
                                             const IPlayerProgressionManager& progression)
{
    // Without a supported rank the answer is no. With a supported rank of 3, a slot at level 2 may
    // rise and one at level 3 may not; a negative level is refused.
    const auto supported = progression.TryGetCurrentlySupportedRank(data.Character);
    return supported && data.Slot.Level >= 0 && data.Slot.Level < *supported;
}

void SpecialAbilitySlotUIView_V2::SetAbility(const CharacterLoadoutCombatCardSlotViewModel& data)
{
    m_abilityData = data;
    if (m_combatCardView)
        m_combatCardView->SetCard(data.Card, data.Slot.Level);
    // The live button promises the upgrade, so it also waits for the rank that the upgrade's screen requires.
    const bool canAfford = CanAfford(data, *m_inventory) && RankAllows(data, *m_progressionManager);
    // The label follows the price alone, not the rank: a slot held back by rank still reads as an
    // upgrade, and one without a price gets the max label on the inactive-looking button.
    const std::string label = Localized(data.UpgradePrice() ? m_upgradeLabel : m_upgradeMaxLabel);
    m_upgradePrice->SetText(data.UpgradePriceLabel());
    m_upgradePriceCantAfford->SetText(data.UpgradePriceLabel());
    m_upgradeButtonText->SetText(label);
    m_upgradeButtonTextCantAfford->SetText(label);
    m_upgradeButton->GetSceneObject().SetActive(canAfford);
    m_upgradeButtonCantAfford->GetSceneObject().SetActive(!canAfford);
}

} // namespace Tavro

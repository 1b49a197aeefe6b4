/*
 * Shows the rank and price of one slot and sends the request to raise it. Prepare must supply the
 * slot before ConfigureViews runs, since without it neither the drawing nor the tap does anything.
 * The tap handler lasts from load to unload, and the manager's answer arrives in OnUpgraded, which
 * closes the screen on success.
 */
#include "companions/loadout/TinkrelSocketUpgradeViewController_V2.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "robots/loadout/LoadoutResults.h"
#include "store/api/IShopManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

using Self = TinkrelSocketUpgradeViewController_V2;

} // namespace

void TinkrelSocketUpgradeViewController_V2::Describe(TypeBuilder<TinkrelSocketUpgradeViewController_V2>& type)
{
    type.Field<&Self::m_socketRank>()
        .Field<&Self::m_upgradePrice>(Optional)
        .Field<&Self::m_upgradeButton>()
        .Field<&Self::m_disabledUpgradeButton>()
        .Field<&Self::m_maxLabel>()
        .Inject(&Self::m_progressionManager)
        .Inject(&Self::m_characterLoadoutManager)
        .Inject(&Self::m_shopManager, Optional)
        .Method<&Self::UpgradeDidTap>();
}

void TinkrelSocketUpgradeViewController_V2::Prepare(Protos::Common::Character character,
                                                    std::optional<CharacterLoadoutCombatCardSlotViewModel> slot)
{
    m_character = character;
    m_tinkrelData = std::move(slot);
}

void TinkrelSocketUpgradeViewController_V2::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_upgradeButton->OnTap() += {this, &Self::UpgradeDidTap};
}

void TinkrelSocketUpgradeViewController_V2::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_upgradeButton->OnTap().RemoveAllOf(*this);
}

void TinkrelSocketUpgradeViewController_V2::ConfigureViews()
{
    if (!m_tinkrelData)
        return;
    const int32_t rank = m_tinkrelData->Slot.Level;
    const std::vector<int32_t>& costs = m_tinkrelData->Template.UpgradePointCosts;
    m_socketRank->SetText(std::to_string(rank));
    using Currency = Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency;
    // Without a shop manager the balance stays 0, which fails the check below for a step with a
    // positive cost.
    int32_t balance = 0;
    if (m_shopManager) {
        m_shopManager->RefreshStore(true);
        balance = m_shopManager->TryGetCurrencyBalance(Currency::UPGRADE_POINT).value_or(0);
    }
    const std::optional<int32_t> supported = m_progressionManager->TryGetCurrentlySupportedRank(m_character);
    const bool hasCost = rank >= 0 && rank < std::ssize(costs);
    // Needs a supported rank, a cost entry, enough points and room below the supported rank. With
    // costs {5, 10, 20}, a balance of 20 and a supported rank of 2, rank 1 can be raised, but rank
    // 2 can't, since 2 < 2 fails. The tests of supported and hasCost come before the reads that
    // depend on them.
    const bool isPossible = supported && hasCost && balance >= costs[size_t(rank)] && rank < *supported;
    m_upgradeButton->GetSceneObject().SetActive(isPossible);
    m_disabledUpgradeButton->GetSceneObject().SetActive(!isPossible);
    // The price is shown even when the upgrade isn't possible; the maximum label appears only past
    // the last cost. A negative rank leaves the text as it was.
    if (m_upgradePrice && hasCost)
        m_upgradePrice->SetText(std::to_string(costs[size_t(rank)]));
    else if (m_upgradePrice && rank >= 0)
        m_upgradePrice->SetText(Localized(m_maxLabel));
    Relayout();
}

void TinkrelSocketUpgradeViewController_V2::UpgradeDidTap()
{
    if (!m_tinkrelData)
        return;
    // The request names the rank to reach, not the size of the step: a slot at rank 2 asks for 3.
    m_characterLoadoutManager->UpgradeCombatCardSlot(m_character, m_tinkrelData->Slot.CombatCardSlot,
                                                     m_tinkrelData->Slot.Level + 1, {this, &Self::OnUpgraded});
}

void TinkrelSocketUpgradeViewController_V2::OnUpgraded(const UnlockCharacterCombatCardSlotReplacementResult& result)
{
    if (result.DidSucceed()) {
        Dismiss();
        return;
    }
    // A failure leaves the screen open and its views unchanged.
    LogError("Failed to upgrade the companion slot: {0}", Engine::EnumName(result.Status));
}

} // namespace Tavro

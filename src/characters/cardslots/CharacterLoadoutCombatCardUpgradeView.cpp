/*
 * Fills the upgrade panel from a slot's view model and sends the upgrade when the player accepts
 * it. Configure keeps a copy of the model, writes the points and the price, then builds the
 * preview; OnUpgradeTapped later reads that copy, so Configure has to run before the panel is
 * offered for tapping. The panel starts to close as soon as the request is sent, and the reply
 * comes to OnUpgraded, which shows something only on failure.
 */
#include "characters/cardslots/CharacterLoadoutCombatCardUpgradeView.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/cardslots/CharacterLoadoutCombatCardSlotView.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "robots/loadout/LoadoutResults.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "store/api/IShopManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/items/ItemImageView.h"

namespace Tavro {

void CharacterLoadoutCombatCardUpgradeView::Describe(TypeBuilder<CharacterLoadoutCombatCardUpgradeView>& type)
{
    using Self = CharacterLoadoutCombatCardUpgradeView;
    // Members marked Optional are tested for null before use and the others are used unchecked, so
    // moving one between the two groups means changing the code that reads it.
    type.Field<&Self::m_upgradeCostIconImage>(Optional)
        .Field<&Self::m_upgradeCostTextView>()
        .Field<&Self::m_acquiredUpgradePointsIconImage>(Optional)
        .Field<&Self::m_acquiredUpgradePointsTextView>()
        .Field<&Self::m_cardPreviewSlotView>()
        .Field<&Self::m_upgradeButton>(Optional)
        .Field<&Self::m_cancelButton>(Optional)
        .Field<&Self::m_iconAssetArchive>(Optional)
        .Inject(&Self::m_shopManager, Optional)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_signalBus);
}

void CharacterLoadoutCombatCardUpgradeView::OnAwake()
{
    Nerin::UIView::OnAwake();
    if (m_upgradeButton)
        m_upgradeButton->OnTap() += {this, &CharacterLoadoutCombatCardUpgradeView::OnUpgradeTapped};
    if (m_cancelButton)
        m_cancelButton->OnTap() += {this, &CharacterLoadoutCombatCardUpgradeView::Dismiss};
}

void CharacterLoadoutCombatCardUpgradeView::OnDestroy()
{
    // Takes back what OnAwake added, before the base view's own teardown, so a button that
    // outlives this panel can't call into it.
    if (m_upgradeButton)
        m_upgradeButton->OnTap().RemoveAllOf(*this);
    if (m_cancelButton)
        m_cancelButton->OnTap().RemoveAllOf(*this);
    Nerin::UIView::OnDestroy();
}

void CharacterLoadoutCombatCardUpgradeView::Configure(const CharacterLoadoutCombatCardSlotViewModel& viewModel)
{
    m_currentSlotViewModel = viewModel;
    if (m_iconAssetArchive) {
        // One sprite serves both icons. The first test is for a found entry, the second for a
        // sprite in it; if either fails, the images stay as they were.
        if (const auto icon = m_iconAssetArchive->TryGet(ResourceDrawerItemType::Filament); icon && *icon) {
            for (const Ref<Image>& image : {m_upgradeCostIconImage, m_acquiredUpgradePointsIconImage})
                if (image)
                    image->SetOverrideSprite(*icon);
        }
    }
    using Currency = Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency;
    // Zero stands both for an absent shop manager and for a balance it can't give.
    const int32_t points =
        m_shopManager ? m_shopManager->TryGetCurrencyBalance(Currency::UPGRADE_POINT).value_or(0) : 0;
    m_acquiredUpgradePointsTextView->SetText(std::to_string(points));
    const auto& costs = viewModel.Template.UpgradePointCosts;
    // With three prices, level 2 shows costs[2] and level 3 shows an empty text. The level stays
    // signed so that a negative one is caught before the cast to size_t.
    const int32_t level = viewModel.Slot.Level;
    // The prices are indexed by the slot's level, which a reply may carry past the end of the list.
    m_upgradeCostTextView->SetText(level >= 0 && level < std::ssize(costs) ? std::to_string(costs[size_t(level)]) : "");
    // Points and price are already set by now; without a next card only the preview slot is left
    // untouched.
    if (!viewModel.NextLevelCard) {
        LogError("Failed showing combat card preview: slot doesn't have a next level card");
        return;
    }
    // Works on a copy so that m_currentSlotViewModel keeps the real level: a slot at level 2
    // previews level 3, and OnUpgradeTapped still adds one to 2 and asks for 3.
    CharacterLoadoutCombatCardSlotViewModel preview = viewModel;
    preview.Slot.Level += 1;
    preview.Card = *viewModel.NextLevelCard;
    preview.NextLevelCard.reset();
    m_cardPreviewSlotView->ConfigureData(preview);
}

void CharacterLoadoutCombatCardUpgradeView::OnUpgradeTapped()
{
    const auto& model = m_currentSlotViewModel;
    m_loadoutManager->UpgradeCombatCardSlot(model.Character, model.Slot.CombatCardSlot, model.Slot.Level + 1,
                                            {this, &CharacterLoadoutCombatCardUpgradeView::OnUpgraded});
    Dismiss();
}

void CharacterLoadoutCombatCardUpgradeView::OnUpgraded(const UnlockCharacterCombatCardSlotReplacementResult& result)
{
    if (!result.DidSucceed())
        m_signalBus->Fire(ShowUIToastSignal{Localized(NEED_UPGRADE_POINTS_TOAST), UIToastType::Warning});
}

void CharacterLoadoutCombatCardUpgradeView::Dismiss()
{
    // Touches are cut off first, so the buttons can't be tapped again during the fade.
    SetBlocksRaycasts(false);
    FadeOut(CLOSE_SECONDS);
}

} // namespace Tavro

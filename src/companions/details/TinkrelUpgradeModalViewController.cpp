/*
 * Shows a companion's level-up for confirmation and sends the request when the button is tapped.
 * Prepare fills the state and the texts, and a record signal for the same companion refreshes
 * them. Three flags decide when the dismiss callback runs: closing without a request reports at
 * once, while closing with a request under way leaves the report to the reply. Whichever of
 * Dismiss and OnLevelUp reports first empties the callback, so the other cannot report again.
 */
#include "companions/details/TinkrelUpgradeModalViewController.h"

#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "core/audio/AudioAssetManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "protocol/tinkrel/TinkrelV3Rpc.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

// A card without Display yields an empty text, which replaces whatever the view showed before.
std::string BehaviorDescriptionOf(const CombatCard& card)
{
    return card.Display ? card.Display->BehaviorDescription() : std::string();
}

} // namespace

void TinkrelUpgradeModalViewController::Describe(TypeBuilder<TinkrelUpgradeModalViewController>& type)
{
    using Self = TinkrelUpgradeModalViewController;
    // The views and services marked Optional may be null and are tested before use. The button and
    // the inventory are used without a test, so they must be present.
    type.Field<&Self::m_upgradeButton>()
        .Field<&Self::m_upgradeCostText>(Optional)
        .Field<&Self::m_upgradeTitle>(Optional)
        .Field<&Self::m_beforeUpgradeDescription>(Optional)
        .Field<&Self::m_afterUpgradeDescription>(Optional)
        .Inject(&Self::m_tinkrelTemplates, Optional)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_dynamicStringTemplateManager, Optional)
        .Inject(&Self::m_audioAssetManager, Optional)
        .Method<&Self::UpgradeDidTap>();
}

void TinkrelUpgradeModalViewController::Prepare(TinkrelUpgradeModalData data, Callback<void(bool)> dismissCallback)
{
    m_tinkrelRecord = data.InventoryRecord;
    m_tinkrelData = std::move(data.TinkrelTemplate);
    m_CardDetailsBefore = std::move(data.CardDetailsBeforeUpgrade);
    m_CardDetailsAfter = std::move(data.CardDetailsAfterUpgrade);
    m_upgradeCost = data.UpgradeCost;
    m_levelUpCallback = std::move(data.LevelUpCallback);
    m_dismissCallback = std::move(dismissCallback);
    ConfigureDetails();
}

void TinkrelUpgradeModalViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_upgradeButton->OnTap() += {this, &TinkrelUpgradeModalViewController::UpgradeDidTap};
}

void TinkrelUpgradeModalViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_upgradeButton->OnTap().RemoveAllOf(*this);
}

void TinkrelUpgradeModalViewController::ConfigureDetails()
{
    if (m_upgradeTitle)
        m_upgradeTitle->SetText(m_tinkrelData.Name);
    if (m_afterUpgradeDescription)
        m_afterUpgradeDescription->SetText(BehaviorDescriptionOf(m_CardDetailsAfter));
    if (m_beforeUpgradeDescription)
        m_beforeUpgradeDescription->SetText(BehaviorDescriptionOf(m_CardDetailsBefore));
    if (m_upgradeCostText)
        m_upgradeCostText->SetText(std::to_string(m_upgradeCost.Amount));
}

void TinkrelUpgradeModalViewController::OnSignalFired(const TinkrelRecordDidUpdateSignal& signal)
{
    if (signal.Record.TinkrelType != m_tinkrelRecord.TinkrelType)
        return;
    // Only the record and the template are replaced; the two cards and the price stay as Prepare
    // received them. When no template is found, the earlier one is kept and the title does not
    // change.
    m_tinkrelRecord = signal.Record;
    if (const TinkrelTemplate* tinkrel =
            m_tinkrelTemplates ? m_tinkrelTemplates->TryGetTinkrel(signal.Record.TinkrelType) : nullptr)
        m_tinkrelData = *tinkrel;
    ConfigureDetails();
}

void TinkrelUpgradeModalViewController::UpgradeDidTap()
{
    // The modal reports an upgrade only once the server has made it: a refused one must not show the new card.
    m_upgradeButton->SetInteractable(false);
    // Must be set before the request goes out. Dismiss then sees that a reply is due and holds the
    // callback back, and a reply that arrives inside the call can clear the flag without it being
    // set again afterwards.
    m_levelUpPending = true;
    // The modal closes at once, and the opener hears the reply when it comes: a paid level-up is reported to it as an
    // upgrade though the modal is gone by then.
    m_inventory->LevelUpTinkrel(
        m_tinkrelRecord.TinkrelType,
        Unowned([modal = Ref<TinkrelUpgradeModalViewController>(this), callback = m_levelUpCallback,
                 dismissed = m_dismissCallback](const Protos::Tinkrel::LevelUpTinkrelOutProto& reply) {
            if (modal)
                modal->OnLevelUp(reply);
            else if (dismissed)
                dismissed(reply.Status == Protos::Tinkrel::LevelUpTinkrelOutProto::Types::Status::SUCCESS);
            if (callback)
                callback(reply);
        }));
    // If the reply already came inside the call above, OnLevelUp has closed the modal and this
    // call returns at once.
    Dismiss();
}

// Handles a reply before or after closing. Say the player confirms and the modal closes with the
// reply pending: a SUCCESS then sets m_didUpgrade and, as m_dismissed is true, calls the dismiss
// callback with true. If the modal is still open, Dismiss makes that report instead.
void TinkrelUpgradeModalViewController::OnLevelUp(const Protos::Tinkrel::LevelUpTinkrelOutProto& reply)
{
    m_levelUpPending = false;
    m_didUpgrade = reply.Status == Protos::Tinkrel::LevelUpTinkrelOutProto::Types::Status::SUCCESS;
    if (!m_dismissed) {
        Dismiss();
        return;
    }
    // The member is emptied before the call, so a callback that leads back here finds nothing to
    // run twice.
    if (m_dismissCallback)
        std::exchange(m_dismissCallback, {})(m_didUpgrade);
}

void TinkrelUpgradeModalViewController::Dismiss()
{
    if (m_dismissed)
        return;
    // Set before the callback runs, so that a callback which calls Dismiss again returns at the
    // check above. Closing without confirming reports false, the initial value of m_didUpgrade.
    m_dismissed = true;
    // Closed while the level-up is under way: its reply tells the opener whether it was made.
    if (m_dismissCallback && !m_levelUpPending)
        std::exchange(m_dismissCallback, {})(m_didUpgrade);
    UIViewController::Dismiss();
}

} // namespace Tavro

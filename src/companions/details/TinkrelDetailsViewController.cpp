/*
 * Shows one companion's card with either its shard progress or an upgrade button, and leads on to
 * the upgrade modal and the loadout screen. Prepare stores the record and a copy of its template,
 * which ConfigureViews and the later updates read. An upgrade runs from the tap through an
 * affordability check to the modal, whose reply comes back to OnLevelUp. A record signal for the
 * same companion replaces the stored record, requests new card details and redraws the progress.
 */
#include "companions/details/TinkrelDetailsViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/details/TinkrelUpgradeModalViewController.h"
#include "companions/loadout/TinkrelLoadoutViewController_V2.h"
#include "companions/stringtemplates/DynamicStringTemplateResults.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/costs/ICostTemplates.h"
#include "inventory/api/screens/ICurrencyHeader.h"
#include "protocol/tinkrel/TinkrelV3Rpc.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/UIProgressBarView_V2.h"
#include "widgets/cards/CombatCardView.h"

namespace Tavro {

namespace {

using Self = TinkrelDetailsViewController;
using LevelUpStatus = Protos::Tinkrel::LevelUpTinkrelOutProto::Types::Status;

/// Shard counts read as floating-point numbers in their shortest form: seven shards read 7.
std::string ShardText(int32_t count)
{
    return fmt::format("{}", double(count));
}

} // namespace

// Members marked Optional may be null, and the code tests them before use. A member that becomes
// optional here needs the same test wherever it is used.
void TinkrelDetailsViewController::Describe(TypeBuilder<TinkrelDetailsViewController>& type)
{
    type.Field<&Self::m_cardView>()
        .Field<&Self::m_shardProgressBar>()
        .Field<&Self::m_upgradeButton>()
        .Field<&Self::m_upgradeButtonText>(Optional)
        .Field<&Self::m_equipButton>()
        .Field<&Self::m_currencyViewController>(Optional)
        .Field<&Self::m_ShardProgressFillTime>()
        .Inject(&Self::m_tinkrelTemplates)
        .Inject(&Self::m_characterLoadoutManager)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_dynamicStringTemplateManager)
        .Inject(&Self::m_costTemplates, Optional)
        .Method<&Self::UpgradeDidTap>()
        .Method<&Self::EquipDidTap>();
}

void TinkrelDetailsViewController::Prepare(const TinkrelInventoryRecord& record,
                                           std::optional<TinkrelCombatCardDetails> details, Callback<> upgradeCallback)
{
    // An unknown type returns before anything is stored, so the record, the details and the
    // callback stay as they were.
    const TinkrelTemplate* tinkrel = m_tinkrelTemplates->TryGetTinkrel(record.TinkrelType);
    if (!tinkrel)
        return;
    m_upgradeCallback = std::move(upgradeCallback);
    m_tinkrelCombatCardDetails = std::move(details);
    m_tinkrelRecord = record;
    // A copy, so the level table does not depend on how long the manager keeps its template.
    m_tinkrelData = *tinkrel;
}

void TinkrelDetailsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_upgradeButton->OnTap() += {this, &Self::UpgradeDidTap};
    m_equipButton->OnTap() += {this, &Self::EquipDidTap};
}

void TinkrelDetailsViewController::ViewWillUnload()
{
    // Undoes the subscriptions made in ViewWillLoad; without this a second load would add the
    // handlers again and one tap would run them twice.
    UIViewController::ViewWillUnload();
    m_upgradeButton->OnTap().RemoveAllOf(*this);
    m_equipButton->OnTap().RemoveAllOf(*this);
}

void TinkrelDetailsViewController::ConfigureViews()
{
    GetCardDetails(&Self::ShowCard, false);
    UpdateDisplay(true, false);
    // Comes last, since UpdateDisplay switches the bar and the button on or off.
    Relayout();
}

// Held details are used at once, without a request. With refresh they are dropped first, so that
// current ones are fetched.
void TinkrelDetailsViewController::GetCardDetails(CardStep step, bool refresh)
{
    if (refresh)
        m_tinkrelCombatCardDetails.reset();
    if (m_tinkrelCombatCardDetails) {
        m_cardBefore = m_tinkrelCombatCardDetails->CombatCard;
        m_cardAfter = m_tinkrelCombatCardDetails->CombatCardNext;
        (this->*step)(*m_tinkrelCombatCardDetails, m_tinkrelRecord.Level);
        return;
    }
    if (m_tinkrelRecord.TinkrelType == Protos::Tinkrel::TinkrelV3Type::TINKRELV3_UNSET)
        return;
    // Each request captures its own number. If a refresh sends request 2 while 1 is still out, the
    // counter stands at 2 and the answer to 1 is dropped in OnCardDetails.
    const uint32_t request = ++m_cardDetailsRequest;
    m_dynamicStringTemplateManager->GetTinkrelCombatCardDetails(
        m_tinkrelRecord.TinkrelType,
        {this, [this, request](const std::optional<GetTinkrelCombatCardDetailsResult>& result) {
             OnCardDetails(result, request);
         }});
}

void TinkrelDetailsViewController::OnCardDetails(const std::optional<GetTinkrelCombatCardDetailsResult>& result,
                                                 uint32_t request)
{
    // Only the newest request's answer counts: an older one may describe the level before a level-up.
    if (request != m_cardDetailsRequest || !result || !result->DidSucceed())
        return;
    const TinkrelCombatCardDetails* details = result->TinkrelCombatCardDetails.TryGet(m_tinkrelRecord.TinkrelType);
    if (!details)
        return;
    // Kept as a copy, so a later GetCardDetails without refresh can do without a request.
    m_tinkrelCombatCardDetails = *details;
    m_cardBefore = details->CombatCard;
    m_cardAfter = details->CombatCardNext;
}

void TinkrelDetailsViewController::ShowCard(const TinkrelCombatCardDetails& details, int32_t level)
{
    m_cardView->SetCard(details.CombatCard, level, false);
}

// Gives the shards needed to leave the given level. With 5 entries, levels 0 to 4 read the table,
// while -1 and 5 give 0, which ConfigureProgressBar takes as no upgrade.
int32_t TinkrelDetailsViewController::RequiredShards(int32_t level) const
{
    return level >= 0 && level < std::ssize(m_tinkrelData.Levels)
               ? m_tinkrelData.Levels[size_t(level)].UpgradeShardRequirement
               : 0;
}

void TinkrelDetailsViewController::UpdateDisplay(bool animate, bool preview)
{
    const int32_t level = m_tinkrelRecord.Level;
    ConfigureProgressBar(animate, preview, m_tinkrelRecord.SharedCount, RequiredShards(level), level);
}

// Shows the bar, the button or neither. With 40 shards required, 30 give 0.75 and the bar, 40 or
// more give at least 1 and the button; a requirement of 0 hides both.
void TinkrelDetailsViewController::ConfigureProgressBar(bool animate, bool preview, int32_t shards, int32_t required,
                                                        int32_t level)
{
    const float progress = required == 0 ? 0 : float(shards) / float(required);
    const bool showsBar = required != 0 && progress < 1;
    m_shardProgressBar->GetSceneObject().SetActive(showsBar);
    m_shardProgressBar->SetPreviewProgress(preview ? progress : 0);
    if (showsBar) {
        // The last argument is true only if the caller wants animation and the bar would rise, so
        // a drop after a level-up does not count as a fill.
        m_shardProgressBar->AddToProgressFillBar(progress, m_ShardProgressFillTime,
                                                 animate && progress > m_shardProgressBar->FillAmount());
        m_shardProgressBar->SetText(ShardText(shards), "/ " + ShardText(required));
    }
    const bool showsUpgrade = required != 0 && progress >= 1;
    m_upgradeButton->GetSceneObject().SetActive(showsUpgrade);
    // What follows only sets the price. The level is checked again because required comes from the
    // caller and does not prove that level is a valid index.
    if (!showsUpgrade || !m_costTemplates || level < 0 || level >= std::ssize(m_tinkrelData.Levels))
        return;
    const auto* cost = m_costTemplates->TryGetTemplate(m_tinkrelData.Levels[size_t(level)].UpgradeCostType);
    if (!cost)
        return;
    const auto price = cost->Cost();
    if (!price || price->CostItem.empty())
        return;
    // Only the first cost item is taken, matching the modal, which receives a single one.
    m_upgradeCost = {CostItem(price->CostItem.front())};
    if (m_upgradeButtonText)
        m_upgradeButtonText->SetText(std::to_string(m_upgradeCost.front().Amount));
}

void TinkrelDetailsViewController::OnSignalFired(const TinkrelRecordDidUpdateSignal& signal)
{
    if (signal.Record.TinkrelType != m_tinkrelRecord.TinkrelType)
        return;
    m_tinkrelRecord = signal.Record;
    // If the template is no longer found, the copy from before stays in use.
    if (const TinkrelTemplate* tinkrel = m_tinkrelTemplates->TryGetTinkrel(signal.Record.TinkrelType))
        m_tinkrelData = *tinkrel;
    // The held card describes the level before the update: ask again, as a level-up changes it.
    GetCardDetails(&Self::ShowCard, true);
    UpdateDisplay(true, true);
}

void TinkrelDetailsViewController::UpgradeDidTap()
{
    // The modal needs both cards, so a tap does nothing until details have arrived for the first
    // time.
    if (!m_cardBefore || !m_cardAfter)
        return;
    // A check on the local inventory before the modal opens; the reply can still refuse for cost,
    // which OnLevelUp handles.
    if (!m_inventory->CanAffordCost(m_upgradeCost)) {
        if (m_currencyViewController)
            m_currencyViewController->InsufficientQuoriteColorSwapText();
        return;
    }
    const CostItem cost = m_upgradeCost.empty() ? CostItem() : m_upgradeCost.front();
    TinkrelUpgradeModalData data{.InventoryRecord = m_tinkrelRecord,
                                 .TinkrelTemplate = m_tinkrelData,
                                 .CardDetailsBeforeUpgrade = *m_cardBefore,
                                 .CardDetailsAfterUpgrade = *m_cardAfter,
                                 .UpgradeCost = cost,
                                 .LevelUpCallback = {this, &Self::OnLevelUp}};
    // The lambda captures data by value, since it may run after this method has returned and its
    // locals are gone.
    Present<TinkrelUpgradeModalViewController>(
        true, {this, [data](TinkrelUpgradeModalViewController& modal) { modal.Prepare(data); }});
}

void TinkrelDetailsViewController::OnLevelUp(const Protos::Tinkrel::LevelUpTinkrelOutProto& reply)
{
    switch (reply.Status) {
    case LevelUpStatus::ERROR_ALREADY_MAX_LEVEL:
        m_signalBus->Fire(ShowUIToastSignal{Localized("ID_ERROR_ALREADY_MAX_LEVEL"), UIToastType::Error});
        return;
    case LevelUpStatus::ERROR_CANNOT_AFFORD_COST:
        if (m_currencyViewController)
            m_currencyViewController->InsufficientQuoriteColorSwapText();
        return;
    case LevelUpStatus::SUCCESS: {
        // A reply without an upgraded companion yields a default message here, so the reads below
        // need no null check.
        const Protos::Tinkrel::TinkrelV3Proto& upgraded = reply.UpgradedTinkrel.OrDefault();
        if (m_cardAfter)
            m_cardView->SetCard(*m_cardAfter, upgraded.Level, true);
        // Uses the numbers in the reply, because m_tinkrelRecord changes only in Prepare or on a
        // record signal. For example, level 4 with 2 shards of 10 required shows the bar at 0.2
        // and hides the button.
        ConfigureProgressBar(true, false, upgraded.ShardCount, RequiredShards(upgraded.Level), upgraded.Level);
        // Called after the card and the bar are updated, and only on success.
        if (m_upgradeCallback)
            m_upgradeCallback();
        return;
    }
    default:
        LogError("Cannot upgrade Tinkrel! Error: {0}", Engine::EnumName(reply.Status));
    }
}

void TinkrelDetailsViewController::EquipDidTap()
{
    // Read at the tap and captured by value, so the loadout opens for the buddy character of that
    // moment.
    const Protos::Common::Character buddy = m_characterLoadoutManager->BuddyCharacter().Character;
    Present<TinkrelLoadoutViewController_V2>(
        true, {this, [buddy](TinkrelLoadoutViewController_V2& loadout) { loadout.Prepare(buddy, {}); }});
}

} // namespace Tavro

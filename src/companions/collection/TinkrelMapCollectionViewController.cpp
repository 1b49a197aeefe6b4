/*
 * Runs the screen on which a map geode is opened and its companion is collected, upgraded or
 * equipped. Prepare takes the geode and reads the player's record; loading the view then spawns a
 * cartridge or a model and fills in the shard count, buttons and card details. Collecting asks the
 * geode manager to open the geode, and the reward, the inventory's record signal and the end of
 * the progress animation then update the views between them. The shard ratio, the record with its
 * template and the collected count are the state these steps share, so the order in which they are
 * refreshed matters.
 */
#include "companions/collection/TinkrelMapCollectionViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/details/TinkrelUpgradeModalViewController.h"
#include "companions/loadout/TinkrelLoadoutViewController_V2.h"
#include "companions/stringtemplates/DynamicStringTemplateResults.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "core/audio/AudioAssetManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/costs/ICostTemplates.h"
#include "inventory/api/relics/IClientRelicSpawnTemplates.h"
#include "inventory/api/rewards/Reward.h"
#include "inventory/api/screens/ICurrencyHeader.h"
#include "map/api/camera/IMapCameraController.h"
#include "map/api/regions/geodes/IMapRegionGeode.h"
#include "map/api/regions/geodes/IMapRegionGeodesManager.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "protocol/tinkrel/TinkrelV3Rpc.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/progress/UIProgressBarView_V2.h"
#include "widgets/cards/CombatCardView.h"

namespace Tavro {

namespace {

using Self = TinkrelMapCollectionViewController;
using LevelUpStatus = Protos::Tinkrel::LevelUpTinkrelOutProto::Types::Status;

// Shared by both directions of the background image's fade.
constexpr float BACKGROUND_FADE_SECONDS = 0.2f;

/// Shard counts read as floating-point numbers in their shortest form: seven shards read 7.
std::string ShardText(int32_t count)
{
    return fmt::format("{}", double(count));
}

// Does nothing for an unset object, so optional fields can be passed without a test. Being no
// template, this overload is preferred over the next one for a plain scene object.
void SetActive(const Ref<SceneObject>& object, bool isActive)
{
    if (object)
        object->SetActive(isActive);
}

template <class T>
void SetActive(const Ref<T>& view, bool isActive)
{
    if (view)
        view->GetSceneObject().SetActive(isActive);
}

// An unset view counts as inactive. Just the view's own flag is read, not whether its parents are
// active.
template <class T>
bool IsActive(const Ref<T>& view)
{
    return view && view->GetSceneObject().IsActiveSelf();
}

// Accepts either companion reward case, but only with its payload present; OnGeodeOpened relies on
// this when it reads the type without a further test.
bool IsCompanionReward(const Reward& reward)
{
    return (reward.Type() == Reward::Case::TinkrelV2 || reward.Type() == Reward::Case::TinkrelV3Loot)
           && reward.TinkrelV3();
}

} // namespace

void TinkrelMapCollectionViewController::Describe(TypeBuilder<TinkrelMapCollectionViewController>& type)
{
    // Fields marked Optional may be unset and are tested, or passed to the helpers above, before
    // use. Required ones such as the progress bar and the buttons are used directly.
    type.Field<&Self::m_revealHalvorn>()
        .Field<&Self::m_tinkrelBackgroundImage>(Optional)
        .Field<&Self::m_tinkrelTitleText>()
        .Field<&Self::m_tinkrelDescriptionText>()
        .Field<&Self::m_tinkrelCurrentShardText>(Optional)
        .Field<&Self::m_tinkrelMaxShardText>(Optional)
        .Field<&Self::m_collectButton>()
        .Field<&Self::m_equipButton>()
        .Field<&Self::m_upgradeButton>()
        .Field<&Self::m_upgradeCostText>(Optional)
        .Field<&Self::m_progressBar>()
        .Field<&Self::m_progressBarMaxed>(Optional)
        .Field<&Self::m_newCollection>(Optional)
        .Field<&Self::m_Description>(Optional)
        .Field<&Self::m_tinkrelsCollectedCardViews>(Optional)
        .Field<&Self::m_tinkrelUpgradedCardView>(Optional)
        .Field<&Self::m_tinkrelCollectedCapsuleCount>(Optional)
        .Field<&Self::m_tinkrelCollectedCountText>(Optional)
        .Field<&Self::m_currencyViewController>(Optional)
        .Field<&Self::m_ShardProgressFillTime>()
        .Inject(&Self::m_dynamicStringTemplateManager)
        .Inject(&Self::m_tinkrelTemplates)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_mapCameraController, Optional)
        .Inject(&Self::m_geodesManager)
        .Inject(&Self::m_cartridgeFactory)
        .Inject(&Self::m_modelFactory)
        .Inject(&Self::m_audioAssetManager, Optional)
        .Inject(&Self::m_costTemplates, Optional)
        .Inject(&Self::m_characterLoadoutManager)
        .Method<&Self::CollectDidTap>()
        .Method<&Self::UpgradeDidTap>()
        .Method<&Self::EquipDidTap>();
}

void TinkrelMapCollectionViewController::Prepare(const MapGeodeData& geodeData,
                                                 const ClientRelicSpawnData& relicSpawnData,
                                                 Ref<IMapRegionGeode> spawnedGeode, Callback<> onCollect)
{
    SetActive(m_tinkrelCollectedCapsuleCount, false);
    m_geodeData = geodeData;
    m_spawnedGeode = std::move(spawnedGeode);
    // A relic row without a geode display names no companion: the screen then shows a cartridge of no kind.
    if (relicSpawnData.GeodeDisplayData) {
        m_useCartridgeVisual = relicSpawnData.GeodeDisplayData->IsTinkrelCartridge;
        m_tinkrelV3Type = relicSpawnData.GeodeDisplayData->TinkrelType;
    } else {
        LogError("[TinkrelMapCollectionViewController] Relic {0} has no geode display",
                 Engine::EnumName(relicSpawnData.Relic));
    }
    // Clears the last collection. While the collected type is unset, record signals are ignored.
    m_collectedTinkrelType.reset();
    m_collectedTinkrelCount = 0;
    m_hasCollectedTinkrel = false;
    // Must follow the block above, since the record is looked up by the companion type set there.
    ReloadRecordTemplate();
    if (m_template) {
        if (const auto* level = m_template->GetLevel(m_record->Level))
            m_tinkrelType = level->AssetKey;
    }
    m_onCollect = std::move(onCollect);
    // The card views stay hidden until the collection animation has finished, or, for the upgraded
    // one, until an upgrade is done.
    for (const Ref<CombatCardView>& card : m_tinkrelsCollectedCardViews)
        SetActive(card, false);
    SetActive(m_tinkrelUpgradedCardView, false);
}

// Sets or clears the record and its template together. Other methods rely on this: they test
// m_template alone and then read m_record. Both are copies, so a change in the inventory is not
// seen here until the next reload.
void TinkrelMapCollectionViewController::ReloadRecordTemplate()
{
    const std::optional<TinkrelV3RecordTemplate> data = m_inventory->GetTinkrelV3RecordTemplateData(m_tinkrelV3Type);
    if (!data) {
        m_record.reset();
        m_template.reset();
        return;
    }
    m_record = data->Record;
    m_template = data->Template;
}

void TinkrelMapCollectionViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_collectButton->OnTap() += {this, &Self::CollectDidTap};
    m_upgradeButton->OnTap() += {this, &Self::UpgradeDidTap};
    m_equipButton->OnTap() += {this, &Self::EquipDidTap};
}

void TinkrelMapCollectionViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    if (!m_spawnedGeode)
        return;
    // The screen shows its own reveal object, so the geode's model on the map is hidden meanwhile;
    // ViewWillUnload shows it again if the geode was not opened.
    m_spawnedGeode->SetRevealedModelActive(false);
    if (m_mapCameraController)
        m_mapCameraController->UpdateMapSelectableTransform(m_spawnedGeode->GeodeTransform(),
                                                            SelectableType::Cartridge);
}

void TinkrelMapCollectionViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_collectButton->OnTap().RemoveAllOf(*this);
    m_upgradeButton->OnTap().RemoveAllOf(*this);
    m_equipButton->OnTap().RemoveAllOf(*this);
    // An unopened geode gets its model on the map back.
    if (m_spawnedGeode)
        m_spawnedGeode->SetRevealedModelActive(true);
}

void TinkrelMapCollectionViewController::ConfigureViews()
{
    DisplayVisuals();
    Relayout();
}

void TinkrelMapCollectionViewController::DisplayVisuals()
{
    InitializeHalvornDispaly();
    if (m_template)
        m_tinkrelTitleText->SetText(m_template->Name);
    // No reload is needed, as Prepare has just read the record; the bar may animate up to its
    // fill, with no preview.
    ConfigureTinkrelDetails(false, true, false);
}

void TinkrelMapCollectionViewController::InitializeHalvornDispaly()
{
    m_revealHalvorn->GetSceneObject().SetActive(true);
    // A cartridge is made from the relic and a model from the companion's asset key. The
    // background image is shown just behind the model.
    if (m_useCartridgeVisual) {
        if (m_tinkrelBackgroundImage)
            m_tinkrelBackgroundImage->FadeOut(BACKGROUND_FADE_SECONDS);
        SpawnRevealCartridgeAsync(this, m_geodeData.Relic);
        return;
    }
    if (m_tinkrelBackgroundImage)
        m_tinkrelBackgroundImage->FadeIn(BACKGROUND_FADE_SECONDS);
    SpawnRevealTinkrelModelAsync(this, m_tinkrelType);
}

Task<> TinkrelMapCollectionViewController::SpawnRevealCartridgeAsync(Ref<Self> self, Protos::Relic::Relic relic)
{
    const Ref<TinkrelRevealCartridge> cartridge = co_await self->m_cartridgeFactory->Create(relic);
    if (!cartridge)
        co_return;
    // The screen may have gone while the factory was working. Nothing else holds the new object
    // then, so it is destroyed here instead of being left in the scene.
    if (!self) {
        Destroy(&cartridge->GetSceneObject());
        co_return;
    }
    self->m_cartridge = cartridge;
    self->ShowRevealObject(cartridge->GetSceneObject(), cartridge->Camera());
}

Task<> TinkrelMapCollectionViewController::SpawnRevealTinkrelModelAsync(Ref<Self> self,
                                                                        Protos::Tinkrel::Tinkrel tinkrel)
{
    const Ref<TinkrelRevealModel> model = co_await self->m_modelFactory->Create(tinkrel);
    if (!model)
        co_return;
    // As with the cartridge, a model that arrives after the screen has gone is destroyed.
    if (!self) {
        Destroy(&model->GetSceneObject());
        co_return;
    }
    self->m_model = model;
    self->ShowRevealObject(model->GetSceneObject(), model->Camera());
}

void TinkrelMapCollectionViewController::ShowRevealObject(SceneObject& object, const Ref<Engine::Camera>& camera)
{
    ComponentExtensions::ConfigureHalvorn(*this, *m_revealHalvorn, Ref(&object), camera);
}

// Zero stands for a companion without a record, so callers need no test of their own.
int32_t TinkrelMapCollectionViewController::Level() const
{
    return m_template ? m_record->Level : 0;
}

int32_t TinkrelMapCollectionViewController::RequiredShards(int32_t level) const
{
    // The level is used directly as an index: with three entries, level 1 reads the second one,
    // and level 3 is past the end and gives 0. CalculateShardCount takes 0 to mean that there is
    // nothing to fill.
    if (!m_template || level < 0 || level >= std::ssize(m_template->Levels))
        return 0;
    return m_template->Levels[size_t(level)].UpgradeShardRequirement;
}

// Refreshes the details in a fixed order. The shard ratio comes first because the active states
// depend on it, and the active states come before the upgrade button and the progress bar because
// both check whether their view is active.
void TinkrelMapCollectionViewController::ConfigureTinkrelDetails(bool reload, bool animate, bool preview)
{
    if (reload)
        ReloadRecordTemplate();
    const int32_t level = Level();
    CalculateShardCount(m_template ? m_record->SharedCount : 0, RequiredShards(level));
    ConfigureActiveStates();
    ConfigureUpgradeButton(level);
    ConfigureProgressBar(preview, animate);
    GetTinkrelCardDetails();
}

void TinkrelMapCollectionViewController::CalculateShardCount(int32_t shards, int32_t required)
{
    // Seven shards of ten give 0.7, and twelve of ten give 1.2, which is enough to upgrade. A
    // requirement of 0 gives 0, which avoids the division and keeps the upgrade button hidden at
    // the top level.
    m_shardCountRatio = required == 0 ? 0 : float(shards) / float(required);
    if (m_tinkrelCurrentShardText)
        m_tinkrelCurrentShardText->SetText(ShardText(shards));
    if (m_tinkrelMaxShardText)
        m_tinkrelMaxShardText->SetText(" / " + ShardText(required));
}

// Derives the visible buttons and panels from the record, the shard ratio and whether the geode
// was collected. The upgrade button and the progress bar exclude each other, and neither shows
// without a record. An upgrade is offered only after the collection, even if the shards sufficed
// before.
void TinkrelMapCollectionViewController::ConfigureActiveStates()
{
    const bool hasTemplate = m_template.has_value();
    // With three levels, level 3 is the last one.
    const bool isMaxed = hasTemplate && Level() >= std::ssize(m_template->Levels);
    const bool canUpgrade = m_shardCountRatio >= 1 && m_hasCollectedTinkrel;
    SetActive(m_collectButton, !m_hasCollectedTinkrel);
    SetActive(m_equipButton, hasTemplate && m_hasCollectedTinkrel);
    SetActive(m_progressBar, hasTemplate && !isMaxed && !canUpgrade);
    SetActive(m_progressBarMaxed, isMaxed);
    SetActive(m_upgradeButton, hasTemplate && canUpgrade);
    SetActive(m_newCollection, !hasTemplate);
    SetActive(m_Description, hasTemplate);
    // Emptied here and filled again by ConfigureUpgradeButton, which therefore has to run after
    // this method.
    if (m_upgradeCostText)
        m_upgradeCostText->SetText("");
}

// Looks up the price of the upgrade and shows it with the currency header. It needs an active
// button, so ConfigureActiveStates must have run before it.
void TinkrelMapCollectionViewController::ConfigureUpgradeButton(int32_t level)
{
    const auto* entry = m_template && !m_template->Levels.empty() ? m_template->GetLevel(level) : nullptr;
    const auto* cost = entry && IsActive(m_upgradeButton) && m_costTemplates
                           ? m_costTemplates->TryGetTemplate(entry->UpgradeCostType)
                           : nullptr;
    const Protos::Common::CostProto* price = cost ? cost->Cost().Get() : nullptr;
    // Without a price the currencies are hidden. The test for an empty list also guards the
    // front() below.
    if (!price || price->CostItem.empty()) {
        if (m_currencyViewController) {
            m_currencyViewController->SetDisplayQuorite(false);
            m_currencyViewController->SetDisplayCydraulic(false);
        }
        return;
    }
    if (m_currencyViewController)
        m_currencyViewController->SetDisplayQuorite(true);
    // Just the first item of the price is kept; UpgradeDidTap checks and passes on this same item.
    m_upgradeCost = {CostItem(price->CostItem.front())};
    if (m_upgradeCostText)
        m_upgradeCostText->SetText(std::to_string(m_upgradeCost.front().Amount));
}

void TinkrelMapCollectionViewController::ConfigureProgressBar(bool preview, bool animate, Callback<> completion)
{
    // The preview mark shows where the fill is heading; 0 removes it.
    m_progressBar->SetPreviewProgress(preview ? m_shardCountRatio : 0);
    if (!IsActive(m_progressBar))
        return;
    // The fill is animated only when it grows. Going from 0.4 to 0.7 animates, while a drop after
    // an upgrade is set at once.
    m_progressBar->AddToProgressFillBar(m_shardCountRatio, m_ShardProgressFillTime,
                                        animate && m_shardCountRatio > m_progressBar->FillAmount(),
                                        std::move(completion));
}

void TinkrelMapCollectionViewController::GetTinkrelCardDetails()
{
    m_dynamicStringTemplateManager->GetTinkrelCombatCardDetails(m_tinkrelV3Type, {this, &Self::OnCardDetails});
}

void TinkrelMapCollectionViewController::OnCardDetails(const std::optional<GetTinkrelCombatCardDetailsResult>& result)
{
    // A missing result, a failed one and one without this companion are treated alike: a warning
    // is logged, and the earlier cards and description stay.
    const TinkrelCombatCardDetails* details =
        result && result->DidSucceed() ? result->TinkrelCombatCardDetails.TryGet(m_tinkrelV3Type) : nullptr;
    if (!details) {
        LogWarning(" Could not retrieve combat card details for card: {0}", Engine::EnumName(m_tinkrelV3Type));
        return;
    }
    // The current and the next card are kept for the upgrade modal, which compares the two.
    m_cardDetailsBefore = details->CombatCard;
    m_cardDetailsAfter = details->CombatCardNext;
    if (m_cardDetailsBefore->Display)
        m_tinkrelDescriptionText->SetText(m_cardDetailsBefore->Display->BehaviorDescription());
}

void TinkrelMapCollectionViewController::CollectDidTap()
{
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::TinkrelCollection);
    if (m_tinkrelBackgroundImage)
        m_tinkrelBackgroundImage->FadeOut(BACKGROUND_FADE_SECONDS);
    // Blocks a second tap while the request is under way; OnGeodeOpened enables the button again
    // if the collection is refused.
    m_collectButton->SetInteractable(false);
    CollectTinkrel();
}

void TinkrelMapCollectionViewController::CollectTinkrel()
{
    SetActive(m_collectButton, false);
    m_geodesManager->CollectAndOpenGeode(m_geodeData, {this, &Self::OnGeodeOpened});
    // Called right after the request is made, without waiting for its result.
    if (m_onCollect)
        m_onCollect();
}

void TinkrelMapCollectionViewController::OnGeodeOpened(const OpenGeodeResult& result)
{
    if (!result.DidSucceed()) {
        // A refused collection opens nothing and leaves the open status unset: the player hears what the server
        // refused the collection with.
        const std::string status =
            result.CollectStatus ? Engine::EnumName(*result.CollectStatus) : Engine::EnumName(result.Status);
        m_signalBus->Fire(ShowUIToastSignal{status, UIToastType::Error});
        SetActive(m_collectButton, true);
        // The player may try again: a refused collection spends nothing.
        m_collectButton->SetInteractable(true);
        return;
    }
    // Letting go of the geode keeps ViewWillUnload from showing the model of an opened geode
    // again.
    m_spawnedGeode = nullptr;
    const std::vector<Reward> rewards = result.Rewards.value_or(std::vector<Reward>());
    // The first companion reward counts; a geode without one leaves the screen's companion state
    // as it was.
    const auto companion = std::ranges::find_if(rewards, &IsCompanionReward);
    if (companion == rewards.end())
        return;
    m_hasCollectedTinkrel = true;
    m_collectedTinkrelCount = companion->Amount();
    m_collectedTinkrelType = companion->TinkrelV3()->Type;
    const int32_t level = Level();
    // m_record still holds the count from before the collection, as record signals were ignored
    // until the type was set just above. With 4 shards held, 3 collected and 10 required, the bar
    // heads for 7 of 10.
    CalculateShardCount((m_template ? m_record->SharedCount : 0) + m_collectedTinkrelCount, RequiredShards(level));
    ConfigureProgressBar(true, true, {this, &Self::OnCollectionPreviewed});
}

// Runs once the bar has filled. The buttons wait for this moment, so that the upgrade button does
// not replace the bar in the middle of its animation.
void TinkrelMapCollectionViewController::OnCollectionPreviewed()
{
    m_isCollectionPreviewed = true;
    RecountCollectedShards();
    ConfigureActiveStates();
    ConfigureUpgradeButton(Level());
}

void TinkrelMapCollectionViewController::RecountCollectedShards()
{
    // A first collection makes the record: until then the shards were counted against no level, as "3 / 0". The
    // record holds the collected shards.
    if (m_template)
        CalculateShardCount(m_record->SharedCount, RequiredShards(Level()));
}

void TinkrelMapCollectionViewController::OnSignalFired(const TinkrelRecordDidUpdateSignal& signal)
{
    // Reacts just to the companion collected here, and only once the inventory holds its record.
    // Signals that arrive before the geode's result are dropped, because the collected type is
    // still unset.
    if (!m_collectedTinkrelType || signal.Record.TinkrelType != *m_collectedTinkrelType
        || !m_inventory->TryGetTinkrelRecord(signal.Record.TinkrelType))
        return;
    // The reload comes first, since the reveal and the recount below both read the new record.
    ReloadRecordTemplate();
    RevealTinkrelCard();
    // Before OnCollectionPreviewed has run, the counts and buttons are left alone so that the
    // running animation is not disturbed; that method does the same refresh itself.
    if (!m_isCollectionPreviewed)
        return;
    RecountCollectedShards();
    ConfigureActiveStates();
    ConfigureUpgradeButton(Level());
}

// A cartridge is told only now which companion it holds, while a model has shown it from the start
// and just reveals its card.
void TinkrelMapCollectionViewController::RevealTinkrelCard()
{
    if (m_useCartridgeVisual) {
        const auto* entry =
            m_template && !m_template->Levels.empty() ? m_template->GetLevel(m_record->Level - 1) : nullptr;
        if (entry && m_cartridge)
            m_cartridge->RevealTinkrel(entry->AssetKey);
        return;
    }
    if (m_model)
        m_model->RevealCard();
}

void TinkrelMapCollectionViewController::OnSignalFired(const TinkrelCollectionAnimationDidFinishSignal& /*signal*/)
{
    // Without card details the views still show, empty, with the level and the count badge.
    SetCollectedCardViews(m_cardDetailsBefore.value_or(CombatCard()), m_template ? m_record->Level : 1);
}

// Fills the collected cards for one or several copies. The first view serves a single copy and the
// remaining views serve a stack: a count of 1 shows view 0 alone, and a count of 3 shows the views
// from 1 on with the badge "x 3".
void TinkrelMapCollectionViewController::SetCollectedCardViews(const CombatCard& card, int32_t level)
{
    for (size_t i = 0; i < m_tinkrelsCollectedCardViews.size(); ++i) {
        const Ref<CombatCardView>& view = m_tinkrelsCollectedCardViews[i];
        if (!view)
            continue;
        const bool isShown = i > 0 ? m_collectedTinkrelCount > 1 : m_collectedTinkrelCount < 2;
        SetActive(view, isShown);
        view->SetCard(card, level, false);
    }
    const bool showsCount = m_collectedTinkrelCount > 1;
    SetActive(m_tinkrelCollectedCapsuleCount, showsCount);
    if (showsCount && m_tinkrelCollectedCountText)
        m_tinkrelCollectedCountText->SetText(Engine::Text::Format("x {0}", m_collectedTinkrelCount));
}

void TinkrelMapCollectionViewController::UpgradeDidTap()
{
    // Checks the price that ConfigureUpgradeButton stored. If the player cannot pay, the header's
    // colour change is the answer and no modal opens.
    if (!m_inventory->CanAffordCost(m_upgradeCost)) {
        if (m_currencyViewController)
            m_currencyViewController->InsufficientQuoriteColorSwapText();
        return;
    }
    // The modal shows the card before and after: without both there is nothing to compare.
    if (!m_template || !m_cardDetailsBefore || !m_cardDetailsAfter) {
        LogWarning("[TinkrelMapCollectionViewController] No upgraded card for {0}", Engine::EnumName(m_tinkrelV3Type));
        return;
    }
    m_revealHalvorn->GetSceneObject().SetActive(false);
    m_levelBeforeUpgrade = m_record->Level;
    // An empty price becomes a default cost item, since front() must not be called on an empty
    // list.
    const CostItem cost = m_upgradeCost.empty() ? CostItem() : m_upgradeCost.front();
    TinkrelUpgradeModalData data{.InventoryRecord = *m_record,
                                 .TinkrelTemplate = *m_template,
                                 .CardDetailsBeforeUpgrade = *m_cardDetailsBefore,
                                 .CardDetailsAfterUpgrade = *m_cardDetailsAfter,
                                 .UpgradeCost = cost,
                                 .LevelUpCallback = {this, &Self::OnLevelUp}};
    // The data is captured by value, so the modal can be prepared after this method's locals are
    // gone.
    Present<TinkrelUpgradeModalViewController>(true, {this, [this, data](TinkrelUpgradeModalViewController& modal) {
                                                          modal.Prepare(data, {this, &Self::OnUpgradeModalDismissed});
                                                      }});
}

// Handles the server's answer to the upgrade asked for in the modal. Apart from success, no
// outcome changes the counts or the buttons.
void TinkrelMapCollectionViewController::OnLevelUp(const Protos::Tinkrel::LevelUpTinkrelOutProto& reply)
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
        const Protos::Tinkrel::TinkrelV3Proto& upgraded = reply.UpgradedTinkrel.OrDefault();
        // Taken from the reply rather than from m_record, which may still hold the level and
        // shards from before the upgrade.
        CalculateShardCount(upgraded.ShardCount, RequiredShards(upgraded.Level));
        // The two are swapped by hand because ConfigureProgressBar leaves an inactive bar
        // unfilled; the callback below then sets the proper states.
        SetActive(m_upgradeButton, false);
        SetActive(m_progressBar, true);
        // The level is captured by value, because the reply that it comes from may be gone when
        // the bar finishes.
        ConfigureProgressBar(false, true, {this, [this, level = upgraded.Level] {
                                               ConfigureActiveStates();
                                               ConfigureUpgradeButton(level);
                                           }});
        return;
    }
    default:
        LogError("Cannot upgrade Tinkrel! Error: {0}", Engine::EnumName(reply.Status));
    }
}

void TinkrelMapCollectionViewController::OnUpgradeModalDismissed(bool didUpgrade)
{
    if (!didUpgrade)
        return;
    // The upgraded card takes the place of the collected ones, so those are hidden first.
    for (const Ref<CombatCardView>& card : m_tinkrelsCollectedCardViews)
        SetActive(card, false);
    if (!m_cardDetailsAfter || !m_template || !m_tinkrelUpgradedCardView)
        return;
    SetActive(m_tinkrelUpgradedCardView, true);
    // From the level before the upgrade: the inventory takes the upgraded record before the modal closes.
    m_tinkrelUpgradedCardView->SetCard(*m_cardDetailsAfter, m_levelBeforeUpgrade + 1, true);
    if (m_cardDetailsAfter->Display)
        m_tinkrelDescriptionText->SetText(m_cardDetailsAfter->Display->BehaviorDescription());
}

void TinkrelMapCollectionViewController::EquipDidTap()
{
    // The companion is equipped through the loadout of the current buddy character, which is read
    // at the time of the tap.
    const Protos::Common::Character buddy = m_characterLoadoutManager->BuddyCharacter().Character;
    Present<TinkrelLoadoutViewController_V2>(
        true, {this, [buddy](TinkrelLoadoutViewController_V2& loadout) { loadout.Prepare(buddy, {}); }});
}

void TinkrelMapCollectionViewController::Dismiss()
{
    UIViewController::Dismiss();
    // Releases the transform that ViewDidLoad gave to the map camera, so that it no longer refers
    // to this geode.
    if (m_mapCameraController)
        m_mapCameraController->UpdateMapSelectableTransform(nullptr, SelectableType::None);
}

} // namespace Tavro

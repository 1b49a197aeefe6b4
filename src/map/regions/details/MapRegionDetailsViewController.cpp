/*
 * Runs the screen of one region: its class, help text, rewards button and cartridge slot.
 * OnPrepare reads reach, state and rewards at once, and the details follow through
 * OnRegionDetailsReceived; until then OnUpdate does nothing. Signals for the displayed region
 * change the same few fields, and ConfigureButtons derives the button from them again after each
 * change. Collecting rewards goes from the tap through the rewards manager and the streak check to
 * the loot box screen. The cartridge shown is kept as a copy in m_currentCartridge, which drives
 * the countdown and decides whether a tap opens its details or the item picker.
 */
#include "map/regions/details/MapRegionDetailsViewController.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "core/api/rpc/ServerTime.h"
#include "core/audio/AudioAssetManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/draw/RawImage.h"
#include "inventory/api/items/IItemGameMasterTemplates.h"
#include "inventory/api/items/ItemData.h"
#include "inventory/api/records/IItemInventoryRecord.h"
#include "inventory/api/rewards/IRewardsSequencer.h"
#include "inventory/api/screens/IItemPicker.h"
#include "map/api/regions/cartridges/IMapRegionCartridgesManager.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "map/api/settings/IGlobalMapSettings.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/cartridges/MapRegionCartridgeDetailsViewController.h"
#include "map/regions/details/MapRegionDetailsManager.h"
#include "map/regions/info/MapRegionRewardsManager.h"
#include "map/regions/state/RegionStateManager.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/streaks/GetStreaksResult.h"
#include "missions/api/streaks/IStreaksManager.h"
#include "protocol/mission/MissionRpc.h"
#include "signals/AssetSignals.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/images/RawImageView.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"
#include "widgets/items/ItemImageView.h"
#include "widgets/lootbox/LootBoxViewController.h"

#include <cmath>

namespace Tavro {

namespace {

// Empty entries in the list are skipped.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(isActive);
    }
}

/// A text key with one value, or the value alone when no key is set.
std::string WithKey(const std::string& key, const std::string& value)
{
    return key.empty() ? value : Localized(key, {value});
}

// Fractions are cut and negative spans become zero: 59.9 s counts as 59, and a countdown that has
// run out reads 00:00 rather than a negative time.
int64_t WholeSeconds(Duration remaining)
{
    return std::max<int64_t>(0, static_cast<int64_t>(remaining.TotalSeconds()));
}

} // namespace

std::string RegionCountdown::MinutesAndSeconds(Duration remaining)
{
    // The minutes are a total: an hour and five minutes is 65:00, not 05:00.
    const int64_t seconds = WholeSeconds(remaining);
    // Two digits are a minimum, not a limit: 65 s gives 01:05 and 6,000 s gives 100:00.
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string RegionCountdown::HoursMinutesAndSeconds(Duration remaining)
{
    // The hours are a total: a cartridge that lasts a day and two hours reads 26:00:00.
    const int64_t seconds = WholeSeconds(remaining);
    // For 93,784 s the hours are 26, the minutes 1,563 % 60 = 3 and the seconds 4, which reads
    // 26:03:04.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void MapRegionDetailsViewController::Describe(TypeBuilder<MapRegionDetailsViewController>& type)
{
    // Views bound without Optional are used below with no null test once the screen is up, so
    // making one optional means adding tests where it is used. The optional views are tested
    // before use.
    type.Field<&MapRegionDetailsViewController::m_collectRewardsButton>()
        .Field<&MapRegionDetailsViewController::m_collectButtonActiveColor>(Optional)
        .Field<&MapRegionDetailsViewController::m_collectButtonInactiveColor>(Optional)
        .Field<&MapRegionDetailsViewController::m_interactivityHelpText>()
        .Field<&MapRegionDetailsViewController::m_cartridgeButton>()
        .Field<&MapRegionDetailsViewController::m_cartridgeNameTextView>()
        .Field<&MapRegionDetailsViewController::m_cartridgeTimeTextView>()
        .Field<&MapRegionDetailsViewController::m_cartridgeDeployerTextView>()
        .Field<&MapRegionDetailsViewController::m_cartridgeToggleableObjects>(Optional)
        .Field<&MapRegionDetailsViewController::m_cartridgeToggleableAmpOn>(Optional)
        .Field<&MapRegionDetailsViewController::m_cartridgeImage>(Optional)
        .Field<&MapRegionDetailsViewController::m_cartridgeTimeLeftStringID>(Optional)
        .Field<&MapRegionDetailsViewController::m_regionClassSprites>(Optional)
        .Field<&MapRegionDetailsViewController::m_regionClassBadge>(Optional)
        .Field<&MapRegionDetailsViewController::m_regionDescriptionTextView>(Optional)
        .Field<&MapRegionDetailsViewController::m_regionClassNameTextView>(Optional)
        .Field<&MapRegionDetailsViewController::m_cartridgeEmptyListTextID>(Optional)
        .Field<&MapRegionDetailsViewController::m_regionTooFarStringID>(Optional)
        .Field<&MapRegionDetailsViewController::m_regionRewardsCountdownFormatStringID>(Optional)
        .Field<&MapRegionDetailsViewController::m_missionTemplateID>(Optional)
        // The points of interest are a spawner of their own; without one the player's own region is within reach.
        .Inject(&MapRegionDetailsViewController::m_mapRegionPOIManager, Optional)
        .Inject(&MapRegionDetailsViewController::m_avatarInfo)
        .Inject(&MapRegionDetailsViewController::m_itemTemplates)
        .Inject(&MapRegionDetailsViewController::m_regionStateManager)
        .Inject(&MapRegionDetailsViewController::m_rewardsManager)
        .Inject(&MapRegionDetailsViewController::m_cartridgesManager)
        .Inject(&MapRegionDetailsViewController::m_mapSettings)
        .Inject(&MapRegionDetailsViewController::m_streaksManager)
        .Inject(&MapRegionDetailsViewController::m_audioAssetManager, Optional)
        .Inject(&MapRegionDetailsViewController::m_uiWindow, Optional)
        .Method<&MapRegionDetailsViewController::ShowPOIModal>()
        .Method<&MapRegionDetailsViewController::OverrideCollectButtonState>()
        .Method<&MapRegionDetailsViewController::OnRegionStateUpdated>()
        .Method<&MapRegionDetailsViewController::OnRegionRewardsAvailabilityUpdated>()
        .Method<&MapRegionDetailsViewController::OnPOIInteractabilityUpdated>()
        .Method<&MapRegionDetailsViewController::OnRegionBlockedStatusChanged>();
}

void MapRegionDetailsViewController::ConfigureViews()
{
    // Each handler added here is taken off by the same object and method pair in ViewWillUnload;
    // change the two together.
    m_cartridgeButton->OnTap() += {this, &MapRegionDetailsViewController::OnCartridgeDidTap};
    m_collectRewardsButton->OnTap() += {this, &MapRegionDetailsViewController::OnCollectRewardsButtonTapped};
}

void MapRegionDetailsViewController::ViewWillUnload()
{
    MapRegionDetailsViewControllerBase::ViewWillUnload();
    // Routines are stopped before the buttons are unhooked and the memory signal is fired, so none
    // of them goes on working with the views of an unloaded screen.
    StopAllRoutines();
    if (m_cartridgeButton)
        m_cartridgeButton->OnTap() -= {this, &MapRegionDetailsViewController::OnCartridgeDidTap};
    if (m_collectRewardsButton)
        m_collectRewardsButton->OnTap() -= {this, &MapRegionDetailsViewController::OnCollectRewardsButtonTapped};
    if (m_signalBus)
        m_signalBus->Fire(ReleaseAssetMemorySignal{false});
}

bool MapRegionDetailsViewController::IsPOIInteractable(const std::string& regionID) const
{
    if (m_mapRegionPOIManager)
        return m_mapRegionPOIManager->IsPOIInteractable(regionID);
    return m_avatarInfo->CurrentRegionID() == regionID;
}

// Fills the fields that ConfigureButtons reads, so that call has to stay behind them. Everything
// set here is known without the region's details.
void MapRegionDetailsViewController::OnPrepare(const std::string& regionID)
{
    if (m_signalBus)
        m_signalBus->Fire(NotificationsShouldHideSignal{});
    m_regionStateManager->TryGetRegionState(regionID, m_regionState);
    m_poiIsInteractable = IsPOIInteractable(regionID);
    // A region out of reach counts as having no rewards, and the rewards manager is then not
    // asked.
    m_areRewardsAvailable = m_poiIsInteractable && m_rewardsManager->AreRegionRewardsAvailable(regionID);
    // The class comes from the points of interest; without their manager the region is treated as
    // one without a class.
    const auto regionClass = m_mapRegionPOIManager ? m_mapRegionPOIManager->GetPOIRegionClass(regionID) : std::nullopt;
    if (regionClass) {
        // Class values start at 1 in the sprite list: value 3 takes sprite 2, and value 0 gives
        // -1, which hides the badge. With five sprites, value 6 gives index 5 and hides it too.
        const int32_t index = static_cast<int32_t>(*regionClass) - 1;
        const bool hasSprite = index >= 0 && index < std::ssize(m_regionClassSprites);
        if (m_regionClassBadge) {
            m_regionClassBadge->GetSceneObject().SetActive(hasSprite);
            if (hasSprite)
                m_regionClassBadge->SetSprite(m_regionClassSprites[static_cast<size_t>(index)]);
        }
        // The text keys are built from the enumerator's name, so renaming an enumerator also
        // changes the keys that must exist in the localization.
        const std::string name(Engine::EnumName(*regionClass));
        if (m_regionClassNameTextView)
            m_regionClassNameTextView->SetText(Localized("ID_" + name + "_NAME"));
        // Stands until the details arrive; a description of the region's own then replaces it.
        if (m_regionDescriptionTextView)
            m_regionDescriptionTextView->SetText(Localized("ID_" + name + "_DESCRIPTION"));
    } else if (m_regionClassBadge) {
        m_regionClassBadge->GetSceneObject().SetActive(false);
    }
    ConfigureButtons();
    if (m_signalBus)
        m_signalBus->Fire(
            PlayerDidTriggerTutorialModalSignal{.PlayerTutorialType = PlayerTutorialType::FirstPOIWithAmpJit});
}

// Runs for the first details and again for those fetched after a collection, so it has to bear
// being repeated.
void MapRegionDetailsViewController::OnRegionDetailsReceived(const GetRegionDetailsResult& result)
{
    MapRegionDetailsViewControllerBase::OnRegionDetailsReceived(result);
    // An empty description leaves the text of the region's class in place.
    if (result.Details && !result.Details->Description.empty() && m_regionDescriptionTextView)
        m_regionDescriptionTextView->SetText(result.Details->Description);
    ConfigureCartridges();
}

// Call this after any change to m_areRewardsAvailable, m_regionState or m_poiIsInteractable; the
// button does not follow them by itself.
void MapRegionDetailsViewController::ConfigureButtons()
{
    // Reach is tested separately because a rewards signal can set m_areRewardsAvailable while the
    // player is too far away. A covered or visited region keeps the button off even with rewards
    // reported.
    const bool isInteractable = m_areRewardsAvailable && m_regionState != RegionState::Covered
                                && m_regionState != RegionState::Visited && m_poiIsInteractable;
    m_collectRewardsButton->SetInteractable(isInteractable);
    if (isInteractable)
        m_collectRewardsButton->SetPrimary();
    else
        m_collectRewardsButton->SetInactive();
}

// The early return is what lets UpdateHelpText read RegionDetails() without a test of its own.
void MapRegionDetailsViewController::OnUpdate()
{
    if (!RegionDetails())
        return;
    UpdateHelpText();
    UpdateCartridgeTime();
}

// Being too far away outranks the countdown: a player out of reach is told so even while the
// cooldown runs.
std::string MapRegionDetailsViewController::HelpText() const
{
    if (!m_poiIsInteractable)
        return Localized(m_regionTooFarStringID);
    if (!RegionDetails())
        return "";
    // The cooldown less the time since the last collection, measured by the server's clock so that
    // a wrong device clock does not shift it. With a cooldown of 300 s and a collection 100 s ago,
    // 200 s remain and the text reads 03:20. Zero or less means the cooldown is over.
    const Duration remaining =
        m_mapSettings->POIRewardCooldown() - (ServerTime::UTCNow() - RegionDetails()->LastCollectionTime);
    // A tap on the collect button also lets the countdown through, even if rewards are reported
    // available again.
    if ((!m_areRewardsAvailable || CollectRewardsButtonSelected()) && remaining > Duration::Zero())
        return WithKey(m_regionRewardsCountdownFormatStringID, RegionCountdown::MinutesAndSeconds(remaining));
    return "";
}

void MapRegionDetailsViewController::UpdateHelpText()
{
    // The text's parent is switched when there is one, so that whatever surrounds the text goes
    // with it; a text without a parent is switched itself.
    SceneObject& panel = m_interactivityHelpText->GetTransform().Parent()
                             ? m_interactivityHelpText->GetTransform().Parent()->GetSceneObject()
                             : m_interactivityHelpText->GetSceneObject();
    m_interactivityHelpText->SetText(HelpText());
    // The message about distance does not depend on the cooldown, so the panel is shown without
    // looking at it.
    if (!m_poiIsInteractable) {
        panel.SetActive(true);
        return;
    }
    // Laid out once, when the text has first been set. The flag keeps this from happening on every
    // update.
    if (!m_firstHelpTextRelayoutComplete) {
        m_firstHelpTextRelayoutComplete = true;
        Relayout();
    }
    const Duration remaining =
        m_mapSettings->POIRewardCooldown() - (ServerTime::UTCNow() - RegionDetails()->LastCollectionTime);
    // Narrower than the test in HelpText: with rewards available the panel stays hidden even if a
    // countdown text was set after a tap.
    panel.SetActive(remaining > Duration::Zero() && !m_areRewardsAvailable);
}

void MapRegionDetailsViewController::UpdateCartridgeTime()
{
    // With no cartridge, or one that has ended, the text is left as it is.
    if (!m_currentCartridge || !m_currentCartridge->IsLive())
        return;
    m_cartridgeTimeTextView->SetText(WithKey(
        m_cartridgeTimeLeftStringID, RegionCountdown::HoursMinutesAndSeconds(m_currentCartridge->RemainingTime())));
}

// The answer comes later in OnRewardsCollected, whose failure branch takes back the steps made
// here. A step added here needs its counterpart there.
void MapRegionDetailsViewController::OnCollectRewardsButtonTapped()
{
    SetCollectRewardsButtonSelected(true);
    m_collectRewardsButton->SetInteractable(false);
    // Cleared ahead of the reply, so that ConfigureButtons keeps the button off and a second tap
    // cannot send a second request meanwhile.
    m_areRewardsAvailable = false;
    // The sequencer is told before the request goes out, so that there is a pending sequence to
    // cancel if the request fails, even when the answer comes at once.
    m_rewardsSequencer->OnUserClickedCollectRewardButtonOnSignal();
    ConfigureButtons();
    m_rewardsManager->CollectRegionRewards(DisplayedRegionID(),
                                           {this, &MapRegionDetailsViewController::OnRewardsCollected});
}

void MapRegionDetailsViewController::OnRewardsCollected(const CollectRegionRewardResult& result)
{
    if (!result.DidSucceed()) {
        m_rewardsSequencer->CancelPendingSequence();
        SetCollectRewardsButtonSelected(false);
        // The tap set this field to false by hand, so the true value is asked for again; a failed
        // collection may leave the rewards there to be tried for once more.
        m_areRewardsAvailable = m_rewardsManager->AreRegionRewardsAvailable(DisplayedRegionID());
        ConfigureButtons();
        return;
    }
    // Copied because the streak callback may run after `result` is gone.
    const std::vector<Reward> collected = result.Rewards();
    // The rewards are not shown yet: the first callback decides whether a streak group joins them
    // and then presents the screen. The second reports the mission turned in.
    m_streaksManager->TryTurnInStreakMission(
        m_missionTemplateID,
        {this, [this, collected](const std::vector<Reward>* streakRewards,
                                 bool streakApplies) { OnStreakChecked(collected, streakRewards, streakApplies); }},
        {this, &MapRegionDetailsViewController::OnStreakTurnedIn});
    // Independent of the streak check, so the new details may arrive before or after the loot box
    // screen is presented.
    m_regionDetailsManager->GetRegionDetails(DisplayedRegionID(), {this, [this](const GetRegionDetailsResult& details) {
                                                                       OnRegionDetailsReceived(details);
                                                                   }});
}

void MapRegionDetailsViewController::OnStreakChecked(const std::vector<Reward>& collected,
                                                     const std::vector<Reward>* streakRewards, bool streakApplies)
{
    // Shared, because the GetStreaks callback below still needs the groups after this method has
    // returned. The region's own rewards come first in the list.
    auto groups = std::make_shared<std::vector<LootBoxRewards>>();
    groups->emplace_back(LootBoxRewardType::POI, collected);
    // Without a streak there is no mission to look up, so the screen is presented straight away.
    if (!streakApplies) {
        PresentRewards(std::move(groups), std::nullopt);
        return;
    }
    // A streak that applies but brings no reward list still gets its group, an empty one. The
    // rewards are copied, so nothing refers to the caller's list when the reply comes.
    groups->emplace_back(LootBoxRewardType::Mission, streakRewards ? *streakRewards : std::vector<Reward>());
    m_streaksManager->GetStreaks(
        {this, [this, groups](const GetStreaksResult& result) {
             using Status = Corvane::SharedProtos::Mission::GetStreakMissionsOutProto::Types::Status;
             // Stays empty when the lookup fails or no entry has the template id. The rewards are
             // presented in either case, just without mission details.
             std::optional<MissionDetails> streak;
             if (result.Status == Status::SUCCESS && result.MissionDetails) {
                 for (const MissionDetails& entry : *result.MissionDetails) {
                     // Entries without a mission are passed over, and the first match ends the
                     // search.
                     if (entry.Mission && entry.Mission->Proto.MissionTemplateId == m_missionTemplateID) {
                         streak = entry;
                         break;
                     }
                 }
             }
             PresentRewards(groups, std::move(streak));
         }});
}

// No mission means that nothing was turned in, and no signal is fired. The loot box screen does
// not wait for this.
void MapRegionDetailsViewController::OnStreakTurnedIn(const std::optional<MissionDetails>& missionDetails)
{
    if (missionDetails && m_signalBus)
        m_signalBus->Fire(MissionDidTurnInSignal{missionDetails->MissionId});
}

void MapRegionDetailsViewController::PresentRewards(std::shared_ptr<std::vector<LootBoxRewards>> groups,
                                                    std::optional<MissionDetails> missionDetails)
{
    // Captured by value below, so that the options are still whole if the screen is prepared after
    // this method returns.
    const LootBoxViewControllerOptions options(std::move(groups), {}, LootBoxID(LootBoxType::POI), {},
                                               std::move(missionDetails));
    if (m_uiWindow) {
        m_uiWindow->Present<LootBoxViewController>(
            true, {this, [options](LootBoxViewController& screen) { screen.Prepare(options); }});
    }
}

// Called when details arrive and when the region's state changes. Without details the slot keeps
// what it shows.
void MapRegionDetailsViewController::ConfigureCartridges()
{
    if (!RegionDetails())
        return;
    const auto& cartridges = RegionDetails()->Cartridges;
    // The first cartridge alone decides what the slot shows. The test for an empty list has to
    // come first, as front() on an empty vector is undefined.
    if (!cartridges.empty() && cartridges.front().IsLive()) {
        ShowCartridge(cartridges.front());
        return;
    }
    // The two lists are opposites: one is on exactly when the other is off. ShowCartridge sets
    // them the other way round.
    SetAllActive(m_cartridgeToggleableObjects, false);
    SetAllActive(m_cartridgeToggleableAmpOn, true);
    // Ends the countdown, and makes the next tap go by the region's details instead of an earlier
    // cartridge.
    m_currentCartridge.reset();
}

void MapRegionDetailsViewController::ShowCartridge(const MapRegionCartridge& cartridge)
{
    // A copy, so that it outlives both the details it may come from and the install result. The
    // time text is not set here; the next update fills it.
    m_currentCartridge = cartridge;
    SetAllActive(m_cartridgeToggleableObjects, true);
    SetAllActive(m_cartridgeToggleableAmpOn, false);
    // The name and the image need the item's template; the deployer's name is set with or without
    // it.
    if (const ItemData* item = m_itemTemplates->TryGetItem(cartridge.Origin.Item)) {
        m_cartridgeNameTextView->SetText(Localized(item->Name));
        if (m_cartridgeImage)
            m_cartridgeImage->SetImage(cartridge.Origin.Item);
    }
    m_cartridgeDeployerTextView->SetText(cartridge.PlayerCodename);
    // Comes last, so that the layout is measured with the new texts.
    Relayout();
}

void MapRegionDetailsViewController::OnCartridgeDidTap()
{
    // front() below needs at least one entry. A slot that can be filled therefore appears in the
    // list as a cartridge that is not live, and a region with an empty list does not react to the
    // tap.
    if (!RegionDetails() || RegionDetails()->Cartridges.empty())
        return;
    // A cartridge installed from this screen shows before the details come again: its tap opens it, not the picker.
    const MapRegionCartridge& cartridge =
        m_currentCartridge && m_currentCartridge->IsLive() ? *m_currentCartridge : RegionDetails()->Cartridges.front();
    if (!m_uiWindow)
        return;
    // An empty or spent slot offers the player's cartridges to install.
    if (!cartridge.IsLive()) {
        m_uiWindow->Present<IItemPickerScreen>(
            true, {this, [this](IItemPickerScreen& picker) {
                       picker.OnSelectItem() += {this, [this](const std::shared_ptr<IItemInventoryRecord>& record) {
                                                     // Just the item's type is passed on, so nothing here
                                                     // holds the inventory record after the pick.
                                                     OnItemDidSelectForCartridge(record->ItemType());
                                                 }};
                       picker.SetEmptyListTextID(m_cartridgeEmptyListTextID);
                       picker.SetItemCategoryFilter(ItemCategory::Cartridge);
                   }});
        return;
    }
    // The id and the cartridge are captured by value: the reference above leads into
    // m_currentCartridge or the details, and either may be replaced while the new screen comes up.
    const std::string regionID = DisplayedRegionID();
    m_uiWindow->Present<MapRegionCartridgeDetailsViewController>(
        true, {this, [cartridge, regionID](MapRegionCartridgeDetailsViewController& screen) {
                   screen.Prepare(cartridge, regionID);
               }});
}

// The region is read when the item is picked, not when the picker was opened.
void MapRegionDetailsViewController::OnItemDidSelectForCartridge(Corvane::SharedProtos::Item::ItemType itemType)
{
    m_cartridgesManager->SetCartridge(DisplayedRegionID(), itemType,
                                      {this, &MapRegionDetailsViewController::OnCartridgeInstalled});
}

void MapRegionDetailsViewController::OnCartridgeInstalled(const SetCartridgeResult& result)
{
    // On any other status the slot is left as it was, and the player sees the status by its
    // enumerator's name.
    if (result.Status != SetCartridgeResultStatus::Success) {
        m_signalBus->Fire(
            ShowUIToastSignal{"Cartridge Error: " + std::string(Engine::EnumName(result.Status)), UIToastType::Error});
        return;
    }
    // Tells listeners elsewhere that the region now has a cartridge, before this screen redraws
    // its own slot.
    m_signalBus->Fire(MapRegionCartridgeAvailabilityDidChangeSignal{
        DisplayedRegionID(), true,
        Corvane::SharedProtos::Deployable::DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_NONE});
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::TinkrelEquip);
    // Shown from the reply itself, without waiting for new region details. A success that carries
    // no cartridge leaves the slot unchanged.
    if (result.Cartridge)
        ShowCartridge(*result.Cartridge);
}

// The signals are fired for any region, so each of the four handlers drops those for a region not
// on display. The work is in separate methods, which are also registered in Describe and take no
// region id: whoever calls them directly must mean the displayed region.
void MapRegionDetailsViewController::OnSignalFired(const MapRegionStateDidChangeSignal& signal)
{
    if (signal.RegionID != DisplayedRegionID())
        return;
    OnRegionStateUpdated(signal.CurrentState);
}

void MapRegionDetailsViewController::OnSignalFired(const MapRegionRewardsAvailabilityDidChangeSignal& signal)
{
    if (signal.RegionID == DisplayedRegionID())
        OnRegionRewardsAvailabilityUpdated(signal.AreRewardsAvailable);
}

void MapRegionDetailsViewController::OnSignalFired(const MapPOIInteractabilityDidChangeSignal& signal)
{
    if (signal.RegionID == DisplayedRegionID())
        OnPOIInteractabilityUpdated(signal.IsInteractable);
}

void MapRegionDetailsViewController::OnSignalFired(const MapRegionBlockedStatusDidChangeSignal& signal)
{
    if (signal.RegionID == DisplayedRegionID())
        OnRegionBlockedStatusChanged(signal.IsBlockedByCharacter);
}

// The cartridge slot is set again too, from the details already held; no new details are asked
// for.
void MapRegionDetailsViewController::OnRegionStateUpdated(RegionState state)
{
    m_regionState = state;
    ConfigureButtons();
    ConfigureCartridges();
}

// The help text is not touched here; the next update picks up the new value.
void MapRegionDetailsViewController::OnRegionRewardsAvailabilityUpdated(bool areRewardsAvailable)
{
    m_areRewardsAvailable = areRewardsAvailable;
    ConfigureButtons();
}

// Changes reach alone: rewards availability keeps its last value, and the button needs both.
void MapRegionDetailsViewController::OnPOIInteractabilityUpdated(bool poiIsInteractable)
{
    m_poiIsInteractable = poiIsInteractable;
    ConfigureButtons();
}

void MapRegionDetailsViewController::OnRegionBlockedStatusChanged(bool /*isBlocked*/) {}

void MapRegionDetailsViewController::ShowPOIModal()
{
    if (!RegionDetails() || !m_uiWindow)
        return;
    // Name, description and picture are copied for the callback, since the details may be replaced
    // before the modal is prepared. The picture is whatever has been downloaded so far and may be
    // null.
    const std::string name = RegionDetails()->Name;
    const std::string description = RegionDetails()->Description;
    const Ref<Engine::Texture> picture = m_downloadedPOIImageTexture;
    m_uiWindow->Present<MapRegionPOIModalViewController>(
        true, {this, [name, description, picture](MapRegionPOIModalViewController& modal) {
                   modal.Prepare(name, description, picture);
               }});
}

// Goes past the conditions in ConfigureButtons, whose next call sets interactability from the
// screen's own fields again. Whether the button object is active is decided here and not there.
void MapRegionDetailsViewController::OverrideCollectButtonState(bool isActive)
{
    m_collectRewardsButton->GetSceneObject().SetActive(isActive);
    m_collectRewardsButton->SetInteractable(isActive);
    if (const auto graphic = m_collectRewardsButton->GetComponent<Engine::Image>())
        graphic->SetColor(isActive ? m_collectButtonActiveColor : m_collectButtonInactiveColor);
}

void MapRegionPOIModalViewController::Describe(TypeBuilder<MapRegionPOIModalViewController>& type)
{
    type.Field<&MapRegionPOIModalViewController::m_nameTextView>()
        .Field<&MapRegionPOIModalViewController::m_descriptionTextView>()
        .Field<&MapRegionPOIModalViewController::m_poiImage>(Optional);
}

// Needs the two text views bound, as they are used without a test. The modal gets finished values
// and does not follow later changes of the region's details.
void MapRegionPOIModalViewController::Prepare(const std::string& name, const std::string& description,
                                              const Ref<Engine::Texture>& picture)
{
    m_nameTextView->SetText(name);
    m_descriptionTextView->SetText(description);
    // The image view is optional, so a modal without one still shows its texts.
    if (m_poiImage)
        m_poiImage->SetTexture(picture, true);
}

} // namespace Tavro

/*
 * Carries a fight from the enemy given to Prepare to the request that starts it. ConfigureViews
 * fills the enemy model and both stat panels from the stored enemy and the current buddy, so
 * Prepare has to run first for the enemy to appear. A tap on start locks the screen, fills the
 * injected combat context and passes it to the combat manager. The lock is lifted on a failed
 * result or a failed scene load, while a loaded combat scene dismisses the screen. Signals about
 * the buddy and its loadout refresh the ally side or open the loadout screen.
 */
#include "combat/precombat/PreCombatViewController.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/models/ICharacterModelSettings.h"
#include "characters/api/screens/IBotScreens.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "combat/api/core/ICombatManager.h"
#include "combat/api/service/CombatServiceResults.h"
#include "combat/effects/popups/EffectPopupController_Map.h"
#include "combat/session/CombatContext.h"
#include "core/localization/StringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/records/IItemInventoryRecord.h"
#include "inventory/api/screens/IItemPicker.h"
#include "map/api/regions/characters/IMapCharacterData.h"
#include "map/api/regions/poi/IMapRegionPOI.h"
#include "map/api/regions/raids/IMapRegionRaidManager.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "map/regions/patrols/MapPatrolCharacterObject.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/models/CharacterFactory.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/views/Spinner.h"
#include "widgets/precombat/PreCombatCharacterStatView.h"

#include <fmt/format.h>

namespace Tavro {
namespace {

using Self = PreCombatViewController;
using Type = Protos::CombatV2::CombatV2Proto_CombatType;

/// The region of the developers' fights, which needs no place on the map.
constexpr const char* DEBUG_REGION = "DebugRegion";

} // namespace

void PreCombatViewController::Describe(TypeBuilder<PreCombatViewController>& type)
{
    // Members marked Optional may be absent, so code that calls through the animator, the spinner,
    // the point of interest manager, the patrol factory or the raid manager tests them first. A
    // new use of one of these needs the same test. The tap methods registered at the end have no
    // subscription in ViewWillLoad, unlike the start button.
    type.Field<&Self::m_animator>(Optional)
        .Field<&Self::m_outroAnimationTriggerName>(Optional)
        .Field<&Self::m_outroDismissDelaySeconds>(Optional)
        .Field<&Self::m_enemyHalvorn>()
        .Field<&Self::m_allyStatView>()
        .Field<&Self::m_enemyStatView>()
        .Field<&Self::m_allyPortraitImage>()
        .Field<&Self::m_enemyHealthText>()
        .Field<&Self::m_startCombatButton>()
        .Field<&Self::m_editLoadoutButton>()
        .Field<&Self::m_dismissButton>()
        .Field<&Self::m_helpTextView>()
        .Field<&Self::m_spinner>(Optional)
        .Field<&Self::m_difficultyImages>(Optional)
        .Inject(&Self::m_combatContext)
        // The points of interest belong to the map; a screen away from it places fights by region details only.
        .Inject(&Self::m_poiManager, Optional)
        .Inject(&Self::m_combatTemplates)
        .Inject(&Self::m_loadoutTemplates)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_combatManager)
        .Inject(&Self::m_characterFactory)
        // Without it, as on a screen shown on its own, every enemy comes from the character factory.
        .Inject(&Self::m_patrolCharacterFactory, Optional)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_characterPortraitAssetArchive)
        .Inject(&Self::m_characterModelSettings)
        .Inject(&Self::m_progresssionManager)
        .Inject(&Self::m_effectPopupController, Optional)
        // The raids of the map's regions belong to the map; away from it no region is known to hold one.
        .Inject(&Self::m_mapRegionRaidManager, Optional)
        .Method<&Self::SwitchBotDidTap>()
        .Method<&Self::RepairDidTap>()
        .Method<&Self::EditLoadoutDidTap>();
}

// Stores what the fight is about for the later steps; the views that show the enemy are filled in
// ConfigureViews. An enemy without a difficulty leaves the difficulty images as they were.
void PreCombatViewController::Prepare(std::shared_ptr<IMapCharacterData> enemyData, bool isRemoteCombat,
                                      std::optional<RegionDetails> regionDetails, int64_t beaconID)
{
    // This has to come before the move into m_enemyData below, which leaves the parameter empty.
    if (enemyData && enemyData->Difficulty()) {
        const int32_t difficulty = *enemyData->Difficulty();
        for (size_t index = 0; index < m_difficultyImages.size(); ++index) {
            // Lights the first images up to the difficulty: with 2 of 5, images 0 and 1 are on and
            // 2 to 4 off. The comparison respects signs, so a negative difficulty lights none,
            // where a plain < would turn it into a huge unsigned number and light them all.
            if (m_difficultyImages[index])
                m_difficultyImages[index]->SetActive(std::cmp_less(index, difficulty));
        }
    }
    m_signalBus->Fire(NotificationsShouldHideSignal{});
    m_enemyData = std::move(enemyData);
    m_isRemoteCombat = isRemoteCombat;
    m_regionDetails = std::move(regionDetails);
    m_beaconID = beaconID;
}

void PreCombatViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_startCombatButton->OnTap() += {this, &Self::OnStartCombatButtonTapped};
}

void PreCombatViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Removes the same object and method pair that ViewWillLoad added, so that loading the view
    // again does not leave two handlers on one tap.
    m_startCombatButton->OnTap() -= {this, &Self::OnStartCombatButtonTapped};
}

void PreCombatViewController::ConfigureViews()
{
    // The model is created asynchronously and not waited for here, so the stats below are filled
    // without depending on it.
    ConfigureEnemyModel();
    ConfigureAllyStats(nullptr);
    ConfigureEnemyStats();
}

// Gets a model by one of two ways and shows it in the halvorn. The scene object to show and the
// model to animate are kept apart, because for a patrol the object shown is the patrol's own, with
// the model as a part of it.
Task<> PreCombatViewController::ConfigureEnemyModel()
{
    if (!m_enemyData)
        co_return;
    Ref<CharacterModel> model;
    Ref<SceneObject> shown;
    // A patrol needs both the flag and the patrol factory; otherwise the character factory is
    // used. When the patrol factory is there but yields nothing, the character factory is not
    // tried and no model is shown.
    if (m_enemyData->IsEnemyPatrol() && m_patrolCharacterFactory) {
        const Ref<MapPatrolCharacterObject> patrol =
            co_await m_patrolCharacterFactory->Create(m_enemyData->Character(), m_enemyData->SpawnpointID());
        if (patrol) {
            model = patrol->CharacterModel();
            shown = &patrol->GetSceneObject();
        }
    } else {
        model = co_await m_characterFactory->Create(m_enemyData->Character(), nullptr);
        if (model)
            shown = &model->GetSceneObject();
    }
    if (!shown || !m_enemyHalvorn)
        co_return;
    ComponentExtensions::ConfigureHalvorn(*this, *m_enemyHalvorn, shown);
    // A patrol may be shown without having a model, in which case there is nothing to animate.
    if (!model)
        co_return;
    if (std::string trigger; m_characterModelSettings->TryGetUITriggerName(CharacterModelUIState::PreCombat, trigger))
        model->TriggerAnimation(trigger);
}

// Runs with null when the views are configured and with the signal's loadout after an update. With
// neither a given nor a current loadout, the ally side and the start button keep their state.
void PreCombatViewController::ConfigureAllyStats(std::shared_ptr<ICharacterLoadout> loadout)
{
    if (!loadout && !m_loadoutManager->TryGetCurrentCharacterLoadout(loadout))
        return;
    const Protos::Common::Character buddy = m_loadoutManager->BuddyCharacter().Character;
    const CombatCharacter* combatTemplate = m_combatTemplates->TryGetCharacter(buddy);
    const CharacterLoadoutTemplate* loadoutTemplate = m_loadoutTemplates->TryGetLoadout(buddy);
    // Both templates are needed for the health panel alone. Without them the panel is skipped, but
    // the start button, the help text and the portrait are still updated.
    if (combatTemplate && loadoutTemplate) {
        // The maximum is the template's value at the buddy's level plus what the loadout's mods
        // change: 100 from the template and a delta of 20 give 120. A negative delta lowers it.
        const int32_t maxHealth = loadoutTemplate->GetMaxHealth(m_progresssionManager->GetCurrentLevel(buddy))
                                  + loadout->ModdedMaxHealthDelta();
        // The robot's own health of its maximum, as the roster shows it: a full bar over a wounded robot would hide
        // what the repair button is there for.
        m_allyStatView->Configure(*combatTemplate, Math::RoundToInt(loadout->Health()), maxHealth);
    }
    // Tests the loadout's own health, not the rounded number on the panel. At zero the start
    // button is locked and the help text appears in its place as the explanation.
    const bool canFight = loadout->Health() > 0;
    m_startCombatButton->SetInteractable(canFight);
    m_helpTextView->GetSceneObject().SetActive(!canFight);
    ShowBuddyPortrait(buddy);
}

// The portrait arrives later than the rest of the panel, so the image is tested after the wait,
// and the layout is redone once the sprites are set.
Task<> PreCombatViewController::ShowBuddyPortrait(Protos::Common::Character character)
{
    const Ref<Sprite> portrait = co_await m_characterPortraitAssetArchive->GetAsync(character);
    if (!m_allyPortraitImage)
        co_return;
    m_allyPortraitImage->SetSprite(portrait);
    m_allyPortraitImage->SetOverrideSprite(portrait);
    Relayout();
}

void PreCombatViewController::ConfigureEnemyStats()
{
    if (!m_enemyData)
        return;
    const CombatCharacter* combatTemplate = m_combatTemplates->TryGetCharacter(m_enemyData->Character());
    if (!combatTemplate) {
        LogError("Failed configuring enemy stats: No combat template exists for {0}",
                 Engine::EnumName(m_enemyData->Character()));
        return;
    }
    // The enemy enters at full health, so the template's maximum serves as the current value and
    // no separate maximum is given. A maximum of 120 reads "120 HP" in the text below.
    m_enemyStatView->Configure(*combatTemplate, combatTemplate->MaxHealth, std::nullopt);
    m_enemyHealthText->SetText(fmt::format("{0} HP", combatTemplate->MaxHealth));
}

void PreCombatViewController::OnStartCombatButtonTapped()
{
    // While the outro plays the screen is still there, and a tap must not start a fight from it.
    if (m_isDismissing)
        return;
    SetLoadingSpinnerActive(true);
    // Nothing has been sent to the combat manager at this point, so a fight that cannot be placed
    // only needs the lock undone and the toast shown.
    if (!PrepareContext()) {
        SetLoadingSpinnerActive(false);
        ShowJoinFailedToast();
        return;
    }
    m_combatManager->StartCombat(m_combatContext, true, {this, &Self::OnStartCombatResult});
}

// Tries the sources of a place from the most specific to the least: the region details given to
// Prepare, the point of interest for the enemy's region, then the debug region. The first that
// fits fills the context and ends the search, so the order decides which coordinates are used.
bool PreCombatViewController::PrepareContext()
{
    if (!m_enemyData)
        return false;
    const Protos::Common::Character buddy = m_loadoutManager->BuddyCharacter().Character;
    const auto unset = Protos::Tutorial::Tutorial::TUTORIAL_UNSET;
    // Answers false when there is no raid manager, so the flag handed to the context then means
    // that no raid is known.
    const auto isRaidInRegion = [this](const std::string& regionID) {
        return m_mapRegionRaidManager && m_mapRegionRaidManager->RegionContainsRaid(regionID);
    };
    if (m_regionDetails) {
        m_combatContext->PrepareCombat(buddy, m_enemyData, m_regionDetails->RegionCoordinates(),
                                       Type::COMBAT_TYPE_UNSET, unset, isRaidInRegion(m_regionDetails->RegionID),
                                       m_isRemoteCombat, m_beaconID);
        return true;
    }
    // Covers both a missing manager and a region it does not know; either gives null and falls
    // through to the debug test.
    if (const Ref<IMapRegionPOI> poi = m_poiManager ? m_poiManager->TryGetPOI(m_enemyData->RegionID()) : nullptr) {
        m_combatContext->PrepareCombat(buddy, m_enemyData, poi->Info(), Type::COMBAT_TYPE_UNSET, unset,
                                       isRaidInRegion(m_enemyData->RegionID()), m_isRemoteCombat, m_beaconID);
        return true;
    }
    if (m_enemyData->RegionID() == DEBUG_REGION) {
        m_combatContext->PrepareDebugCombat(buddy, m_enemyData->Character(), false);
        return true;
    }
    return false;
}

void PreCombatViewController::OnStartCombatResult(const StartCombatResult& result)
{
    // On success the scene's change closes the screen.
    if (result.DidSucceed())
        return;
    // The screen stays open after a failure, so the lock set by the tap has to be lifted for
    // another try.
    SetLoadingSpinnerActive(false);
    ShowJoinFailedToast();
}

void PreCombatViewController::ShowJoinFailedToast()
{
    m_signalBus->Fire(ShowUIToastSignal{
        .Message = Localized(c_combatJoinFailedToastID), .Type = UIToastType::Error, .ShowDuringFTUE = false});
}

void PreCombatViewController::SetLoadingSpinnerActive(bool isActive)
{
    if (!m_spinner)
        return;
    if (isActive)
        m_spinner->Show();
    else
        m_spinner->Hide();
    // Locks the whole screen through its canvas group. BackDismiss reads the same flag, so going
    // back is refused while a fight is being started.
    GetSceneObject().GetOrAddComponent<CanvasGroup>()->SetInteractable(!isActive);
    m_startCombatButton->SetInteractable(!isActive);
}

void PreCombatViewController::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // Loadouts of other characters also come through this signal and must not overwrite the
    // buddy's panel.
    if (signal.Loadout && signal.Loadout->Character() == m_loadoutManager->BuddyCharacter().Character)
        ConfigureAllyStats(signal.Loadout);
}

void PreCombatViewController::OnSignalFired(const BuddyCharacterDidUpdateSignal& signal)
{
    const Protos::Common::Character buddy = signal.BuddyCharacter.Character;
    Present<IBotLoadoutScreen>(true, {this, [buddy](IBotLoadoutScreen& loadout) { loadout.Prepare(buddy, {}); }});
}

// Other scenes may finish loading while this screen is open; one tagged as combat is what closes
// it.
void PreCombatViewController::OnSignalFired(const SceneDidFinishLoadingSignal& signal)
{
    if (Engine::HasAny(signal.SceneTags, SceneTag::Combat))
        Dismiss();
}

void PreCombatViewController::OnSignalFired(const SceneDidFailLoadingSignal&)
{
    // A successful start result leaves the spinner up until the scene changes, so a failed load
    // has to take it down here.
    SetLoadingSpinnerActive(false);
}

void PreCombatViewController::SwitchBotDidTap()
{
    const Protos::Common::Character buddy = m_loadoutManager->BuddyCharacter().Character;
    Present<ICharacterSelectScreen>(
        true,
        {this, [this, buddy](ICharacterSelectScreen& picker) {
             // The filter offers every loadout but the current buddy's. The buddy is captured by
             // value, so the filter keeps the one that was set at the time of the tap.
             picker.Prepare(
                 Unowned([buddy](const ICharacterLoadout& loadout) { return loadout.Character() != buddy; }),
                 {this, [this](Protos::Common::Character chosen) { m_loadoutManager->SetBuddyCharacter(chosen, {}); }},
                 {}, "");
         }});
}

void PreCombatViewController::RepairDidTap()
{
    const Ref<IItemPickerScreen> picker = Present<IItemPickerScreen>(true);
    if (!picker)
        return;
    // The picker may fail to open, hence the test above. The choice comes back through this event,
    // and the filter narrows the list to potions.
    picker->OnSelectItem() += {this, &Self::OnHealItemSelected};
    picker->SetItemCategoryFilter(ItemCategory::Potion);
}

void PreCombatViewController::OnHealItemSelected(const std::shared_ptr<IItemInventoryRecord>& record)
{
    // The buddy is read when the item is chosen, not when the picker opened, and the same value
    // goes to the item use and to the popup callback.
    const Protos::Common::Character buddy = m_loadoutManager->BuddyCharacter().Character;
    m_inventory->UseCharacterItem(record->ItemType(), buddy, HealPopupCallback(m_effectPopupController, buddy),
                                  ItemUsedLocation::PreCombatView);
}

void PreCombatViewController::EditLoadoutDidTap()
{
    const Protos::Common::Character buddy = m_loadoutManager->BuddyCharacter().Character;
    Present<IBotLoadoutScreen>(true, {this, [buddy](IBotLoadoutScreen& loadout) { loadout.Prepare(buddy, {}); }});
}

// Allows going back only when the dismiss button is present, visible and usable and the screen is
// not locked. Code that calls Dismiss directly, such as the scene signal, passes by these tests.
void PreCombatViewController::BackDismiss()
{
    const bool dismissible = m_dismissButton && m_dismissButton->GetSceneObject().IsActiveInHierarchy()
                             && m_dismissButton->IsInteractable()
                             && GetSceneObject().GetOrAddComponent<CanvasGroup>()->IsInteractable();
    if (dismissible)
        UIViewController::BackDismiss();
}

// Plays the outro, announces the closing and then leaves, at once or after the delay. The flag is
// set first, so a second call during the outro neither fires the signal again nor starts another
// routine.
void PreCombatViewController::Dismiss()
{
    if (m_isDismissing)
        return;
    m_isDismissing = true;
    if (m_animator && !m_outroAnimationTriggerName.empty())
        m_animator->SetTrigger(m_outroAnimationTriggerName);
    m_signalBus->Fire(
        DidCloseMapRegionDetailsUISignal{.RegionID = m_enemyData ? m_enemyData->RegionID() : std::string()});
    // A delay of 0 or less closes within this call; the default of 0.5 goes through the routine
    // and leaves half a second for the outro.
    if (m_outroDismissDelaySeconds <= 0) {
        UIViewController::Dismiss();
        return;
    }
    m_dismissRoutine = StartRoutine(DismissAfterOutro());
}

Routine PreCombatViewController::DismissAfterOutro()
{
    co_await WaitRealSeconds(m_outroDismissDelaySeconds);
    // Calls the base class by name. The override would find m_isDismissing set and return without
    // closing.
    UIViewController::Dismiss();
}

} // namespace Tavro

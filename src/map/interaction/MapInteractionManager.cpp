/*
 * Turns each selection signal of the map into a screen, a sound or a flow. A handler looks up what
 * the signal names, gives up quietly when the lookup or a service it needs is missing, and then
 * asks the window for a screen, which a callback prepares. Those callbacks hold copies of IDs and
 * data rather than the signal itself. Characters and patrols share one path to the pre-combat
 * screen, and local stories share one path to the chat. No selection is remembered between
 * signals.
 */
#include "map/interaction/MapInteractionManager.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "ar/api/vivur/IPreVivurCombatScreen.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/screens/IBotScreens.h"
#include "combat/api/precombat/IPreCombatScreen.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/audio/AudioAssetManager.h"
#include "core/localization/StringExtensions.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/service/IMapRegionService.h"
#include "map/regions/details/MapRegionDetailsViewController.h"
#include "map/regions/geodes/MapGeodeAcquisitionInteractionFlow.h"
#include "map/regions/localstories/LocalStoryNPCManager.h"
#include "map/regions/patrols/MapEnemyPatrolsManager.h"
#include "map/regions/poi/MapRegionPOIManager.h"
#include "map/regions/raids/MapRegionRaidManager.h"
#include "map/regions/state/RegionStateManager.h"
#include "map/regions/titans/MapVivurManager.h"
#include "missions/api/chat/IChatScreen.h"
#include "missions/api/narrative/ContactThread.h"
#include "raid/api/screens/IRaidScreens.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void MapInteractionManager::Describe(TypeBuilder<MapInteractionManager>& type)
{
    // The services marked optional can be null, so the handlers test them before use. The other
    // five are used without a test and have to be bound wherever this manager is created.
    type.Inject(&MapInteractionManager::m_loadoutManager)
        .Inject(&MapInteractionManager::m_signalBus)
        .Inject(&MapInteractionManager::m_uiWindow, Optional)
        .Inject(&MapInteractionManager::m_mapGeodeAcquisitionInteractionFlow)
        .Inject(&MapInteractionManager::m_audioAssetManager, Optional)
        .Inject(&MapInteractionManager::m_regionStateManager, Optional)
        .Inject(&MapInteractionManager::m_container)
        .Inject(&MapInteractionManager::m_localStoryNpcManager, Optional)
        .Inject(&MapInteractionManager::m_mapVivurManager, Optional)
        .Inject(&MapInteractionManager::m_mapEnemyPatrolsManager, Optional)
        .Inject(&MapInteractionManager::m_mapRegionService, Optional)
        .Inject(&MapInteractionManager::m_featureGateSettings)
        .Inject(&MapInteractionManager::m_regionRaidManager, Optional)
        .Inject(&MapInteractionManager::m_poiManager, Optional);
}

void MapInteractionManager::OnSignalFired(const DidSelectGeodeSignal& signal)
{
    m_mapGeodeAcquisitionInteractionFlow->EntryPoint(signal.GeodeData);
}

void MapInteractionManager::OnSignalFired(const DidSelectBuddyBotSignal& /*signal*/)
{
    // Both are tested before the sound, so a missing window never leaves a sound without its
    // screen.
    if (!m_uiWindow || !m_audioAssetManager)
        return;
    m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::MapSelectBuddyBot);
    const Protos::Common::Character character = m_loadoutManager->BuddyCharacter().Character;
    // Through the map's container, so that a repair from the loadout shows its popup.
    m_uiWindow->PresentWith<IBotLoadoutScreen>(
        *m_container, true, {this, [this, character](IBotLoadoutScreen& screen) {
                                 // The screen gets its character before the tutorial signal goes
                                 // out, so whatever answers that signal finds the screen prepared.
                                 screen.Prepare(character, {});
                                 m_signalBus->Fire(PlayerDidTriggerTutorialModalSignal{
                                     .PlayerTutorialType = PlayerTutorialType::FirstBotDetailsMenuJit});
                             }});
}

void MapInteractionManager::OnSignalFired(const DidSelectPOISignal& signal)
{
    // The lookup fills this in; a region that is unknown or in a state other than claimed ends the
    // handler without a sound or a screen.
    RegionState state = RegionState::None;
    if (!m_regionStateManager || !m_regionStateManager->TryGetRegionState(signal.RegionID, state)
        || state != RegionState::Claimed || !m_uiWindow)
        return;
    // A copy, because the callbacks below capture the ID and must not depend on the lifetime of
    // the signal.
    const std::string regionID = signal.RegionID;
    MapRaidData raidData;
    // The tests run from left to right, so the raid is looked up only when the manager exists and
    // the gate is open. With the gate closed, a region that has a raid falls through to its plain
    // details.
    if (m_regionRaidManager && m_featureGateSettings->IsFeatureAvailable(FeatureGate::Raids)
        && m_regionRaidManager->TryGetRaidOnRegion(regionID, raidData)) {
        // A raid's region opens its pre-raid screen or nothing, never the plain details.
        const Ref<IMapRegionPOI> poi = m_poiManager ? m_poiManager->TryGetPOI(regionID) : nullptr;
        // A missing audio manager stops the raid screen as well, whereas the plain details below
        // open without sound.
        if (!poi || !m_audioAssetManager)
            return;
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::MenuOpen);
        m_uiWindow->PresentWith<IPreRaidScreen>(*m_container, true,
                                                {this, [regionID, poi, raidData](IPreRaidScreen& screen) {
                                                     // The region's ID goes in first, then the point of
                                                     // interest with the raid data that the lookup filled
                                                     // in.
                                                     screen.Prepare(regionID);
                                                     screen.Prepare(poi.Get(), raidData);
                                                 }});
        // Without this return the plain details would be presented as well.
        return;
    }
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::MenuOpen);
    // The screen reaches the map's region services through the map's container.
    m_uiWindow->PresentWith<MapRegionDetailsViewController>(
        *m_container, true, {this, [regionID](MapRegionDetailsViewController& screen) { screen.Prepare(regionID); }});
}

void MapInteractionManager::OnSignalFired(const DidSelectMapCharacterSignal& signal)
{
    // The sound is handed on rather than played here, so it depends on the window being there.
    PresentPreCombat(signal.CharacterData, TavroAudioEventName::MapSelectCharacter);
}

void MapInteractionManager::OnSignalFired(const PatrolDidSelectSignal& signal)
{
    // The signal carries only an ID, so the patrol is looked up at the moment of selection. One
    // that is no longer found gives neither a sound nor a screen.
    const Ref<IMapPatrolCharacter> patrol =
        m_mapEnemyPatrolsManager ? m_mapEnemyPatrolsManager->TryGetPatrol(signal.PatrolId) : nullptr;
    if (!patrol)
        return;
    PresentPreCombat(patrol->MapCharacterData(), TavroAudioEventName::MapSelectPatrol);
}

// Shared by map characters and patrols, which differ only in their enemy data and select sound.
// The callback keeps its own shared pointer to the enemy, so the data lives until the screen has
// been prepared.
void MapInteractionManager::PresentPreCombat(const std::shared_ptr<IMapCharacterData>& enemy,
                                             TavroAudioEventName selectEvent)
{
    if (!m_uiWindow)
        return;
    m_uiWindow->PresentWith<IPreCombatScreen>(*m_container, true,
                                              {this, [this, enemy, selectEvent](IPreCombatScreen& screen) {
                                                   // Played inside the callback, so the sound goes with
                                                   // a screen that is really being prepared. A missing
                                                   // audio manager costs only the sound.
                                                   if (m_audioAssetManager)
                                                       m_audioAssetManager->PlayOneTimeEvent(selectEvent);
                                                   screen.Prepare(enemy, false, std::nullopt, 0);
                                               }});
}

void MapInteractionManager::OnSignalFired(const VivurDidSelectSignal& signal)
{
    // Played before the lookup, so the selection is heard even when the notice appears or nothing
    // opens.
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::MapSelectVivur);
    const Ref<IMapPatrolCharacter> vivur =
        m_mapVivurManager ? m_mapVivurManager->TryGetPatrol(signal.VivurId) : nullptr;
    if (!vivur || !m_uiWindow)
        return;
    // An interactable one opens its pre-combat screen; any other falls through to the notice at
    // the end.
    if (vivur->IsInteractable()) {
        const int64_t vivurID = signal.VivurId;
        m_uiWindow->PresentWith<IPreVivurCombatScreen>(
            *m_container, true, {this, [vivurID](IPreVivurCombatScreen& screen) { screen.Prepare(vivurID); }});
        return;
    }
    // The notice only informs, so it hides the cancel button and leaves confirm as the one choice.
    m_uiWindow->Present<AlertModalViewController>(
        true, AlertModalViewController::With({.Title = Localized(c_vivurIsTravelingModalTitle),
                                              .Description = Localized(c_vivurIsTravelingModalDesc),
                                              .HideCancelButton = true,
                                              .ConfirmButtonText = Localized(c_vivurIsTravelingModalConfirmButton)}));
}

void MapInteractionManager::OnSignalFired(const LocalStoryNpcDidSelectSignal& signal)
{
    if (!m_localStoryNpcManager)
        return;
    // The pointer is read only within this call; the callbacks capture the region's ID or the
    // thread's ID instead, so they don't rely on the story's entry staying in place.
    const LocalStoryInfo* story = m_localStoryNpcManager->TryGetLocalStoryNPC(signal.RegionID, signal.LocalStoryID);
    if (!story)
        return;
    const std::string regionID = signal.RegionID;
    // A story with a thread has been started. While unfinished it opens its chat; once completed
    // it only requests the region's details, with an empty callback, and opens no screen.
    if (story->ContactThreadID) {
        if (!story->Completed)
            PresentChat(*story->ContactThreadID, false);
        else if (m_mapRegionService)
            m_mapRegionService->GetRegionDetails(regionID, {});
        return;
    }
    if (!m_mapRegionService)
        return;
    // With no thread yet, the story is started first, and the chat has to wait for the answer
    // because only that brings the thread's ID.
    m_mapRegionService->StartLocalStory(regionID, {this, [this, regionID](const ContactThreadDetails* details) {
                                                       // Null details mean there is no thread to show, so
                                                       // neither the refresh nor the chat follows.
                                                       if (!details)
                                                           return;
                                                       m_mapRegionService->GetRegionDetails(regionID, {});
                                                       // The update is forced here for the thread that has
                                                       // just been started; a chat opened for an existing
                                                       // thread passes false.
                                                       PresentChat(details->ThreadID, true);
                                                   }});
}

// Does nothing without a window, so callers need not test for one.
void MapInteractionManager::PresentChat(int64_t threadID, bool forceUpdate)
{
    if (!m_uiWindow)
        return;
    m_uiWindow->PresentWith<IChatScreen>(*m_container, true, {this, [threadID, forceUpdate](IChatScreen& screen) {
                                                                  screen.Prepare(threadID, forceUpdate);
                                                              }});
}

void MapInteractionManager::OnSignalFired(const MapRegionDidRevealSignal& /*signal*/)
{
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::MapSelectRegion);
}

} // namespace Tavro

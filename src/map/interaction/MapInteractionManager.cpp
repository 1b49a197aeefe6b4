#include "map/interaction/MapInteractionManager.h"

#include "account/ftue/PlayerTutorial.h"
#include "characters/loadout/ICharacterLoadoutManager.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "combat/precombat/PreCombatViewController.h"
#include "core/audio/AudioAssetManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/regions/details/MapRegionDetailsViewController.h"
#include "map/regions/geodes/MapGeodeAcquisitionInteractionFlow.h"
#include "map/regions/state/RegionStateManager.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void MapInteractionManager::Describe(TypeBuilder<MapInteractionManager>& type)
{
    type.Inject(&MapInteractionManager::m_loadoutManager)
        .Inject(&MapInteractionManager::m_signalBus)
        .Inject(&MapInteractionManager::m_uiWindow, Optional)
        .Inject(&MapInteractionManager::m_mapGeodeAcquisitionInteractionFlow)
        .Inject(&MapInteractionManager::m_audioAssetManager, Optional)
        .Inject(&MapInteractionManager::m_regionStateManager, Optional)
        .Inject(&MapInteractionManager::m_container);
}

void MapInteractionManager::OnSignalFired(const DidSelectGeodeSignal& signal)
{
    m_mapGeodeAcquisitionInteractionFlow->EntryPoint(signal.GeodeData);
}

void MapInteractionManager::OnSignalFired(const DidSelectBuddyBotSignal& /*signal*/)
{
    if (!m_uiWindow || !m_audioAssetManager)
        return;
    m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::MapSelectBuddyBot);
    const Protos::Common::Character character = m_loadoutManager->BuddyCharacter().Character;
    // Through the map's container, so that a repair from the loadout shows its popup.
    m_uiWindow->PresentWith<BotLoadoutViewController_V2>(
        *m_container, true, {this, [this, character](BotLoadoutViewController_V2& screen) {
                                 screen.Prepare(character, {});
                                 m_signalBus->Fire(PlayerDidTriggerTutorialModalSignal{
                                     .PlayerTutorialType = PlayerTutorialType::FirstBotDetailsMenuJit});
                             }});
}

void MapInteractionManager::OnSignalFired(const DidSelectPOISignal& signal)
{
    RegionState state = RegionState::None;
    if (!m_regionStateManager || !m_regionStateManager->TryGetRegionState(signal.RegionID, state)
        || state != RegionState::Claimed || !m_uiWindow)
        return;
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::MenuOpen);
    const std::string regionID = signal.RegionID;
    // The screen reaches the map's region services through the map's container.
    m_uiWindow->PresentWith<MapRegionDetailsViewController>(
        *m_container, true, {this, [regionID](MapRegionDetailsViewController& screen) { screen.Prepare(regionID); }});
}

void MapInteractionManager::OnSignalFired(const DidSelectMapCharacterSignal& signal)
{
    if (!m_uiWindow)
        return;
    const std::shared_ptr<IMapCharacterData> enemy = signal.CharacterData;
    m_uiWindow->PresentWith<PreCombatViewController>(
        *m_container, true, {this, [this, enemy](PreCombatViewController& screen) {
                                 if (m_audioAssetManager)
                                     m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::MapSelectCharacter);
                                 screen.Prepare(enemy, false, std::nullopt, 0);
                             }});
}

void MapInteractionManager::OnSignalFired(const MapRegionDidRevealSignal& /*signal*/)
{
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::MapSelectRegion);
}

} // namespace Tavro

#pragma once

#include "core/api/audio/TavroAudioEventName.h"
#include "map/api/regions/geodes/MapGeodeData.h"
#include "map/regions/state/MapRegionDidRevealSignal.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"

namespace Di {
class Container;
}

namespace Tavro {

class IGlobalGameFeatureGateSettings;
class MapRegionPOIManager;
class MapRegionRaidManager;

class AudioAssetManager;
class IMapCharacterData;
class IMapRegionService;
class LocalStoryNPCManager;
class MapEnemyPatrolsManager;
class MapVivurManager;
class ICharacterLoadoutManager;
class MapGeodeAcquisitionInteractionFlow;
class RegionStateManager;
class SignalBus;
class UIWindow;

/// Marks the service that answers the map's selections.
class IMapInteractionManager : public virtual Object {};

/// Decides what the map does with each selection: opens the selected object's screen, plays its sound or starts its
/// flow.
class MapInteractionManager final : public IMapInteractionManager,
                                    public ISignalListener<DidSelectGeodeSignal>,
                                    public ISignalListener<DidSelectBuddyBotSignal>,
                                    public ISignalListener<DidSelectPOISignal>,
                                    public ISignalListener<DidSelectMapCharacterSignal>,
                                    public ISignalListener<PatrolDidSelectSignal>,
                                    public ISignalListener<VivurDidSelectSignal>,
                                    public ISignalListener<LocalStoryNpcDidSelectSignal>,
                                    public ISignalListener<MapRegionDidRevealSignal> {
public:
    static void Describe(TypeBuilder<MapInteractionManager>& type);

    void OnSignalFired(const DidSelectGeodeSignal& signal) override;
    void OnSignalFired(const DidSelectBuddyBotSignal& signal) override;
    /// A claimed region's point of interest opens its details.
    void OnSignalFired(const DidSelectPOISignal& signal) override;
    void OnSignalFired(const DidSelectMapCharacterSignal& signal) override;
    void OnSignalFired(const PatrolDidSelectSignal& signal) override;
    /// A titan on its way between stops answers with a notice instead of its fight.
    void OnSignalFired(const VivurDidSelectSignal& signal) override;
    /// Opens the story's chat, starting the story first when the player has not yet.
    void OnSignalFired(const LocalStoryNpcDidSelectSignal& signal) override;
    void OnSignalFired(const MapRegionDidRevealSignal& signal) override;

    static constexpr const char* c_vivurIsTravelingModalTitle = "ID_TITLE_VIVUR_IS_TRAVELING_MODAL";
    static constexpr const char* c_vivurIsTravelingModalDesc = "ID_DESC_VIVUR_IS_TRAVELING_MODAL";
    static constexpr const char* c_vivurIsTravelingModalConfirmButton = "ID_BUTTON_CONFIRM_VIVUR_IS_TRAVELING_MODAL";

private:
    void PresentPreCombat(const std::shared_ptr<IMapCharacterData>& enemy, TavroAudioEventName selectEvent);
    void PresentChat(int64_t threadID, bool forceUpdate);

    Ref<LocalStoryNPCManager> m_localStoryNpcManager;
    Ref<MapVivurManager> m_mapVivurManager;
    Ref<MapEnemyPatrolsManager> m_mapEnemyPatrolsManager;
    Ref<IMapRegionService> m_mapRegionService;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<SignalBus> m_signalBus;
    Ref<UIWindow> m_uiWindow;
    Ref<MapGeodeAcquisitionInteractionFlow> m_mapGeodeAcquisitionInteractionFlow;
    Ref<AudioAssetManager> m_audioAssetManager;
    Ref<RegionStateManager> m_regionStateManager;
    Ref<Container> m_container;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    Ref<MapRegionRaidManager> m_regionRaidManager;
    Ref<MapRegionPOIManager> m_poiManager;
};

} // namespace Tavro

#pragma once

#include "map/regions/geodes/MapGeodeData.h"
#include "map/regions/state/MapRegionDidRevealSignal.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"

namespace Di {
class Container;
}

namespace Tavro {

class AudioAssetManager;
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
                                    public ISignalListener<MapRegionDidRevealSignal> {
public:
    static void Describe(TypeBuilder<MapInteractionManager>& type);

    void OnSignalFired(const DidSelectGeodeSignal& signal) override;
    void OnSignalFired(const DidSelectBuddyBotSignal& signal) override;
    /// A claimed region's point of interest opens its details.
    void OnSignalFired(const DidSelectPOISignal& signal) override;
    void OnSignalFired(const DidSelectMapCharacterSignal& signal) override;
    void OnSignalFired(const MapRegionDidRevealSignal& signal) override;

private:
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<SignalBus> m_signalBus;
    Ref<UIWindow> m_uiWindow;
    Ref<MapGeodeAcquisitionInteractionFlow> m_mapGeodeAcquisitionInteractionFlow;
    Ref<AudioAssetManager> m_audioAssetManager;
    Ref<RegionStateManager> m_regionStateManager;
    Ref<Container> m_container;
};

} // namespace Tavro

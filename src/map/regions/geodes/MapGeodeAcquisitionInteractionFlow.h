#pragma once

#include "map/regions/service/MapRegionService.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"

namespace Di {
class Container;
}

namespace Tavro {

class AudioAssetManager;
struct ClientRelicSpawnData;
class IClientRelicSpawnTemplates;
class IGameStateManager;
class IGeodeContext;
class IMapRegionGeodesManager;
class SignalBus;
class UIWindow;

/// Decides what a tapped geode does: a priced one asks first, a free Quorite geode is opened by hand in a scene of its
/// own, another free one is collected and opened at once, and a chest then shows its loot box.
class MapGeodeAcquisitionInteractionFlow final : public virtual Object {
public:
    static void Describe(TypeBuilder<MapGeodeAcquisitionInteractionFlow>& type);

    void EntryPoint(const MapGeodeData& geodeData);

private:
    void RunPricedFlow(const MapGeodeData& geodeData, const ClientRelicSpawnData& relicSpawnData);
    void OpenByHand(const MapGeodeData& geodeData);
    void OnGeodeOpened(const OpenGeodeResult& result);

    Ref<AudioAssetManager> m_audioAssetManager;
    Ref<IClientRelicSpawnTemplates> m_clientRelicSpawnTemplates;
    Ref<IMapRegionGeodesManager> m_geodesManager;
    Ref<IGeodeContext> m_geodeContext;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<SignalBus> m_signalBus;
    Ref<UIWindow> m_uiWindow;
    Ref<Container> m_container;
};

} // namespace Tavro

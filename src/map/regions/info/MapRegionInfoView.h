#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/RetryWait.h"
#include "map/api/regions/RegionState.h"
#include "map/api/regions/details/RegionDetails.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class Image;
class Sprite;
class Texture;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IItemGameMasterTemplates;
class MapRegionDetailsManager;
class RawImageView;
class RegionClassIconAssetArchive;
class RegionStateManager;
class SignalBus;
class UIButton;
struct DidCloseMapRegionDetailsUISignal;
struct DidShowMapRegionDetailsUISignal;
struct MapRegionCartridgeAvailabilityDidChangeSignal;
struct MapRegionStateDidChangeSignal;
struct PlayerAvatarDidEnterRegionSignal;
struct PlayerAvatarDidExitRegionSignal;

/// The strip of the map screen that names the region the avatar stands in, with its class icon, its photo and the
/// amplifier installed there; a tap opens the region's details.
class MapRegionInfoView final : public Nerin::UIView,
                                public ISignalListener<PlayerAvatarDidEnterRegionSignal>,
                                public ISignalListener<PlayerAvatarDidExitRegionSignal>,
                                public ISignalListener<MapRegionStateDidChangeSignal>,
                                public ISignalListener<DidShowMapRegionDetailsUISignal>,
                                public ISignalListener<DidCloseMapRegionDetailsUISignal>,
                                public ISignalListener<MapRegionCartridgeAvailabilityDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapRegionInfoView>& type);

    void OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal) override;
    void OnSignalFired(const PlayerAvatarDidExitRegionSignal& signal) override;
    void OnSignalFired(const MapRegionStateDidChangeSignal& signal) override;
    void OnSignalFired(const DidShowMapRegionDetailsUISignal& signal) override;
    void OnSignalFired(const DidCloseMapRegionDetailsUISignal& signal) override;
    void OnSignalFired(const MapRegionCartridgeAvailabilityDidChangeSignal& signal) override;

    void Show(const std::string& regionID);
    void Show(const RegionDetails& details);
    void ToggleCollapsedView(bool isShown);
    void ToggleAmplifierSceneNodes(bool isShown);
    void AssignClassIcon(const Ref<Engine::Sprite>& sprite);
    void SetPOIImage(const Ref<Engine::Texture>& texture);
    Routine DownloadPOIImage(std::string url);
    void ShowRegionDetails();

    const std::string& CurrentRegionID() const { return m_currentRegionID; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// Shows the photo, kept as the newest of the strip's own downloads.
    void KeepPOIImage(const std::string& url, Ref<Engine::Texture> texture);
    /// True with the state when the region's state is known.
    bool TryGetState(const std::string& regionID, RegionState& state) const;

    Ref<UIButton> m_collapsedView;
    Ref<Engine::Animator> m_collapsedViewAnimator;
    std::string m_collapsedViewToggleAnimationTrigger = "Show";
    Ref<Nerin::UITextView> m_titleTextView;
    Ref<Nerin::UITextView> m_deployableTextView;
    Ref<Nerin::UITextView> m_installedByTextView;
    std::vector<Ref<SceneObject>> m_amplifierSceneNodes;
    std::string m_installedByStringTemplateID = "ID_CARTRIDGE_INSTALLED_BY";
    std::vector<Ref<Engine::Image>> m_regionClassImages;
    std::vector<Ref<RawImageView>> m_poiImages;
    Ref<Engine::Sprite> m_poiPlaceholderImage;

    Ref<SignalBus> m_signalBus;
    Ref<MapRegionDetailsManager> m_regionDetailsManager;
    Ref<RegionStateManager> m_regionStateManager;
    Ref<IItemGameMasterTemplates> m_itemTemplates;
    Ref<RegionClassIconAssetArchive> m_regionClassIcons;

    std::string m_currentRegionID;
    Ref<Engine::Texture> m_downloadedPOIImageTexture;
    RoutineHandle m_downloadImageRoutine;
    /// The photos of the regions shown last, a region and its neighbour across a border, by address, oldest first.
    static constexpr size_t KEPT_POI_IMAGES = 2;
    OrderedMap<std::string, Ref<Engine::Texture>> m_keptPOIImages;
    /// By address: the photos that failed to come, each downloaded again only once its wait has passed.
    OrderedMap<std::string, RetryWait> m_failedPOIImages;
};

} // namespace Tavro

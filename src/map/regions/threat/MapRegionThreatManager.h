#pragma once

#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Callback.h"
#include "map/api/regions/threat/RegionThreatInfo.h"
#include "protocol/map/MapObjectFwd.h"
#include "signals/ISignalListener.h"

#include <optional>
#include <set>
#include <string>

namespace Tavro {

class GameOptions;
class IGlobalGameFeatureGateSettings;
class IMapRegionService;
class IPlayerAvatarInfo;
class MapRegionDetailsManager;
class SignalBus;
struct GlobalFeatureGateSettingsDidUpdateSignal;
struct MapRegionDetailsDidUpdateSignal;
struct MapRegionWillUpdateSignal;
struct PlayerAvatarDidEnterRegionSignal;
struct ReactiveMapSettingDidToggleSignal;
struct UpdateRegionalThreatResult;

/// What arrived for a frozen region: only the newest of each.
struct ThreatAmendmentInfo {
    std::optional<RegionThreatInfo> RegionInfo;
    std::optional<RegionThreatInfo> PlayerInfo;
};

/// The one store of every region's threat and of the player's progress against the threat of the region they stand
/// in. It asks the server to recompute a region's threat once the progress reaches its target, and announces every
/// change. The reactive map is on only with the local option and the feature gate; while off every region reports
/// a neutral 50 of 100.
class MapRegionThreatManager final : public IInitializable,
                                     public ITickable,
                                     public ISignalListener<MapRegionWillUpdateSignal>,
                                     public ISignalListener<PlayerAvatarDidEnterRegionSignal>,
                                     public ISignalListener<MapRegionDetailsDidUpdateSignal>,
                                     public ISignalListener<ReactiveMapSettingDidToggleSignal>,
                                     public ISignalListener<GlobalFeatureGateSettingsDidUpdateSignal> {
public:
    static inline const RegionThreatInfo s_disabledThreatInfo{50, 100};

    static void Describe(TypeBuilder<MapRegionThreatManager>& type);

    bool IsThreatEnabled() const;
    /// While off, the neutral threat for any id.
    bool TryGetThreatInfo(const std::string& regionID, RegionThreatInfo& info) const;
    bool IsRegionThreatFrozen(const std::string& regionID) const;
    void SetRegionThreatFrozen(const std::string& regionID, bool isFrozen);
    /// Not sent, and never answered, while the reactive map is off.
    void UpdateRegionThreat(const std::string& regionID, Callback<void(const UpdateRegionalThreatResult&)> callback);
    void UpdateCurrentRegionThreat(Callback<void(const UpdateRegionalThreatResult&)> callback);

    const RegionThreatInfo& CurrentRegionThreatInfo() const { return m_currentRegionThreatInfo; }
    const RegionThreatInfo& CurrentRegionPlayerThreatInfo() const { return m_currentRegionPlayerThreatInfo; }

    void Initialize() override;
    void Tick() override;
    void OnSignalFired(const MapRegionWillUpdateSignal& signal) override;
    void OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal) override;
    void OnSignalFired(const MapRegionDetailsDidUpdateSignal& signal) override;
    void OnSignalFired(const ReactiveMapSettingDidToggleSignal& signal) override;
    void OnSignalFired(const GlobalFeatureGateSettingsDidUpdateSignal& signal) override;

private:
    void SetRegionThreatInfo(const std::string& regionID, RegionThreatInfo info, bool ignoreWhenFrozen);
    void SetRegionThreatInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto* proto);
    void SetRegionPlayerThreatInfo(const std::string& regionID, RegionThreatInfo info, bool ignoreWhenFrozen);
    void UpdateThreatSettings();
    std::string CurrentRegionID() const;

    RegionThreatInfo m_currentRegionThreatInfo;
    RegionThreatInfo m_currentRegionPlayerThreatInfo;
    OrderedMap<std::string, RegionThreatInfo> m_regionalThreatInfo;
    std::set<std::string> m_pendingRegionThreatUpdates;
    OrderedMap<std::string, ThreatAmendmentInfo> m_frozenRegionThreatAmendments;
    Ref<SignalBus> m_signalBus;
    Ref<IPlayerAvatarInfo> m_playerAvatarInfo;
    Ref<MapRegionDetailsManager> m_regionDetailsManager;
    Ref<IMapRegionService> m_regionService;
    Ref<GameOptions> m_gameOptions;
    Ref<IGlobalGameFeatureGateSettings> m_featureGate;
};

} // namespace Tavro

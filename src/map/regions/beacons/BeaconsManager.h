#pragma once

#include "engine/object/Callback.h"
#include "protocol/item/ItemFwd.h"
#include "signals/ISignalListener.h"

#include <memory>
#include <string>

namespace Veltrix::Quarnix {
class IActionRequest;
}

namespace Tavro {

class IBeaconTemplates;
class IBeaconsService;
class IGlobalBeaconSettings;
class IGlobalGameFeatureGateSettings;
class IInventory;
class ILocalPushNotificationManager;
class IPlayerManager;
class MapEntityManager;
class SignalBus;
struct ApplicationFocusDidChangeSignal;
struct BeaconsInventoryDidUpdateSignal;
struct CollectBeaconRewardsResult;
struct LocalPushNotificationDidExpireSignal;
struct PlayerMapPatrolInfoDidUpdateSignal;
struct PutBeaconInRegionResult;
struct UpdateBeaconRewardsResult;

/// The one way into the beacon actions. Keeps the patrol record current after a placement, keeps a beacon notice
/// scheduled while a beacon stands, keeps the phone's location trail on while the game is in the background during a
/// patrol, and announces a patrol's end so that its summary can be shown.
class BeaconsManager final : public ISignalListener<BeaconsInventoryDidUpdateSignal>,
                             public ISignalListener<LocalPushNotificationDidExpireSignal>,
                             public ISignalListener<ApplicationFocusDidChangeSignal>,
                             public ISignalListener<PlayerMapPatrolInfoDidUpdateSignal> {
public:
    static constexpr const char* BeaconsPatrolBreadcrumbSessionContext = "beacons_on_patrol";
    static constexpr const char* c_breadcrumbNotificationMessageID = "ID_NOTIFICATION_DESC_BEACON_BREADCRUMB_ENABLED";

    static void Describe(TypeBuilder<BeaconsManager>& type);

    void OnSignalFired(const BeaconsInventoryDidUpdateSignal& signal) override;
    void OnSignalFired(const LocalPushNotificationDidExpireSignal& signal) override;
    void OnSignalFired(const ApplicationFocusDidChangeSignal& signal) override;
    void OnSignalFired(const PlayerMapPatrolInfoDidUpdateSignal& signal) override;

    /// Whether the player holds the item that patrol mode spends.
    bool CanPatrol() const { return HasAnyValidBeacons(); }

    void CollectBeaconRewards(int64_t beaconID, Callback<void(const CollectBeaconRewardsResult&)> callback);
    void CollectAllBeaconRewards(Callback<void(const CollectBeaconRewardsResult&)> callback);
    std::shared_ptr<Veltrix::Quarnix::IActionRequest>
    CreateUpdateBeaconRewardsRequest(Callback<void(const UpdateBeaconRewardsResult&)> callback = {});
    /// Fails at once, sending nothing, for a region that the map does not hold as active.
    void PutBeaconInRegion(const std::string& regionID, Corvane::SharedProtos::Item::ItemType itemType,
                           Callback<void(const PutBeaconInRegionResult&)> callback);

private:
    bool HasAnyValidBeacons() const;
    void TryScheduleNotification();
    bool TrySetPatrolModeBreadcrumbSessionEnabled(bool isEnabled);
    void OnPatrolEnded(const PlayerMapPatrolInfoDidUpdateSignal& signal);
    Ref<MapEntityManager> EntityManager() const;

    Ref<IGlobalBeaconSettings> m_beaconSettings;
    Ref<IBeaconTemplates> m_beaconTemplates;
    Ref<IBeaconsService> m_beaconService;
    Ref<SignalBus> m_signalBus;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    Ref<IInventory> m_inventory;
    Ref<ILocalPushNotificationManager> m_notificationManager;
    Ref<IPlayerManager> m_playerManager;
};

} // namespace Tavro

/*
 * Turns signals about beacons, patrols and the app's focus into notices, breadcrumb sessions and a
 * patrol summary signal, and passes the beacon actions on to the beacon service. Collecting and
 * updating go straight through, while a placement first looks up the region on the map and stores
 * the patrol record from the reply before the caller hears of it. The manager keeps no state
 * besides its injected services: each handler reads the inventory, the patrol record and the
 * feature gates afresh. It can therefore outlive a map scene, whose entity manager it looks up at
 * each use.
 */
#include "map/regions/beacons/BeaconsManager.h"

#include "account/api/notifications/ILocalPushNotificationManager.h"
#include "account/api/player/IPlayerManager.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/api/plugin/PluginSingleton.h"
#include "core/localization/StringExtensions.h"
#include "di/Context.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/records/IItemInventoryRecord.h"
#include "map/api/regions/beacons/BeaconInfo.h"
#include "map/api/regions/beacons/IBeaconTemplates.h"
#include "map/api/regions/beacons/IBeaconsService.h"
#include "map/api/regions/beacons/IGlobalBeaconSettings.h"
#include "map/api/regions/beacons/IPlayerMapPatrolInfo.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "map/objects/MapEntityManager.h"
#include "protocol/beacon/BeaconRpc.h"
#include "protocol/map/MapObject.h"
#include "signals/DeviceSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

/// A draw at or above this schedules the rewards notice, below it the enemy's.
constexpr float FOUND_REWARDS_THRESHOLD = 50;

// Either kind fills the single place for a beacon notice, so both have to be recognised when one
// expires.
bool IsBeaconNotification(NotificationType type)
{
    return type == NotificationType::BeaconFoundRewards || type == NotificationType::BeaconFoundEnemy;
}

} // namespace

void BeaconsManager::Describe(TypeBuilder<BeaconsManager>& type)
{
    type.Inject(&BeaconsManager::m_beaconSettings)
        .Inject(&BeaconsManager::m_beaconTemplates)
        .Inject(&BeaconsManager::m_beaconService)
        .Inject(&BeaconsManager::m_signalBus)
        .Inject(&BeaconsManager::m_featureGateSettings)
        .Inject(&BeaconsManager::m_inventory)
        // The phone's own notifications are a service of their own; without it no beacon notice is scheduled.
        .Inject(&BeaconsManager::m_notificationManager, Optional)
        .Inject(&BeaconsManager::m_playerManager);
}

void BeaconsManager::OnSignalFired(const BeaconsInventoryDidUpdateSignal&)
{
    // Frequent inventory updates do not pile up notices, because the scheduling stops when one of
    // either kind is already pending.
    TryScheduleNotification();
}

void BeaconsManager::OnSignalFired(const LocalPushNotificationDidExpireSignal& signal)
{
    // The expired notice has freed the place, so the next one is scheduled if a beacon is still
    // active. Other types of notice are ignored.
    if (IsBeaconNotification(signal.Notification.Type))
        TryScheduleNotification();
}

void BeaconsManager::OnSignalFired(const ApplicationFocusDidChangeSignal& signal)
{
    if (signal.IsFocused) {
        // The patrol is not asked for here: a session begun in the background has to end on return
        // even if the patrol is over by then.
        TrySetPatrolModeBreadcrumbSessionEnabled(false);
        return;
    }
    const std::shared_ptr<IPlayerMapPatrolInfo> patrol = m_playerManager->PatrolInfo();
    if (patrol && patrol->IsPatrolEnabled())
        TrySetPatrolModeBreadcrumbSessionEnabled(true);
}

void BeaconsManager::OnSignalFired(const PlayerMapPatrolInfoDidUpdateSignal& signal)
{
    const std::shared_ptr<IPlayerMapPatrolInfo>& patrol = signal.PatrolInfo;
    // A patrol counts as ended when it is no longer enabled and its summary is still to be viewed.
    // The last test also makes sure that there is a summary, which OnPatrolEnded dereferences
    // without a check.
    if (patrol && !patrol->IsPatrolEnabled() && patrol->ShouldViewSummary() && patrol->SummaryInfo())
        OnPatrolEnded(signal);
}

void BeaconsManager::OnPatrolEnded(const PlayerMapPatrolInfoDidUpdateSignal& signal)
{
    m_signalBus->Fire(BeaconsPatrolDidReceiveSummarySignal{signal.PatrolInfo, *signal.PatrolInfo->SummaryInfo()});
}

bool BeaconsManager::HasAnyValidBeacons() const
{
    // The item type comes from the template settings, so a change of the patrol item needs no
    // change here.
    const Protos::Item::ItemType patrolItem = m_beaconTemplates->Settings().MapPatrolModeBeaconItemType;
    for (const auto& record : m_inventory->ItemRecords()) {
        if (record && record->ItemType() == patrolItem)
            return true;
    }
    return false;
}

void BeaconsManager::CollectBeaconRewards(int64_t beaconID, Callback<void(const CollectBeaconRewardsResult&)> callback)
{
    m_beaconService->CollectBeaconRewards(beaconID, std::move(callback));
}

void BeaconsManager::CollectAllBeaconRewards(Callback<void(const CollectBeaconRewardsResult&)> callback)
{
    m_beaconService->CollectAllBeaconRewards(std::move(callback));
}

// Only builds the request and hands it back; sending it is left to the caller.
std::shared_ptr<Veltrix::Quarnix::IActionRequest>
BeaconsManager::CreateUpdateBeaconRewardsRequest(Callback<void(const UpdateBeaconRewardsResult&)> callback)
{
    return m_beaconService->CreateUpdateBeaconRewardsRequest(std::move(callback));
}

Ref<MapEntityManager> BeaconsManager::EntityManager() const
{
    // The map's objects live with the map's scene, which comes and goes below this manager.
    const Ref<Di::Container> scene = Di::Contexts::Of(Scenes::Active());
    // Null when the active scene has no container or its container holds no entity manager, so
    // callers have to check.
    return scene ? scene->TryResolve<MapEntityManager>() : nullptr;
}

void BeaconsManager::PutBeaconInRegion(const std::string& regionID, Protos::Item::ItemType itemType,
                                       Callback<void(const PutBeaconInRegionResult&)> callback)
{
    const Ref<MapEntityManager> entities = EntityManager();
    const auto region = entities ? entities->TryGetActiveObject(regionID) : nullptr;
    // A missing map and an unknown region end alike, with the invalid ID status. The callback then
    // runs before this method returns, so a caller must be ready for an answer during its own
    // call.
    if (!region) {
        if (callback)
            callback(PutBeaconInRegionResult{
                {.Status = Protos::Beacon::PutBeaconInRegionOutProto::Types::Status::ERROR_MAP_OBJECT_ID_INVALID}});
        return;
    }
    // The ID and centre come from the map's own object, not from the caller. The caller's callback
    // is wrapped, so that the patrol record is already stored when it runs and can be read from
    // the player manager.
    m_beaconService->PutBeaconInRegion(region->Id, region->Center.OrDefault(), itemType,
                                       {this, [this, callback](const PutBeaconInRegionResult& result) {
                                            // Not every reply carries a patrol record; without one
                                            // the stored record stays as it is.
                                            if (const auto* patrol = result.PatrolProto())
                                                m_playerManager->SetPatrolInfo(*patrol);
                                            if (callback)
                                                callback(result);
                                        }});
}

void BeaconsManager::TryScheduleNotification()
{
    if (!m_notificationManager || !m_featureGateSettings->IsFeatureAvailable(FeatureGate::Beacons))
        return;
    bool isAnyActive = false;
    for (const auto& [id, beacon] : m_inventory->Beacons())
        isAnyActive = isAnyActive || beacon.IsActive();
    // With no active beacon there is nothing to announce, and a notice that is already scheduled
    // is left alone.
    if (!isAnyActive)
        return;
    if (m_notificationManager->IsNotificationScheduled(NotificationType::BeaconFoundRewards)
        || m_notificationManager->IsNotificationScheduled(NotificationType::BeaconFoundEnemy))
        return;
    // The threshold splits the range in half: a draw of 50 or 72.5 schedules the rewards notice,
    // one of 49.9 the enemy's.
    const float draw = Engine::SharedRandom().Range(0.0F, 100.0F);
    m_notificationManager->ScheduleNotification(draw >= FOUND_REWARDS_THRESHOLD ? NotificationType::BeaconFoundRewards
                                                                                : NotificationType::BeaconFoundEnemy);
}

// Gives back what the plugin answers, or false when the gate is off, in which case the plugin is
// not called for enabling or disabling.
bool BeaconsManager::TrySetPatrolModeBreadcrumbSessionEnabled(bool isEnabled)
{
    if (!m_featureGateSettings->IsFeatureAvailable(FeatureGate::BeaconPatrolBreadcrumbsClient))
        return false;
    if (!isEnabled)
        return PluginSingleton::TryDisableBreadcrumbSession(BeaconsPatrolBreadcrumbSessionContext);
    // The plugin call takes the duration in seconds, so 90 minutes become 5400. The cast comes
    // before the multiplication, so that a large setting cannot overflow 32 bits: 40,000,000
    // minutes would already do so.
    return PluginSingleton::TryEnableBreadcrumbSession(
        BeaconsPatrolBreadcrumbSessionContext, static_cast<int64_t>(m_beaconSettings->MaxSessionDurationMinutes()) * 60,
        m_beaconSettings->MinUpdateIntervalSeconds(), Localized(c_breadcrumbNotificationMessageID));
}

} // namespace Tavro

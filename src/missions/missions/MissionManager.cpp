/*
 * Merges each mission update from the inventory service into one table keyed by mission id, then
 * fires a signal that points at that table. Lookups read the same table, so listeners and callers
 * see the same state. Initialize subscribes, and Dispose takes back exactly that subscription.
 */
#include "missions/missions/MissionManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/service/IInventoryService.h"
#include "signals/SignalBus.h"

namespace Tavro {

void MissionManager::Describe(TypeBuilder<MissionManager>& type)
{
    type.Inject(&MissionManager::m_inventoryService).Inject(&MissionManager::m_signalBus);
}

void MissionManager::Initialize()
{
    m_inventoryService->OnMissionsUpdated() += {this, &MissionManager::OnMissionsUpdated};
}

void MissionManager::Dispose()
{
    m_inventoryService->OnMissionsUpdated() -= {this, &MissionManager::OnMissionsUpdated};
}

void MissionManager::OnMissionsUpdated(const std::shared_ptr<const OrderedMap<int64_t, Mission>>& missions)
{
    // A null update merges nothing, yet the signal below still fires.
    if (missions) {
        for (const auto& [id, mission] : *missions)
            m_missions.insert_or_assign(id, mission);
    }
    m_signalBus->Fire(MissionsDidUpdateSignal{.Missions = &m_missions});
}

bool MissionManager::TryGetMission(int64_t missionID, const Mission*& mission) const
{
    mission = m_missions.TryGet(missionID);
    return mission != nullptr;
}

bool MissionManager::TryGetMissionState(int64_t missionID, Mission::MissionState& missionState) const
{
    const Mission* mission = m_missions.TryGet(missionID);
    // An unknown id gives Unset together with false, so the output is written on both paths.
    missionState = mission ? mission->State : Mission::MissionState::Unset;
    return mission != nullptr;
}

} // namespace Tavro

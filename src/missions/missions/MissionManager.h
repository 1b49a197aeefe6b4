#pragma once

#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"
#include "missions/api/Mission.h"
#include "missions/api/missions/IMissionManager.h"

#include <memory>

namespace Tavro {

class IInventoryService;
class SignalBus;

/// Every mission the client has heard of. Fired after each update; `Missions` is the manager's own table.
struct MissionsDidUpdateSignal {
    const OrderedMap<int64_t, Mission>* Missions = nullptr;
};

/// The client's table of the player's missions, fed by the inventory's deltas. A mission is added or replaced when a
/// delta names it and is never forgotten, so its last state stays known after it leaves the inventory.
class MissionManager final : public IMissionManager, public IInitializable, public IDisposable {
public:
    static void Describe(TypeBuilder<MissionManager>& type);

    void Initialize() override;
    void Dispose() override;

    bool TryGetMission(int64_t missionID, const Mission*& mission) const override;
    bool TryGetMissionState(int64_t missionID, Mission::MissionState& missionState) const;
    const OrderedMap<int64_t, Mission>& Missions() const override { return m_missions; }

private:
    void OnMissionsUpdated(const std::shared_ptr<const OrderedMap<int64_t, Mission>>& missions);

    Ref<IInventoryService> m_inventoryService;
    Ref<SignalBus> m_signalBus;
    OrderedMap<int64_t, Mission> m_missions;
};

} // namespace Tavro

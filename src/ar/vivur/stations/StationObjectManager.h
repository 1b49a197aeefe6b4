#pragma once

#include "ar/vivur/spawned/OrmekSpawnedObjectManagerBase.h"
#include "ar/vivur/stations/CombinerStation.h"

#include <vector>

namespace Tavro {

class AirStrikeStation;
class BlasterDroneController;
class IARNetworkingManager;
class PowerStation;
class TurretController;

/// The fight's stations: builds each as it comes, files it by kind and gives each peer a blaster drone.
class StationObjectManager final : public OrmekSpawnedObjectManagerBase<StationOrmekObjectInfo, CombinerStation> {
public:
    static void Describe(TypeBuilder<StationObjectManager>& type);

    const std::vector<Ref<TurretController>>& SpawnedTurretStations() const { return m_spawnedTurretStations; }
    const std::vector<Ref<BlasterDroneController>>& SpawnedBlasterDrones() const { return m_spawnedBlasterDrones; }
    const std::vector<Ref<PowerStation>>& SpawnedShieldStations() const { return m_spawnedShieldStations; }
    const std::vector<Ref<AirStrikeStation>>& SpawnedAirStrikeStations() const { return m_spawnedAirStrikeStations; }

    /// Pairs the drones, in the order of their ids, with the peers, in the order of theirs; every phone gets the
    /// same pairing.
    void AssignDronesToPlayers();

protected:
    const OrderedMap<std::string, StationOrmekObjectInfo>&
    GetSpawnedObjects(const IVivurCombatOrmekSession& session) const override
    {
        return session.Stations();
    }
    Task<Ref<CombinerStation>> CreateObjectInstance(std::shared_ptr<StationOrmekObjectInfo> info) override;

private:
    static Task<Ref<CombinerStation>> Create(Ref<StationObjectManager> self,
                                             std::shared_ptr<StationOrmekObjectInfo> info);
    void File(const Ref<CombinerStation>& station);

    std::vector<Ref<TurretController>> m_spawnedTurretStations;
    std::vector<Ref<BlasterDroneController>> m_spawnedBlasterDrones;
    std::vector<Ref<PowerStation>> m_spawnedShieldStations;
    std::vector<Ref<AirStrikeStation>> m_spawnedAirStrikeStations;
    Ref<CombinerStationFactory> m_stationFactory;
    Ref<IARNetworkingManager> m_networkingManager;
};

} // namespace Tavro

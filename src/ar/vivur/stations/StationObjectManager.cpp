/*
 * Turns station infos into built scene objects and sorts them into lists by kind. Each station is
 * made by the factory, built, filed and only then handed to the caller. Filing a blaster drone can
 * also trigger the pairing of drones with peers, which then covers the drones filed so far.
 */
#include "ar/vivur/stations/StationObjectManager.h"

#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/vivur/stations/BlasterDroneController.h"
#include "ar/vivur/stations/CombinerStations.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Tavro {

void StationObjectManager::Describe(TypeBuilder<StationObjectManager>& type)
{
    type.Inject(&StationObjectManager::m_stationFactory).Inject(&StationObjectManager::m_networkingManager, Optional);
}

Task<Ref<CombinerStation>> StationObjectManager::CreateObjectInstance(std::shared_ptr<StationOrmekObjectInfo> info)
{
    return Create(this, std::move(info));
}

// Static, with the manager passed as a Ref, so the suspended coroutine holds its own reference
// instead of a bare this pointer.
Task<Ref<CombinerStation>> StationObjectManager::Create(Ref<StationObjectManager> self,
                                                        std::shared_ptr<StationOrmekObjectInfo> info)
{
    Ref<CombinerStation> station = co_await self->m_stationFactory->Create(std::move(info));
    if (!station)
        co_return nullptr;
    station->DoBuild();
    self->File(station);
    co_return station;
}

void StationObjectManager::File(const Ref<CombinerStation>& station)
{
    switch (station->StationType()) {
    case StationType::Turret:
        // The drone type is tried first, so a station that matches it never reaches the turret
        // list.
        if (const auto drone = station.As<BlasterDroneController>()) {
            m_spawnedBlasterDrones.push_back(drone);
            // Pairing waits until there are as many drones as peers: with three peers, the first
            // two drones are only filed and the third one starts it.
            if (m_networkingManager && m_spawnedBlasterDrones.size() == m_networkingManager->PeerData().size())
                AssignDronesToPlayers();
        } else if (const auto turret = station.As<TurretController>()) {
            // Placed turrets are filed too: each finds its owner among them.
            m_spawnedTurretStations.push_back(turret);
        }
        break;
    case StationType::Power:
        m_spawnedShieldStations.push_back(station.As<PowerStation>());
        break;
    case StationType::AirStrike:
        m_spawnedAirStrikeStations.push_back(station.As<AirStrikeStation>());
        break;
    // Scanner, command and hacking stations are built and returned, but kept in none of these
    // lists.
    default:
        break;
    }
}

void StationObjectManager::AssignDronesToPlayers()
{
    if (!m_networkingManager)
        return;
    std::vector<std::string> peers;
    for (const auto& [guid, peer] : m_networkingManager->PeerData())
        peers.push_back(peer.ID());
    std::ranges::sort(peers);
    std::vector<Ref<BlasterDroneController>> drones;
    // The sort below reads StationInfo() of each drone, so entries without one must be dropped
    // first.
    for (const Ref<BlasterDroneController>& drone : m_spawnedBlasterDrones)
        if (drone && drone->StationInfo())
            drones.push_back(drone);
    std::ranges::stable_sort(
        drones, {}, [](const Ref<BlasterDroneController>& drone) { return drone->StationInfo()->Handle().ObjectID; });
    // The shorter list sets the end. Peers "b" and "a" with drones "s2" and "s1" give "a" drone
    // "s1" and "b" drone "s2"; a third peer would get none.
    for (size_t i = 0; i < peers.size() && i < drones.size(); ++i)
        drones[i]->AssignToPlayer(peers[i]);
}

} // namespace Tavro

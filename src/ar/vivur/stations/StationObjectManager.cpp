#include "ar/vivur/stations/StationObjectManager.h"

#include "ar/net/networking/IARNetworkingManager.h"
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
    case StationType::Power:
        m_spawnedShieldStations.push_back(station.As<PowerStation>());
        break;
    case StationType::AirStrike:
        m_spawnedAirStrikeStations.push_back(station.As<AirStrikeStation>());
        break;
    default:
        break;
    }
}

} // namespace Tavro

#include "map/regions/geodes/MapRegionGeodesManager.h"

#include "account/ftue/FTUEManager.h"
#include "core/location/ILocationProvider.h"
#include "core/rpc/ServerTime.h"
#include "core/state/IGameStateManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "map/regions/MapRegionUpdateType.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/state/RegionStateManager.h"
#include "map/settings/MapSettings.h"
#include "map/space/IMapManager.h"

#include <cmath>
#include <numbers>

namespace Tavro {

namespace {

using Protos::Relic::RelicItemProto;
using CollectStatus = Protos::Relic::CollectRelicOutProto::Types::Status;
using OpenStatus = Protos::Relic::UseRelicOutProto::Types::Status;

constexpr double EARTH_RADIUS_METERS = 6371008.8;
constexpr double MS_PER_SECOND = 1000;

/// Along the ground, which at the map's range is flat enough.
double MetersBetween(VeltrixLabs::Client::LatLng a, VeltrixLabs::Client::LatLng b)
{
    constexpr double RADIANS = std::numbers::pi / 180;
    const double x = (b.Longitude - a.Longitude) * RADIANS * std::cos((a.Latitude + b.Latitude) / 2 * RADIANS);
    const double y = (b.Latitude - a.Latitude) * RADIANS;
    return std::hypot(x, y) * EARTH_RADIUS_METERS;
}

} // namespace

void MapRegionGeodesManager::Describe(TypeBuilder<MapRegionGeodesManager>& type)
{
    type.Inject(&MapRegionGeodesManager::m_gameStateManager)
        .Inject(&MapRegionGeodesManager::m_mapRegionService)
        .Inject(&MapRegionGeodesManager::m_geodeFactory)
        .Inject(&MapRegionGeodesManager::m_mapManager)
        .Inject(&MapRegionGeodesManager::m_mapSettings)
        .Inject(&MapRegionGeodesManager::m_locationProvider)
        .Inject(&MapRegionGeodesManager::m_ftueManager, Optional)
        .Inject(&MapRegionGeodesManager::m_regionStateManager, Optional);
}

std::vector<MapGeodeData> MapRegionGeodesManager::GetInfo(const Protos::Map::ClientMapObjectProto* mapObject)
{
    std::vector<MapGeodeData> infos;
    const auto* region = mapObject ? mapObject->GameRegion().Get() : nullptr;
    if (!region || region->Disabled)
        return infos;
    const auto& center = mapObject->Center.OrDefault();
    for (const auto& relic : region->Relics)
        infos.emplace_back(relic, mapObject->Id, VeltrixLabs::Client::LatLng{center.LatDegrees, center.LngDegrees});
    return infos;
}

void MapRegionGeodesManager::OnSignalFired(const MapRegionWillUpdateSignal& signal)
{
    if (!signal.Proto)
        return;
    const std::string& id = signal.Proto->Id;
    if (signal.UpdateType == MapRegionUpdateType::Removed) {
        if (Region* region = m_regions.TryGet(id)) {
            DespawnAll(*region);
            m_regions.erase(id);
        }
        return;
    }
    // The server's flags replace what was marked here.
    Region& region = m_regions[id];
    region.infos.clear();
    for (MapGeodeData& info : GetInfo(signal.Proto.get()))
        region.infos[info.Key()] = std::move(info);
}

const MapGeodeData* MapRegionGeodesManager::TryGetObjectInfo(const std::string& regionID, const MapGeodeKey& key) const
{
    const Region* region = m_regions.TryGet(regionID);
    return region ? region->infos.TryGet(key) : nullptr;
}

void MapRegionGeodesManager::SetObjectInfo(const MapGeodeData& info)
{
    if (Region* region = m_regions.TryGet(info.RegionID))
        region->infos[info.Key()] = info;
}

Ref<MapRegionGeode> MapRegionGeodesManager::TryGetSpawnedGeode(const MapGeodeData& geode) const
{
    const Region* region = m_regions.TryGet(geode.RegionID);
    if (!region)
        return nullptr;
    const auto found = region->spawned.find(geode.Key());
    return found == region->spawned.end() ? nullptr : found->second;
}

bool MapRegionGeodesManager::ObjectIsWithinSpawnableRange(VeltrixLabs::Client::LatLng location) const
{
    const auto player = m_locationProvider->Location();
    return player && MetersBetween(*player, location) <= m_mapSettings->UnknownPingableVisibleDistance().Meters();
}

void MapRegionGeodesManager::Tick()
{
    if (--m_framesUntilUpdate > 0)
        return;
    m_framesUntilUpdate = std::max(1, m_mapSettings->MapGeodeUpdateFrequency());
    UpdateSpawns();
}

void MapRegionGeodesManager::UpdateSpawns()
{
    const bool isSpawnable = m_gameStateManager->CurrentState() == GameState::Map;
    const DateTime now = ServerTime::UTCNow();
    for (auto& [id, region] : m_regions) {
        if (!isSpawnable || !IsRegionSpawnable(id)) {
            DespawnAll(region);
            continue;
        }
        std::erase_if(region.spawned, [&](auto& entry) {
            const MapGeodeData* info = region.infos.TryGet(entry.first);
            if (info && info->IsSpawnValid(now) && ObjectIsWithinSpawnableRange(info->SpawnLocation) && entry.second)
                return false;
            if (entry.second)
                entry.second->Despawn();
            return true;
        });
        for (const auto& [key, info] : region.infos) {
            if (!region.spawned.contains(key) && info.IsSpawnValid(now)
                && ObjectIsWithinSpawnableRange(info.SpawnLocation) && CanSpawnObjectForInfoType(info))
                Spawn(region, info);
        }
    }
}

bool MapRegionGeodesManager::IsRegionSpawnable(const std::string& regionID) const
{
    RegionState state = RegionState::None;
    if (!m_regionStateManager || !m_regionStateManager->TryGetRegionState(regionID, state))
        return false;
    return state == RegionState::Revealed || state == RegionState::Claimed;
}

bool MapRegionGeodesManager::CanSpawnObjectForInfoType(const MapGeodeData& info) const
{
    // The tutorial fights after the experience come first: the companions' cartridges wait for them.
    return info.Type != RelicType::TinkrelCartridge || !m_ftueManager
           || !m_ftueManager->PostFtueCombatTutorialIsActive();
}

void MapRegionGeodesManager::Spawn(Region& region, const MapGeodeData& info)
{
    const Vector3 position = m_mapManager->GeoToWorldPosition(info.SpawnLocation);
    if (const Ref<MapRegionGeode> geode = m_geodeFactory->Create(info, position))
        region.spawned[info.Key()] = geode;
}

void MapRegionGeodesManager::DespawnAll(Region& region)
{
    for (auto& [key, geode] : region.spawned) {
        if (geode)
            geode->Despawn();
    }
    region.spawned.clear();
}

void MapRegionGeodesManager::CollectGeode(const MapGeodeData& geode, Callback<void(const CollectGeodeResult&)> callback)
{
    const MapGeodeData* stored = TryGetObjectInfo(geode.RegionID, geode.Key());
    if (!stored) {
        LogError("No geode {} is known in region {}", geode.ID(), geode.RegionID);
        callback({.Status = CollectStatus::UNSET});
        return;
    }
    if (stored->HasBeenCollected) {
        callback({.Status = CollectStatus::ERROR_RELIC_ALREADY_COLLECTED});
        return;
    }
    // Marked at once, so that the next refresh takes it away and a second tap cannot collect it twice.
    const MapGeodeData collecting = stored->SetCollected(true);
    SetObjectInfo(collecting);
    if (collecting.Type == RelicType::TinkrelCartridge || collecting.Type == RelicType::Chest)
        m_isCollectingGeode = true;
    m_mapRegionService->CollectGeode(collecting, {this, [this, collecting, callback](const CollectGeodeResult& result) {
                                                      if (!result.DidSucceed()
                                                          && TryGetObjectInfo(collecting.RegionID, collecting.Key()))
                                                          SetObjectInfo(collecting.SetCollected(false));
                                                      m_isCollectingGeode = false;
                                                      callback(result);
                                                  }});
}

void MapRegionGeodesManager::OpenGeode(const MapGeodeData& geode, const RelicItemProto& relicItem,
                                       Callback<void(const OpenGeodeResult&)> callback, int attempt)
{
    m_mapRegionService->OpenGeode(geode, relicItem,
                                  {this,
                                   [this, geode, relicItem, callback](const OpenGeodeResult& result) {
                                       if (result.DidSucceed()
                                           || result.OpenAttemptCount >= m_mapSettings->OpenRelicRetryMaxAttempts()) {
                                           callback(result);
                                           return;
                                       }
                                       // The failed reply names no item: the retry opens the one that was collected.
                                       RetryOpen(geode, relicItem, callback, result.OpenAttemptCount);
                                   }},
                                  attempt);
}

Task<> MapRegionGeodesManager::RetryOpen(MapGeodeData geode, RelicItemProto relicItem,
                                         Callback<void(const OpenGeodeResult&)> callback, int attempt)
{
    co_await WaitRealSeconds(float(m_mapSettings->OpenRelicRetryDelayMs() / MS_PER_SECOND));
    OpenGeode(geode, relicItem, callback, attempt);
}

void MapRegionGeodesManager::CollectAndOpenGeode(const MapGeodeData& geode,
                                                 Callback<void(const OpenGeodeResult&)> callback)
{
    CollectGeode(
        geode,
        {this, [this, geode, callback](const CollectGeodeResult& collected) {
             if (collected.DidSucceed() && collected.RelicItemProto) {
                 OpenGeode(geode, *collected.RelicItemProto, callback, 0);
                 return;
             }
             callback({.Status = OpenStatus::UNSET, .RelicItemProto = collected.RelicItemProto, .GeodeData = geode});
         }});
}

} // namespace Tavro

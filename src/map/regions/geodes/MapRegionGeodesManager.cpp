/*
 * Turns the server's map objects into geode records, spawns and despawns their objects, and runs
 * the collecting and opening of a geode. CollectAndOpenGeode chains the two requests: the item
 * from a successful collect is passed to OpenGeode, which repeats a failed open after a delay
 * until the attempts run out. The stored record's HasBeenCollected mark is shared between taps and
 * refreshes, and m_isCollectingGeode pauses map input while a cartridge or a chest is being
 * collected.
 */
#include "map/regions/geodes/MapRegionGeodesManager.h"

#include "account/api/ftue/IPostFtueCombatCharacterManager.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "map/regions/geodes/MapRegionGeode.h"

#include <algorithm>

namespace Tavro {

namespace {

using Protos::Relic::RelicItemProto;
using CollectStatus = Protos::Relic::CollectRelicOutProto::Types::Status;
using OpenStatus = Protos::Relic::UseRelicOutProto::Types::Status;

// A double, so the division keeps fractions: a delay of 1500 ms becomes 1.5 seconds.
constexpr double MS_PER_SECOND = 1000;

} // namespace

bool MapRegionObjectInfoTraits<MapGeodeData>::IsSpawnValid(const MapGeodeData& info)
{
    return info.IsSpawnValid(ServerTime::UTCNow());
}

void MapRegionGeodesManager::Describe(TypeBuilder<MapRegionGeodesManager>& type)
{
    type.Inject(&MapRegionGeodesManager::m_mapRegionService)
        .Inject(&MapRegionGeodesManager::m_geodeFactory)
        .Inject(&MapRegionGeodesManager::m_postFtueCombatManager, Optional);
}

std::vector<MapGeodeData> MapRegionGeodesManager::GetInfo(const Protos::Map::ClientMapObjectProto* mapObject)
{
    std::vector<MapGeodeData> infos;
    const auto* region = mapObject ? mapObject->GameRegion().Get() : nullptr;
    // A missing map object, one without a region and a disabled region all give an empty list, so
    // callers need no check of their own.
    if (!region || region->Disabled)
        return infos;
    const auto& center = mapObject->Center.OrDefault();
    for (const auto& relic : region->Relics)
        infos.emplace_back(relic, mapObject->Id, VeltrixLabs::Client::LatLng{center.LatDegrees, center.LngDegrees});
    return infos;
}

void MapRegionGeodesManager::GetInfo(const Protos::Map::ClientMapObjectProto& proto,
                                     std::vector<MapGeodeData>& infoList)
{
    for (MapGeodeData& info : GetInfo(&proto))
        infoList.push_back(std::move(info));
}

uint32_t MapRegionGeodesManager::TickFrequency() const
{
    // The lower bound is applied before the cast: a setting of 0 or -5 gives 1, whereas a negative
    // number cast directly would become a huge unsigned one.
    return uint32_t(std::max(1, m_mapSettings->MapGeodeUpdateFrequency()));
}

Ref<MapRegionGeode> MapRegionGeodesManager::Spawn(const MapGeodeData& info)
{
    return m_geodeFactory->Create(info, ToWorldPosition(info.SpawnLocation));
}

void MapRegionGeodesManager::Despawn(MapRegionGeode& geode, bool)
{
    // The geode leaves through its Despawned state, which keeps the object for its exit time
    // before destroying it.
    geode.Despawn();
}

Ref<MapRegionGeode> MapRegionGeodesManager::TryGetSpawnedGeode(const MapGeodeData& geode) const
{
    const Ref<MapRegionGeode>* spawned = TryGetSpawnedObject(geode.RegionID, geode.Key());
    return spawned ? *spawned : nullptr;
}

bool MapRegionGeodesManager::CanSpawnObjectForInfoType(const MapGeodeData& info) const
{
    // The tutorial fights after the experience come first: the companions' cartridges wait for them.
    return info.Type != RelicType::TinkrelCartridge || !m_postFtueCombatManager
           || !m_postFtueCombatManager->PostFtueCombatTutorialsAreActive();
}

void MapRegionGeodesManager::CollectGeode(const MapGeodeData& geode, Callback<void(const CollectGeodeResult&)> callback)
{
    // The stored record decides, not the caller's copy, which may predate an earlier collect.
    // Every path below calls the callback without testing it, so it must be set.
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
    // The record is changed before the request is sent, and the request uses the local copy, so
    // replacing the stored record does not disturb it.
    SetObjectInfo(collecting);
    if (collecting.Type == RelicType::TinkrelCartridge || collecting.Type == RelicType::Chest)
        m_isCollectingGeode = true;
    m_mapRegionService->CollectGeode(collecting, {this, [this, collecting, callback](const CollectGeodeResult& result) {
                                                      // A failed collect makes the geode available again,
                                                      // but only if its record is still known; a region
                                                      // dropped in the meantime must not get it back.
                                                      if (!result.DidSucceed()
                                                          && TryGetObjectInfo(collecting.RegionID, collecting.Key()))
                                                          SetObjectInfo(collecting.SetCollected(false));
                                                      // The pause ends before the callback runs, so the
                                                      // caller already finds map input open.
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
                                       // The count includes the try just made. With a maximum of 3
                                       // and a first attempt of 0, the replies carry 1, 2 and 3,
                                       // so the third failure is passed on and no fourth request
                                       // is sent. Failures before that are not reported to the
                                       // caller.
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
    // The arguments are taken by value because they must outlive this wait; the reply handler that
    // started the retry has returned by then.
    co_await WaitRealSeconds(float(m_mapSettings->OpenRelicRetryDelayMs() / MS_PER_SECOND));
    OpenGeode(geode, relicItem, callback, attempt);
}

void MapRegionGeodesManager::CollectAndOpenGeode(const MapGeodeData& geode,
                                                 Callback<void(const OpenGeodeResult&)> callback)
{
    CollectGeode(geode, {this, [this, geode, callback](const CollectGeodeResult& collected) {
                             // A successful collect may still carry no item, and without one there
                             // is nothing to open.
                             if (collected.DidSucceed() && collected.RelicItemProto) {
                                 OpenGeode(geode, *collected.RelicItemProto, callback, 0);
                                 return;
                             }
                             // UNSET makes DidSucceed false and marks that no open request was
                             // sent.
                             callback({.Status = OpenStatus::UNSET,
                                       .RelicItemProto = collected.RelicItemProto,
                                       .GeodeData = geode,
                                       .CollectStatus = collected.Status});
                         }});
}

} // namespace Tavro

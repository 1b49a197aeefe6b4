/*
 * Sends the collect and open requests for a geode and turns each reply into a result struct for
 * the caller. Both calls return before the answer is known, log a reply that is not a success, and
 * still pass it on, so the caller decides what a failure means. Nothing is kept between calls;
 * what the reply handler needs is captured by value.
 */
#include "map/regions/geodes/MapRegionService.h"

#include "core/rpc/IRPCManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/rewards/LootProtoExtensions.h"
#include "protocol/core/Rpc.h"

namespace Tavro {

namespace {

using namespace Protos::Relic;

Protos::Map::VertexProto VertexOf(VeltrixLabs::Client::LatLng latLng)
{
    return {.LatDegrees = latLng.Latitude, .LngDegrees = latLng.Longitude};
}

} // namespace

void VXMapRegionService::Describe(TypeBuilder<VXMapRegionService>& type)
{
    type.Inject(&VXMapRegionService::m_rpcManager);
}

void VXMapRegionService::CollectGeode(const MapGeodeData& geode, Callback<void(const CollectGeodeResult&)> callback)
{
    // The region, spawnpoint and spawn cycle together name one appearance of the relic, so a later
    // cycle at the same spawnpoint is a different request.
    const CollectRelicProto request{.GameRegionId = geode.RegionID,
                                    .RelicSpawnpointId = geode.SpawnpointID,
                                    .SpawnCycle = geode.SpawnCycle,
                                    .MapObjectCenter = VertexOf(geode.RegionCenter)};
    m_rpcManager->Send<Protos::Method::COLLECT_RELIC>(
        request, {this, [callback](const CollectRelicOutProto& reply) {
                      if (reply.Status != CollectRelicOutProto::Types::Status::SUCCESS)
                          LogError("Failed collecting relic: {}", Engine::EnumName(reply.Status));
                      // A reply without a cost gives a default one, so Cost always holds a value
                      // here, while the item stays empty unless the server sent it.
                      CollectGeodeResult result{.Status = reply.Status, .Cost = Cost(reply.Cost.OrDefault())};
                      if (reply.NewRelicItem)
                          result.RelicItemProto = *reply.NewRelicItem;
                      // An empty callback is allowed: the request is still sent and the reply just
                      // logged if it failed.
                      if (callback)
                          callback(result);
                  }});
}

void VXMapRegionService::OpenGeode(const MapGeodeData& geode, const RelicItemProto& relicItem,
                                   Callback<void(const OpenGeodeResult&)> callback, int attempt)
{
    const UseRelicProto request{
        .GameRegionId = geode.RegionID, .MapObjectCenter = VertexOf(geode.RegionCenter), .RelicItemId = relicItem.Id};
    m_rpcManager->Send<Protos::Method::USE_RELIC>(
        request,
        {this, [callback, geode, attempt](const UseRelicOutProto& reply) {
             if (reply.Status != UseRelicOutProto::Types::Status::SUCCESS)
                 LogError("Failed opening geode: {}", Engine::EnumName(reply.Status));
             // Turns the tries before this one into the tries made so far: attempt 0 comes back as
             // 1, which the caller compares with its maximum.
             OpenGeodeResult result{.Status = reply.Status, .GeodeData = geode, .OpenAttemptCount = attempt + 1};
             // Rewards stay unset when the reply has none, which differs from an empty list.
             if (reply.Rewards)
                 result.Rewards = LootProtoExtensions::GetRewards(reply.Rewards.Get());
             if (reply.UsedRelicItem)
                 result.RelicItemProto = *reply.UsedRelicItem;
             if (callback)
                 callback(result);
         }});
}

} // namespace Tavro

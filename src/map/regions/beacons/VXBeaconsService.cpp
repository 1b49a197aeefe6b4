/*
 * Turns the beacon actions into remote calls and wraps each reply in the result type that callers
 * expect. Both ways of collecting meet in one private method, and both ways of placing a beacon
 * end in the overload that takes a vertex. A reply with a status other than success is logged here
 * and still handed to the callback, so callers have to look at the result themselves. The service
 * keeps nothing between calls.
 */
#include "map/regions/beacons/VXBeaconsService.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "map/api/space/MapUtility.h"
#include "protocol/beacon/BeaconRpc.h"
#include "protocol/core/Rpc.h"

namespace Tavro {

using namespace Corvane::SharedProtos::Beacon;
using Corvane::SharedProtos::Method;

void VXBeaconsService::Describe(TypeBuilder<VXBeaconsService>& type)
{
    type.Inject(&VXBeaconsService::m_rpcManager);
}

void VXBeaconsService::CollectBeaconRewards(int64_t beaconID,
                                            Callback<void(const CollectBeaconRewardsResult&)> callback)
{
    // The braces make a list with one element: beacon 7 gives a list holding 7, not a list of
    // seven entries.
    Collect({beaconID}, std::move(callback));
}

void VXBeaconsService::CollectAllBeaconRewards(Callback<void(const CollectBeaconRewardsResult&)> callback)
{
    // An empty list stands for all beacons, so Collect must not treat it as nothing to do.
    Collect({}, std::move(callback));
}

void VXBeaconsService::Collect(std::vector<int64_t> beaconIDs,
                               Callback<void(const CollectBeaconRewardsResult&)> callback)
{
    m_rpcManager->Send<Method::COLLECT_BEACON_REWARDS>(
        {.BeaconId = std::move(beaconIDs)},
        {this, [callback](const CollectBeaconRewardsOutProto& reply) {
             // Logging does not end the handling: the callback below also runs on failure, so a
             // waiting screen learns of it.
             if (reply.Status != CollectBeaconRewardsOutProto::Types::Status::SUCCESS)
                 LogError("Failed to collect beacon rewards: {}", Engine::EnumName(reply.Status));
             if (callback)
                 callback(CollectBeaconRewardsResult(reply));
         }});
}

void VXBeaconsService::UpdateBeaconRewards(UpdateCallback callback)
{
    // Shares the request and its reply handling with the method below and differs only in sending
    // it at once.
    m_rpcManager->Send(CreateUpdateBeaconRewardsRequest(std::move(callback)));
}

std::shared_ptr<Veltrix::Quarnix::IActionRequest>
VXBeaconsService::CreateUpdateBeaconRewardsRequest(UpdateCallback callback)
{
    // The request body is empty, as the call names no beacon. Nothing is sent here; the reply
    // handler travels with the request until someone sends it.
    return m_rpcManager->CreateActionRequest<Method::UPDATE_BEACON_REWARDS>(
        {}, {this, [callback](const UpdateBeaconRewardsOutProto& reply) {
                 if (reply.Status != UpdateBeaconRewardsOutProto::Types::Status::SUCCESS)
                     LogError("Failed to update beacon rewards: {}", Engine::EnumName(reply.Status));
                 if (callback)
                     callback(UpdateBeaconRewardsResult{reply});
             }});
}

void VXBeaconsService::PutBeaconInRegion(const std::string& mapObjectID, VeltrixLabs::Client::LatLng mapObjectCenter,
                                         Corvane::SharedProtos::Item::ItemType itemType,
                                         Callback<void(const PutBeaconInRegionResult&)> callback)
{
    // Converts the coordinates to the protocol's type and leaves the sending to the other
    // overload, so that the request is built in one place.
    PutBeaconInRegion(mapObjectID, VertexProtoExtensions::ToVertexProto(mapObjectCenter), itemType,
                      std::move(callback));
}

void VXBeaconsService::PutBeaconInRegion(const std::string& mapObjectID,
                                         const Corvane::SharedProtos::Map::VertexProto& mapObjectCenter,
                                         Corvane::SharedProtos::Item::ItemType itemType,
                                         Callback<void(const PutBeaconInRegionResult&)> callback)
{
    // The ID is captured by value because the caller's string may be gone when the reply arrives
    // and the log line needs it. The callback is copied into the handler for the same reason.
    m_rpcManager->Send<Method::PUT_BEACON_IN_REGION>(
        {.MapObjectId = mapObjectID, .MapObjectCenter = mapObjectCenter, .ItemType = itemType},
        {this, [mapObjectID, callback](const PutBeaconInRegionOutProto& reply) {
             if (reply.Status != PutBeaconInRegionOutProto::Types::Status::SUCCESS)
                 LogError("Failed to put beacon in region {}: {}", mapObjectID, Engine::EnumName(reply.Status));
             if (callback)
                 callback(PutBeaconInRegionResult{reply});
         }});
}

} // namespace Tavro

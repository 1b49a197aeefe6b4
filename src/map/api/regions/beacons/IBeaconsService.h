/*
 * Lets callers place beacons and collect or refresh their rewards, with outcomes delivered through
 * callbacks rather than return values. Refreshing comes in two forms that share one callback type:
 * one call sends at once, the other returns the request for its caller to send.
 */
#pragma once

#include "engine/object/Callback.h"
#include "map/tiles/kit/LatLng.h"
#include "protocol/beacon/BeaconRpcFwd.h"
#include "protocol/item/ItemFwd.h"
#include "protocol/map/MapCommonFwd.h"

#include <memory>
#include <string>

namespace Veltrix::Quarnix {
class IActionRequest;
}

namespace Tavro {

// Declared only, so a callback that reads a result must include its definition.
struct CollectBeaconRewardsResult;
struct PutBeaconInRegionResult;
struct UpdateBeaconRewardsResult;

/// The client of the server's beacon calls; it keeps no state.
class IBeaconsService : public virtual Object {
public:
    using UpdateCallback = Callback<void(const UpdateBeaconRewardsResult&)>;

    virtual void CollectBeaconRewards(int64_t beaconID, Callback<void(const CollectBeaconRewardsResult&)> callback) = 0;
    // Shares its result type with the single-beacon call, so one handler can serve both.
    virtual void CollectAllBeaconRewards(Callback<void(const CollectBeaconRewardsResult&)> callback) = 0;
    virtual void UpdateBeaconRewards(UpdateCallback callback) = 0;
    /// Built and not sent, for the polling repository.
    virtual std::shared_ptr<Veltrix::Quarnix::IActionRequest>
    CreateUpdateBeaconRewardsRequest(UpdateCallback callback) = 0;
    virtual void PutBeaconInRegion(const std::string& mapObjectID, VeltrixLabs::Client::LatLng mapObjectCenter,
                                   Corvane::SharedProtos::Item::ItemType itemType,
                                   Callback<void(const PutBeaconInRegionResult&)> callback) = 0;
    // Differs from the overload above only in the centre's type, sparing callers that hold a
    // vertex the conversion.
    virtual void PutBeaconInRegion(const std::string& mapObjectID,
                                   const Corvane::SharedProtos::Map::VertexProto& mapObjectCenter,
                                   Corvane::SharedProtos::Item::ItemType itemType,
                                   Callback<void(const PutBeaconInRegionResult&)> callback) = 0;
};

} // namespace Tavro

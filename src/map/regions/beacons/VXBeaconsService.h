/*
 * Declares the beacon service that works over remote calls, with the RPC manager as its sole
 * dependency. Callers use it through IBeaconsService, and each method answers through the callback
 * it is given.
 */
#pragma once

#include "map/api/regions/beacons/IBeaconsService.h"

namespace Tavro {

class IRPCManager;

/// Sends the beacon calls and hands their replies on.
class VXBeaconsService final : public IBeaconsService {
public:
    static void Describe(TypeBuilder<VXBeaconsService>& type);

    void CollectBeaconRewards(int64_t beaconID, Callback<void(const CollectBeaconRewardsResult&)> callback) override;
    void CollectAllBeaconRewards(Callback<void(const CollectBeaconRewardsResult&)> callback) override;
    // Sends the update at once, while the method below returns the same request unsent.
    void UpdateBeaconRewards(UpdateCallback callback) override;
    std::shared_ptr<Veltrix::Quarnix::IActionRequest>
    CreateUpdateBeaconRewardsRequest(UpdateCallback callback) override;
    void PutBeaconInRegion(const std::string& mapObjectID, VeltrixLabs::Client::LatLng mapObjectCenter,
                           Corvane::SharedProtos::Item::ItemType itemType,
                           Callback<void(const PutBeaconInRegionResult&)> callback) override;
    // The placement is sent from this overload; the one above converts its coordinates and calls
    // it.
    void PutBeaconInRegion(const std::string& mapObjectID,
                           const Corvane::SharedProtos::Map::VertexProto& mapObjectCenter,
                           Corvane::SharedProtos::Item::ItemType itemType,
                           Callback<void(const PutBeaconInRegionResult&)> callback) override;

private:
    // Shared by both collect methods: one ID collects that beacon, an empty list collects all.
    void Collect(std::vector<int64_t> beaconIDs, Callback<void(const CollectBeaconRewardsResult&)> callback);

    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro

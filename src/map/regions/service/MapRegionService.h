/*
 * Offers the map's region actions, from details, reveal and claim to geodes, cartridges and
 * stories, as calls that answer through callbacks. The public actions return nothing, except the
 * two request makers, which give the request itself to the caller. Region details also reach
 * subscribed handlers through one event, before the object store has them. RegionStateManager
 * drives the reveal and claim calls and turns their results into signals or patrol updates.
 */
#pragma once

#include "engine/object/Event.h"
#include "map/api/regions/service/IMapRegionService.h"
#include "map/api/regions/service/MapRegionServiceResults.h"

#include <functional>
#include <memory>

namespace Tavro {

class IRPCManager;
class MapEntityManager;

/// Sends the region calls, hands each reply's region to the map's object store, and answers the caller.
class VXMapRegionService final : public IMapRegionService {
public:
    static void Describe(TypeBuilder<VXMapRegionService>& type);

    void AddMapObjectDetailsUpdatedHandler(DetailsHandler handler) override;
    // Adding returns no token, so the caller has to keep the handler it added and pass it here
    // again.
    void RemoveMapObjectDetailsUpdatedHandler(const DetailsHandler& handler) override;
    void GetRegionDetails(const std::string& regionID, DetailsCallback resultCallback) override;
    void GetRegionDetails(const PoiGift& poiGift, DetailsCallback resultCallback) override;
    void GetRegionDetails(const std::string& regionID, VeltrixLabs::Client::LatLng centerPos,
                          DetailsCallback resultCallback) override;
    // Unlike GetRegionDetails, this returns the request, and the callback is tied to it when it is
    // made.
    ActionRequestPtr MakeGetRegionDetailsRequest(const std::string& regionID, DetailsCallback resultCallback) override;
    ActionRequestPtr MakeGetRegionDetailsRequest(const std::string& regionID, const Protos::Map::VertexProto& center,
                                                 DetailsCallback resultCallback) override;
    void RevealAndClaimRegion(const std::string& regionID, Callback<void(const RevealRegionResult&)> revealResult,
                              Callback<void(const ClaimRegionResult&)> claimResult) override;
    // The callback may be empty: RegionStateManager passes none when a patrol is switched on.
    void RevealRegion(const std::string& regionID, Callback<void(const RevealRegionResult&)> resultCallback) override;
    void CollectRegionRewards(const std::string& regionID,
                              Callback<void(const CollectRegionRewardResult&)> resultCallback) override;
    void ChangeRegionFortification(const std::string& regionID,
                                   Callback<void(const FortifyMapRegionResult&)> resultCallback) override;
    void CollectGeode(const MapGeodeData& geode, Callback<void(const CollectGeodeResult&)> callback) override;
    // The attempt number comes from the caller; the class has no field that counts tries.
    void OpenGeode(const MapGeodeData& geode, const Protos::Relic::RelicItemProto& relicItem,
                   Callback<void(const OpenGeodeResult&)> callback, int attempt) override;
    void SetCartridge(const std::string& regionID, Protos::Item::ItemType itemType,
                      Callback<void(const SetCartridgeResult&)> callback) override;
    // The answer is a pointer rather than a result reference, so a callback has to allow for null.
    void StartLocalStory(const std::string& regionID, Callback<void(const ContactThreadDetails*)> callback) override;
    void UpdateRegionalThreat(const std::string& regionID,
                              Callback<void(const UpdateRegionalThreatResult&)> resultCallback) override;

private:
    /// The stored centre of a region active on the map, or none.
    std::shared_ptr<const Protos::Map::ClientMapObjectProto> ActiveRegion(const std::string& regionID) const;
    /// Tells the handlers, then the store.
    void ApplyMapObject(const Protos::Map::ClientMapObjectDetailsProto* details);
    ActionRequestPtr MakeDetailsRequest(Protos::Map::GetMapObjectDetailsProto request, DetailsCallback resultCallback);
    // Reveal and claim are separate requests with separate result types, which is why
    // RevealAndClaimRegion takes two callbacks.
    ActionRequestPtr MakeRevealRequest(const std::string& regionID,
                                       Callback<void(const RevealRegionResult&)> resultCallback);
    ActionRequestPtr MakeClaimRequest(const std::string& regionID,
                                      Callback<void(const ClaimRegionResult&)> resultCallback);

    Ref<IRPCManager> m_rpcManager;
    Ref<MapEntityManager> m_entityManager;
    // Handlers get a reference while ApplyMapObject takes a pointer, so null details have to be
    // dealt with before the event fires.
    Event<const Protos::Map::ClientMapObjectDetailsProto&> m_onMapObjectDetailsUpdated;
};

} // namespace Tavro

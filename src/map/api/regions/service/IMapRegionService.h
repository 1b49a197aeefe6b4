#pragma once

#include "engine/object/Callback.h"
#include "map/tiles/kit/LatLng.h"
#include "protocol/item/ItemFwd.h"
#include "protocol/map/MapCommonFwd.h"
#include "protocol/map/MapObjectDetailsFwd.h"
#include "protocol/relic/RelicFwd.h"

#include <memory>
#include <string>

namespace Veltrix::Quarnix {
class IActionRequest;
}

namespace Tavro {

struct ClaimRegionResult;
struct CollectGeodeResult;
struct CollectRegionRewardResult;
struct ContactThreadDetails;
struct FortifyMapRegionResult;
struct GetRegionDetailsResult;
struct MapGeodeData;
struct OpenGeodeResult;
struct PoiGift;
struct RevealRegionResult;
struct SetCartridgeResult;
struct UpdateRegionalThreatResult;

/// The client of the server's region calls. It keeps no region state: each reply's region goes to the map's object
/// store, and the caller gets a small result. A region that must be active on the map and is not is answered at once,
/// within the call; a reply lost in transport is never answered.
class IMapRegionService : public virtual Object {
public:
    using ActionRequestPtr = std::shared_ptr<Veltrix::Quarnix::IActionRequest>;
    using DetailsHandler = Callback<void(const Corvane::SharedProtos::Map::ClientMapObjectDetailsProto&)>;
    using DetailsCallback = Callback<void(const GetRegionDetailsResult&)>;

    /// Raised for every region that a reply carries, before the store hears of it.
    virtual void AddMapObjectDetailsUpdatedHandler(DetailsHandler handler) = 0;
    virtual void RemoveMapObjectDetailsUpdatedHandler(const DetailsHandler& handler) = 0;

    virtual void GetRegionDetails(const std::string& regionID, DetailsCallback resultCallback) = 0;
    virtual void GetRegionDetails(const PoiGift& poiGift, DetailsCallback resultCallback) = 0;
    virtual void GetRegionDetails(const std::string& regionID, VeltrixLabs::Client::LatLng centerPos,
                                  DetailsCallback resultCallback) = 0;
    /// Built and not sent; none for a region that is not active.
    virtual ActionRequestPtr MakeGetRegionDetailsRequest(const std::string& regionID,
                                                         DetailsCallback resultCallback) = 0;
    virtual ActionRequestPtr MakeGetRegionDetailsRequest(const std::string& regionID,
                                                         const Corvane::SharedProtos::Map::VertexProto& center,
                                                         DetailsCallback resultCallback) = 0;
    /// Both in one batch, the reveal first.
    virtual void RevealAndClaimRegion(const std::string& regionID,
                                      Callback<void(const RevealRegionResult&)> revealResult,
                                      Callback<void(const ClaimRegionResult&)> claimResult) = 0;
    virtual void RevealRegion(const std::string& regionID,
                              Callback<void(const RevealRegionResult&)> resultCallback) = 0;
    virtual void CollectRegionRewards(const std::string& regionID,
                                      Callback<void(const CollectRegionRewardResult&)> resultCallback) = 0;
    virtual void ChangeRegionFortification(const std::string& regionID,
                                           Callback<void(const FortifyMapRegionResult&)> resultCallback) = 0;
    virtual void CollectGeode(const MapGeodeData& geode, Callback<void(const CollectGeodeResult&)> callback) = 0;
    /// `attempt` counts the tries before this one.
    virtual void OpenGeode(const MapGeodeData& geode, const Corvane::SharedProtos::Relic::RelicItemProto& relicItem,
                           Callback<void(const OpenGeodeResult&)> callback, int attempt) = 0;
    virtual void SetCartridge(const std::string& regionID, Corvane::SharedProtos::Item::ItemType itemType,
                              Callback<void(const SetCartridgeResult&)> callback) = 0;
    /// Not answered at all for a region that is not active.
    virtual void StartLocalStory(const std::string& regionID, Callback<void(const ContactThreadDetails*)> callback) = 0;
    virtual void UpdateRegionalThreat(const std::string& regionID,
                                      Callback<void(const UpdateRegionalThreatResult&)> resultCallback) = 0;
};

} // namespace Tavro

/*
 * Turns the map's region actions into RPC requests and their replies into client results. Calls
 * that look the region up through ActiveRegion make no request when it is not active; others carry
 * their own centre or need none. Replies to details, reveal, claim, reward and fortify calls pass
 * their map object through ApplyMapObject, which updates the details listeners and then the entity
 * store, before the caller's callback runs. A callback may therefore read the new state. Callbacks
 * are optional throughout, and local failures may call them before the method returns.
 */
#include "map/regions/service/MapRegionService.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/rewards/LootProtoExtensions.h"
#include "map/api/space/MapUtility.h"
#include "map/objects/MapEntityManager.h"
#include "missions/api/narrative/ContactThread.h"
#include "protocol/core/Rpc.h"
#include "protocol/localstory/LocalStoryRpc.h"
#include "social/api/gifting/GiftItem.h"

namespace Tavro {

namespace {

using namespace Protos::Map;
using namespace Protos::Relic;
using Protos::Method;

// Serves the calls whose argument brings its own centre (gifts and geodes), so that they need no
// active region to fill the request.
VertexProto VertexOf(VeltrixLabs::Client::LatLng latLng)
{
    return {.LatDegrees = latLng.Latitude, .LngDegrees = latLng.Longitude};
}

struct ClaimStatusRow {
    ClaimGameRegionOutProto::Types::Status Reply;
    ClaimRegionStatus Client;
};

// A reply status without a row here becomes ClaimRegionStatus::None. A new server status needs a
// row, a client value and a case in LogClaimFailure to be told apart from the rest.
constexpr ClaimStatusRow CLAIM_STATUSES[] = {
    {ClaimGameRegionOutProto::Types::Status::SUCCESS, ClaimRegionStatus::Success},
    {ClaimGameRegionOutProto::Types::Status::ERROR_MAP_OBJECT_ID_INVALID, ClaimRegionStatus::Error_RegionIDInvalid},
    {ClaimGameRegionOutProto::Types::Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE,
     ClaimRegionStatus::Error_RegionIDOutOfRange},
    {ClaimGameRegionOutProto::Types::Status::ERROR_MAP_OBJECT_NOT_REVEALED, ClaimRegionStatus::Error_RegionNotRevealed},
    {ClaimGameRegionOutProto::Types::Status::ERROR_MAP_OBJECT_ALREADY_CLAIMED,
     ClaimRegionStatus::Error_RegionAlreadyClaimed},
    {ClaimGameRegionOutProto::Types::Status::ERROR_MAP_OBJECT_INVALID_VERTEX,
     ClaimRegionStatus::Error_InvalidRegionCoordinate},
    {ClaimGameRegionOutProto::Types::Status::ERROR_INVENTORY_FULL, ClaimRegionStatus::Error_InventoryFull},
    {ClaimGameRegionOutProto::Types::Status::ERROR_CANNOT_AFFORD_COST, ClaimRegionStatus::Error_CannotAffordCost},
};

// Scans the table for the first row with this reply status: ERROR_INVENTORY_FULL, for example,
// gives Error_InventoryFull. A status found in no row falls through to None.
ClaimRegionStatus MapClaimStatus(ClaimGameRegionOutProto::Types::Status status)
{
    for (const ClaimStatusRow& row : CLAIM_STATUSES) {
        if (row.Reply == status)
            return row.Client;
    }
    return ClaimRegionStatus::None;
}

// Chooses the message by the client status and also takes the reply's own status, which the
// default case needs. The centre is used only in the message about an invalid coordinate.
void LogClaimFailure(ClaimRegionStatus status, ClaimGameRegionOutProto::Types::Status replyStatus,
                     const std::string& regionID, const VertexProto& center)
{
    switch (status) {
    case ClaimRegionStatus::Success:
        return;
    case ClaimRegionStatus::Error_RegionIDInvalid:
        LogError("Failed to claim region: region ID '{}' is not valid", regionID);
        return;
    case ClaimRegionStatus::Error_RegionIDOutOfRange:
        LogError("Failed to claim region: region '{}' out of range", regionID);
        return;
    case ClaimRegionStatus::Error_RegionNotRevealed:
        LogError("Failed to claim region: region '{}' not yet revealed", regionID);
        return;
    case ClaimRegionStatus::Error_RegionAlreadyClaimed:
        LogError("Failed to claim region: region '{}' already claimed", regionID);
        return;
    case ClaimRegionStatus::Error_InvalidRegionCoordinate:
        LogError("Failed to claim region: Invalid region coordinate '{}'", center.ToString());
        return;
    case ClaimRegionStatus::Error_InventoryFull:
        LogError("Failed to claim region: inventory full");
        return;
    case ClaimRegionStatus::Error_CannotAffordCost:
        LogError("Failed to claim region: the cost of region '{}' cannot be afforded", regionID);
        return;
    default:
        // None arrives here, and by then the client value no longer tells which status the server
        // sent, so the name is taken from the reply.
        LogError("Failed to claim region: Unhandled response status {}", Engine::EnumName(replyStatus));
        return;
    }
}

FortifyMapRegionResult::FortificationStatus MapFortifyStatus(FortifyGameRegionOutProto::Types::Status status)
{
    // Translates by number and not by a table, so it relies on both enums giving 1 to 8 the same
    // meaning. For example 8 is cast to the client value 8, while 0 and 9 both become Unset.
    // Renumbering either enum would change results with no compile error.
    const auto number = static_cast<int32_t>(status);
    // Statuses 1 to 8 keep their numbers; the vertex, a disabled call and anything unknown are unset.
    return number >= 1 && number <= 8 ? static_cast<FortifyMapRegionResult::FortificationStatus>(number)
                                      : FortifyMapRegionResult::FortificationStatus::Unset;
}

struct CartridgeStatusRow {
    Protos::Deployable::SetDeployableObjectOutProto::Types::Status Reply;
    SetCartridgeResultStatus Client;
};

using DeployStatus = Protos::Deployable::SetDeployableObjectOutProto::Types::Status;

// A deploy status without a row here reaches the caller as SetCartridgeResultStatus::None.
constexpr CartridgeStatusRow CARTRIDGE_STATUSES[] = {
    {DeployStatus::SUCCESS, SetCartridgeResultStatus::Success},
    {DeployStatus::ERROR_EXISTING_DEPLOYED_OBJECT, SetCartridgeResultStatus::ExistingDeployedObject},
    {DeployStatus::ERROR_MAP_OBJECT_ID_INVALID, SetCartridgeResultStatus::MapObjectIdInvalid},
    {DeployStatus::ERROR_INSUFFICIENT_QUORITE, SetCartridgeResultStatus::InsufficientQuorite},
    {DeployStatus::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE, SetCartridgeResultStatus::MapObjectOutOfRange},
    {DeployStatus::ERROR_INVENTORY_FULL, SetCartridgeResultStatus::FullInventory},
    {DeployStatus::ERROR_ENEMY_BLOCKING_DEPLOYMENT, SetCartridgeResultStatus::EnemyBlockingDeployment},
    {DeployStatus::ERROR_ITEM_NOT_DEPLOYABLE, SetCartridgeResultStatus::ItemNotDeployable},
    {DeployStatus::ERROR_INSUFFICIENT_ITEMS, SetCartridgeResultStatus::InsufficientItems},
    {DeployStatus::ERROR_INVALID_TYPE, SetCartridgeResultStatus::InvalidType},
    {DeployStatus::ERROR_GAME_REGION_NOT_CLAIMED, SetCartridgeResultStatus::RegionNotClaimed},
};

// Looks the status up as MapClaimStatus does, but nothing on this path logs a failure: the status
// in the result is the caller's only sign of one.
SetCartridgeResultStatus MapCartridgeStatus(DeployStatus status)
{
    for (const CartridgeStatusRow& row : CARTRIDGE_STATUSES) {
        if (row.Reply == status)
            return row.Client;
    }
    return SetCartridgeResultStatus::None;
}

} // namespace

void VXMapRegionService::Describe(TypeBuilder<VXMapRegionService>& type)
{
    type.Inject(&VXMapRegionService::m_rpcManager).Inject(&VXMapRegionService::m_entityManager);
}

void VXMapRegionService::AddMapObjectDetailsUpdatedHandler(DetailsHandler handler)
{
    m_onMapObjectDetailsUpdated += std::move(handler);
}

void VXMapRegionService::RemoveMapObjectDetailsUpdatedHandler(const DetailsHandler& handler)
{
    m_onMapObjectDetailsUpdated -= handler;
}

// Gives null both when there is no entity manager and when the manager has no active object of
// this ID, so callers need a single check. The shared pointer keeps the object alive while a
// request is built from its centre.
std::shared_ptr<const ClientMapObjectProto> VXMapRegionService::ActiveRegion(const std::string& regionID) const
{
    return m_entityManager ? m_entityManager->TryGetActiveObject(regionID) : nullptr;
}

// Takes the map object of a reply whatever the reply's status was, so a refused action can still
// refresh the region. Null means that the reply carried no object, and nothing changes.
void VXMapRegionService::ApplyMapObject(const ClientMapObjectDetailsProto* details)
{
    if (!details)
        return;
    // The handlers first, so that the details cache is current before the store announces the region.
    m_onMapObjectDetailsUpdated(*details);
    // An object without its region has no outline, centre or state: stored, it would take the region off the map.
    const auto region = details->GameRegion();
    // Both the region and its client part must be present. Details lacking either have still
    // reached the handlers above, but leave the stored object as it was.
    if (m_entityManager && region && region->ClientGameRegion)
        m_entityManager->UpdateObject(ClientMapObjectExtensions::ToClientMapObjectProto(*details));
}

// Uses the centre of the active region. For a region that is not active, use the overloads that
// bring a centre with them.
void VXMapRegionService::GetRegionDetails(const std::string& regionID, DetailsCallback resultCallback)
{
    m_rpcManager->Send(MakeGetRegionDetailsRequest(regionID, std::move(resultCallback)));
}

// The gift names both the region and its centre, so the entity store is not consulted and the
// region need not be active.
void VXMapRegionService::GetRegionDetails(const PoiGift& poiGift, DetailsCallback resultCallback)
{
    if (!poiGift.IsValid()) {
        LogError("Failed to get region details: Region '{}' not active", poiGift.RegionID);
        // The callback still runs, and before this method returns. Its status is UNSET here,
        // whereas an inactive region in the lookup by ID gives ERROR_MAP_OBJECT_ID_INVALID.
        if (resultCallback)
            resultCallback(GetRegionDetailsResult(GetMapObjectDetailsOutProto::Types::Status::UNSET, poiGift.RegionID));
        return;
    }
    m_rpcManager->Send(MakeDetailsRequest(
        {.MapObjectId = poiGift.RegionID, .MapObjectCenter = VertexOf(poiGift.PoiCenter)}, std::move(resultCallback)));
}

// The caller's centre goes straight into the request, so neither an active region nor any other
// local check stands before the send.
void VXMapRegionService::GetRegionDetails(const std::string& regionID, VeltrixLabs::Client::LatLng centerPos,
                                          DetailsCallback resultCallback)
{
    m_rpcManager->Send(MakeGetRegionDetailsRequest(regionID, VertexProtoExtensions::ToVertexProto(centerPos),
                                                   std::move(resultCallback)));
}

// Returns null for a region that is not active, after the callback has already been given the
// failure. A caller that gets null must not report the failure a second time.
IMapRegionService::ActionRequestPtr VXMapRegionService::MakeGetRegionDetailsRequest(const std::string& regionID,
                                                                                    DetailsCallback resultCallback)
{
    const auto region = ActiveRegion(regionID);
    if (!region) {
        LogError("Failed to get region details: Region '{}' not active", regionID);
        if (resultCallback)
            resultCallback(GetRegionDetailsResult(
                GetMapObjectDetailsOutProto::Types::Status::ERROR_MAP_OBJECT_ID_INVALID, regionID));
        return nullptr;
    }
    return MakeDetailsRequest({.MapObjectId = regionID, .MapObjectCenter = region->Center}, std::move(resultCallback));
}

IMapRegionService::ActionRequestPtr VXMapRegionService::MakeGetRegionDetailsRequest(const std::string& regionID,
                                                                                    const VertexProto& center,
                                                                                    DetailsCallback resultCallback)
{
    return MakeDetailsRequest({.MapObjectId = regionID, .MapObjectCenter = center}, std::move(resultCallback));
}

// All the details overloads end here, so logging, the store update and the callback are the same
// however the centre was found.
IMapRegionService::ActionRequestPtr VXMapRegionService::MakeDetailsRequest(GetMapObjectDetailsProto request,
                                                                           DetailsCallback resultCallback)
{
    // Copied out first, because the request is moved into the call below while the reply handler
    // still needs the ID for its result.
    const std::string regionID = request.MapObjectId;
    return m_rpcManager->CreateActionRequest<Method::GET_MAP_OBJECT_DETAILS>(
        std::move(request), {this, [this, regionID, resultCallback](const GetMapObjectDetailsOutProto& reply) {
                                 if (reply.Status != GetMapObjectDetailsOutProto::Types::Status::SUCCESS)
                                     LogError("Failed to get region details: {}", Engine::EnumName(reply.Status));
                                 // Applied on failure as well, and before the callback, so that
                                 // the callback finds the handlers and the store already updated.
                                 ApplyMapObject(reply.ClientMapObject.Get());
                                 if (resultCallback)
                                     resultCallback(GetRegionDetailsResult(reply, regionID));
                             }});
}

// Builds the request without sending it, so that RevealRegion can send it alone and
// RevealAndClaimRegion can put it in a batch. Null means that the region is not active and the
// callback has already run.
IMapRegionService::ActionRequestPtr
VXMapRegionService::MakeRevealRequest(const std::string& regionID,
                                      Callback<void(const RevealRegionResult&)> resultCallback)
{
    const auto region = ActiveRegion(regionID);
    if (!region) {
        LogError("Failed to reveal region: region '{}' not active", regionID);
        if (resultCallback) {
            // The result wraps a reply, so one is made up with only its status set. Callers then
            // handle a local refusal and a server's refusal in the same way.
            resultCallback(RevealRegionResult(std::make_shared<const RevealGameRegionOutProto>(RevealGameRegionOutProto{
                .Status = RevealGameRegionOutProto::Types::Status::ERROR_MAP_OBJECT_ID_INVALID})));
        }
        return nullptr;
    }
    return m_rpcManager->CreateActionRequest<Method::REVEAL_GAME_REGION>(
        {.MapObjectId = regionID, .MapObjectCenter = region->Center},
        {this, [this, resultCallback](const RevealGameRegionOutProto& reply) {
             if (reply.Status != RevealGameRegionOutProto::Types::Status::SUCCESS)
                 LogError("Failed to reveal region: {}", Engine::EnumName(reply.Status));
             ApplyMapObject(reply.ClientMapObject.Get());
             // The reply is copied into shared ownership, so the result can hold it without
             // depending on the handler's reference.
             if (resultCallback)
                 resultCallback(RevealRegionResult(std::make_shared<const RevealGameRegionOutProto>(reply)));
         }});
}

// Like MakeRevealRequest, returns an unsent request, or null once the callback has been told. The
// inactive region has its own client status here, Error_RegionNotActive, which no row of
// CLAIM_STATUSES produces, so callers can tell it from a server's answer.
IMapRegionService::ActionRequestPtr
VXMapRegionService::MakeClaimRequest(const std::string& regionID,
                                     Callback<void(const ClaimRegionResult&)> resultCallback)
{
    const auto region = ActiveRegion(regionID);
    if (!region) {
        LogError("Failed to claim region: region '{}' not active", regionID);
        if (resultCallback)
            resultCallback({.Status = ClaimRegionStatus::Error_RegionNotActive});
        return nullptr;
    }
    // Kept as a value because it is used twice: in the request, and in the reply handler, which
    // may have to print it. A region without a centre gives the default vertex.
    const VertexProto center = region->Center.OrDefault();
    return m_rpcManager->CreateActionRequest<Method::CLAIM_GAME_REGION>(
        {.MapObjectId = regionID, .MapObjectCenter = center},
        {this, [this, regionID, center, resultCallback](const ClaimGameRegionOutProto& reply) {
             ClaimRegionResult result{.Status = MapClaimStatus(reply.Status)};
             LogClaimFailure(result.Status, reply.Status, regionID, center);
             // Rewards are read only on success; with any other status the result keeps its
             // default rewards, whatever the reply carries.
             if (result.Status == ClaimRegionStatus::Success)
                 result.Rewards = LootProtoExtensions::GetRewards(reply.Rewards.Get());
             // The store is updated between building the result and handing it over, so a callback
             // that looks the region up sees the state after the claim.
             ApplyMapObject(reply.ClientMapObject.Get());
             if (resultCallback)
                 resultCallback(result);
         }});
}

void VXMapRegionService::RevealRegion(const std::string& regionID,
                                      Callback<void(const RevealRegionResult&)> resultCallback)
{
    m_rpcManager->Send(MakeRevealRequest(regionID, std::move(resultCallback)));
}

// Sends both actions in one call while each keeps its own callback. The claim is built at once and
// does not wait for the reveal's answer, so the claim callback must handle a refusal of its own.
void VXMapRegionService::RevealAndClaimRegion(const std::string& regionID,
                                              Callback<void(const RevealRegionResult&)> revealResult,
                                              Callback<void(const ClaimRegionResult&)> claimResult)
{
    std::vector<ActionRequestPtr> requests;
    // A braced list is evaluated from left to right, so the reveal is built first and stands
    // before the claim in the batch. For an inactive region the callbacks run in that order too.
    for (ActionRequestPtr request :
         {MakeRevealRequest(regionID, std::move(revealResult)), MakeClaimRequest(regionID, std::move(claimResult))}) {
        // A null request has already reported its failure and must not enter the batch.
        if (request)
            requests.push_back(std::move(request));
    }
    // With an inactive region both builders return null, the list stays empty and nothing is sent.
    if (!requests.empty())
        m_rpcManager->Send(std::move(requests), true);
}

// Reports an inactive region through the callback alone, with no log line. A reply's status is not
// checked here either: the whole reply goes into the result for the caller to judge.
void VXMapRegionService::CollectRegionRewards(const std::string& regionID,
                                              Callback<void(const CollectRegionRewardResult&)> resultCallback)
{
    const auto region = ActiveRegion(regionID);
    if (!region) {
        if (resultCallback)
            resultCallback(
                CollectRegionRewardResult(CollectPoiRewardsOutProto::Types::Status::ERROR_MAP_OBJECT_ID_INVALID));
        return;
    }
    m_rpcManager->Send<Method::COLLECT_POI_REWARD>(
        {.MapObjectId = regionID, .MapObjectCenter = region->Center},
        {this, [this, resultCallback](const CollectPoiRewardsOutProto& reply) {
             ApplyMapObject(reply.ClientMapObject.Get());
             if (resultCallback)
                 resultCallback(CollectRegionRewardResult(std::make_shared<const CollectPoiRewardsOutProto>(reply)));
         }});
}

// The result has three parts, and the last two are optional: a status, the region's details and
// the rewards. An inactive region gives only the status, and gives it before the method returns.
void VXMapRegionService::ChangeRegionFortification(const std::string& regionID,
                                                   Callback<void(const FortifyMapRegionResult&)> resultCallback)
{
    const auto region = ActiveRegion(regionID);
    if (!region) {
        LogWarning("Attempting to fortify null region data.");
        if (resultCallback) {
            resultCallback(FortifyMapRegionResult(FortifyMapRegionResult::FortificationStatus::Error_MapObjectIdInvalid,
                                                  std::nullopt, std::nullopt));
        }
        return;
    }
    m_rpcManager->Send<Method::FORTIFY_GAME_REGION>(
        {.MapObjectId = regionID, .MapObjectCenter = region->Center},
        {this, [this, resultCallback](const FortifyGameRegionOutProto& reply) {
             const auto status = MapFortifyStatus(reply.Status);
             // Left empty unless the fortification succeeded, so callers can tell "no rewards
             // apply" from a list that happens to be empty.
             std::optional<std::vector<Reward>> rewards;
             if (status == FortifyMapRegionResult::FortificationStatus::Success)
                 rewards = LootProtoExtensions::GetRewards(reply.Rewards.Get());
             // Built from this reply's map object and not from the store. It stays empty when the
             // reply has no object, which can happen apart from the status.
             std::optional<RegionDetails> details;
             if (reply.ClientMapObject)
                 details.emplace(*reply.ClientMapObject);
             const FortifyMapRegionResult result(status, std::move(details), std::move(rewards));
             ApplyMapObject(reply.ClientMapObject.Get());
             if (resultCallback)
                 resultCallback(result);
         }});
}

// Everything the request needs comes from the geode data, so the region need not be active. The
// reply does not go through ApplyMapObject, so this call changes neither the details listeners nor
// the entity store.
void VXMapRegionService::CollectGeode(const MapGeodeData& geode, Callback<void(const CollectGeodeResult&)> callback)
{
    const CollectRelicProto request{.GameRegionId = geode.RegionID,
                                    .RelicSpawnpointId = geode.SpawnpointID,
                                    .SpawnCycle = geode.SpawnCycle,
                                    .MapObjectCenter = VertexOf(geode.RegionCenter)};
    m_rpcManager->Send<Method::COLLECT_RELIC>(
        request, {this, [callback](const CollectRelicOutProto& reply) {
                      if (reply.Status != CollectRelicOutProto::Types::Status::SUCCESS)
                          LogError("Failed collecting relic: {}", Engine::EnumName(reply.Status));
                      // The status and the cost are passed on for failures too; a reply without a
                      // cost gives one made from the default message.
                      CollectGeodeResult result{.Status = reply.Status, .Cost = Cost(reply.Cost.OrDefault())};
                      // Without a new relic in the reply, RelicItemProto keeps its default value,
                      // so callers should look at the status before using it.
                      if (reply.NewRelicItem)
                          result.RelicItemProto = *reply.NewRelicItem;
                      if (callback)
                          callback(result);
                  }});
}

// Spends the given relic item on the geode. The caller keeps count of the attempts: the number
// passed in comes back raised by one, and nothing here retries.
void VXMapRegionService::OpenGeode(const MapGeodeData& geode, const RelicItemProto& relicItem,
                                   Callback<void(const OpenGeodeResult&)> callback, int attempt)
{
    const UseRelicProto request{
        .GameRegionId = geode.RegionID, .MapObjectCenter = VertexOf(geode.RegionCenter), .RelicItemId = relicItem.Id};
    m_rpcManager->Send<Method::USE_RELIC>(
        request,
        {this, [callback, geode, attempt](const UseRelicOutProto& reply) {
             if (reply.Status != UseRelicOutProto::Types::Status::SUCCESS)
                 LogError("Failed opening geode: {}", Engine::EnumName(reply.Status));
             // The geode is captured by copy so that the result can name it when the reply
             // arrives. An attempt of 0 comes back as a count of 1; passing that 1 to the next
             // call gives 2.
             OpenGeodeResult result{.Status = reply.Status, .GeodeData = geode, .OpenAttemptCount = attempt + 1};
             // Depends on the reply carrying rewards and not on its status, unlike the claim and
             // fortify handlers, which test for success.
             if (reply.Rewards)
                 result.Rewards = LootProtoExtensions::GetRewards(reply.Rewards.Get());
             if (reply.UsedRelicItem)
                 result.RelicItemProto = *reply.UsedRelicItem;
             if (callback)
                 callback(result);
         }});
}

// Sends only the region's ID and the item, with no centre and no lookup of the active region.
// Whether the region can take the cartridge is learned from the reply's status.
void VXMapRegionService::SetCartridge(const std::string& regionID, Protos::Item::ItemType itemType,
                                      Callback<void(const SetCartridgeResult&)> callback)
{
    Protos::Deployable::SetDeployableObjectProto request{.MapObjectId = regionID};
    request.SetItem(itemType);
    m_rpcManager->Send<Method::SET_DEPLOYABLE_OBJECT>(
        std::move(request), {this, [callback](const Protos::Deployable::SetDeployableObjectOutProto& reply) {
                                 // The handler does nothing but build and deliver the result, so
                                 // without a callback there is no work left.
                                 if (!callback)
                                     return;
                                 SetCartridgeResult result{.Status = MapCartridgeStatus(reply.Status)};
                                 // The cartridge stays empty when the reply carries no deployable,
                                 // so callers must test it before reading it.
                                 if (reply.Deployable)
                                     result.Cartridge.emplace(reply.Deployable.Get());
                                 callback(result);
                             }});
}

// The callback gets a pointer that may be null. Null means that the reply had no thread, not that
// the story was refused: the status is only logged and never reaches the caller.
void VXMapRegionService::StartLocalStory(const std::string& regionID,
                                         Callback<void(const ContactThreadDetails*)> callback)
{
    const auto region = ActiveRegion(regionID);
    if (!region)
        return;
    using Protos::LocalStory::StartLocalStoryOutProto;
    m_rpcManager->Send<Method::START_LOCAL_STORY>(
        {.MapObjectId = regionID, .MapObjectCenter = region->Center},
        {this, [regionID, callback](const StartLocalStoryOutProto& reply) {
             if (reply.Status != StartLocalStoryOutProto::Types::Status::SUCCESS)
                 LogError("Failed to start local story for region : {} with status {}", regionID,
                          Engine::EnumName(reply.Status));
             if (!callback)
                 return;
             // Without its thread the story has no chat to open yet: its region brings the thread later.
             if (!reply.ContactThreadDetails) {
                 callback(nullptr);
                 return;
             }
             // A refusal may still carry the story's thread (one already started), and its chat opens all the same.
             const ContactThreadDetails details(*reply.ContactThreadDetails);
             // The details are a local of this handler, so the pointer holds only during the call.
             // A callback that needs them later must copy them.
             callback(&details);
         }});
}

// Asks the server to update the region's threat and hands the reply on. The reply does not pass
// through ApplyMapObject, so whoever keeps the threat on the client has to take it from the
// result.
void VXMapRegionService::UpdateRegionalThreat(const std::string& regionID,
                                              Callback<void(const UpdateRegionalThreatResult&)> resultCallback)
{
    const auto region = ActiveRegion(regionID);
    if (!region) {
        LogError("Failed to update regional threat: Region '{}' not active", regionID);
        if (resultCallback) {
            resultCallback(
                UpdateRegionalThreatResult(UpdateRegionalThreatOutProto::Types::Status::ERROR_MAP_OBJECT_ID_INVALID));
        }
        return;
    }
    m_rpcManager->Send<Method::UPDATE_REGIONAL_THREAT>(
        {.MapObjectId = regionID, .MapObjectCenter = region->Center},
        {this, [resultCallback](const UpdateRegionalThreatOutProto& reply) {
             if (reply.Status != UpdateRegionalThreatOutProto::Types::Status::SUCCESS)
                 LogError("Failed updating regional threat: {}", Engine::EnumName(reply.Status));
             // Runs for failed replies as well, with the full reply copied into the result, so the
             // caller must read the status before relying on the rest.
             if (resultCallback)
                 resultCallback(
                     UpdateRegionalThreatResult(std::make_shared<const UpdateRegionalThreatOutProto>(reply)));
         }});
}

} // namespace Tavro

/*
 * Converts the server's replies into the results that callers receive. Some results copy out what
 * they need at once, while others share the reply and read parts of it when asked. Replies held by
 * pointer may be null, and their accessors then give an empty value. The last function cuts a
 * details message down to the map object inside it.
 */
#include "map/api/regions/service/MapRegionServiceResults.h"

#include "inventory/api/rewards/LootProtoExtensions.h"
#include "protocol/map/MapObjectDetails.h"

namespace Tavro {

using namespace Protos::Map;

GetRegionDetailsResult::GetRegionDetailsResult(const GetMapObjectDetailsOutProto& reply, std::string regionID)
    : Status(reply.Status)
    , RegionID(std::move(regionID))
{
    // Filled whenever the reply carries a region, whatever the status, so success alone does not
    // promise details.
    if (reply.ClientMapObject)
        Details.emplace(*reply.ClientMapObject);
}

RevealRegionResult::RevealRegionResult(std::shared_ptr<const ReplyType> reply)
    : Rewards(reply ? LootProtoExtensions::GetRewards(reply->Rewards.Get()) : std::vector<Reward>())
    , Reply(std::move(reply))
{
}

std::optional<BeaconInfo> RevealRegionResult::Beacon() const
{
    if (!Reply || !Reply->Beacon)
        return std::nullopt;
    return BeaconInfo(*Reply->Beacon);
}

std::optional<Protos::Player::PlayerMapPatrolProto> RevealRegionResult::PlayerPatrol() const
{
    // A reply without a patrol says nothing of it; an empty message would read as patrol switched off.
    if (!Reply || !Reply->PlayerMapPatrol)
        return std::nullopt;
    return *Reply->PlayerMapPatrol;
}

std::vector<Reward> CollectRegionRewardResult::Rewards() const
{
    return LootProtoExtensions::GetRewards(Proto ? Proto->Rewards.Get() : nullptr);
}

UpdateRegionalThreatResult::UpdateRegionalThreatResult(std::shared_ptr<const ReplyType> reply)
    : Status(reply ? reply->Status : StatusType::UNSET)
    , ResultProto(std::move(reply))
{
    // Reads the member because the parameter has been moved from by now.
    if (ResultProto && ResultProto->ClientMapObject)
        RegionThreatInfo = Tavro::RegionThreatInfo(ResultProto->ClientMapObject->GameRegion().Get());
}

std::optional<std::string> UpdateRegionalThreatResult::RegionID() const
{
    if (!ResultProto || !ResultProto->ClientMapObject)
        return std::nullopt;
    return ResultProto->ClientMapObject->Id;
}

RegionDetails UpdateRegionalThreatResult::RegionDetails() const
{
    if (!ResultProto || !ResultProto->ClientMapObject)
        return {};
    // Builds a new record, with its own copy of the message, on each call.
    return Tavro::RegionDetails(*ResultProto->ClientMapObject);
}

CollectBeaconRewardsResult::CollectBeaconRewardsResult(const ReplyType& reply)
    : Reply(reply)
{
    // Tests the copied reply, so that copy must already be initialised.
    if (!DidSucceed())
        return;
    for (const Protos::Beacon::BeaconRewardProto& entry : reply.BeaconRewards) {
        if (!entry.Loot)
            continue;
        std::vector<Reward> rewards = LootProtoExtensions::GetRewards(entry.Loot.Get());
        // Joins the loot of all entries in reply order: entries with two and three rewards give
        // one list of five, no longer split by beacon.
        Rewards.insert(Rewards.end(), rewards.begin(), rewards.end());
    }
}

ClientMapObjectProto ClientMapObjectExtensions::ToClientMapObjectProto(const ClientMapObjectDetailsProto& details)
{
    ClientMapObjectProto object{.Id = details.Id, .Center = details.Center};
    // Without a game region the object carries just its id and centre.
    if (details.GameRegion())
        object.SetGameRegion(details.GameRegion()->ClientGameRegion.OrDefault());
    return object;
}

} // namespace Tavro

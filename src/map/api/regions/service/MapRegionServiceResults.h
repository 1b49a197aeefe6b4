#pragma once

#include "inventory/api/costs/Cost.h"
#include "inventory/api/rewards/Reward.h"
#include "map/api/regions/beacons/BeaconInfo.h"
#include "map/api/regions/details/RegionDetails.h"
#include "map/api/regions/geodes/MapGeodeData.h"
#include "protocol/beacon/BeaconRpc.h"
#include "protocol/deployable/DeployableRpc.h"
#include "protocol/map/MapObjectRpc.h"
#include "protocol/player/PlayerMapPatrol.h"
#include "protocol/relic/RelicRpc.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the server's region, geode and beacon calls answered, as their callers get it.

namespace Tavro {

/// The details of one region.
struct GetRegionDetailsResult {
    using StatusType = Protos::Map::GetMapObjectDetailsOutProto::Types::Status;

    GetRegionDetailsResult(StatusType status, std::string regionID, std::optional<RegionDetails> details = {})
        : Status(status)
        , Details(std::move(details))
        , RegionID(std::move(regionID))
    {
    }
    GetRegionDetailsResult(const Protos::Map::GetMapObjectDetailsOutProto& reply, std::string regionID);

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    std::optional<RegionDetails> Details;
    std::string RegionID; ///< The one asked for.
};

/// The reveal of a region, with what it granted.
struct RevealRegionResult {
    using ReplyType = Protos::Map::RevealGameRegionOutProto;

    /// None for a reply that never came.
    explicit RevealRegionResult(std::shared_ptr<const ReplyType> reply);

    bool DidSucceed() const { return Reply && Reply->Status == ReplyType::Types::Status::SUCCESS; }
    ReplyType::Types::Status Status() const { return Reply ? Reply->Status : ReplyType::Types::Status::UNSET; }
    std::optional<BeaconInfo> Beacon() const;
    std::optional<Protos::Player::PlayerMapPatrolProto> PlayerPatrol() const;

    std::vector<Reward> Rewards;
    std::shared_ptr<const ReplyType> Reply;
};

/// How a claim ended, in the client's words.
enum class ClaimRegionStatus : int32_t {
    None = 0,
    Success = 1,
    Error_RegionIDInvalid = 2,
    Error_RegionIDOutOfRange = 3,
    Error_RegionNotRevealed = 4,
    Error_RegionAlreadyClaimed = 5,
    Error_InvalidRegionCoordinate = 6,
    Error_InventoryFull = 7,
    Error_RegionNotActive = 8, ///< Found by the client: the region is not active on the map.
    Error_CannotAffordCost = 9,
};

struct ClaimRegionResult {
    ClaimRegionStatus Status = ClaimRegionStatus::None;
    /// None on failure.
    std::optional<std::vector<Reward>> Rewards;
};

/// The collection of a point of interest's rewards.
struct CollectRegionRewardResult {
    using ReplyType = Protos::Map::CollectPoiRewardsOutProto;
    using StatusType = ReplyType::Types::Status;

    /// ERROR_UNKNOWN without a reply.
    explicit CollectRegionRewardResult(std::shared_ptr<const ReplyType> reply)
        : Status(reply ? reply->Status : StatusType::ERROR_UNKNOWN)
        , Proto(std::move(reply))
    {
    }
    explicit CollectRegionRewardResult(StatusType status)
        : Status(status)
    {
    }

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }
    /// The reply's loot, read afresh each time.
    std::vector<Reward> Rewards() const;

    StatusType Status{};
    std::shared_ptr<const ReplyType> Proto;
};

/// The fortification of a region, raised or repaired.
struct FortifyMapRegionResult {
    enum class FortificationStatus : int32_t {
        Unset = 0,
        Success = 1,
        Error_MapObjectIdInvalid = 2,
        Error_MapObjectIdOutOfRange = 3,
        Error_MapObjectIdNotClaimed = 4,
        Error_InvalidLevel = 5,
        Error_CannotAffordCost = 6,
        Error_InventoryFull = 7,
        Error_EnemyBlockingInteraction = 8,
    };

    FortifyMapRegionResult(FortificationStatus status, std::optional<Tavro::RegionDetails> regionDetails,
                           std::optional<std::vector<Reward>> rewards)
        : RegionDetails(std::move(regionDetails))
        , Status(status)
        , Rewards(std::move(rewards))
    {
    }

    std::optional<Tavro::RegionDetails> RegionDetails;
    FortificationStatus Status = FortificationStatus::Unset;
    /// Only for a success.
    std::optional<std::vector<Reward>> Rewards;
};

/// What the server says of taking a geode from the map.
struct CollectGeodeResult {
    using StatusType = Protos::Relic::CollectRelicOutProto::Types::Status;

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    std::optional<Protos::Relic::RelicItemProto> RelicItemProto;
    std::optional<Tavro::Cost> Cost;
};

/// What the server says of opening a collected geode.
struct OpenGeodeResult {
    using StatusType = Protos::Relic::UseRelicOutProto::Types::Status;

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    std::optional<std::vector<Reward>> Rewards;
    std::optional<Protos::Relic::RelicItemProto> RelicItemProto;
    MapGeodeData GeodeData;
    int OpenAttemptCount = 0;
    /// When the geode was to be collected first and the server refused that, what it said; the open status is then
    /// unset, as nothing was opened.
    std::optional<CollectGeodeResult::StatusType> CollectStatus;
};

/// How installing a cartridge ended, in the client's words.
enum class SetCartridgeResultStatus : int32_t {
    None = 0,
    Success = 1,
    InvalidType = 2,
    FullInventory = 3,
    InsufficientItems = 4,
    ItemNotDeployable = 5,
    MapObjectIdInvalid = 6,
    InsufficientQuorite = 7,
    RegionNotClaimed = 8,
    MapObjectOutOfRange = 9,
    ExistingDeployedObject = 10,
    EnemyBlockingDeployment = 11,
};

struct SetCartridgeResult {
    SetCartridgeResultStatus Status = SetCartridgeResultStatus::None;
    std::optional<MapRegionCartridge> Cartridge;
};

/// The server's recomputation of a region's threat.
struct UpdateRegionalThreatResult {
    using ReplyType = Protos::Map::UpdateRegionalThreatOutProto;
    using StatusType = ReplyType::Types::Status;

    explicit UpdateRegionalThreatResult(std::shared_ptr<const ReplyType> reply);
    explicit UpdateRegionalThreatResult(StatusType status)
        : Status(status)
    {
    }

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }
    /// The id of the reply's region, if it carries one.
    std::optional<std::string> RegionID() const;
    /// Empty when the reply carries no region.
    Tavro::RegionDetails RegionDetails() const;

    StatusType Status{};
    std::shared_ptr<const ReplyType> ResultProto;
    /// The player's threat in the reply's region; 0 of 0 without one.
    Tavro::RegionThreatInfo RegionThreatInfo;
};

/// The rewards of one or all of the player's beacons.
struct CollectBeaconRewardsResult {
    using ReplyType = Protos::Beacon::CollectBeaconRewardsOutProto;

    explicit CollectBeaconRewardsResult(const ReplyType& reply);

    bool DidSucceed() const { return Reply.Status == ReplyType::Types::Status::SUCCESS; }
    ReplyType::Types::Status Status() const { return Reply.Status; }

    /// Empty unless the collection succeeded.
    std::vector<Reward> Rewards;
    ReplyType Reply;
};

/// The server's look at what the player's beacons gathered.
struct UpdateBeaconRewardsResult {
    using ReplyType = Protos::Beacon::UpdateBeaconRewardsOutProto;

    bool DidSucceed() const { return Reply.Status == ReplyType::Types::Status::SUCCESS; }
    ReplyType::Types::Status Status() const { return Reply.Status; }

    ReplyType Reply;
};

struct PutBeaconInRegionResult {
    using ReplyType = Protos::Beacon::PutBeaconInRegionOutProto;

    bool DidSucceed() const { return Reply.Status == ReplyType::Types::Status::SUCCESS; }
    ReplyType::Types::Status Status() const { return Reply.Status; }
    const Protos::Player::PlayerMapPatrolProto* PatrolProto() const { return Reply.PlayerMapPatrol.Get(); }

    ReplyType Reply;
};

namespace ClientMapObjectExtensions {
/// The region's map object that the details message carries.
Protos::Map::ClientMapObjectProto ToClientMapObjectProto(const Protos::Map::ClientMapObjectDetailsProto& details);
} // namespace ClientMapObjectExtensions

} // namespace Tavro

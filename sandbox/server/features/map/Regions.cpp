/*
 * Handles what a player does with a map region: viewing, revealing, claiming, collecting,
 * fortifying, deploying, placing beacons and easing its threat. Most calls turn the region's id
 * into a region with the player's record applied, check the distance, change RegionsState and
 * answer with a region built again, so that the reply shows the change. The record holds what the
 * player has changed, while shape, name and class follow from the cell. RecordWin counts the wins
 * that UpdateThreat spends. Beacons gather loot when a call looks at them, and their changes reach
 * the client through the inventory.
 */
#include "sandbox/server/features/map/Regions.h"

#include "core/api/util/GeoMath.h"
#include "engine/graphics/Png.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/beacon/BeaconRpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/deployable/DeployableRpc.h"
#include "protocol/localstory/LocalStoryRpc.h"
#include "protocol/map/MapObjectDetails.h"
#include "protocol/map/MapObjectRpc.h"
#include "protocol/player/ClientPlayer.h"
#include "sandbox/server/features/core/Scenery.h"
#include "sandbox/server/features/core/ServedSettings.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/missions/Narrative.h"
#include "sandbox/server/features/raid/Raids.h"

#include <s2/s2cell_id.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Sandbox {

namespace {

using namespace Protos::Map;
using Protos::Method;
using Visibility = RegionVisibility;

// What follows the prefix in a path is the region's whole id, which has a slash of its own.
// PicturePath joins the two and Picture cuts them apart.
constexpr std::string_view PICTURE_PREFIX = "/regions/pictures/";
/// A cartridge stays installed this long.
constexpr int64_t CARTRIDGE_MS = 2 * 60 * 60 * 1000;

/// The names that the sandbox's regions go by, picked by the place of its cell.
constexpr std::array<std::string_view, 8> NAMES = {
    "Signal Post Market", "The Old Mint", "Ferry Steps",  "Union Lookout",
    "Cable Car Turn",     "Mission Arch", "Harbour Gate", "Telegraph Rise",
};

/// The cell region of that id, as the map query shows it to the player; none for an id that names no region.
std::optional<ClientMapObjectProto> FindRegion(Call& call, const std::string& id)
{
    // Rejects an id that is not the exact spelling of a region cell, so two spellings cannot lead
    // to two records.
    const auto cell = MapObjects::CellOf(id);
    if (!cell)
        return std::nullopt;
    ClientMapObjectProto region = MapObjects::Region(*cell);
    Regions::Apply(call, region);
    // A reply's region stands in for the one on the map: without its raid or its enemies the client would lose them.
    Raids::Apply(call, region);
    MapObjects::AddEnemies(call, region);
    return region;
}

/// Whether the player stands near enough to the region's centre for a call about it.
bool IsInRange(Call& call, const ClientMapObjectProto& region)
{
    auto state = call.server.State<MapObjects>();
    const auto found = state->players.find(call.account.Id());
    // A player whose phone has not been heard yet is near nothing.
    if (found == state->players.end())
        return false;
    const VertexProto& centre = region.Center.OrDefault();
    // Measured to the centre and not to the outline; a distance of exactly the limit is still in
    // range.
    return Tavro::GeoMath::GetDistance(found->second.latitude, found->second.longitude, centre.LatDegrees,
                                       centre.LngDegrees)
               .Meters()
           <= Regions::INTERACTION_METRES;
}

/// The refusal of a call about a region that does not exist or lies too far; none, and the region, otherwise.
template <class Reply>
std::optional<Reply> Refusal(Call& call, const std::string& id, std::optional<ClientMapObjectProto>& region,
                             typename Reply::Types::Status invalid, typename Reply::Types::Status outOfRange)
{
    // Fills the caller's region even when the distance is then refused, so a caller may rely on it
    // only after getting no refusal. Checking existence first also means that an unknown id is
    // reported as invalid rather than as too far.
    region = FindRegion(call, id);
    if (!region)
        return Reply{.Status = invalid};
    if (!IsInRange(call, *region))
        return Reply{.Status = outOfRange};
    return std::nullopt;
}

/// A region the map shows beside the cells, such as an enemy's own; none for a cell region or an unknown id.
std::optional<ClientMapObjectProto> FindExtra(Call& call, const std::string& id)
{
    const auto extras = call.server.State<MapObjects>();
    // Hands out a copy, so changes to it do not reach the object on the map. StartLocalStory has
    // to change the stored one and therefore looks it up itself.
    if (const ClientMapObjectProto* extra = extras->extras.TryGet(id))
        return *extra;
    return std::nullopt;
}

/// The id of the cell region that holds the region's centre: a region beside the cells shares its threat.
std::string CellRegionOf(const ClientMapObjectProto& region)
{
    const VertexProto& centre = region.Center.OrDefault();
    return MapObjects::RegionAt(centre.LatDegrees, centre.LngDegrees).Id;
}

ClientGameRegionMapObjectProto& Record(Call& call, const std::string& id)
{
    // A reference into the account's state: what a handler writes through it is what
    // Regions::Apply lays over the region the next time it is built.
    return call.account.Get<RegionsState>().regions[id];
}

Visibility VisibilityOf(const ClientMapObjectProto& region)
{
    // Means something for the player only after Regions::Apply has merged the record into the
    // region.
    return region.GameRegion().OrDefault().RegionVisibility;
}

/// By the cell's place on its face of the sphere, so that no two cells side by side share a name.
size_t NameIndex(const std::string& id)
{
    const auto cell = MapObjects::CellOf(id);
    // An id outside the cell grid falls back to the first name.
    if (!cell)
        return 0;
    int i = 0;
    int j = 0;
    // The coordinates come in units of the smallest cells, so dividing by the size of a region
    // cell gives its column and row.
    S2CellId(*cell).ToFaceIJOrientation(&i, &j, nullptr);
    const int size = S2CellId::GetSizeIJ(MapObjects::REGION_LEVEL);
    // Column 5 and row 7 give 5 * 3 + 7 = 22, and 22 % 8 = 6, "Harbour Gate". A step along a row
    // or column changes the sum by 3 or 1 and a diagonal one by 4 or 2, none a multiple of 8.
    // Another number of names needs this checked again.
    return static_cast<size_t>((i / size) * 3 + j / size) % NAMES.size();
}

/// The player's wins towards easing the threat where the region lies.
int32_t ThreatProgress(Call& call, const ClientMapObjectProto& region)
{
    // Looked up under the cell region, the key that RecordWin counts under, so a region beside the
    // cells shows the count of the cell it lies in.
    const int32_t* progress = call.account.Get<RegionsState>().threatProgress.TryGet(CellRegionOf(region));
    return progress ? *progress : 0;
}

ClientMapObjectDetailsProto DetailsOf(Call& call, const ClientMapObjectProto& region)
{
    // Describes the region exactly as it is passed in. A handler that has changed the record must
    // therefore build the region again before calling this, or the reply shows the state from
    // before the change.
    ClientMapObjectDetailsProto details{.Id = region.Id,
                                        .Center = region.Center,
                                        .Title = Regions::NameOf(region.Id),
                                        .Description = "A place where robots gather to trade parts.",
                                        .ImageUrl = call.server.HttpsOrigin() + Regions::PicturePath(region.Id)};
    const ClientGameRegionMapObjectProto& game = region.GameRegion().OrDefault();
    ClientGameRegionMapObjectDetailsProto gameDetails{
        .ClientGameRegion = game,
        .Badges = {{.Name = "Base", .AssetIcon = "BadgeBase", .EffectDescription = "Robots rest here.", .Quality = 1}},
        .PlayerProgressRegionalThreat = ThreatProgress(call, region),
        .PlayerTargetRegionalThreat = call.server.State<Regions::ThreatTarget>()->wins,
    };
    details.SetGameRegion(std::move(gameDetails));
    return details;
}

Protos::Common::LootProto ClaimLoot()
{
    Protos::Common::LootProto loot;
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 50})
        .SetXpTrack(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT);
    return loot;
}

Protos::Common::LootProto PoiLoot()
{
    // Beacons gather this loot too (see GatherLoot), so a change here alters both rewards.
    Protos::Common::LootProto loot;
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 1})
        .SetItem(Protos::Item::ItemType::ITEM_HEALTH_SMALL);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 25})
        .SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    return loot;
}

GetMapObjectDetailsOutProto GetDetails(Call& call, const GetMapObjectDetailsProto& request)
{
    using Status = GetMapObjectDetailsOutProto::Types::Status;
    // A region beside the cells, such as an enemy's own, has its details too; only cell regions are played.
    std::optional<ClientMapObjectProto> region = FindExtra(call, request.MapObjectId);
    // The distance counts only for cell regions; an extra region shows its details from anywhere.
    if (!region) {
        if (auto refused = Refusal<GetMapObjectDetailsOutProto>(call, request.MapObjectId, region,
                                                                Status::ERROR_MAP_OBJECT_ID_INVALID,
                                                                Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE))
            return *refused;
    }
    return {.Status = Status::SUCCESS, .ClientMapObject = DetailsOf(call, *region)};
}

bool AreBeaconsOn(Call& call)
{
    // Read from the served settings at each call, so a change of the gate holds from the next call
    // on.
    return call.server.State<ServedSettings>()->values.GlobalFeatureGateSettings.OrDefault().EnableBeacons;
}

/// Why a beacon could not be put in a region.
enum class Placement { Placed, AlreadyActive, NoItems };

void PublishBeacons(Call& call)
{
    Regions::PublishBeacons(call.server, call.account);
}

/// The kind of beacon that an item places.
Protos::Beacon::Beacon KindOf(Protos::Item::ItemType itemType)
{
    using Protos::Beacon::Beacon;
    // Any item without a case of its own gives the default kind, so callers have to rule out items
    // that are no beacons beforehand.
    switch (itemType) {
    case Protos::Item::ItemType::ITEM_BEACON_1:
        return Beacon::BEACON_1;
    case Protos::Item::ItemType::ITEM_BEACON_2:
        return Beacon::BEACON_2;
    case Protos::Item::ItemType::ITEM_BEACON_3:
        return Beacon::BEACON_3;
    default:
        return Beacon::BEACON_DEFAULT;
    }
}

/// Spends one beacon item on the region, unless one of its beacons still stands there.
Placement PlaceBeacon(Call& call, const ClientMapObjectProto& region, Protos::Item::ItemType itemType,
                      Protos::Beacon::BeaconProto& placed)
{
    RegionsState& state = call.account.Get<RegionsState>();
    const int64_t now = call.server.Now().ToUnixMilliseconds();
    // Beacons that have ended stay in the list, so it is the end time that decides. One placed at
    // 1000 with a standing time of 5000 blocks the region through 5999, and at 6000 the next can
    // go in.
    for (const auto& [id, beacon] : state.beacons) {
        if (beacon.GameRegionId == region.Id && now < beacon.BeaconEndMs)
            return Placement::AlreadyActive;
    }
    // The last step that can fail, so a refusal does not cost the player an item.
    if (!PlayerInventory(call.server, call.account).TakeItems(itemType, 1))
        return Placement::NoItems;
    const int64_t standMs = call.server.State<Regions::BeaconTimes>()->standMs;
    // Ids only grow, also across restarts, so that no two beacons share one.
    placed = {.BeaconId = state.nextBeaconId++,
              .Beacon = KindOf(itemType),
              .GameRegionId = region.Id,
              .GameRegionVertex = region.Center,
              .BeaconStartMs = now,
              .BeaconEndMs = now + standMs,
              .BeaconRewardType = Protos::Beacon::BeaconRewardType::BEACON_REWARD_TYPE_DEFAULT};
    // Has to come before publishing, which reads the beacons from the account's state.
    state.beacons.insert_or_assign(placed.BeaconId, placed);
    PublishBeacons(call);
    return Placement::Placed;
}

/// While the player patrols, a reveal also puts a beacon of the patrol's kind in the region.
RevealGameRegionOutProto Reveal(Call& call, const RevealGameRegionProto& request)
{
    using Status = RevealGameRegionOutProto::Types::Status;
    std::optional<ClientMapObjectProto> region;
    if (auto refused =
            Refusal<RevealGameRegionOutProto>(call, request.MapObjectId, region, Status::ERROR_MAP_OBJECT_ID_INVALID,
                                              Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE))
        return *refused;
    const Visibility visibility = VisibilityOf(*region);
    // Claimed counts as seen too, since it lies beyond revealed.
    const bool isHidden =
        visibility != Visibility::REGION_VISIBILITY_REVEALED && visibility != Visibility::REGION_VISIBILITY_CLAIMED;
    // A reference, so that the count raised below lands in the account and not in a copy.
    auto& patrol = call.account.Get<Protos::Player::ClientPlayerProto>().PlayerMapPatrol;
    // A patrol runs while its start is later than its end: starting at 2000 after one that ended
    // at 1500 is running, and an end at 2500 stops it.
    const bool isPatrolling = AreBeaconsOn(call) && patrol && patrol->PatrolStartMs > patrol->PatrolEndMs;
    Protos::Beacon::BeaconProto beacon;
    // Tried before the answer is chosen, because a patrol may place a beacon in a region revealed
    // long ago. Without a patrol nothing is spent, and NoItems merely stands for "not placed".
    const Placement placement =
        isPatrolling ? PlaceBeacon(call, *region, Regions::PATROL_BEACON_ITEM, beacon) : Placement::NoItems;
    // The call succeeds if it uncovers the region or places a beacon. A hidden region is thus
    // revealed even when the patrol has no beacon left, and only a call that achieves neither is
    // refused.
    if (!isHidden && placement != Placement::Placed) {
        if (!isPatrolling)
            return {.Status = Status::ERROR_MAP_OBJECT_ALREADY_REVEALED};
        // On patrol the beacon is what went wrong, so the refusal gives its reason instead of
        // saying that the region is already revealed.
        return {.Status = placement == Placement::AlreadyActive ? Status::ERROR_BEACON_ALREADY_ACTIVE
                                                                : Status::ERROR_INSUFFICIENT_BEACON_ITEMS};
    }
    // Written only for a hidden region; otherwise a patrol through a claimed region would set it
    // back to revealed.
    if (isHidden)
        Record(call, region->Id).RegionVisibility = Visibility::REGION_VISIBILITY_REVEALED;
    // Looks the region up again to pick up the record just written. It is there, because the same
    // id was found above.
    RevealGameRegionOutProto reply{.Status = Status::SUCCESS,
                                   .ClientMapObject = DetailsOf(call, *FindRegion(call, region->Id))};
    if (placement == Placement::Placed) {
        // A beacon is placed only while patrolling, so the patrol is known to exist here.
        patrol->PatrolSummaryStats.Mutable().NumPatrolModeTypeBeaconsUsed += 1;
        reply.Beacon = beacon;
        // Copied after the count was raised, so the client receives the new number.
        reply.PlayerMapPatrol = *patrol;
    }
    return reply;
}

ClaimGameRegionOutProto Claim(Call& call, const ClaimGameRegionProto& request)
{
    using Status = ClaimGameRegionOutProto::Types::Status;
    std::optional<ClientMapObjectProto> region;
    if (auto refused =
            Refusal<ClaimGameRegionOutProto>(call, request.MapObjectId, region, Status::ERROR_MAP_OBJECT_ID_INVALID,
                                             Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE))
        return *refused;
    const Visibility visibility = VisibilityOf(*region);
    // Tested before the next check, which would otherwise report a claimed region as not revealed.
    if (visibility == Visibility::REGION_VISIBILITY_CLAIMED)
        return {.Status = Status::ERROR_MAP_OBJECT_ALREADY_CLAIMED};
    if (visibility != Visibility::REGION_VISIBILITY_REVEALED)
        return {.Status = Status::ERROR_MAP_OBJECT_NOT_REVEALED};
    ClientGameRegionMapObjectProto& record = Record(call, region->Id);
    // Read before the flag is set below, or no claim would count as the first.
    const bool isFirstClaim = !record.Claimed;
    record.RegionVisibility = Visibility::REGION_VISIBILITY_CLAIMED;
    record.Claimed = true;
    PlayerInventory inventory(call.server, call.account);
    inventory.CountStats([&](Protos::Common::PlayerStatsProto& stats) {
        auto& exploration = stats.ExplorationStats.Mutable();
        ++exploration.TotalTimesClaimed;
        // The total rises with each claim, the unique count only with the region's first.
        exploration.TotalUniqueRegionsClaimed += isFirstClaim ? 1 : 0;
    });
    // Granted before the reply is put together, which reports what Grant returned and not the loot
    // that was asked for.
    const auto granted = inventory.Grant(ClaimLoot());
    return {.Status = Status::SUCCESS,
            .ClientMapObject = DetailsOf(call, *FindRegion(call, region->Id)),
            .Rewards = granted};
}

CollectPoiRewardsOutProto CollectPoi(Call& call, const CollectPoiRewardsProto& request)
{
    using Status = CollectPoiRewardsOutProto::Types::Status;
    std::optional<ClientMapObjectProto> region;
    if (auto refused =
            Refusal<CollectPoiRewardsOutProto>(call, request.MapObjectId, region, Status::ERROR_MAP_OBJECT_ID_INVALID,
                                               Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE))
        return *refused;
    const Visibility visibility = VisibilityOf(*region);
    if (visibility != Visibility::REGION_VISIBILITY_REVEALED && visibility != Visibility::REGION_VISIBILITY_CLAIMED)
        return {.Status = Status::ERROR_MAP_OBJECT_NOT_REVEALED};
    const int64_t now = call.server.Now().ToUnixMilliseconds();
    // Comes from the served settings, so the wait follows whatever the server currently serves.
    const int64_t cooldown =
        call.server.State<ServedSettings>()->values.MapGlobalSettings.OrDefault().PoiRewardCooldownMs;
    ClientGameRegionMapObjectProto& record = Record(call, region->Id);
    // Zero means never collected. With a last collection at 1,000,000 and a cooldown of 300,000,
    // the region refuses until 1,299,999 and pays again at 1,300,000.
    if (record.LastCollectionMs > 0 && now < record.LastCollectionMs + cooldown)
        return {.Status = Status::ERROR_COLLECTION_ON_COOLDOWN};
    // Starts the next cooldown, and reaches the client through the region that is looked up again
    // for the reply.
    record.LastCollectionMs = now;
    const auto granted = PlayerInventory(call.server, call.account).Grant(PoiLoot());
    return {.Status = Status::SUCCESS,
            .Rewards = granted,
            .ClientMapObject = DetailsOf(call, *FindRegion(call, region->Id))};
}

FortifyGameRegionOutProto Fortify(Call& call, const FortifyGameRegionProto& request)
{
    using Status = FortifyGameRegionOutProto::Types::Status;
    std::optional<ClientMapObjectProto> region;
    if (auto refused =
            Refusal<FortifyGameRegionOutProto>(call, request.MapObjectId, region, Status::ERROR_MAP_OBJECT_ID_INVALID,
                                               Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE))
        return *refused;
    // Revealing is not enough here: a region has to be claimed before it can be fortified.
    if (VisibilityOf(*region) != Visibility::REGION_VISIBILITY_CLAIMED)
        return {.Status = Status::ERROR_MAP_OBJECT_ID_NOT_CLAIMED};
    ClientGameRegionMapObjectProto& record = Record(call, region->Id);
    record.FortificationLevel += 1;
    // Regions::Apply copies the level and this time into the region, so the reply below already
    // carries both.
    record.LastFortificationMs = call.server.Now().ToUnixMilliseconds();
    return {.Status = Status::SUCCESS, .ClientMapObject = DetailsOf(call, *FindRegion(call, region->Id))};
}

Protos::Deployable::SetDeployableObjectOutProto
SetDeployable(Call& call, const Protos::Deployable::SetDeployableObjectProto& request)
{
    using Protos::Deployable::SetDeployableObjectOutProto;
    using Status = SetDeployableObjectOutProto::Types::Status;
    std::optional<ClientMapObjectProto> region;
    if (auto refused =
            Refusal<SetDeployableObjectOutProto>(call, request.MapObjectId, region, Status::ERROR_MAP_OBJECT_ID_INVALID,
                                                 Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE))
        return *refused;
    if (VisibilityOf(*region) != Visibility::REGION_VISIBILITY_CLAIMED)
        return {.Status = Status::ERROR_GAME_REGION_NOT_CLAIMED};
    // Has to precede any use of request.Item(), which has meaning only when the request holds an
    // item.
    if (request.TypeCase() != Protos::Deployable::SetDeployableObjectProto::TypeOneofCase::Item)
        return {.Status = Status::ERROR_INVALID_TYPE};
    const int64_t now = call.server.Now().ToUnixMilliseconds();
    ClientGameRegionMapObjectProto& record = Record(call, region->Id);
    // A cartridge whose time is over no longer blocks the region and is simply replaced below. One
    // installed at time t stands until t + 7,200,000 ms, which is two hours.
    if (record.DeployableObject && record.DeployableObject->Origin && now < record.DeployableObject->EndMs)
        return {.Status = Status::ERROR_EXISTING_DEPLOYED_OBJECT};
    // Taken only after every other check, so a refused call leaves the item in the bag.
    if (!PlayerInventory(call.server, call.account).TakeItems(request.Item(), 1))
        return {.Status = Status::ERROR_INSUFFICIENT_ITEMS};
    Protos::Deployable::DeployableObjectProto deployed{
        .Id = now,
        .CreationMs = now,
        .EndMs = now + CARTRIDGE_MS,
        .PlayerCodename = call.account.Get<Protos::Player::ClientPlayerProto>().Codename,
        .ActiveMs = now,
    };
    deployed.Origin.Mutable().SetItem(request.Item());
    record.DeployableObject = deployed;
    return {.Status = Status::SUCCESS, .Deployable = deployed};
}

UpdateRegionalThreatOutProto UpdateThreat(Call& call, const UpdateRegionalThreatProto& request)
{
    using Status = UpdateRegionalThreatOutProto::Types::Status;
    // An enemy's own region stands for the cell region it lies in. Fights ease the threat of any region, claimed
    // or not.
    std::optional<ClientMapObjectProto> region = FindExtra(call, request.MapObjectId);
    if (region) {
        // For a region beside the cells the distance is measured to its own centre, not to that of
        // the cell it lies in.
        if (!IsInRange(call, *region))
            return {.Status = Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE};
    } else if (auto refused = Refusal<UpdateRegionalThreatOutProto>(call, request.MapObjectId, region,
                                                                    Status::ERROR_MAP_OBJECT_ID_INVALID,
                                                                    Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE)) {
        return *refused;
    }
    // From here on the cell region's id is the key, the same one that RecordWin counts under.
    const std::string cell = CellRegionOf(*region);
    RegionsState& state = call.account.Get<RegionsState>();
    const int32_t* progress = state.threatProgress.TryGet(cell);
    // No entry means no win yet and is refused like too few wins.
    if (!progress || *progress < call.server.State<Regions::ThreatTarget>()->wins)
        return {.Status = Status::ERROR_INSUFFICIENT_PLAYER_PROGRESS};
    const int32_t* threat = state.threats.TryGet(cell);
    // A region whose threat was never eased starts at half the maximum, the value that
    // Regions::Apply shows for it. The two must stay equal, or the threat would jump on the first
    // easing.
    const int32_t before = threat ? *threat : Regions::MAX_REGIONAL_THREAT / 2;
    // Stops at zero, however little threat was left.
    state.threats.insert_or_assign(cell, std::max(0, before - Regions::THREAT_EASED));
    // Starts again from zero rather than subtracting the target, so wins beyond it do not carry
    // over.
    state.threatProgress.insert_or_assign(cell, 0);
    // The reply names the cell region whose threat fell, with its new threat and the player's fresh progress.
    return {.Status = Status::SUCCESS, .ClientMapObject = DetailsOf(call, *FindRegion(call, cell))};
}

Protos::LocalStory::StartLocalStoryOutProto StartLocalStory(Call& call,
                                                            const Protos::LocalStory::StartLocalStoryProto& request)
{
    using Status = Protos::LocalStory::StartLocalStoryOutProto::Types::Status;
    using Protos::Contact::ContactThreadProto;
    auto objects = call.server.State<MapObjects>();
    // A pointer to the stored object, because the thread's id is written into it at the end.
    ClientMapObjectProto* region = objects->extras.TryGet(request.MapObjectId);
    if (!region)
        return {.Status = FindRegion(call, request.MapObjectId) ? Status::ERROR_LOCAL_STORY_DOES_NOT_EXIST
                                                                : Status::ERROR_MAP_OBJECT_INVALID_ID};
    // Each of these levels may be missing; a gap at any of them leaves the info null and ends in
    // the same refusal.
    const auto* game = region->GameRegion().Get();
    const auto* local = game ? game->LocalStory.Get() : nullptr;
    const auto* info = local ? local->LocalStoryInfo.Get() : nullptr;
    if (!info)
        return {.Status = Status::ERROR_LOCAL_STORY_DOES_NOT_EXIST};
    const Protos::LocalStory::ClientLocalStoryInfoProto& story = *info;
    if (call.server.Now().ToUnixMilliseconds() >= story.LocalStoryEndMs)
        return {.Status = Status::ERROR_LOCAL_STORY_EXPIRED};
    // Zero stands for a story that nobody has started, and the assignment at the end makes it
    // nonzero.
    if (story.ContactThreadId != 0)
        return {.Status = Status::ERROR_LOCAL_STORY_ALREADY_STARTED};
    // The story's character opens a chat of its own, which the region's next reply names.
    const int64_t now = call.server.Now().ToUnixMilliseconds();
    // A story that names no character is told by this one.
    const auto character =
        story.MapCharacter ? story.MapCharacter.Get()->Character : Protos::Common::Character::CHARACTER_TORVIK;
    Protos::Contact::ContactThreadDetailsProto details = AddStartedThread(
        call.server, call.account,
        StoredThread{.thread = ContactThreadProto{.ThreadTemplateId = "CONTACT_THREAD_LOCAL_STORY",
                                                  .ThreadPool =
                                                      Protos::Contact::ContactThreadPoolType::CONTACT_THREAD_POOL_STORY,
                                                  .VersionNumber = 1,
                                                  .CreatedTimeMs = now,
                                                  .ActiveTimeMs = now,
                                                  .StartTimeMs = now,
                                                  .State = ContactThreadProto::Types::ContactThreadState::ACTIVE,
                                                  .Character = character},
                     .storyAsset = "story_local_torvik",
                     .title = "ID_THREAD_LOCAL_STORY_TITLE",
                     .conversation = Protos::Contact::ConversationDisplayProto::Types::ConversationState::ACTIVE});
    // Written into the stored region, so the map query shows the thread from now on and another
    // start is refused.
    region->MutableGameRegion().LocalStory.Mutable().LocalStoryInfo.Mutable().ContactThreadId = details.ThreadId;
    return {.Status = Status::SUCCESS, .ContactThreadDetails = details};
}

Protos::Beacon::PutBeaconInRegionOutProto PutBeacon(Call& call, const Protos::Beacon::PutBeaconInRegionProto& request)
{
    using Protos::Beacon::PutBeaconInRegionOutProto;
    using Status = PutBeaconInRegionOutProto::Types::Status;
    if (!AreBeaconsOn(call))
        return {.Status = Status::ERROR_FEATURE_DISABLED};
    std::optional<ClientMapObjectProto> region;
    if (auto refused =
            Refusal<PutBeaconInRegionOutProto>(call, request.MapObjectId, region, Status::ERROR_MAP_OBJECT_ID_INVALID,
                                               Status::ERROR_MAP_OBJECT_ID_OUT_OF_RANGE))
        return *refused;
    const auto kind = static_cast<int32_t>(request.ItemType);
    // Relies on the beacon items being numbered in one run from the default to the third. Without
    // this check PlaceBeacon would spend whatever item was named, and KindOf would turn it into a
    // default beacon.
    if (kind < static_cast<int32_t>(Protos::Item::ItemType::ITEM_BEACON_DEFAULT)
        || kind > static_cast<int32_t>(Protos::Item::ItemType::ITEM_BEACON_3))
        return {.Status = Status::ERROR_INVALID_ITEM};
    Protos::Beacon::BeaconProto beacon;
    switch (PlaceBeacon(call, *region, request.ItemType, beacon)) {
    case Placement::AlreadyActive:
        return {.Status = Status::ERROR_BEACON_ALREADY_ACTIVE};
    case Placement::NoItems:
        return {.Status = Status::ERROR_INSUFFICIENT_BEACON_ITEMS};
    // Only Placed is left here, and by then the beacon has been filled in.
    default:
        return {.Status = Status::SUCCESS, .Beacon = beacon};
    }
}

/// A beacon that has stood long enough gathers its loot once.
void GatherLoot(Call& call)
{
    // No timer drives this: the loot appears when a call collects or updates beacons, however long
    // ago it fell due.
    const int64_t now = call.server.Now().ToUnixMilliseconds();
    const int64_t incubationMs = call.server.State<Regions::BeaconTimes>()->incubationMs;
    bool hasGathered = false;
    for (auto& [id, beacon] : call.account.Get<RegionsState>().beacons) {
        // Passes over a beacon whose loot still waits, one already emptied and one too young. The
        // time of collection is what keeps an emptied beacon from filling again. Started at 5000
        // with an incubation of 1000, a beacon gathers from 6000 on.
        if (beacon.Loot || beacon.LootCollectedMs > 0 || now < beacon.BeaconStartMs + incubationMs)
            continue;
        beacon.Loot = PoiLoot();
        hasGathered = true;
    }
    // Publishes only when something changed, and once for all the beacons together.
    if (hasGathered)
        PublishBeacons(call);
}

Protos::Beacon::CollectBeaconRewardsOutProto CollectBeacons(Call& call,
                                                            const Protos::Beacon::CollectBeaconRewardsProto& request)
{
    using Protos::Beacon::CollectBeaconRewardsOutProto;
    using Status = CollectBeaconRewardsOutProto::Types::Status;
    if (!AreBeaconsOn(call))
        return {.Status = Status::ERROR_FEATURE_DISABLED};
    RegionsState& state = call.account.Get<RegionsState>();
    // Checks all ids before anything is granted, so one unknown id refuses the whole call and no
    // reward is half paid.
    for (const int64_t id : request.BeaconId) {
        if (!state.beacons.contains(id))
            return {.Status = Status::ERROR_INVALID_BEACON_ID};
    }
    // Lets a beacon that has just fallen due pay out in this same call.
    GatherLoot(call);
    CollectBeaconRewardsOutProto reply{.Status = Status::SUCCESS};
    const int64_t now = call.server.Now().ToUnixMilliseconds();
    for (auto& [id, beacon] : state.beacons) {
        // An empty list asks for every beacon of the player.
        const bool isAsked =
            request.BeaconId.empty() || std::ranges::find(request.BeaconId, id) != request.BeaconId.end();
        // A beacon that was asked for but holds no loot is left out of the rewards, and the call
        // still succeeds.
        if (!isAsked || !beacon.Loot || beacon.Loot->LootItem.empty())
            continue;
        const auto granted = PlayerInventory(call.server, call.account).Grant(*beacon.Loot);
        // Cleared after the grant, which reads it, and before the beacon is copied into the reply,
        // which should show it emptied.
        beacon.Loot.Reset();
        beacon.LootCollectedMs = now;
        reply.BeaconRewards.push_back({.Loot = granted, .Beacon = beacon});
    }
    // After the loop, so the client gets the emptied beacons in one go.
    PublishBeacons(call);
    return reply;
}

Protos::Beacon::UpdateBeaconRewardsOutProto UpdateBeacons(Call& call, const Protos::Beacon::UpdateBeaconRewardsProto&)
{
    using Protos::Beacon::UpdateBeaconRewardsOutProto;
    if (!AreBeaconsOn(call))
        return {.Status = UpdateBeaconRewardsOutProto::Types::Status::ERROR_FEATURE_DISABLED};
    // First, so that the list below includes loot that has just fallen due.
    GatherLoot(call);
    UpdateBeaconRewardsOutProto reply{.Status = UpdateBeaconRewardsOutProto::Types::Status::SUCCESS};
    // Lists all the player's beacons, including those that have ended or been emptied.
    for (const auto& [id, beacon] : call.account.Get<RegionsState>().beacons)
        reply.UpdatedBeacons.push_back(beacon);
    return reply;
}

/// A region's picture: a street scene of that region, its landmark in the region's colour.
HttpReply Picture(Server&, const HttpRequest& request)
{
    const std::string id = request.path.substr(PICTURE_PREFIX.size());
    const auto cell = MapObjects::CellOf(id);
    if (!cell)
        return HttpReply::Status(404);
    // Runs from 0 to 7/8, so regions that share a name share a colour. Index 4 gives 0.5 and with
    // it the colour 0.6, 0.45, 0.65.
    const float hue = static_cast<float>(NameIndex(id)) / NAMES.size();
    const Texture picture = PaintStreetScene(*cell, Color(0.3F + hue * 0.6F, 0.45F, 0.9F - hue * 0.5F),
                                             Regions::PICTURE_WIDTH, Regions::PICTURE_HEIGHT);
    return HttpReply::Of(Png::Encode(picture), "image/png");
}

const Server::Feature REGIONS([](Server& server) {
    server.On<Method::GET_MAP_OBJECT_DETAILS>(&GetDetails);
    server.On<Method::REVEAL_GAME_REGION>(&Reveal);
    server.On<Method::CLAIM_GAME_REGION>(&Claim);
    server.On<Method::COLLECT_POI_REWARD>(&CollectPoi);
    server.On<Method::FORTIFY_GAME_REGION>(&Fortify);
    server.On<Method::SET_DEPLOYABLE_OBJECT>(&SetDeployable);
    server.On<Method::UPDATE_REGIONAL_THREAT>(&UpdateThreat);
    server.On<Method::START_LOCAL_STORY>(&StartLocalStory);
    server.On<Method::PUT_BEACON_IN_REGION>(&PutBeacon);
    server.On<Method::COLLECT_BEACON_REWARDS>(&CollectBeacons);
    server.On<Method::UPDATE_BEACON_REWARDS>(&UpdateBeacons);
    // Registered by its prefix, because the rest of the path differs for each region.
    server.OnHttp("GET", std::string(PICTURE_PREFIX), &Picture);
});

} // namespace

void RegionsState::Describe(TypeBuilder<RegionsState>& type)
{
    // A field added to the state has to be listed here as well to be part of its description. The
    // next beacon id is among them, since ids must go on growing after a restart.
    type.Field<&RegionsState::regions>()
        .Field<&RegionsState::beacons>()
        .Field<&RegionsState::nextBeaconId>()
        .Field<&RegionsState::threatProgress>()
        .Field<&RegionsState::threats>()
        .Field<&RegionsState::isReactiveMapUnlocked>();
}

// The exchange sets the flag and returns its old value in one step, so the unlock and the sync
// happen once per account, however often the map is queried.
void Regions::UnlockReactiveMap(Call& call)
{
    // No tutorial unlocks the reactive map here: the regions' threat is open from the start.
    if (std::exchange(call.account.Get<RegionsState>().isReactiveMapUnlocked, true))
        return;
    PlayerInventory(call.server, call.account)
        .SetFeatureUnlocked(Protos::Unlock::GameFeatureUnlock::GAME_FEATURE_UNLOCK_REACTIVE_MAP, true);
    // Asks for a sync of the account once the unlock is in its inventory, so the order of these
    // two calls matters.
    call.server.RequestSync(call.account.Id());
}

std::string Regions::NameOf(const std::string& regionID)
{
    return std::string(NAMES[NameIndex(regionID)]);
}

std::string Regions::PicturePath(const std::string& regionID)
{
    // Gives a path without an origin, which the caller puts in front.
    return std::string(PICTURE_PREFIX) + regionID;
}

void Regions::RecordWin(Call& call, const std::string& regionID)
{
    // The extras come first, as in UpdateThreat, since an enemy may have been fought in a region
    // of its own. An id that names neither kind of region is ignored.
    std::optional<ClientMapObjectProto> region = FindExtra(call, regionID);
    if (!region)
        region = FindRegion(call, regionID);
    if (!region)
        return;
    auto& progress = call.account.Get<RegionsState>().threatProgress;
    // Counted under the cell region, so wins in an enemy's own region and in the cell around it
    // add up to one total. Two wins in the first and one in the second make three.
    const std::string cell = CellRegionOf(*region);
    const int32_t* before = progress.TryGet(cell);
    progress.insert_or_assign(cell, (before ? *before : 0) + 1);
}

// The server tells the client of its beacons through the inventory.
void Regions::PublishBeacons(Server& server, Account& account)
{
    // Gathers the full set each time and not just what changed, so it has to be called after the
    // account's state is up to date.
    Protos::Common::BeaconsProto beacons;
    for (const auto& [id, beacon] : account.Get<RegionsState>().beacons)
        beacons.Beacons.insert_or_assign(id, beacon);
    Protos::Common::CorvaneInventoryItemProto item;
    item.SetBeacons(std::move(beacons));
    PlayerInventory(server, account).SetEntry("beacons", item);
}

void Regions::Apply(Call& call, ClientMapObjectProto& region)
{
    ClientGameRegionMapObjectProto& game = region.MutableGameRegion();
    // Sets what holds for a region the player has not touched; the steps below then overlay what
    // is known. Keep these defaults first, or they would wipe out the player's own values.
    game.RegionVisibility = Visibility::REGION_VISIBILITY_COVERED;
    game.MaxRegionalThreat = MAX_REGIONAL_THREAT;
    game.RegionalThreat = MAX_REGIONAL_THREAT / 2;
    // With beacons off, the region the player stands in is visited for them.
    const bool areBeaconsOn =
        call.server.State<ServedSettings>()->values.GlobalFeatureGateSettings.OrDefault().EnableBeacons;
    if (!areBeaconsOn) {
        auto state = call.server.State<MapObjects>();
        // Compares region ids, so only the one cell that the phone lies in counts as visited.
        if (const auto found = state->players.find(call.account.Id());
            found != state->players.end()
            && MapObjects::RegionAt(found->second.latitude, found->second.longitude).Id == region.Id)
            game.RegionVisibility = Visibility::REGION_VISIBILITY_VISITED;
    }
    // Stands before the return for a missing record, because threat can be eased in a region that
    // was never revealed and so has no record.
    if (const int32_t* threat = call.account.Get<RegionsState>().threats.TryGet(region.Id))
        game.RegionalThreat = *threat;
    // The region's social activity is the last time another player's phone was heard there.
    if (const auto heard = call.server.State<MapObjects>()->LastOtherPlayerHeardIn(region.Id, call.account.Id()))
        game.LastOtherPlayerSocialActivityMs = heard->ToUnixMilliseconds();
    const ClientGameRegionMapObjectProto* record = call.account.Get<RegionsState>().regions.TryGet(region.Id);
    if (!record)
        return;
    // The further of the two states wins, which relies on the enum's values rising from covered to
    // claimed. A record that says less than visited does not cover the region again.
    if (static_cast<int32_t>(record->RegionVisibility) > static_cast<int32_t>(game.RegionVisibility))
        game.RegionVisibility = record->RegionVisibility;
    // What the client sees of a record is what is copied here; a new field of the record needs a
    // line of its own.
    game.Claimed = record->Claimed;
    game.LastCollectionMs = record->LastCollectionMs;
    game.FortificationLevel = record->FortificationLevel;
    game.LastFortificationMs = record->LastFortificationMs;
    game.DeployableObject = record->DeployableObject;
}

} // namespace Sandbox

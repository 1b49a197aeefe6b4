/*
 * Takes relics from the map into a player's bag, pairs the locked ones with an unlocker, opens
 * them for loot, and measures the walking that unlocks them. Collect turns a map relic into a bag
 * item, Equip notes the walked distance at the start, CountSteps adds to that distance as
 * positions arrive, and Use opens the relic once enough has been walked. Prices, loot and regions
 * sit in the shared RelicMap state, which the feature's setup fills with loot and a price before
 * it registers the handlers. Possessions change through PlayerInventory, so handlers copy a
 * record, edit the copy and set it back.
 */
#include "sandbox/server/features/inventory/Relics.h"

#include "core/api/util/GeoMath.h"
#include "protocol/core/Rpc.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/relic/RelicRpc.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/missions/Narrative.h"

namespace Sandbox {

namespace {

using namespace Protos::Relic;
using Protos::Method;
using Protos::Map::RelicMapObjectProto;
using CollectStatus = CollectRelicOutProto::Types::Status;
using UseStatus = UseRelicOutProto::Types::Status;
using RemoveStatus = RemoveRelicOutProto::Types::Status;
using EquipStatus = EquipRelicUnlockerOutProto::Types::Status;

constexpr double METRES_PER_KM = 1000;

// Both the spawnpoint and the cycle must match, so a request for an earlier cycle does not hit a
// later relic at the same place. The pointer leads into the region's own list, which lets Collect
// mark the relic; it is null when nothing matches.
RelicMapObjectProto* FindRelic(Protos::Map::ClientMapObjectProto& region, int64_t spawnpoint, int64_t cycle)
{
    auto& relics = region.MutableGameRegion().Relics;
    const auto found = std::ranges::find_if(relics, [&](const RelicMapObjectProto& relic) {
        return relic.RelicSpawnpointId == spawnpoint && relic.SpawnCycle == cycle;
    });
    return found == relics.end() ? nullptr : &*found;
}

/// The bag's record of a relic taken from the map: the same kind, in the same kind-specific part.
RelicItemProto ItemOf(const RelicMapObjectProto& relic, int64_t nowMs)
{
    RelicItemProto item{.Relic = relic.Relic, .CreatedTimeMs = nowMs};
    using Case = RelicMapObjectProto::TypeOneofCase;
    switch (relic.TypeCase()) {
    case Case::QuoriteGeode:
        item.SetQuoriteGeode({.QuoriteGeodeType = relic.QuoriteGeode()->QuoriteGeodeType});
        break;
    case Case::TinkrelCapsule:
        item.SetTinkrelCapsule({.TinkrelType = relic.TinkrelCapsule()->TinkrelType});
        break;
    case Case::Geode:
        item.SetGeode({.GeodeType = relic.Geode()->GeodeType});
        break;
    case Case::Chest:
        item.SetChest({.ChestType = relic.Chest()->ChestType});
        break;
    // Any other kind still becomes an item, with its Relic value and time but no kind-specific
    // part.
    default:
        break;
    }
    // An always unlocked item carries no Pacewell progress, so Use opens it without an unlocker
    // and Equip answers ERROR_RELIC_IS_ALWAYS_UNLOCKED.
    item.UnlockProgress.Mutable().SetIsAlwaysUnlocked(true);
    return item;
}

// Every check comes before the first change, so a refused request leaves the Quorite, the bag and
// the region as they were.
CollectRelicOutProto Collect(Call& call, const CollectRelicProto& request)
{
    auto map = call.server.State<RelicMap>();
    Protos::Map::ClientMapObjectProto* region = map->Region(request.GameRegionId);
    // FindRelic asks for the mutable game region, so a map object of another kind has to be turned
    // away first.
    if (!region || !region->GameRegion())
        return {.Status = CollectStatus::ERROR_INVALID_GAME_REGION};
    RelicMapObjectProto* relic = FindRelic(*region, request.RelicSpawnpointId, request.SpawnCycle);
    if (!relic)
        return {.Status = CollectStatus::ERROR_INVALID_SPAWNPOINT};
    if (relic->RelicCollected)
        return {.Status = CollectStatus::ERROR_RELIC_ALREADY_COLLECTED};
    const int64_t now = call.server.Now().ToUnixMilliseconds();
    // The spawn window includes its start and excludes its end: with 1000 to 2000, a request at
    // 1000 succeeds and one at 2000 has expired.
    if (now < relic->SpawnStartMs)
        return {.Status = CollectStatus::ERROR_RELIC_NOT_SPAWNED};
    if (now >= relic->SpawnEndMs)
        return {.Status = CollectStatus::ERROR_RELIC_EXPIRED};

    PlayerInventory inventory(call);
    const auto pure = Protos::Common::QuoriteType::QUORITE_PURE;
    // A relic without a listed price costs 0, which even an empty balance can pay, since 0 < 0 is
    // false.
    const int32_t* listed = map->collectQuorite.TryGet(int32_t(relic->Relic));
    const int32_t price = listed ? *listed : 0;
    if (inventory.Quorite(pure) < price)
        return {.Status = CollectStatus::ERROR_CANNOT_AFFORD_COST};
    inventory.SetQuorite(pure, inventory.Quorite(pure) - price);
    // Marked before SetRegion below, so that the region stored and sent out shows the relic as
    // collected; a repeated request then stops at the check above.
    relic->RelicCollected = true;
    const RelicItemProto item = inventory.AddRelic(ItemOf(*relic, now));
    map->SetRegion(call.server, *region);
    // Only a region listed in storyMissions completes a mission, and only after the relic is in
    // the bag.
    if (const int64_t* mission = map->storyMissions.TryGet(request.GameRegionId))
        SucceedStoryMission(call.server, call.account, *mission);
    return {.Status = CollectStatus::SUCCESS, .NewRelicItem = item};
}

/// Spends one use of the unlocker that decoded a cartridge; one without uses left is gone.
RelicUnlockerItemProto SpendUnlocker(PlayerInventory& inventory, int64_t unlockerId)
{
    // An unlocker that is no longer in the bag gives an empty record instead of a failure, and Use
    // goes on to open the relic.
    const RelicUnlockerItemProto* kept = inventory.Unlocker(unlockerId);
    if (!kept)
        return {};
    // Works on a copy, which can still be returned after the stored unlocker has been removed.
    RelicUnlockerItemProto unlocker = *kept;
    unlocker.Durability.Mutable().NumUnlocksUsed += 1;
    // Clears the pairing, because Equip refuses an unlocker whose equipped relic still has Exists
    // set.
    unlocker.EquippedRelic = RelicUnlockerEquippedRelicProto{};
    const auto& durability = *unlocker.Durability;
    using Case = RelicUnlockerItemDurabilityProto::TypeOneofCase;
    // The count already includes this use: with a limit of 3, going from 1 to 2 keeps the unlocker
    // and going from 2 to 3 removes it. An unlocker without a limited count is never removed here.
    if (durability.TypeCase() == Case::LimitedNumUnlocks && durability.NumUnlocksUsed >= durability.LimitedNumUnlocks())
        inventory.RemoveUnlocker(unlockerId);
    else
        inventory.SetUnlocker(unlocker);
    return unlocker;
}

// A relic with Pacewell progress must be paired and walked far enough; any other opens at once
// unless failOpenings holds it back. The relic leaves the bag only on success.
UseRelicOutProto Use(Call& call, const UseRelicProto& request)
{
    auto map = call.server.State<RelicMap>();
    PlayerInventory inventory(call);
    if (request.RelicItemId == 0)
        return {.Status = UseStatus::ERROR_INVALID_RELIC_ITEM_ID};
    const RelicItemProto* kept = inventory.Relic(request.RelicItemId);
    if (!kept)
        return {.Status = UseStatus::ERROR_NO_RELIC_IN_INVENTORY};
    // The copy outlives RemoveRelic below: the loot lookup, the walking pointer and the reply all
    // read from it.
    const RelicItemProto relic = *kept;
    RelicUnlockerItemProto usedUnlocker;
    if (const auto* walking = relic.UnlockProgress.OrDefault().PacewellUnlockProgress().Get()) {
        if (!walking->IsEquippedToRelicUnlocker)
            return {.Status = UseStatus::ERROR_RELIC_LOCKED_NOT_EQUIPPED_TO_RELIC_UNLOCKER};
        // Only distance since pairing counts. Paired at 3.0 km with 2.0 required, the relic is
        // still locked at 4.5 and opens at 5.0.
        if (WalkedKm(call.account) - walking->TotalKmWalkedAtUnlockStart < walking->RequiredKmWalked)
            return {.Status = UseStatus::ERROR_RELIC_LOCKED_UNLOCK_NOT_COMPLETE};
        usedUnlocker = SpendUnlocker(inventory, walking->RelicUnlockerItemId);
    } else if (map->failOpenings > 0) {
        // Each refusal uses up one of the count: at 2, two openings are refused and the third goes
        // through. The refused relic stays in the bag, and relics unlocked by walking do not touch
        // the count.
        --map->failOpenings;
        return {.Status = UseStatus::ERROR_INVENTORY_FULL};
    }
    // A relic kind with no loot entry opens to nothing, yet it is still used up and the reply is
    // SUCCESS.
    const Protos::Common::LootProto* loot = map->loot.TryGet(int32_t(relic.Relic));
    // The reply carries what Grant returns, not the table's loot, because Grant gives new ids to
    // the relics and unlockers it adds.
    const Protos::Common::LootProto granted = inventory.Grant(loot ? *loot : Protos::Common::LootProto{});
    inventory.RemoveRelic(relic.Id);
    return {.Status = UseStatus::SUCCESS,
            .Rewards = granted,
            .UsedRelicItem = relic,
            .UsedRelicUnlockerItem = usedUnlocker};
}

RemoveRelicOutProto Remove(Call& call, const RemoveRelicProto& request)
{
    PlayerInventory inventory(call);
    const RelicItemProto* kept = inventory.Relic(request.RelicItemId);
    if (!kept)
        return {.Status = RemoveStatus::ERROR_INVALID_RELIC_ITEM_ID};
    const RelicItemProto relic = *kept;
    // A relic without Pacewell progress reads as not equipped and can go. Removing an equipped one
    // would leave its unlocker naming a relic that is gone, and so still in use for Equip.
    if (relic.UnlockProgress.OrDefault().PacewellUnlockProgress().OrDefault().IsEquippedToRelicUnlocker)
        return {.Status = RemoveStatus::ERROR_RELIC_EQUIPPED_TO_RELIC_UNLOCKER};
    inventory.RemoveRelic(relic.Id);
    return {.Status = RemoveStatus::SUCCESS, .RemovedRelicItem = relic};
}

// Pairs a walking relic with a free unlocker. Each record then names the other: the relic's
// progress holds the unlocker's id for Use to spend, and the unlocker holds the relic's id.
EquipRelicUnlockerOutProto Equip(Call& call, const EquipRelicUnlockerProto& request)
{
    PlayerInventory inventory(call);
    const RelicItemProto* relic = inventory.Relic(request.RelicItemId);
    const RelicUnlockerItemProto* unlocker = inventory.Unlocker(request.RelicUnlockerItemId);
    const auto* walking = relic ? relic->UnlockProgress.OrDefault().PacewellUnlockProgress().Get() : nullptr;
    // The conditional yields a temporary, which this const reference keeps alive to the end of the
    // function.
    const auto& durability = unlocker ? unlocker->Durability.OrDefault() : RelicUnlockerItemDurabilityProto{};
    // An unlocker without a limited count always has uses left. A missing unlocker also reads that
    // way, but the chain below reports it as missing before hasUses is looked at.
    const bool hasUses = durability.TypeCase() != RelicUnlockerItemDurabilityProto::TypeOneofCase::LimitedNumUnlocks
                         || durability.NumUnlocksUsed < durability.LimitedNumUnlocks();
    using CanEquip = Protos::Relic::CanEquipRelicToRelicUnlockerProto::Types::Status;
    // The order matters: later tests dereference what earlier ones found present, and the first
    // failure is the one reported. If both ids are unknown, the client hears about the relic.
    const CanEquip canEquip = !relic                               ? CanEquip::ERROR_INVALID_RELIC_ITEM_ID
                              : !unlocker                          ? CanEquip::ERROR_INVALID_RELIC_UNLOCKER_ITEM_ID
                              : !walking                           ? CanEquip::ERROR_RELIC_IS_ALWAYS_UNLOCKED
                              : walking->IsEquippedToRelicUnlocker ? CanEquip::ERROR_RELIC_UNLOCK_ALREADY_STARTED
                              : unlocker->EquippedRelic.OrDefault().Exists || !hasUses
                                  ? CanEquip::ERROR_RELIC_UNLOCKER_ALREADY_IN_USE
                                  : CanEquip::SUCCESS;
    if (canEquip != CanEquip::SUCCESS)
        return {.Status = EquipStatus::ERROR_CANNOT_EQUIP_RELIC_TO_RELIC_UNLOCKER, .CanEquipStatus = canEquip};

    RelicItemProto paired = *relic;
    auto& progress = paired.UnlockProgress.Mutable().MutablePacewellUnlockProgress();
    progress.IsEquippedToRelicUnlocker = true;
    progress.RelicUnlockerItemId = unlocker->Id;
    // The starting point for Use and Progress, so kilometres walked before the pairing do not
    // count.
    progress.TotalKmWalkedAtUnlockStart = WalkedKm(call.account);
    RelicUnlockerItemProto holding = *unlocker;
    holding.EquippedRelic = RelicUnlockerEquippedRelicProto{.Exists = true, .RelicItemId = paired.Id};
    // Both copies are finished before either is stored, so the pointers into the bag are not read
    // after it changes.
    inventory.SetRelic(paired);
    inventory.SetUnlocker(holding);
    return {.Status = EquipStatus::SUCCESS,
            .CanEquipStatus = CanEquip::SUCCESS,
            .RelicItem = paired,
            .RelicUnlockerItem = holding};
}

GetRelicUnlockProgressDetailsOutProto Progress(Call& call, const GetRelicUnlockProgressDetailsProto&)
{
    PlayerInventory inventory(call);
    const double walked = WalkedKm(call.account);
    GetRelicUnlockProgressDetailsOutProto reply{.Status =
                                                    GetRelicUnlockProgressDetailsOutProto::Types::Status::SUCCESS};
    for (const auto& [id, relic] : inventory.State().relics) {
        const auto* walking = relic.UnlockProgress.OrDefault().PacewellUnlockProgress().Get();
        if (!walking || !walking->IsEquippedToRelicUnlocker)
            continue;
        // Keeps the distance between zero and the requirement. Paired at 5.0 km with 2.0 required,
        // a total of 5.5 shows 0.5, and 7.5 shows 2.0 and complete, the same point at which Use
        // lets the relic open.
        const double km = std::clamp(walked - walking->TotalKmWalkedAtUnlockStart, 0.0, walking->RequiredKmWalked);
        reply.ClientRelicUnlockProgressDetails.push_back(
            {.RelicItemId = id,
             .RelicUnlockerItemId = walking->RelicUnlockerItemId,
             .IsUnlockComplete = km >= walking->RequiredKmWalked,
             .ClientPacewellUnlockProgress = ClientPacewellRelicUnlockProgressDetailsProto{
                 .RequiredKmWalked = walking->RequiredKmWalked, .KmWalked = km}});
    }
    return reply;
}

/// What the map's relics are: free chests and Quorite geodes that open into loot, and the encrypted cartridge that
/// unlocks by walking.
void AddTemplates(TemplateCatalog& catalog)
{
    using Template = TemplateCatalog::Template;
    for (const Relic chest : {Relic::RELIC_CHEST_TYPE_1, Relic::RELIC_CHEST_TYPE_2}) {
        Protos::Settings::ClientRelicSpawnTemplateProto row{.Relic = chest};
        row.SetChest({.ChestType = ChestType::CHEST_TYPE_1});
        catalog.Set(EnumName(chest), &Template::SetClientRelicSpawnTemplate, row);
    }
    Protos::Settings::ClientRelicSpawnTemplateProto quorite{.Relic = Relic::RELIC_QUORITE_GEODE_BLUE};
    quorite.SetQuoriteGeode({.QuoriteGeodeType = Protos::Relic::QuoriteGeodeType::QUORITE_GEODE_BLUE});
    catalog.Set(EnumName(quorite.Relic), &Template::SetClientRelicSpawnTemplate, quorite);
    Protos::Settings::ClientRelicSpawnTemplateProto cartridge{.Relic = Relic::RELIC_GEODE_TYPE_ENCRYPTED_1};
    cartridge.SetGeode({.GeodeType = GeodeType::GEODE_TYPE_ENCRYPTED_1});
    cartridge.MutableGeode().Display.Mutable().SetTinkrelCartridge(true);
    catalog.Set(EnumName(cartridge.Relic), &Template::SetClientRelicSpawnTemplate, cartridge);
    // A geode that shows the companion it holds, in the look of the player's own one.
    Protos::Settings::ClientRelicSpawnTemplateProto companion{.Relic = COMPANION_GEODE};
    companion.SetGeode({.GeodeType = GeodeType::GEODE_TYPE_1});
    // Shows the first companion kind, the same one whose shards the geode's loot gives, so the
    // list of kinds must not be empty.
    companion.MutableGeode().Display.Mutable().SetTinkrelType(TinkrelKinds().front().type);
    // The price shown to the client uses the same constant that Collect charges through
    // collectQuorite; the two must stay equal.
    Protos::Common::CostItemProto price{.Count = COMPANION_GEODE_PRICE};
    price.SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    companion.CollectCost = Protos::Common::CostProto{.CostItem = {price}};
    catalog.Set(EnumName(companion.Relic), &Template::SetClientRelicSpawnTemplate, companion);
    // This one has no CollectCost here and no entry in collectQuorite, so Collect charges nothing
    // for it.
    Protos::Settings::ClientRelicSpawnTemplateProto free{.Relic = FREE_COMPANION_GEODE};
    free.SetGeode({.GeodeType = GeodeType::GEODE_TYPE_2});
    free.MutableGeode().Display.Mutable().SetTinkrelCartridge(true);
    catalog.Set(EnumName(free.Relic), &Template::SetClientRelicSpawnTemplate, free);
    catalog.Set("RELIC_UNLOCKER_TYPE_1", &Template::SetClientRelicUnlockerItemTemplate,
                {.Type = RelicUnlockerType::RELIC_UNLOCKER_TYPE_1,
                 .Display = Protos::Settings::RelicUnlockerItemDisplayTemplateProto{
                     .Name = "ID_RELICS_UNLOCKER_NAME", .Description = "ID_RELICS_UNLOCKER_DESC"}});
}

/// A chest's loot: the player's XP, a potion and Quorite.
Protos::Common::LootProto ChestLoot()
{
    Protos::Common::LootProto loot;
    // emplace_back returns the new element, so the chained setter says what the count is of: here
    // 120 XP.
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 120})
        .SetXpTrack(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 2})
        .SetItem(Protos::Item::ItemType::ITEM_HEALTH_SMALL);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 40})
        .SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    return loot;
}

/// The phone's fitness service: each step between two positions heard adds to the player's walked distance.
void CountSteps(Call& call, double latitude, double longitude)
{
    auto pedometer = call.server.State<Pedometer>();
    // The first position heard from an account only sets the starting point, as there is no
    // earlier one to measure from.
    const auto [entry, isNew] = pedometer->lastHeard.try_emplace(call.account.Id(), latitude, longitude);
    if (isNew)
        return;
    // The new position replaces the old one even when the step turns out too long, so the next
    // step is measured from where the player is now.
    const auto [lastLatitude, lastLongitude] = std::exchange(entry->second, {latitude, longitude});
    const double metres = Tavro::GeoMath::GetDistance(lastLatitude, lastLongitude, latitude, longitude).Meters();
    // A longer jump adds nothing at all, rather than being cut to the limit. A counted step of 50
    // metres adds 0.05 km.
    if (metres <= Pedometer::LONGEST_STEP_METRES)
        AddWalkedKm(call.account, metres / METRES_PER_KM);
}

const Server::Feature RELICS([](Server& server) {
    AddTemplates(*server.State<TemplateCatalog>());
    {
        auto map = server.State<RelicMap>();
        // Loot is keyed by the relic's number, the key that Use looks up. The encrypted cartridge
        // pays the same as a chest.
        map->loot[int32_t(Relic::RELIC_CHEST_TYPE_1)] = ChestLoot();
        map->loot[int32_t(Relic::RELIC_CHEST_TYPE_2)] = ChestLoot();
        map->loot[int32_t(Relic::RELIC_GEODE_TYPE_ENCRYPTED_1)] = ChestLoot();
        Protos::Common::LootProto quorite;
        // Opens into blue Quorite, while collecting is paid for in pure Quorite.
        quorite.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 25})
            .SetQuorite(Protos::Common::QuoriteType::QUORITE_BLUE);
        map->loot[int32_t(Relic::RELIC_QUORITE_GEODE_BLUE)] = quorite;
        Protos::Common::LootProto shards;
        shards.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = COMPANION_GEODE_SHARDS})
            .SetTinkrelV3Loot({.Type = TinkrelKinds().front().type});
        map->loot[int32_t(COMPANION_GEODE)] = shards;
        map->collectQuorite[int32_t(COMPANION_GEODE)] = COMPANION_GEODE_PRICE;
        Protos::Common::LootProto shard;
        // A single shard of the second companion kind, so the list needs at least two.
        shard.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 1})
            .SetTinkrelV3Loot({.Type = TinkrelKinds().at(1).type});
        map->loot[int32_t(FREE_COMPANION_GEODE)] = shard;
    }
    server.On<Method::COLLECT_RELIC>(&Collect);
    server.On<Method::USE_RELIC>(&Use);
    server.On<Method::REMOVE_RELIC>(&Remove);
    server.On<Method::EQUIP_RELIC_UNLOCKER>(&Equip);
    server.On<Method::GET_RELIC_UNLOCK_PROGRESS_DETAILS>(&Progress);
    // Positions feed the walked total that Use, Equip and Progress read; without this, paired
    // relics would gain no distance from moving.
    server.OnPosition(&CountSteps);
});

} // namespace

// Replaces the whole stored region and hands the same content to the server as an entity under the
// same id. Changing a region without calling this would leave the server's entity behind.
void RelicMap::SetRegion(Server& server, const Protos::Map::ClientMapObjectProto& region)
{
    regions[region.Id] = region;
    server.SetEntity(region.Id, region);
}

double WalkedKm(Account& account)
{
    // An account that has no Pacewell record yet reads as 0 km, and reading does not create one.
    return account.Get<Protos::Player::ClientPlayerProto>().Pacewell.OrDefault().TotalKmWalked;
}

void AddWalkedKm(Account& account, double km)
{
    // Creates the Pacewell record on the first step. The total is a running sum that pairings
    // measure from, so resetting it would set back relics already being walked.
    account.Get<Protos::Player::ClientPlayerProto>().Pacewell.Mutable().TotalKmWalked += km;
}

} // namespace Sandbox

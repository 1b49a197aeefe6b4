/*
 * Keeps the players' companions, one inventory entry per kind, and publishes the templates that
 * describe them. When the feature is set up, AddTemplates writes a template for each kind, an
 * asset for each of its levels and the shared level-up costs. Later, LevelUp and CardDetails read
 * a companion through TinkrelOf, which hands out a copy, so a change counts only once SetTinkrel
 * has written it back. The templates and LevelUp read the same shard and price tables, which keeps
 * what the client shows equal to what the server takes.
 */
#include "sandbox/server/features/Tinkrels.h"

#include "engine/base/Enum.h"
#include "protocol/core/Rpc.h"
#include "protocol/tinkrel/TinkrelV2Rpc.h"
#include "protocol/tinkrel/TinkrelV3Rpc.h"
#include "sandbox/server/features/Inventory.h"
#include "sandbox/server/features/TemplateCatalog.h"

namespace Sandbox {

namespace {

using namespace Protos::Tinkrel;
using Engine::EnumName;
using Protos::Method;
using Template = TemplateCatalog::Template;
using CostType = Protos::Common::CostType;

constexpr const char* ENTRY_PREFIX = "TINKREL_V3_";
constexpr const char* BUNDLE = "characters/tinkrels";
// The highest level, as the shard table has one entry per level. Entry level - 1 holds the shards
// needed to reach that level, while the price table is indexed by the level being left, less one.
constexpr int32_t LEVELS = int32_t(std::size(TINKREL_SHARD_REQUIREMENTS));

// The key is made from the kind's number, so a player has at most one entry per kind: a kind
// numbered 110 is kept under TINKREL_V3_110.
std::string EntryKey(TinkrelV3Type type)
{
    return ENTRY_PREFIX + std::to_string(int32_t(type));
}

/// The model key of a kind at a level: its base, its ability and the level as its power.
Tinkrel ModelOf(TinkrelV3Type type, int32_t level)
{
    // The number's last digit is dropped. A kind numbered 210 splits into base 2 and ability 1,
    // and at level 3 gives 2 * 1000 + 100 + 2 = 2102.
    const int32_t base = int32_t(type) / 100;
    const int32_t ability = int32_t(type) / 10 % 10;
    return Tinkrel(base * 1000 + ability * 100 + level - 1);
}

// Relies on the cost types standing in sequence in the enum: level 1 gives the FROM_1 value
// itself, level 3 the value two places on.
CostType LevelUpCost(int32_t fromLevel)
{
    return CostType(int32_t(CostType::COST_TYPE_TINKREL_GENERIC_LEVEL_UP_FROM_1) + fromLevel - 1);
}

std::string CardId(const TinkrelKind& kind, int32_t level)
{
    return "CARD_TINKREL_" + kind.name + "_" + std::to_string(level);
}

void AddTemplates(TemplateCatalog& catalog)
{
    for (const TinkrelKind& kind : TinkrelKinds()) {
        Protos::Settings::TinkrelV3TemplateProto tinkrel{.Type = kind.type,
                                                         .NameStringTemplateId = "ID_TINKREL_NAME_" + kind.name};
        for (int32_t level = 1; level <= LEVELS; ++level) {
            // A companion starts at level 1, so that level has no cost; level 3 carries the cost
            // of leaving level 2.
            tinkrel.Level.push_back({.DescriptionStringTemplateId = "ID_TINKREL_FLAVOUR_" + kind.name,
                                     .UpgradeShardRequirement = TINKREL_SHARD_REQUIREMENTS[level - 1],
                                     .UpgradeCostType = level == 1 ? CostType::COST_TYPE_UNSET : LevelUpCost(level - 1),
                                     .AssetKey = ModelOf(kind.type, level),
                                     .CombatCardTemplateId = CardId(kind, level)});
            // One model serves every use and every level.
            catalog.Set("TINKREL_ASSET_" + EnumName(ModelOf(kind.type, level)), &Template::SetTinkrelAssetTemplate,
                        {.Enabled = true,
                         .Tinkrel = ModelOf(kind.type, level),
                         .AssetBundleName = BUNDLE,
                         .AssetLargeIcon = kind.name,
                         .AssetSmallIcon = kind.name,
                         .PrefabName = kind.name,
                         .UiPrefabName = kind.name,
                         .MapPrefabName = kind.name});
        }
        // Set after the inner loop, when the template has its full list of levels.
        catalog.Set("TINKREL_" + EnumName(kind.type), &Template::SetTinkrelProgressionTemplate, tinkrel);
    }
    // One cost per step, shared by all kinds. The loop stops short of LEVELS because no step
    // leaves the last level.
    for (int32_t from = 1; from < LEVELS; ++from) {
        Protos::Common::CostItemProto quorite{.Count = TINKREL_LEVEL_UP_QUORITE[from - 1]};
        quorite.SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
        Protos::Settings::CostTemplateProto cost{.CostType = LevelUpCost(from)};
        cost.SetCost({.CostItem = {quorite}});
        catalog.Set("COST_" + EnumName(LevelUpCost(from)), &Template::SetCostTemplate, cost);
    }
}

/// The companion's card at a level, its damage filled into its description.
Protos::CombatV2::CombatCardV2Proto CardOf(const TinkrelKind& kind, int32_t level)
{
    Protos::CombatV2::CombatCardV2Proto card;
    const int32_t base = int32_t(kind.type) / 100;
    const int32_t ability = int32_t(kind.type) / 10 % 10;
    // The same digits as in ModelOf, but with the base counted from 0: a kind numbered 210 at
    // level 3 gives 50000 + 1000 + 100 + 2 = 51102.
    card.CombatCard = Protos::CombatV2::CombatCardV2(50000 + (base - 1) * 1000 + ability * 100 + level - 1);
    auto& display = card.CombatCardDisplay.Mutable();
    display.Name = "ID_CARD_TINKREL_" + kind.name;
    display.Source.Mutable().SetTinkrelType(kind.type);
    display.AssetBundleName = "combat/cards";
    display.IconAssetName = "Special";
    auto& description = display.BehaviorDescription.Mutable();
    description.TemplateId = "ID_CARD_TINKREL_DESCRIPTION_" + kind.name;
    Protos::StringTemplate::DynamicStringFormatArgProto damage{
        .Key = Protos::StringTemplate::DynamicStringFormatArgProto::Types::Key::CARD_ATTACK_DAMAGE};
    // Two more damage for each level above the first: Spark, with 4 at level 1, deals 8 at level
    // 3.
    damage.Value.Mutable().SetInt32(kind.damage + 2 * (level - 1));
    description.FormatArgs[0] = damage;
    return card;
}

// The handlers. Favourites, nicknames and recycling name a companion by an id, which the player's companions, kept
// by kind, do not have: no id is in the inventory.

SetTinkrelFavoriteOutProto SetFavorite(Call&, const SetTinkrelFavoriteProto&)
{
    return {.Status = SetTinkrelFavoriteOutProto::Types::Status::ERROR_TINKREL_ID_NOT_IN_INVENTORY};
}

SetTinkrelNicknameOutProto SetNickname(Call&, const SetTinkrelNicknameProto&)
{
    return {.Status = SetTinkrelNicknameOutProto::Types::Status::ERROR_TINKREL_ID_NOT_IN_INVENTORY};
}

RecycleTinkrelOutProto Recycle(Call&, const RecycleTinkrelProto&)
{
    return {.Status = RecycleTinkrelOutProto::Types::Status::ERROR_TINKREL_ID_NOT_IN_INVENTORY};
}

// Makes every check before the first change, so a refused request costs the player nothing.
LevelUpTinkrelOutProto LevelUp(Call& call, const LevelUpTinkrelProto& request)
{
    using Status = LevelUpTinkrelOutProto::Types::Status;
    PlayerInventory inventory(call);
    std::optional<TinkrelV3Proto> tinkrel = TinkrelOf(inventory, request.Type);
    // An owned type that TinkrelKinds does not list is answered like one that is not owned.
    if (!tinkrel || !FindTinkrelKind(request.Type))
        return {.Status = Status::ERROR_TYPE_NOT_IN_INVENTORY};
    // This has to come before the table lookup below: at the last level the shard table has no
    // next entry.
    if (tinkrel->Level >= LEVELS)
        return {.Status = Status::ERROR_ALREADY_MAX_LEVEL};
    // Levels count from 1 and the table from 0, so the current level is the index of the next
    // level's requirement.
    const int32_t required = TINKREL_SHARD_REQUIREMENTS[tinkrel->Level];
    if (tinkrel->ShardCount < required)
        return {.Status = Status::ERROR_INSUFFICIENT_SHARDS};
    const auto pure = Protos::Common::QuoriteType::QUORITE_PURE;
    const int32_t price = TINKREL_LEVEL_UP_QUORITE[tinkrel->Level - 1];
    if (inventory.Quorite(pure) < price)
        return {.Status = Status::ERROR_CANNOT_AFFORD_COST};
    inventory.SetQuorite(pure, inventory.Quorite(pure) - price);
    // Shards beyond the requirement are kept: 30 held with 20 required leaves 10.
    tinkrel->ShardCount -= required;
    ++tinkrel->Level;
    SetTinkrel(inventory, *tinkrel);
    return {.Status = Status::SUCCESS, .UpgradedTinkrel = *tinkrel};
}

// Answers with one entry per requested type, in the order of the request. A bad type marks its own
// entry, and the reply as a whole still succeeds.
GetTinkrelCombatCardDetailsOutProto CardDetails(Call& call, const GetTinkrelCombatCardDetailsProto& request)
{
    using Status = GetTinkrelCombatCardDetailsOutProto::Types::Status;
    using DetailsStatus = TinkrelCombatCardDetailsProto::Types::Status;
    if (request.Type.empty())
        return {.Status = Status::ERROR_NO_TINKREL_TYPES};
    PlayerInventory inventory(call);
    GetTinkrelCombatCardDetailsOutProto reply{.Status = Status::SUCCESS};
    for (TinkrelV3Type type : request.Type) {
        TinkrelCombatCardDetailsProto& details = reply.TinkrelCombatCardDetails.emplace_back();
        details.Type = type;
        // An added kind borrows the card of the kind it maps to, while ownership and level are
        // still looked up under its own type.
        const TinkrelV3Type* added = call.server.State<AddedTinkrelKinds>()->cardOf.TryGet(int32_t(type));
        const TinkrelKind* kind = FindTinkrelKind(added ? *added : type);
        const std::optional<TinkrelV3Proto> tinkrel = TinkrelOf(inventory, type);
        if (!kind || !tinkrel) {
            details.Status =
                kind ? DetailsStatus::ERROR_TINKREL_TYPE_NOT_IN_INVENTORY : DetailsStatus::ERROR_INVALID_TINKREL_ID;
            continue;
        }
        details.Status = DetailsStatus::SUCCESS;
        details.CombatCard = CardOf(*kind, tinkrel->Level);
        // At the last level the upgraded card stays unset, since there is no next level to
        // preview.
        if (tinkrel->Level < LEVELS)
            details.UpgradedCombatCard = CardOf(*kind, tinkrel->Level + 1);
    }
    return reply;
}

const Server::Feature TINKRELS([](Server& server) {
    AddTemplates(*server.State<TemplateCatalog>());
    server.On<Method::SET_TINKREL_FAVORITE>(&SetFavorite);
    server.On<Method::SET_TINKREL_NICKNAME>(&SetNickname);
    server.On<Method::RECYCLE_TINKREL>(&Recycle);
    server.On<Method::LEVEL_UP_TINKREL>(&LevelUp);
    server.On<Method::GET_TINKREL_COMBAT_CARD_DETAILS>(&CardDetails);
});

} // namespace

// Built on the first call, so it does not depend on the order in which the globals of different
// files are set up. The list does not change afterwards, which keeps the pointers from
// FindTinkrelKind valid. The number in each row is the damage at level 1.
const std::vector<TinkrelKind>& TinkrelKinds()
{
    static const std::vector<TinkrelKind> kinds = {
        {TinkrelV3Type::TINKRELV3_FIRST_COMPANION_ABILITY_1, "Spark", 4},
        {TinkrelV3Type::TINKRELV3_BLOWBACK_ABILITY_1, "Blowback", 6},
        {TinkrelV3Type::TINKRELV3_PIERCER_ABILITY_1, "Piercer", 5},
    };
    return kinds;
}

const TinkrelKind* FindTinkrelKind(TinkrelV3Type type)
{
    const auto found = std::ranges::find(TinkrelKinds(), type, &TinkrelKind::type);
    return found == TinkrelKinds().end() ? nullptr : &*found;
}

// An entry that holds something other than a companion counts as none.
std::optional<TinkrelV3Proto> TinkrelOf(PlayerInventory& inventory, TinkrelV3Type type)
{
    const auto* entry = inventory.State().entries.TryGet(EntryKey(type));
    if (!entry || !entry->TinkrelV3())
        return std::nullopt;
    return *entry->TinkrelV3();
}

void SetTinkrel(PlayerInventory& inventory, const TinkrelV3Proto& tinkrel)
{
    Protos::Common::CorvaneInventoryItemProto item;
    item.SetTinkrelV3(tinkrel);
    inventory.SetEntry(EntryKey(tinkrel.Type), item);
}

// A first grant creates the companion at level 1. A negative count adds no shards, but even a
// grant of 0 writes the entry and so creates a companion that the player lacked.
TinkrelV3Proto GrantTinkrelShards(PlayerInventory& inventory, TinkrelV3Type type, int32_t shards)
{
    TinkrelV3Proto tinkrel = TinkrelOf(inventory, type).value_or(TinkrelV3Proto{.Type = type, .Level = 1});
    tinkrel.ShardCount += std::max(shards, 0);
    SetTinkrel(inventory, tinkrel);
    return tinkrel;
}

} // namespace Sandbox

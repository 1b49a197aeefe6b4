/*
 * Keeps the player's companions as entries of the bag and answers the calls that change them.
 * Handlers build a PlayerInventory from the call, read a copy of the record, check the request,
 * edit the copy and write it back whole, so an edit that is not written back is lost. Records of
 * three generations live under separate keys, and the newest is looked up by kind. The feature at
 * the end puts the templates of kinds, assets and level-up costs into the server's shared catalog
 * and binds the handlers. Those templates and the level-up handler read the same two tables of
 * shards and quorite, so the client sees the prices that are charged.
 */
#include "sandbox/server/features/companions/Tinkrels.h"

#include "engine/base/Enum.h"
#include "engine/base/Text.h"
#include "protocol/core/Rpc.h"
#include "protocol/tinkrel/TinkrelRpc.h"
#include "protocol/tinkrel/TinkrelV2Rpc.h"
#include "protocol/tinkrel/TinkrelV3Rpc.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"

namespace Sandbox {

namespace {

using namespace Protos::Tinkrel;
using Engine::EnumName;
using Protos::Method;
using Template = TemplateCatalog::Template;
using CostType = Protos::Common::CostType;

// The type's number follows this prefix, so a kind has one record. Changing the prefix would hide
// records already stored under the old keys.
constexpr const char* ENTRY_PREFIX = "TINKREL_V3_";
constexpr const char* BUNDLE = "characters/tinkrels";
// The number of levels follows the shard table, which has one entry per level. The quorite table
// has one entry per step between levels, so it must stay one shorter: a longer shard table alone
// would make the cost loop and LevelUp read past its end.
constexpr int32_t LEVELS = int32_t(std::size(TINKREL_SHARD_REQUIREMENTS));

std::string EntryKey(TinkrelV3Type type)
{
    return ENTRY_PREFIX + std::to_string(int32_t(type));
}

/// The model key of a kind at a level: its base, its ability and the level as its power.
Tinkrel ModelOf(TinkrelV3Type type, int32_t level)
{
    // The hundreds of the type's number are the base and the tens digit is the ability; the units
    // digit is dropped. For example, a type numbered 110 at level 2 gives 1 * 1000 + 1 * 100 + 1 =
    // 1101. Level 1 adds 0, so levels must start at 1.
    const int32_t base = int32_t(type) / 100;
    const int32_t ability = int32_t(type) / 10 % 10;
    return Tinkrel(base * 1000 + ability * 100 + level - 1);
}

// Counts on the cost types of successive levels having successive numbers: from level 1 it is the
// named value itself, from level 2 the one after it.
CostType LevelUpCost(int32_t fromLevel)
{
    return CostType(int32_t(CostType::COST_TYPE_TINKREL_GENERIC_LEVEL_UP_FROM_1) + fromLevel - 1);
}

// Names the card by kind and level, such as CARD_TINKREL_Spark_2. The progression template refers
// to the card by this id.
std::string CardId(const TinkrelKind& kind, int32_t level)
{
    return "CARD_TINKREL_" + kind.name + "_" + std::to_string(level);
}

// Writes one progression template per kind, one asset template per kind and level, and one cost
// template per level-up. The costs are shared by all kinds, so they stand outside the loop over
// kinds.
void AddTemplates(TemplateCatalog& catalog)
{
    for (const TinkrelKind& kind : TinkrelKinds()) {
        Protos::Settings::TinkrelV3TemplateProto tinkrel{.Type = kind.type, .NameStringTemplateId = NameIdOf(kind)};
        for (int32_t level = 1; level <= LEVELS; ++level) {
            // A level carries the price of reaching it from the one below, so level 2 names the
            // cost from level 1, and level 1, which has nothing below it, names none. The
            // requirement table starts at index 0 for level 1.
            tinkrel.Level.push_back({.DescriptionStringTemplateId = "ID_TINKREL_FLAVOUR_" + kind.name,
                                     .UpgradeShardRequirement = TINKREL_SHARD_REQUIREMENTS[level - 1],
                                     .UpgradeCostType = level == 1 ? CostType::COST_TYPE_UNSET : LevelUpCost(level - 1),
                                     .AssetKey = ModelOf(kind.type, level),
                                     .CombatCardTemplateId = CardId(kind, level)});
            // The key is built from the same model value that the level's AssetKey holds, so the
            // two agree for each level.
            catalog.Set("TINKREL_ASSET_" + EnumName(ModelOf(kind.type, level)), &Template::SetTinkrelAssetTemplate,
                        TinkrelAssets(kind, level));
        }
        // Set after the inner loop, when the template has all its levels.
        catalog.Set("TINKREL_" + EnumName(kind.type), &Template::SetTinkrelProgressionTemplate, tinkrel);
    }
    // Stops before the last level, from which there is no step up. With three levels it writes two
    // costs: 30 quorite from level 1 and 60 from level 2.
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
    // Splits the type's number in the same way as ModelOf, so a change to that numbering has to be
    // made in both.
    const int32_t base = int32_t(kind.type) / 100;
    const int32_t ability = int32_t(kind.type) / 10 % 10;
    // Each base has a block of 1000 cards and each ability a block of 100 within it. A type
    // numbered 110 at level 3 gives 50000 + 0 + 100 + 2 = 50102.
    card.CombatCard = Protos::CombatV2::CombatCardV2(50000 + (base - 1) * 1000 + ability * 100 + level - 1);
    auto& display = card.CombatCardDisplay.Mutable();
    display.Name = NameIdOf(kind);
    display.Source.Mutable().SetTinkrelType(kind.type);
    display.AssetBundleName = "combat/cards";
    display.IconAssetName = "Special";
    auto& description = display.BehaviorDescription.Mutable();
    description.TemplateId = "ID_CARD_TINKREL_DESCRIPTION_" + kind.name;
    Protos::StringTemplate::DynamicStringFormatArgProto damage{
        .Key = Protos::StringTemplate::DynamicStringFormatArgProto::Types::Key::CARD_ATTACK_DAMAGE};
    // Level 1 deals the kind's own damage and each further level adds two: Spark, with 4, deals 4,
    // 6 and 8.
    damage.Value.Mutable().SetInt32(kind.damage + 2 * (level - 1));
    description.FormatArgs[0] = damage;
    return card;
}

// The older generations' companions: the first by kind in one record, the second one record each by id, with their
// mod items. The sandbox grants none of them, but keeps and changes those that a run puts in the bag.

constexpr const char* FIRST_GENERATION_KEY = "TINKRELS";
// The record's id follows the prefix, so several companions of one kind can be held side by side,
// unlike the first generation's counts.
constexpr const char* SECOND_GENERATION_PREFIX = "TINKREL_V2_";
constexpr const char* MOD_ITEM_PREFIX = "TINKREL_MOD_ITEM_";
/// As the served settings say.
constexpr size_t NICKNAME_MAX_LENGTH = 15;

// Returns a copy of the whole record, or an empty one if the bag has no such entry or the entry
// holds something else. Callers can then look up a kind or add one without a case for an empty
// bag.
Protos::Common::TinkrelsProto FirstGeneration(PlayerInventory& inventory)
{
    const auto* entry = inventory.State().entries.TryGet(FIRST_GENERATION_KEY);
    return entry && entry->Tinkrels() ? *entry->Tinkrels() : Protos::Common::TinkrelsProto{};
}

// A kind without a record counts as 0, so the handlers need one comparison for both "never had"
// and "none left".
int32_t FirstGenerationCount(PlayerInventory& inventory, Tinkrel tinkrel)
{
    const Protos::Common::TinkrelsProto held = FirstGeneration(inventory);
    const TinkrelProto* record = held.Tinkrels.TryGet(int32_t(tinkrel));
    return record ? record->Count : 0;
}

// The kind must already have a record, because the lookup's result is used without a null test.
// Callers make sure of it by first comparing FirstGenerationCount with a positive number. A count
// that reaches 0 stays in the record as 0.
void TakeFirstGeneration(PlayerInventory& inventory, Tinkrel tinkrel, int32_t count)
{
    Protos::Common::TinkrelsProto held = FirstGeneration(inventory);
    held.Tinkrels.TryGet(int32_t(tinkrel))->Count -= count;
    Protos::Common::CorvaneInventoryItemProto item;
    item.SetTinkrels(held);
    inventory.SetEntry(FIRST_GENERATION_KEY, item);
}

// Returns a copy, so changes reach the bag only through SetSecondGenerationTinkrel. An entry that
// is missing and one that holds another sort of item both give nullopt.
std::optional<TinkrelV2Proto> SecondGeneration(PlayerInventory& inventory, int64_t id)
{
    const auto* entry = inventory.State().entries.TryGet(SECOND_GENERATION_PREFIX + std::to_string(id));
    if (!entry || !entry->Tinkrel())
        return std::nullopt;
    return *entry->Tinkrel();
}

// Finds only items lying in the bag. One that is fitted in a companion's slot is held inside that
// companion's record instead, and EquipModItem removes its entry here.
std::optional<TinkrelModItemProto> ModItem(PlayerInventory& inventory, int64_t id)
{
    const auto* entry = inventory.State().entries.TryGet(MOD_ITEM_PREFIX + std::to_string(id));
    if (!entry || !entry->TinkrelModItem())
        return std::nullopt;
    return *entry->TinkrelModItem();
}

// The entry is removed by its text key, and the protocol key goes along to name the same item by
// its id.
void TakeModItem(PlayerInventory& inventory, int64_t id)
{
    Protos::Common::CorvaneInventoryKeyProto key;
    key.SetTinkrelModItemId(id);
    inventory.RemoveEntry(MOD_ITEM_PREFIX + std::to_string(id), key);
}

/// A nickname is some visible text, no longer than the settings allow.
bool IsVisible(const std::string& nickname)
{
    // One byte above the space is enough, so an empty text or one of spaces and tabs fails. The
    // cast matters where char is signed: the bytes of non-ASCII letters in UTF-8 would be negative
    // there, and a name written only in such letters would be refused.
    return std::ranges::any_of(nickname, [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

// The handlers.

RemoveTinkrelOutProto Remove(Call& call, const RemoveTinkrelProto& request)
{
    using Status = RemoveTinkrelOutProto::Types::Status;
    // A count of 0 or less is refused here, since subtracting a negative count would add
    // companions.
    if (request.Tinkrel == Tinkrel{} || request.Count <= 0)
        return {.Status = Status::ERROR_INVALID_TINKREL};
    PlayerInventory inventory(call);
    if (FirstGenerationCount(inventory, request.Tinkrel) < request.Count)
        return {.Status = Status::ERROR_INSUFFICIENT_TINKRELS};
    TakeFirstGeneration(inventory, request.Tinkrel, request.Count);
    return {.Status = Status::SUCCESS};
}

// Spends one companion of the kind and reports success; nothing else in the bag changes.
UseTinkrelOutProto Use(Call& call, const UseTinkrelProto& request)
{
    using Status = UseTinkrelOutProto::Types::Status;
    if (request.Tinkrel == Tinkrel{})
        return {.Status = Status::ERROR_INVALID_TINKREL};
    PlayerInventory inventory(call);
    if (FirstGenerationCount(inventory, request.Tinkrel) <= 0)
        return {.Status = Status::ERROR_NO_TINKREL_IN_INVENTORY};
    TakeFirstGeneration(inventory, request.Tinkrel, 1);
    return {.Status = Status::SUCCESS};
}

// The checks only choose which error the client gets. No path writes to the bag.
PrestigeTinkrelOutProto Prestige(Call& call, const PrestigeTinkrelProto& request)
{
    using Status = PrestigeTinkrelOutProto::Types::Status;
    if (request.Tinkrel == Tinkrel{})
        return {.Status = Status::ERROR_INVALID_TINKREL};
    PlayerInventory inventory(call);
    if (FirstGenerationCount(inventory, request.Tinkrel) <= 0)
        return {.Status = Status::ERROR_NO_TINKREL_IN_INVENTORY};
    return {.Status = Status::ERROR_NO_UNLOCK_CONDITION}; // The sandbox sets no condition for a prestige.
}

// Setting the value that the companion already has is no error: the record is written again and
// the call succeeds.
SetTinkrelFavoriteOutProto SetFavorite(Call& call, const SetTinkrelFavoriteProto& request)
{
    using Status = SetTinkrelFavoriteOutProto::Types::Status;
    PlayerInventory inventory(call);
    std::optional<TinkrelV2Proto> tinkrel = SecondGeneration(inventory, request.TinkrelId);
    if (!tinkrel)
        return {.Status = Status::ERROR_TINKREL_ID_NOT_IN_INVENTORY};
    tinkrel->Favorite = request.Favorite;
    SetSecondGenerationTinkrel(inventory, *tinkrel);
    return {.Status = Status::SUCCESS};
}

SetTinkrelNicknameOutProto SetNickname(Call& call, const SetTinkrelNicknameProto& request)
{
    using Status = SetTinkrelNicknameOutProto::Types::Status;
    PlayerInventory inventory(call);
    std::optional<TinkrelV2Proto> tinkrel = SecondGeneration(inventory, request.TinkrelId);
    if (!tinkrel)
        return {.Status = Status::ERROR_TINKREL_ID_NOT_IN_INVENTORY};
    // The limit counts UTF-16 units, not bytes or visible characters. Fifteen accented letters fit
    // although they take more bytes in UTF-8, while an emoji outside the basic plane uses two of
    // the fifteen.
    if (Engine::Text::ToUtf16(request.Nickname).size() > NICKNAME_MAX_LENGTH)
        return {.Status = Status::ERROR_NICKNAME_TOO_LONG};
    // An empty nickname fails here too, so this call can replace a nickname but not clear it.
    if (!IsVisible(request.Nickname))
        return {.Status = Status::ERROR_INVALID_NICKNAME};
    tinkrel->Nickname = request.Nickname;
    SetSecondGenerationTinkrel(inventory, *tinkrel);
    return {.Status = Status::SUCCESS};
}

RecycleTinkrelOutProto Recycle(Call& call, const RecycleTinkrelProto& request)
{
    using Status = RecycleTinkrelOutProto::Types::Status;
    PlayerInventory inventory(call);
    const std::optional<TinkrelV2Proto> tinkrel = SecondGeneration(inventory, request.TinkrelId);
    if (!tinkrel)
        return {.Status = Status::ERROR_TINKREL_ID_NOT_IN_INVENTORY};
    // A record without a use state counts as not in use.
    if (tinkrel->UseState && tinkrel->UseState->IsInUse)
        return {.Status = Status::ERROR_TINKREL_IN_USE};
    Protos::Common::CorvaneInventoryKeyProto key;
    key.SetTinkrelId(request.TinkrelId);
    inventory.RemoveEntry(SECOND_GENERATION_PREFIX + std::to_string(request.TinkrelId), key);
    // The kind comes from the copy read at the start, which outlives the entry just removed.
    return {.Status = Status::SUCCESS, .Tinkrel = tinkrel->Tinkrel};
}

ActivateTinkrelModSlotOutProto ActivateModSlot(Call& call, const ActivateTinkrelModSlotProto& request)
{
    using Status = ActivateTinkrelModSlotOutProto::Types::Status;
    PlayerInventory inventory(call);
    std::optional<TinkrelV2Proto> tinkrel = SecondGeneration(inventory, request.TinkrelId);
    if (!tinkrel)
        return {.Status = Status::ERROR_TINKREL_ID_NOT_IN_INVENTORY};
    // The negative test comes before the cast to an unsigned size. A companion with no slots
    // refuses every index.
    if (request.SlotIndex < 0 || size_t(request.SlotIndex) >= tinkrel->TinkrelModItemSlot.size())
        return {.Status = Status::ERROR_TINKREL_SLOT_INDEX_OUT_OF_BOUNDS};
    // A reference into the local copy, so writing the whole companion back below also saves the
    // slot.
    TinkrelModItemSlotProto& slot = tinkrel->TinkrelModItemSlot[size_t(request.SlotIndex)];
    // The activation time doubles as the flag: 0 means not yet activated, and a time above 0 means
    // open. EquipModItem and EmptyModSlot test the same field.
    if (slot.ActivateMs > 0)
        return {.Status = Status::ERROR_SLOT_ALREADY_ACTIVATED};
    slot.ActivateMs = call.server.Now().ToUnixMilliseconds(); // The sandbox charges nothing for a slot.
    SetSecondGenerationTinkrel(inventory, *tinkrel);
    return {.Status = Status::SUCCESS, .Tinkrel = *tinkrel};
}

// Moves a mod item from the bag into an activated slot. All checks come before the first write, so
// a refused request leaves both the bag and the companion as they were.
EquipTinkrelModItemOutProto EquipModItem(Call& call, const EquipTinkrelModItemProto& request)
{
    using Status = EquipTinkrelModItemOutProto::Types::Status;
    PlayerInventory inventory(call);
    std::optional<TinkrelV2Proto> tinkrel = SecondGeneration(inventory, request.TinkrelId);
    if (!tinkrel)
        return {.Status = Status::ERROR_TINKREL_ID_NOT_IN_INVENTORY};
    const std::optional<TinkrelModItemProto> item = ModItem(inventory, request.ModItemId);
    if (!item)
        return {.Status = Status::ERROR_MOD_ITEM_ID_NOT_IN_INVENTORY};
    if (request.SlotIndex < 0 || size_t(request.SlotIndex) >= tinkrel->TinkrelModItemSlot.size())
        return {.Status = Status::ERROR_SLOT_INDEX_OUT_OF_BOUNDS};
    TinkrelModItemSlotProto& slot = tinkrel->TinkrelModItemSlot[size_t(request.SlotIndex)];
    if (slot.ActivateMs <= 0)
        return {.Status = Status::ERROR_SLOT_NOT_ACTIVATED};
    // What stood in the slot goes back to the bag.
    if (slot.TinkrelModItem)
        SetTinkrelModItem(inventory, *slot.TinkrelModItem);
    // The item was copied out above, so its entry can go before the slot receives it. Without this
    // step the item would be both in the bag and in the slot.
    TakeModItem(inventory, item->Id);
    slot.TinkrelModItem = *item;
    SetSecondGenerationTinkrel(inventory, *tinkrel);
    return {.Status = Status::SUCCESS, .Tinkrel = *tinkrel};
}

EmptyTinkrelModSlotOutProto EmptyModSlot(Call& call, const EmptyTinkrelModSlotProto& request)
{
    using Status = EmptyTinkrelModSlotOutProto::Types::Status;
    PlayerInventory inventory(call);
    std::optional<TinkrelV2Proto> tinkrel = SecondGeneration(inventory, request.TinkrelId);
    if (!tinkrel)
        return {.Status = Status::ERROR_TINKREL_ID_NOT_IN_INVENTORY};
    if (request.SlotIndex < 0 || size_t(request.SlotIndex) >= tinkrel->TinkrelModItemSlot.size())
        return {.Status = Status::ERROR_SLOT_INDEX_OUT_OF_BOUNDS};
    TinkrelModItemSlotProto& slot = tinkrel->TinkrelModItemSlot[size_t(request.SlotIndex)];
    if (slot.ActivateMs <= 0)
        return {.Status = Status::ERROR_SLOT_NOT_ACTIVATED};
    if (!slot.TinkrelModItem)
        return {.Status = Status::ERROR_SLOT_ALREADY_EMPTY};
    // The item goes to the bag before the slot is reset, because the slot holds the copy that is
    // handed over.
    SetTinkrelModItem(inventory, *slot.TinkrelModItem);
    slot.TinkrelModItem.Reset();
    SetSecondGenerationTinkrel(inventory, *tinkrel);
    return {.Status = Status::SUCCESS, .Tinkrel = *tinkrel};
}

// Raises an owned companion by one level for shards and quorite. Every check runs before either is
// taken, so a refusal costs nothing.
LevelUpTinkrelOutProto LevelUp(Call& call, const LevelUpTinkrelProto& request)
{
    using Status = LevelUpTinkrelOutProto::Types::Status;
    PlayerInventory inventory(call);
    std::optional<TinkrelV3Proto> tinkrel = TinkrelOf(inventory, request.Type);
    // A kind outside the sandbox's own list gets the same answer as one not owned, even if the bag
    // has a record of it.
    if (!tinkrel || !FindTinkrelKind(request.Type))
        return {.Status = Status::ERROR_TYPE_NOT_IN_INVENTORY};
    if (tinkrel->Level >= LEVELS)
        return {.Status = Status::ERROR_ALREADY_MAX_LEVEL};
    // The two tables are offset by one: shards are indexed by the level to be reached, quorite by
    // the level left. From level 1 this reads 3 shards and 30 quorite, from level 2 it reads 5 and
    // 60. The maximum test above keeps both indexes inside their tables, and stored levels must
    // start at 1.
    const int32_t required = TINKREL_SHARD_REQUIREMENTS[tinkrel->Level];
    if (tinkrel->ShardCount < required)
        return {.Status = Status::ERROR_INSUFFICIENT_SHARDS};
    const auto pure = Protos::Common::QuoriteType::QUORITE_PURE;
    const int32_t price = TINKREL_LEVEL_UP_QUORITE[tinkrel->Level - 1];
    if (inventory.Quorite(pure) < price)
        return {.Status = Status::ERROR_CANNOT_AFFORD_COST};
    inventory.SetQuorite(pure, inventory.Quorite(pure) - price);
    // Only the required shards are spent. A companion with 4 shards at level 1 keeps 1 at level 2.
    tinkrel->ShardCount -= required;
    ++tinkrel->Level;
    SetTinkrel(inventory, *tinkrel);
    return {.Status = Status::SUCCESS, .UpgradedTinkrel = *tinkrel};
}

// Answers for each requested kind in the order asked. An unknown kind gets an error in its own
// entry, while the reply as a whole still succeeds and the other kinds are filled in.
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
        // An added kind borrows the card of the sandbox's kind it is mapped to. The level below is
        // still looked up by the requested type, since the player's record is kept under that one.
        const TinkrelV3Type* added = call.server.State<AddedTinkrelKinds>()->cardOf.TryGet(int32_t(type));
        const TinkrelKind* kind = FindTinkrelKind(added ? *added : type);
        if (!kind) {
            details.Status = DetailsStatus::ERROR_INVALID_TINKREL_ID;
            continue;
        }
        // A kind not yet owned has the card it arrives with: a geode shows it before the player collects it.
        const int32_t level = TinkrelOf(inventory, type).value_or(TinkrelV3Proto{.Level = 1}).Level;
        details.Status = DetailsStatus::SUCCESS;
        details.CombatCard = CardOf(*kind, level);
        // At the highest level the upgraded card stays unset, as there is no next level to show.
        if (level < LEVELS)
            details.UpgradedCombatCard = CardOf(*kind, level + 1);
    }
    return reply;
}

// Fills the catalog and ties each method to its handler. A new handler answers calls only once it
// has a line here.
const Server::Feature TINKRELS([](Server& server) {
    AddTemplates(*server.State<TemplateCatalog>());
    server.On<Method::REMOVE_TINKREL>(&Remove);
    server.On<Method::USE_TINKREL>(&Use);
    server.On<Method::PRESTIGE_TINKREL>(&Prestige);
    server.On<Method::SET_TINKREL_FAVORITE>(&SetFavorite);
    server.On<Method::SET_TINKREL_NICKNAME>(&SetNickname);
    server.On<Method::RECYCLE_TINKREL>(&Recycle);
    server.On<Method::ACTIVATE_TINKREL_MOD_SLOT>(&ActivateModSlot);
    server.On<Method::EQUIP_TINKREL_MOD_ITEM>(&EquipModItem);
    server.On<Method::EMPTY_TINKREL_MOD_SLOT>(&EmptyModSlot);
    server.On<Method::LEVEL_UP_TINKREL>(&LevelUp);
    server.On<Method::GET_TINKREL_COMBAT_CARD_DETAILS>(&CardDetails);
});

} // namespace

// The list is built on the first call and lives until the program ends, so the pointers that
// FindTinkrelKind returns stay valid. A name added here also becomes part of the text, card, icon
// and prefab names, which need matching texts and assets.
const std::vector<TinkrelKind>& TinkrelKinds()
{
    static const std::vector<TinkrelKind> kinds = {
        {TinkrelV3Type::TINKRELV3_FIRST_COMPANION_ABILITY_1, "Spark", 4},
        {TinkrelV3Type::TINKRELV3_BLOWBACK_ABILITY_1, "Blowback", 6},
        {TinkrelV3Type::TINKRELV3_PIERCER_ABILITY_1, "Piercer", 5},
    };
    return kinds;
}

Protos::Settings::TinkrelAssetTemplateProto TinkrelAssets(const TinkrelKind& kind, int32_t level)
{
    // One model serves every level and every use but the map's, whose model walks and takes the buddy's threats.
    return {.Enabled = true,
            .Tinkrel = ModelOf(kind.type, level),
            .AssetBundleName = BUNDLE,
            .AssetLargeIcon = kind.name,
            .AssetSmallIcon = kind.name,
            .PrefabName = kind.name,
            .UiPrefabName = kind.name,
            .MapPrefabName = kind.name + "Map"};
}

// Returns null for a kind not in the list, which includes those that a run adds. Callers test for
// it.
const TinkrelKind* FindTinkrelKind(TinkrelV3Type type)
{
    const auto found = std::ranges::find(TinkrelKinds(), type, &TinkrelKind::type);
    return found == TinkrelKinds().end() ? nullptr : &*found;
}

std::string NameIdOf(const TinkrelKind& kind)
{
    return "ID_TINKREL_NAME_" + kind.name;
}

// Returns a copy, so a change counts only after SetTinkrel.
std::optional<TinkrelV3Proto> TinkrelOf(PlayerInventory& inventory, TinkrelV3Type type)
{
    const auto* entry = inventory.State().entries.TryGet(EntryKey(type));
    if (!entry || !entry->TinkrelV3())
        return std::nullopt;
    return *entry->TinkrelV3();
}

// The key comes from the record's own type, so Type must be set before the call.
void SetTinkrel(PlayerInventory& inventory, const TinkrelV3Proto& tinkrel)
{
    Protos::Common::CorvaneInventoryItemProto item;
    item.SetTinkrelV3(tinkrel);
    inventory.SetEntry(EntryKey(tinkrel.Type), item);
}

// Files the record under the id it carries itself. The handlers look it up by the requested id, so
// the two must match for a change to land on the same entry.
void SetSecondGenerationTinkrel(PlayerInventory& inventory, const TinkrelV2Proto& tinkrel)
{
    Protos::Common::CorvaneInventoryItemProto item;
    item.SetTinkrel(tinkrel);
    inventory.SetEntry(SECOND_GENERATION_PREFIX + std::to_string(tinkrel.TinkrelId), item);
}

void SetTinkrelModItem(PlayerInventory& inventory, const TinkrelModItemProto& modItem)
{
    Protos::Common::CorvaneInventoryItemProto item;
    item.SetTinkrelModItem(modItem);
    inventory.SetEntry(MOD_ITEM_PREFIX + std::to_string(modItem.Id), item);
}

// Replaces the record of this kind, count included, rather than adding to it. The other kinds
// share the entry, so they are read first and written back with it.
void SetFirstGenerationTinkrel(PlayerInventory& inventory, const TinkrelProto& tinkrel)
{
    Protos::Common::TinkrelsProto held = FirstGeneration(inventory);
    held.Tinkrels.insert_or_assign(int32_t(tinkrel.Tinkrel), tinkrel);
    Protos::Common::CorvaneInventoryItemProto item;
    item.SetTinkrels(held);
    inventory.SetEntry(FIRST_GENERATION_KEY, item);
}

// A new kind arrives at level 1 and keeps all the shards granted: a first grant of 4 leaves 4, of
// which LevelUp can take 3. The collected total grows only when the kind was not held, so later
// grants do not count again.
TinkrelV3Proto GrantTinkrelShards(PlayerInventory& inventory, TinkrelV3Type type, int32_t shards)
{
    const std::optional<TinkrelV3Proto> held = TinkrelOf(inventory, type);
    if (!held)
        inventory.CountStats(
            [](Protos::Common::PlayerStatsProto& stats) { ++stats.TinkrelStats.Mutable().TotalCollected; });
    TinkrelV3Proto tinkrel = held.value_or(TinkrelV3Proto{.Type = type, .Level = 1});
    // A negative grant counts as 0, so this call never takes shards away. A new kind is stored
    // even when it brings none.
    tinkrel.ShardCount += std::max(shards, 0);
    SetTinkrel(inventory, tinkrel);
    return tinkrel;
}

} // namespace Sandbox

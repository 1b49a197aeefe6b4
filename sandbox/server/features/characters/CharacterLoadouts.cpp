/*
 * Keeps an account's robots: it fills the template catalog with the prices, stats and limits of
 * sockets, card slots, cores and ultimates, and answers the requests that change a robot. A
 * handler builds a PlayerRobots, which stocks a new account, then makes its checks, takes the
 * payment if there is one, edits the state in place and calls PublishLoadouts. Prices in the
 * templates and prices charged come from the same small functions and tables, so both sides move
 * together when one is edited. The functions at the end do repairs, health and unlocking from a
 * Server and an Account instead of a Call.
 */
#include "sandbox/server/features/characters/CharacterLoadouts.h"

#include "engine/reflect/TypeBuilder.h"
#include "protocol/characterloadout/CharacterLoadoutRpc.h"
#include "protocol/common/CorvaneInventory.h"
#include "protocol/core/Rpc.h"
#include "protocol/player/PlayerProgressionRpc.h"
#include "sandbox/server/features/characters/RobotCards.h"
#include "sandbox/server/features/characters/Robots.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"

// The robots' loadouts: sockets for boost cores, combat card slots with their ranks, the ultimate and the buddy.
// What is spent is taken from the bag; what changes goes out with the next inventory delta, which the client's
// bundler asks for in the same batch as the change.

namespace Sandbox {

namespace {

using namespace Protos::CharacterLoadout;
using Protos::Method;
using Protos::characterloadout::CharacterCombatCardSlot;
using Protos::characterloadout::CharacterCombatCardSlotProto;
using Protos::characterloadout::CharacterLoadoutProto;
using Protos::characterloadout::CharacterModItemSlotProto;
using Protos::Common::Character;
using Protos::Common::CostProto;
using Protos::Common::QuoriteType;
using Protos::Tinkrel::TinkrelV3Proto;
using Protos::Tinkrel::TinkrelV3Type;
using Template = TemplateCatalog::Template;
using Currency = PlayerInventory::Currency;
using Track = Protos::Player::PlayerProgressionTrackType;

// One bag entry carries all the loadouts and the buddy together, so each publication replaces the
// whole record.
constexpr const char* LOADOUTS_KEY = "characterLoadouts";
// A core lying loose in the bag has an entry of its own: the one with id 7 is under modItem/7.
// AddCore and TakeCore have to build the key alike, or an equipped core would stay listed in the
// bag.
constexpr const char* MOD_ITEM_PREFIX = "modItem/";
// StockRobots gives these to a new account and makes the first one its buddy. Each must also be in
// Robots(), because StockRobots dereferences what FindRobot answers for it.
constexpr Character FIRST_ROBOTS[] = {Character::CHARACTER_KESTRIN, Character::CHARACTER_IRISA,
                                      Character::CHARACTER_BRENNIC};
constexpr int32_t STARTING_UPGRADE_POINTS = 6;
// The highest level of a card slot or a socket, and the number of steps that their templates list.
// A card slot starts at 1 and so has three steps to buy; a socket at 0 has four.
constexpr int32_t SLOT_LEVELS = 4;
// Read both by the card slot's template and by the charge in Allocate, so that the price shown is
// the price taken.
constexpr int32_t REPLACEMENT_UNLOCK_POINTS = 1;
// A flat price, however many points come back. DeckDetails quotes it and Deallocate charges it.
constexpr int32_t DEALLOCATION_QUORITE = 25;

/// A socket of every robot: its template, what activating it costs in pure Quorite, and whether it starts unlocked
/// or already active.
struct Socket {
    const char* id;
    CharacterModItemSlotRestriction restriction;
    // Listed in the loadout template for every socket, but charged only for one that is not active
    // yet, since Activate refuses the others before it comes to the price.
    int32_t activationQuorite;
    // Decides two things: whether MakeLoadout stamps the socket as unlocked from the start, and
    // whether the socket's template carries a level condition instead.
    bool isUnlocked;
    bool isActive;
};

// The order here becomes the order of the sockets in a new loadout and in the loadout template's
// lists of ids and activation costs.
constexpr Socket SOCKETS[] = {
    {OPEN_SOCKET, CharacterModItemSlotRestriction::CHARACTER_MOD_ITEM_SLOT_RESTRICTION_UNSET, 50, true, false},
    {RESTRICTED_SOCKET, CharacterModItemSlotRestriction::CHARACTER_MOD_ITEM_SLOT_RESTRICTION_1, 100, true, true},
    {LOCKED_SOCKET, CharacterModItemSlotRestriction::CHARACTER_MOD_ITEM_SLOT_RESTRICTION_2, 200, false, false},
};

/// A kind of boost core: its template, the stat it raises and by how much, the socket restriction it needs (0 for
/// any) and, for a fragment, its uses.
struct Core {
    const char* id;
    CharacterModItemType type;
    // More than a label: EquipCore compares it with the socket's level, so a core of rarity 3
    // needs a socket raised to level 3.
    CharacterModItemRarity rarity;
    Protos::CombatV2::CombatStatV2 stat;
    int32_t amount;
    CharacterModItemSlotRestriction restriction;
    // 0 stands for a core without a durability record.
    int32_t maxUses;
    const char* icon;
};

// Each entry yields one template and one core in a new account's bag. An empty restriction lets
// the core into any socket, while CORE_STRIKE fits only a socket whose restriction equals its own.
// CORE_VITALITY_SHARD is the one with limited uses, 3 of them.
const Core CORES[] = {
    {"CORE_VITALITY",
     CharacterModItemType::CHARACTER_MOD_ITEM_MAX_HP_BOOST,
     CharacterModItemRarity(2),
     Protos::CombatV2::CombatStatV2::COMBAT_STAT_MAX_HEALTH,
     60,
     {},
     0,
     "CoreVitality"},
    {"CORE_STRIKE", CharacterModItemType::CHARACTER_MOD_ITEM_ATTACK_BOOST, CharacterModItemRarity(3),
     Protos::CombatV2::CombatStatV2::COMBAT_STAT_ATTACK_BASE, 5, CharacterModItemSlotRestriction(1), 0, "CoreStrike"},
    {"CORE_VITALITY_SHARD",
     CharacterModItemType::CHARACTER_MOD_ITEM_MAX_HP_BOOST,
     CharacterModItemRarity(1),
     Protos::CombatV2::CombatStatV2::COMBAT_STAT_MAX_HEALTH,
     20,
     {},
     3,
     "CoreShard"},
};

// Compares by text, not by pointer, because the id comes from a stored core. The result points
// into the constant table and so stays valid; it is null for an id that the table does not have.
const Core* FindCore(const std::string& templateId)
{
    const auto found = std::ranges::find(CORES, templateId, [](const Core& core) { return std::string(core.id); });
    return found == std::end(CORES) ? nullptr : &*found;
}

const Socket* FindSocket(const std::string& templateId)
{
    const auto found =
        std::ranges::find(SOCKETS, templateId, [](const Socket& socket) { return std::string(socket.id); });
    return found == std::end(SOCKETS) ? nullptr : &*found;
}

// The list is built at the first call and never changed afterwards, so the pointers handed out
// stay valid. Null means that the value is no robot of this server, which the handlers report as
// an invalid character.
const Robot* FindRobot(Character character)
{
    static const std::vector<Robot> robots = Robots();
    const auto found = std::ranges::find(robots, character, &Robot::character);
    return found == robots.end() ? nullptr : &*found;
}

CostProto Price(std::initializer_list<Protos::Common::CostItemProto> items)
{
    return {.CostItem = items};
}

// A cost item says through its currency or its Quorite type what it is paid in; Pay looks at both
// to decide which balance to use.
Protos::Common::CostItemProto Points(int32_t count)
{
    Protos::Common::CostItemProto item{.Count = count};
    item.SetCurrency(Currency::UPGRADE_POINT);
    return item;
}

Protos::Common::CostItemProto PureQuorite(int32_t count)
{
    Protos::Common::CostItemProto item{.Count = count};
    item.SetQuorite(QuoriteType::QUORITE_PURE);
    return item;
}

/// The price of the step up from a level: the second step costs 2 points, the third 3, ...
int32_t PointsFrom(int32_t level)
{
    // The lower bound keeps a socket's first step from being free: from levels 0, 1, 2 and 3 the
    // steps cost 1, 1, 2 and 3 points. A socket raised from 0 to 4 thus takes 7 points, and a
    // card's companion socket raised from 1 to 4 takes 6.
    return std::max(level, 1);
}

/// What a card slot's template lists for the step up from a level: its points and 10 pure Quorite a level.
CostProto CardRankUpCost(int32_t level)
{
    // From level 3 this lists 3 points and 30 Quorite, from level 0 one point and no Quorite. It
    // is the template's list only; what Allocate takes for a card is CardRankUpCharge.
    return Price({Points(PointsFrom(level)), PureQuorite(10 * level)});
}

/// What raising a socket from a level costs: its points alone.
CostProto SocketRankUpCost(int32_t level)
{
    return Price({Points(PointsFrom(level))});
}

// Where the ultimates begin in the numbering that FindRobotCard uses: the first ultimate's card is
// at this index and the second's at the next one.
constexpr size_t ULTIMATE_CARDS = ROBOT_ULTIMATE_CARDS;

// Tells a companion's socket from a special ability by the last two digits of the slot's number:
// 115 leaves 15 and is replaceable, 121 leaves 21 and is not. The template, the price, the
// starting loadout and the checks on equipping and unlocking all rest on this test, so new slot
// numbers must keep to it.
bool IsReplaceable(CharacterCombatCardSlot slot)
{
    return int32_t(slot) % 100 < 20;
}

/// What raising a card slot from a level takes, as the screens that sell it price it: a companion's socket its
/// points, a special ability its pure Quorite.
CostProto CardRankUpCharge(CharacterCombatCardSlot slot, int32_t level)
{
    // Takes one half of what CardRankUpCost lists, never both. The step from level 2 costs 2
    // points for a companion's socket and 20 pure Quorite for a special ability.
    return IsReplaceable(slot) ? Price({Points(PointsFrom(level))}) : Price({PureQuorite(10 * level)});
}

// The templates.

void AddLoadoutTemplates(TemplateCatalog& catalog, const Robot& robot)
{
    const std::string name = EnumName(robot.character);
    Protos::Settings::CharacterLoadoutTemplateProto loadout{.Character = robot.character,
                                                            .ProgressionTrackType = robot.track};
    // The entry at index 0 is for level 1, so level 3 reads index 2 and gets 40 health above the
    // base. MaxHealthOf computes the same by subtracting 1 from the level, and the two must agree.
    for (int level = 0; level < MAX_LEVEL; ++level)
        loadout.LevelStats.push_back({.MaxHealth = robot.health + 20 * level});
    // Ranks 1 to 4 open at robot levels 1, 6, 11 and 16. SupportedRank repeats this formula on the
    // server's side, so a change here has to be made there too, or the table would promise ranks
    // that Allocate refuses.
    for (int rank = 1; rank <= SLOT_LEVELS; ++rank)
        loadout.Rank.push_back({.Level = 5 * rank - 4, .Rank = decltype(loadout.Rank.front().Rank)(rank)});
    for (const Socket& socket : SOCKETS) {
        // The ids and the costs are two lists matched by position, so both must grow by one entry
        // for each socket.
        loadout.ModItemSlotTemplateId.push_back(socket.id);
        loadout.ModItemSlotActivationCost.push_back(Price({PureQuorite(socket.activationQuorite)}));
    }
    loadout.CharacterCombatCardSlot = CardSlotsOf(robot);
    // A robot's two ultimates have neighbouring numbers, and the code finds the second by adding 1
    // to the first. SetUltimate and the card lookup below count on the same.
    loadout.CharacterUltimateAbility = {robot.firstUltimate,
                                        Protos::Common::CharacterUltimate(int32_t(robot.firstUltimate) + 1)};
    catalog.Set("LOADOUT_" + name, &Template::SetCharacterLoadoutTemplate, loadout);

    for (CharacterCombatCardSlot slot : CardSlotsOf(robot)) {
        Protos::Settings::ClientCharacterCombatCardSlotTemplateProto card{
            .CharacterCombatCardSlot = slot,
            .IsReplacementEnabled = IsReplaceable(slot),
            .ReplacementUnlockRequiredUpgradePoints = REPLACEMENT_UNLOCK_POINTS,
            .ReplacementUnlockCost = Price({Points(REPLACEMENT_UNLOCK_POINTS)})};
        // The entry at index n prices the step from level n to n + 1, so there are entries for 0
        // to 3 and none for the top level. Since card slots start at level 1, the entry at 0 is
        // not one that Allocate charges for.
        for (int32_t level = 0; level < SLOT_LEVELS; ++level)
            card.Level.push_back(
                {.RequiredUpgradePoints = PointsFrom(level),
                 .RankUpCost = Protos::Settings::RankUpTemplateProto{.Rank = level, .Cost = CardRankUpCost(level)}});
        catalog.Set("CARD_SLOT_" + EnumName(slot), &Template::SetClientCharacterCombatCardSlotTemplate, card);
    }
    for (int32_t ultimate = int32_t(robot.firstUltimate); ultimate <= int32_t(robot.firstUltimate) + 1; ++ultimate) {
        const auto id = Protos::Common::CharacterUltimate(ultimate);
        // The difference from the robot's first ultimate is 0 or 1 and is added to the index where
        // the ultimates' cards begin. Without such a card the template is still set, with an empty
        // card id.
        const RobotCard* card =
            FindRobotCard(robot.character, ULTIMATE_CARDS + size_t(ultimate - int32_t(robot.firstUltimate)));
        catalog.Set(EnumName(id), &Template::SetCharacterUltimateAbilityTemplate,
                    {.CharacterUltimate = id, .CombatCardId = card ? CardTemplateIdOf(card->card) : ""});
    }
    catalog.Set("CHARACTER_ASSET_" + name, &Template::SetCharacterAssetTemplate, RobotAssets(robot));
}

void AddSlotAndCoreTemplates(TemplateCatalog& catalog)
{
    for (const Socket& socket : SOCKETS) {
        Protos::Settings::CharacterModItemSlotTemplateProto slot{.Restriction = socket.restriction};
        // Only a socket that starts locked gets a condition: level 10 on the default track, which
        // is the player's and not the robot's own.
        if (!socket.isUnlocked)
            slot.Unlocks.Mutable().Condition.emplace_back().SetLevelUnlock(
                {.Track = Track::PLAYER_PROGRESSION_TRACK_DEFAULT, .Level = 10});
        // As for the cards, the entry at index n is the step up from level n, but here the price
        // is in points alone.
        for (int32_t level = 0; level < SLOT_LEVELS; ++level)
            slot.Level.push_back(
                {.RankUpCost = Protos::Settings::RankUpTemplateProto{.Rank = level, .Cost = SocketRankUpCost(level)}});
        catalog.Set(socket.id, &Template::SetCharacterModItemSlotTemplate, slot);
    }
    // The open socket takes any core; it is named like the others so that its card is not left blank.
    catalog.Set("RESTRICTION_OPEN", &Template::SetCharacterModItemRestrictionTemplate,
                {.Restriction = CharacterModItemSlotRestriction::CHARACTER_MOD_ITEM_SLOT_RESTRICTION_UNSET,
                 .Display = Protos::Settings::ModItemRestrictionDisplayTemplateProto{.Name = "ID_RESTRICTION_OPEN",
                                                                                     .AssetIcon = "RestrictionOpen"}});
    catalog.Set("RESTRICTION_STRIKE", &Template::SetCharacterModItemRestrictionTemplate,
                {.Restriction = CharacterModItemSlotRestriction(1),
                 .Display = Protos::Settings::ModItemRestrictionDisplayTemplateProto{
                     .Name = "ID_RESTRICTION_STRIKE", .AssetIcon = "RestrictionStrike"}});
    catalog.Set("RESTRICTION_GUARD", &Template::SetCharacterModItemRestrictionTemplate,
                {.Restriction = CharacterModItemSlotRestriction(2),
                 .Display = Protos::Settings::ModItemRestrictionDisplayTemplateProto{.Name = "ID_RESTRICTION_GUARD",
                                                                                     .AssetIcon = "RestrictionGuard"}});
    for (const Core& core : CORES) {
        Protos::Settings::CharacterModItemTemplateProto item{
            .Type = core.type,
            .Display =
                Protos::Settings::CharacterModItemDisplayTemplateProto{.Name = std::string("ID_") + core.id + "_NAME",
                                                                       .Description = std::string("ID_") + core.id
                                                                                      + "_DESCRIPTION",
                                                                       .AssetIcon = core.icon},
            .Rarity = core.rarity};
        // The template and the cores made by MakeCore take stat and amount from the same table
        // entry, so that the description and the effect match.
        Protos::Settings::CombatStatModTemplateProto mod{.Stat = core.stat};
        mod.SetAmount(core.amount);
        item.Mod.emplace_back().SetCombatStatMod(mod);
        // The list stays empty for an unrestricted core. EquipCore makes the same distinction by
        // comparing with the empty restriction.
        if (core.restriction != CharacterModItemSlotRestriction{})
            item.Restrictions.push_back(core.restriction);
        catalog.Set(core.id, &Template::SetCharacterModItemTemplate, item);
    }
}

// The state.

CharacterModItemProto MakeCore(CharacterLoadoutsState& state, const Core& core, int64_t nowMs)
{
    // The id comes from a counter kept in the account's state and is used up at once, so two cores
    // of the same kind remain distinct entries in the bag.
    CharacterModItemProto item{
        .Id = state.nextModItemId++, .TemplateId = core.id, .Type = core.type, .CreatedTimeMs = nowMs};
    // The core carries its own copy of stat and amount. MaxHealthOf reads this copy, so a later
    // change to the table does not reach cores that were already made.
    item.Mod.emplace_back().SetCombatStatMod({.Stat = core.stat, .Amount = core.amount});
    if (core.maxUses > 0)
        item.Durability = CharacterModItemDurabilityProto{.MaxUses = core.maxUses};
    return item;
}

// Builds the loadout without storing it; AddRobot puts it into the state. Stamps of 0 mean not
// yet, as HasPassed reads them, so a socket that starts locked or inactive stays so until it gets
// a real time.
CharacterLoadoutProto MakeLoadout(const Robot& robot, int64_t nowMs)
{
    // The first robots come back from a fight at half their health, so that a repair kit has work to do.
    CharacterLoadoutProto loadout{.Character = robot.character, .Health = float(robot.health) / 2};
    for (const Socket& socket : SOCKETS)
        loadout.ModItemSlot.push_back({.TemplateId = socket.id,
                                       .UnlockMs = socket.isUnlocked ? nowMs : 0,
                                       .ActivateMs = socket.isActive ? nowMs : 0});
    for (CharacterCombatCardSlot slot : CardSlotsOf(robot)) {
        Protos::characterloadout::CharacterCombatCardSlotProto cardSlot{.CharacterCombatCardSlot = slot, .Level = 1};
        // An existing but empty replacement marks a slot that could hold a companion. It is not
        // unlocked by this: IsReplacementUnlocked is a separate flag that Allocate sets for
        // points.
        if (IsReplaceable(slot))
            cardSlot.Replacement = Protos::characterloadout::CharacterCombatCardSlotReplacementProto{.Exists = true};
        loadout.CombatCardSlot.push_back(cardSlot);
    }
    // The first ultimate is both active and unlocked from the start; SetUltimate accepts only
    // those in the unlocked list.
    loadout.UltimateAbilitySlot = Protos::characterloadout::CharacterUltimateAbilitySlotProto{
        .ActiveUltimate = robot.firstUltimate, .UnlockedUltimates = {robot.firstUltimate}};
    return loadout;
}

/// Holds one account's robots within a handler; what it changes goes into the bag's next delta.
class PlayerRobots final {
public:
    // Does not stock the account. StockRobots itself uses this constructor, and other callers that
    // need the first robots call StockRobots beforehand.
    PlayerRobots(Server& server, Account& account)
        : m_inventory(server, account)
        , m_state(account.Get<CharacterLoadoutsState>())
        , m_nowMs(server.Now().ToUnixMilliseconds())
    {
    }
    explicit PlayerRobots(Call& call)
        : PlayerRobots(call.server, call.account)
    {
        // Runs after the members are set, but they see the result, because m_state refers to the
        // account's own state. A handler can therefore look up loadouts at once, even on an
        // account's first request.
        StockRobots(call.server, call.account);
    }

    CharacterLoadoutsState& State() { return m_state; }
    PlayerInventory& Inventory() { return m_inventory; }
    int64_t NowMs() const { return m_nowMs; }

    // Points into the account's state, so edits through it take effect directly, but they reach
    // the bag's entry only with PublishLoadouts. Null means that the account does not have the
    // robot.
    CharacterLoadoutProto* Loadout(Character character) { return m_state.loadouts.TryGet(int32_t(character)); }

    /// The robot's level on its track, at least 1.
    int32_t LevelOf(Character character)
    {
        const Robot* robot = FindRobot(character);
        // An unknown robot or a track without a record gives null here, which the next line turns
        // into level 1.
        const auto* track = robot ? m_inventory.State().progression.TryGet(int32_t(robot->track)) : nullptr;
        return std::max(track ? track->Level : 0, 1);
    }

    /// The rank that the robot's level supports, as its template's rank table gives it.
    int32_t SupportedRank(Character character)
    {
        const int32_t level = LevelOf(character);
        int32_t rank = 0;
        // Counts up while the level that a rank asks for has been reached. At robot level 12,
        // ranks 1, 2 and 3 pass with 1, 6 and 11, and rank 4 stops at 16, so the result is 3.
        // Levels from 16 on give 4.
        for (int32_t step = 1; step <= SLOT_LEVELS && 5 * step - 4 <= level; ++step)
            rank = step;
        return rank;
    }

    /// Takes the points or Quorite of a price; false, changing nothing, without enough.
    bool Pay(const CostProto& cost)
    {
        // All items are checked before any is taken. In a single pass, a price in points and
        // Quorite could take the points and then fail on the Quorite.
        for (const auto& item : cost.CostItem) {
            if (item.Currency() == Currency::UPGRADE_POINT && m_inventory.Balance(Currency::UPGRADE_POINT) < item.Count)
                return false;
            if (item.Quorite() == QuoriteType::QUORITE_PURE
                && m_inventory.Quorite(QuoriteType::QUORITE_PURE) < item.Count)
                return false;
        }
        // The checks above have passed, so neither subtraction takes more than the balance holds.
        for (const auto& item : cost.CostItem) {
            if (item.Currency() == Currency::UPGRADE_POINT)
                m_inventory.SetBalance(Currency::UPGRADE_POINT,
                                       m_inventory.Balance(Currency::UPGRADE_POINT) - item.Count);
            else if (item.Quorite() == QuoriteType::QUORITE_PURE)
                m_inventory.SetQuorite(QuoriteType::QUORITE_PURE,
                                       m_inventory.Quorite(QuoriteType::QUORITE_PURE) - item.Count);
        }
        return true;
    }

    // Only keeps the tally that Deallocate pays back later; the points themselves are taken by
    // Pay. The first use for a robot starts from 0.
    void SpendPoints(Character character, int32_t points) { m_state.allocatedPoints[int32_t(character)] += points; }

    // Has to come after the last change to a loadout or to the buddy, since it writes the state as
    // it stands at that moment. It sends the full set even when one robot changed, because all of
    // them share one entry.
    void PublishLoadouts()
    {
        Protos::Common::CorvaneInventoryItemProto item;
        auto& record = item.MutableCharacterLoadouts();
        record.CharacterLoadout = m_state.loadouts;
        record.BuddyCharacter = m_state.buddy;
        m_inventory.SetEntry(LOADOUTS_KEY, item);
    }

    // Puts the core into the state and the bag under its id; adding the same id again replaces the
    // core instead of doubling it.
    void AddCore(const CharacterModItemProto& core)
    {
        m_state.modItems.insert_or_assign(core.Id, core);
        Protos::Common::CorvaneInventoryItemProto item;
        item.SetCharacterModItem(core);
        m_inventory.SetEntry(MOD_ITEM_PREFIX + std::to_string(core.Id), item);
    }

    // Removes the core from the state as well as the bag. Any pointer or reference to it within
    // modItems is dead afterwards, so a caller that still needs the core must copy it first.
    void TakeCore(int64_t id)
    {
        m_state.modItems.erase(id);
        Protos::Common::CorvaneInventoryKeyProto key;
        key.SetCharacterModItemId(id);
        m_inventory.RemoveEntry(MOD_ITEM_PREFIX + std::to_string(id), key);
    }

private:
    PlayerInventory m_inventory;
    CharacterLoadoutsState& m_state;
    // Read once, so that all stamps and time checks within one handler agree. A socket activated
    // in this handler has a stamp equal to it, which HasPassed already accepts.
    int64_t m_nowMs;
};

CharacterModItemSlotProto* FindSlot(CharacterLoadoutProto& loadout, const std::string& templateId)
{
    const auto found = std::ranges::find(loadout.ModItemSlot, templateId, &CharacterModItemSlotProto::TemplateId);
    return found == loadout.ModItemSlot.end() ? nullptr : &*found;
}

// A stamp of 0 means that the event has not happened, and one in the future does not count yet.
// With the time at 5000, stamps 1 and 5000 pass while 0 and 5001 do not.
bool HasPassed(int64_t stampMs, int64_t nowMs)
{
    return stampMs >= 1 && stampMs <= nowMs;
}

// The handlers.

RefreshCharacterLoadoutsOutProto Refresh(Call& call, const RefreshCharacterLoadoutsProto&)
{
    // Building the object is the whole work: it stocks the account if that has not been done, and
    // so queues the loadouts for the next delta. The variable is not used any further.
    PlayerRobots robots(call);
    return {.Status = RefreshCharacterLoadoutsOutProto::Types::Status::SUCCESS};
}

bool TargetsCombatCardSlot(const Protos::characterloadout::EquipTinkrelTargetCharacterSlotProto& target)
{
    using Case = Protos::characterloadout::EquipTinkrelTargetCharacterSlotProto::TypeOneofCase;
    return target.TypeCase() == Case::CombatCardSlot;
}

/// The combat-card slot that a companion request targets, or null.
CharacterCombatCardSlotProto* TargetedSlot(CharacterLoadoutProto& loadout,
                                           const Protos::characterloadout::EquipTinkrelTargetCharacterSlotProto& target)
{
    // Reading the slot number makes sense only when the target is of this kind, so the kind is
    // tested first. A null result then leaves two cases, which the handlers tell apart by testing
    // the kind themselves.
    if (!TargetsCombatCardSlot(target))
        return nullptr;
    const auto found = std::ranges::find(loadout.CombatCardSlot, target.CombatCardSlot(),
                                         &CharacterCombatCardSlotProto::CharacterCombatCardSlot);
    return found == loadout.CombatCardSlot.end() ? nullptr : &*found;
}

std::optional<TinkrelV3Type> EquippedTinkrel(const CharacterCombatCardSlotProto& slot)
{
    const auto* replacement = slot.Replacement.Get();
    using Case = Protos::characterloadout::CharacterCombatCardSlotReplacementProto::TypeOneofCase;
    // Three states end up as no companion: no replacement at all, one marked as not existing, and
    // one that exists but is empty, as MakeLoadout and UnequipTinkrel leave it.
    if (!replacement || !replacement->Exists || replacement->TypeCase() != Case::TinkrelType)
        return std::nullopt;
    return replacement->TinkrelType();
}

bool HoldsTinkrel(const CharacterLoadoutProto& loadout, TinkrelV3Type type)
{
    // An empty slot yields no value, and that never equals a type, so empty slots need no test of
    // their own.
    return std::ranges::any_of(loadout.CombatCardSlot, [&](const auto& slot) { return EquippedTinkrel(slot) == type; });
}

EquipCharacterTinkrelOutProto EquipTinkrel(Call& call, const EquipCharacterTinkrelProto& request)
{
    using Status = EquipCharacterTinkrelOutProto::Types::Status;
    PlayerRobots robots(call);
    if (!FindRobot(request.Character))
        return {.Status = Status::ERROR_INVALID_CHARACTER};
    CharacterLoadoutProto* loadout = robots.Loadout(request.Character);
    if (!loadout)
        return {.Status = Status::ERROR_CHARACTER_LOADOUT_NOT_IN_INVENTORY};
    const auto& target = request.TargetSlot.OrDefault();
    if (!TargetsCombatCardSlot(target))
        return {.Status = Status::ERROR_INVALID_TARGET_SLOT_TYPE};
    CharacterCombatCardSlotProto* slot = TargetedSlot(*loadout, target);
    if (!slot)
        return {.Status = Status::ERROR_INVALID_CHARACTER_COMBAT_CARD_SLOT};
    // The order of the checks decides which error the client sees: a special ability's slot
    // reports that replacement is disabled, not that it is still locked.
    if (!IsReplaceable(slot->CharacterCombatCardSlot))
        return {.Status = Status::ERROR_COMBAT_CARD_SLOT_REPLACEMENT_DISABLED};
    if (!slot->IsReplacementUnlocked)
        return {.Status = Status::ERROR_COMBAT_CARD_SLOT_REPLACEMENT_NOT_UNLOCKED};
    PlayerInventory inventory(call);
    // Looked up before anything changes, both to prove that the player has the companion and
    // because the reply returns it.
    const std::optional<TinkrelV3Proto> tinkrel = TinkrelOf(inventory, request.TinkrelType);
    if (!tinkrel)
        return {.Status = Status::ERROR_TINKREL_TYPE_NOT_IN_INVENTORY};
    // An occupied slot is refused and not overwritten, even if the companion in it is the very one
    // requested; in that case this status comes before the one below.
    if (EquippedTinkrel(*slot))
        return {.Status = Status::ERROR_CHARACTER_COMBAT_CARD_SLOT_ALREADY_HAS_REPLACEMENT};
    // A companion stands in one slot at a time, on any robot: the client moves it by unequipping it first.
    for (auto& [character, other] : robots.State().loadouts) {
        if (HoldsTinkrel(other, request.TinkrelType))
            return {.Status = Status::ERROR_TINKREL_ALREADY_EQUIPPED_TO_CHARACTER_COMBAT_CARD_SLOT};
    }
    auto& replacement = slot->Replacement.Mutable();
    replacement.Exists = true;
    replacement.SetTinkrelType(request.TinkrelType);
    robots.PublishLoadouts();
    return {.Status = Status::SUCCESS, .CharacterLoadout = *loadout, .TinkrelV3 = *tinkrel};
}

UnequipCharacterTinkrelOutProto UnequipTinkrel(Call& call, const UnequipCharacterTinkrelProto& request)
{
    using Status = UnequipCharacterTinkrelOutProto::Types::Status;
    PlayerRobots robots(call);
    if (!FindRobot(request.Character))
        return {.Status = Status::ERROR_INVALID_CHARACTER};
    CharacterLoadoutProto* loadout = robots.Loadout(request.Character);
    if (!loadout)
        return {.Status = Status::ERROR_CHARACTER_LOADOUT_NOT_IN_INVENTORY};
    const auto& target = request.TargetSlot.OrDefault();
    if (!TargetsCombatCardSlot(target))
        return {.Status = Status::ERROR_INVALID_TARGET_SLOT_TYPE};
    CharacterCombatCardSlotProto* slot = TargetedSlot(*loadout, target);
    if (!slot)
        return {.Status = Status::ERROR_INVALID_CHARACTER_COMBAT_CARD_SLOT};
    PlayerInventory inventory(call);
    const std::optional<TinkrelV3Proto> tinkrel = TinkrelOf(inventory, request.TinkrelType);
    if (!tinkrel)
        return {.Status = Status::ERROR_TINKREL_TYPE_NOT_IN_INVENTORY};
    // An empty slot differs from every type, so this one comparison refuses both an empty slot and
    // one that holds another companion.
    if (EquippedTinkrel(*slot) != request.TinkrelType)
        return {.Status = Status::ERROR_TINKREL_NOT_EQUIPPED_TO_CHARACTER_COMBAT_CARD_SLOT};
    // The slot goes back to existing but empty, as in a new loadout, and keeps its unlocked flag,
    // so the next companion can be equipped without paying again.
    slot->Replacement = Protos::characterloadout::CharacterCombatCardSlotReplacementProto{.Exists = true};
    robots.PublishLoadouts();
    return {.Status = Status::SUCCESS, .CharacterLoadout = *loadout, .TinkrelV3 = *tinkrel};
}

/// The socket that a request names, once the robot, its loadout and the socket are known and unlocked, and, for a
/// socket that must be active, activated; else the status that refuses the request.
struct SocketOf {
    CharacterLoadoutProto* loadout = nullptr;
    CharacterModItemSlotProto* slot = nullptr;
    const Socket* socket = nullptr;
};

// Returns nothing when the socket may be used, and the refusing status otherwise. It is a template
// because each request has its own Status enum with the same names in it. On refusal, found may be
// partly filled and should not be read.
template <class Status>
std::optional<Status> FindSocketOf(PlayerRobots& robots, Character character, const std::string& templateId,
                                   bool mustBeActive, SocketOf& found)
{
    if (!FindRobot(character))
        return Status::ERROR_INVALID_CHARACTER;
    found.loadout = robots.Loadout(character);
    if (!found.loadout)
        return Status::ERROR_CHARACTER_LOADOUT_NOT_IN_INVENTORY;
    found.slot = FindSlot(*found.loadout, templateId);
    found.socket = FindSocket(templateId);
    // The loadout's slot and the table's socket must both exist: the first holds the player's
    // progress, the second the price and the restriction.
    if (!found.slot || !found.socket)
        return Status::ERROR_INVALID_MOD_ITEM_SLOT_TEMPLATE_ID;
    if (!HasPassed(found.slot->UnlockMs, robots.NowMs()))
        return Status::ERROR_SLOT_NOT_UNLOCKED;
    // The test is compiled only for a Status that has this value; for another enum mustBeActive
    // has no effect. Without the condition, a request whose enum lacks the value would not
    // compile.
    if constexpr (requires { Status::ERROR_SLOT_NOT_ACTIVATED; }) {
        if (mustBeActive && !HasPassed(found.slot->ActivateMs, robots.NowMs()))
            return Status::ERROR_SLOT_NOT_ACTIVATED;
    }
    return std::nullopt;
}

ActivateCharacterModItemSlotOutProto Activate(Call& call, const ActivateCharacterModItemSlotProto& request)
{
    using Status = ActivateCharacterModItemSlotOutProto::Types::Status;
    PlayerRobots robots(call);
    SocketOf found;
    if (const auto refused =
            FindSocketOf<Status>(robots, request.Character, request.ModItemSlotTemplateId, false, found))
        return {.Status = *refused};
    CharacterLoadoutProto* loadout = found.loadout;
    CharacterModItemSlotProto* slot = found.slot;
    const Socket* socket = found.socket;
    // Any stamp counts here, so a second request is refused before it could be charged again.
    if (slot->ActivateMs >= 1)
        return {.Status = Status::ERROR_SLOT_ALREADY_ACTIVATED};
    const CostProto cost = Price({PureQuorite(socket->activationQuorite)});
    // Payment is the last thing that can fail, and the stamp is set only after it. The refusal
    // returns the price too, so the client can show what was missing.
    if (!robots.Pay(cost))
        return {.Status = Status::ERROR_CANNOT_AFFORD_COST, .Cost = cost};
    slot->ActivateMs = robots.NowMs();
    robots.PublishLoadouts();
    return {.Status = Status::SUCCESS, .CharacterLoadout = *loadout, .Cost = cost};
}

EquipCharacterModItemOutProto EquipCore(Call& call, const EquipCharacterModItemProto& request)
{
    using Status = EquipCharacterModItemOutProto::Types::Status;
    PlayerRobots robots(call);
    SocketOf found;
    if (const auto refused =
            FindSocketOf<Status>(robots, request.Character, request.ModItemSlotTemplateId, true, found))
        return {.Status = *refused};
    CharacterLoadoutProto* loadout = found.loadout;
    CharacterModItemSlotProto* slot = found.slot;
    if (slot->Item)
        return {.Status = Status::ERROR_ITEM_ALREADY_EQUIPPED_TO_SLOT};
    // Looks only among the loose cores. One that sits in a socket has left modItems, so it cannot
    // be equipped a second time from there.
    const CharacterModItemProto* core = robots.State().modItems.TryGet(request.ModItemId);
    if (!core)
        return {.Status = Status::ERROR_INVALID_MOD_ITEM_ID};
    const Core* kind = FindCore(core->TemplateId);
    // The empty restriction skips the comparison. CORE_STRIKE, which has one, is refused by the
    // open socket, while CORE_VITALITY passes everywhere.
    if (kind && kind->restriction != CharacterModItemSlotRestriction{}
        && kind->restriction != found.socket->restriction)
        return {.Status = Status::ERROR_MISMATCHED_RESTRICTION};
    // A socket takes a core only once its rank has reached the core's rarity, as the selection screen offers it.
    if (kind && slot->Level < int32_t(kind->rarity))
        return {.Status = Status::ERROR_CHARACTER_MOD_ITEM_SLOT_RANK_TOO_LOW};
    // A copy, because TakeCore erases the entry that core points to, and the id and the reply are
    // needed after that.
    const CharacterModItemProto equipped = *core;
    slot->Item = equipped;
    robots.TakeCore(equipped.Id);
    robots.PublishLoadouts();
    return {.Status = Status::SUCCESS, .CharacterLoadout = *loadout, .ModItem = equipped};
}

UnequipCharacterModItemOutProto UnequipCore(Call& call, const UnequipCharacterModItemProto& request)
{
    using Status = UnequipCharacterModItemOutProto::Types::Status;
    PlayerRobots robots(call);
    SocketOf found;
    if (const auto refused =
            FindSocketOf<Status>(robots, request.Character, request.ModItemSlotTemplateId, true, found))
        return {.Status = *refused};
    CharacterLoadoutProto* loadout = found.loadout;
    CharacterModItemSlotProto* slot = found.slot;
    // The id must match as well, so a late request for a core that has since been exchanged does
    // not pull out its successor.
    if (!slot->Item || slot->Item->Id != request.ModItemId)
        return {.Status = Status::ERROR_ITEM_ID_NOT_EQUIPPED_TO_SLOT};
    // Back into the bag before the slot is cleared: after the reset there would be nothing left to
    // copy. The core keeps its id, and so returns under its former key.
    robots.AddCore(*slot->Item);
    slot->Item.Reset();
    robots.PublishLoadouts();
    return {.Status = Status::SUCCESS, .CharacterLoadout = *loadout};
}

SetBuddyCharacterOutProto SetBuddy(Call& call, const SetBuddyCharacterProto& request)
{
    using Status = SetBuddyCharacterOutProto::Types::Status;
    PlayerRobots robots(call);
    if (!FindRobot(request.Character))
        return {.Status = Status::ERROR_INVALID_CHARACTER};
    // The buddy has to be a robot that the account owns, not just one that exists.
    if (!robots.Loadout(request.Character))
        return {.Status = Status::ERROR_CHARACTER_LOADOUT_NOT_IN_INVENTORY};
    robots.State().buddy = {.Exists = true, .Character = request.Character};
    robots.PublishLoadouts();
    return {.Status = Status::SUCCESS, .BuddyCharacter = robots.State().buddy};
}

GetCharacterLoadoutCombatDeckDetailsOutProto DeckDetails(Call& call,
                                                         const GetCharacterLoadoutCombatDeckDetailsProto& request)
{
    using Status = GetCharacterLoadoutCombatDeckDetailsOutProto::Types::Status;
    using DeckStatus = CharacterLoadoutCombatDeckDetailsProto::Types::Status;
    PlayerRobots robots(call);
    if (request.Characters.empty())
        return {.Status = Status::ERROR_NO_CHARACTERS};
    // The request as a whole succeeds even if single robots fail; each deck has its own status.
    // The decks follow the order of the request, and a robot named twice gets two.
    GetCharacterLoadoutCombatDeckDetailsOutProto reply{.Status = Status::SUCCESS};
    for (Character character : request.Characters) {
        CharacterLoadoutCombatDeckDetailsProto& deck = reply.CharacterLoadoutCombatDeckDetails.emplace_back();
        deck.Character = character;
        const CharacterLoadoutProto* loadout = robots.Loadout(character);
        deck.Status = !FindRobot(character) ? DeckStatus::ERROR_INVALID_CHARACTER
                      : !loadout            ? DeckStatus::ERROR_CHARACTER_LOADOUT_NOT_IN_INVENTORY
                                            : DeckStatus::SUCCESS;
        // Loadouts are stored only for robots that FindRobot knows, so past this point the lookup
        // below cannot be null.
        if (!loadout)
            continue;
        deck.DeallocateAllCharacterUpgradePointsCost = Price({PureQuorite(DEALLOCATION_QUORITE)});
        const Robot& robot = *FindRobot(character);
        const std::vector<CharacterCombatCardSlot> slots = CardSlotsOf(robot);
        for (const auto& slot : loadout->CombatCardSlot) {
            // The slot's position in CardSlotsOf is also the index of its card, so the order of
            // that list must match the order of the robot's cards.
            const size_t index = size_t(std::ranges::find(slots, slot.CharacterCombatCardSlot) - slots.begin());
            const RobotCard* card = FindRobotCard(character, index);
            if (!card)
                continue;
            // The card at the slot's level comes first; the next level's, while there is one, lets the upgrade
            // show what a rank changes.
            const int32_t last = slot.Level < SLOT_LEVELS ? slot.Level + 1 : slot.Level;
            // A slot at level 2 gives the cards for 2 and 3; at the top level 4 it gives only that
            // one. The level written into the source lets the two cards of one slot be told apart.
            for (int32_t level = slot.Level; level <= last; ++level) {
                auto& proto = deck.CombatCard.emplace_back(DeckCard(*card, level));
                proto.CombatCardDisplay->Source.Mutable().SetCharacterCombatCardSlot(
                    {.CharacterCombatCardSlot = slot.CharacterCombatCardSlot, .Level = level});
            }
        }
        if (const auto* ultimate = loadout->UltimateAbilitySlot.Get()) {
            // Turns the active ultimate into a card index: the robot's first one gives an offset
            // of 0, the second an offset of 1.
            const auto index =
                ULTIMATE_CARDS + size_t(int32_t(ultimate->ActiveUltimate) - int32_t(robot.firstUltimate));
            if (const RobotCard* card = FindRobotCard(character, index)) {
                // An ultimate has no level in the loadout, so its card is always made at level 1.
                auto& proto = deck.UltimateCombatCard.Mutable() = DeckCard(*card, 1);
                proto.CombatCardDisplay->Source.Mutable().SetCharacterUltimateAbilitySlot(*ultimate);
            }
        }
    }
    return reply;
}

AllocateCharacterUpgradePointsOutProto Allocate(Call& call, const AllocateCharacterUpgradePointsProto& request)
{
    using Status = AllocateCharacterUpgradePointsOutProto::Types::Status;
    using Case = CharacterUpgradePointAllocationProto::TypeOneofCase;
    PlayerRobots robots(call);
    if (!FindRobot(request.Character))
        return {.Status = Status::ERROR_INVALID_CHARACTER};
    CharacterLoadoutProto* loadout = robots.Loadout(request.Character);
    if (!loadout)
        return {.Status = Status::ERROR_CHARACTER_LOADOUT_NOT_IN_INVENTORY};
    const auto& allocation = request.Allocation.OrDefault();

    // The branches below either set level and target, for a rank, or replacement, for an unlock.
    // Everything after them relies on exactly one of the two pointers being set. Both point into
    // the stored loadout, so writing through them changes the state.
    int32_t* level = nullptr;
    int32_t target = 0;
    bool* replacement = nullptr;
    if (allocation.TypeCase() == Case::CombatCardSlot) {
        const auto& card = *allocation.CombatCardSlot();
        const auto found =
            std::ranges::find(loadout->CombatCardSlot, card.CharacterCombatCardSlot,
                              &Protos::characterloadout::CharacterCombatCardSlotProto::CharacterCombatCardSlot);
        if (found == loadout->CombatCardSlot.end())
            return {.Status = Status::ERROR_INVALID_COMBAT_CARD_SLOT_ID};
        using CardCase = CharacterCombatCardSlotUpgradePointAllocationProto::TypeOneofCase;
        if (card.TypeCase() == CardCase::UnlockReplacement) {
            if (!IsReplaceable(found->CharacterCombatCardSlot))
                return {.Status = Status::ERROR_COMBAT_CARD_SLOT_REPLACEMENT_DISABLED};
            if (found->IsReplacementUnlocked)
                return {.Status = Status::ERROR_COMBAT_CARD_SLOT_REPLACEMENT_ALREADY_UNLOCKED};
            replacement = &found->IsReplacementUnlocked;
        } else if (card.TypeCase() == CardCase::Level) {
            level = &found->Level;
            target = card.Level();
            // Tested first, so that a repeated request is told that the level is already reached
            // and not that it is invalid.
            if (target <= *level)
                return {.Status = Status::ERROR_INVALID_COMBAT_CARD_SLOT_LEVEL_ALREADY_REACHED};
            // Levels are bought one at a time: from 2 only 3 is accepted, because the price below
            // covers just the step from the present level.
            if (target != *level + 1 || target > SLOT_LEVELS)
                return {.Status = Status::ERROR_INVALID_COMBAT_CARD_SLOT_LEVEL};
        } else {
            return {.Status = Status::ERROR_INVALID_COMBAT_CARD_SLOT_ALLOCATION_TYPE};
        }
    } else if (allocation.TypeCase() == Case::ModItemSlot) {
        const auto& socket = *allocation.ModItemSlot();
        CharacterModItemSlotProto* slot = FindSlot(*loadout, socket.CharacterModItemSlotTemplateId);
        if (!slot)
            return {.Status = Status::ERROR_INVALID_MOD_ITEM_SLOT_TEMPLATE_ID};
        level = &slot->Level;
        target = socket.Level;
        if (target <= *level)
            return {.Status = Status::ERROR_INVALID_MOD_ITEM_SLOT_LEVEL_ALREADY_REACHED};
        if (target != *level + 1 || target > SLOT_LEVELS)
            return {.Status = Status::ERROR_INVALID_MOD_ITEM_SLOT_LEVEL};
    } else {
        return {.Status = Status::ERROR_INVALID_COMBAT_CARD_SLOT_ALLOCATION_TYPE};
    }

    // Only a rank depends on the robot's level; unlocking a replacement does not. A robot at level
    // 5 supports rank 1, so a card's step to 2 is refused until level 6.
    if (level && target > robots.SupportedRank(request.Character))
        return {.Status = Status::ERROR_CHARACTER_RANK_TOO_LOW};
    // A special ability's rank is sold for the Quorite that its screen shows and asks for: charging its points
    // too would refuse an upgrade that the screen offered to a player without them.
    const CostProto cost = replacement ? Price({Points(REPLACEMENT_UNLOCK_POINTS)})
                           : allocation.TypeCase() == Case::CombatCardSlot
                               ? CardRankUpCharge(allocation.CombatCardSlot()->CharacterCombatCardSlot, *level)
                               : SocketRankUpCost(*level);
    // The price was computed from the old level, so the level may change only after this.
    if (!robots.Pay(cost))
        return {.Status = Status::ERROR_INSUFFICIENT_FUNDS, .Cost = cost};
    int32_t points = 0;
    // Only points are added up, since they are what Deallocate returns. A special ability's step,
    // paid in Quorite, adds 0 to the tally.
    for (const auto& item : cost.CostItem)
        points += item.Currency() == Currency::UPGRADE_POINT ? item.Count : 0;
    robots.SpendPoints(request.Character, points);
    if (replacement)
        *replacement = true;
    else
        *level = target;
    robots.PublishLoadouts();
    return {.Status = Status::SUCCESS, .Cost = cost};
}

DeallocateAllCharacterUpgradePointsOutProto Deallocate(Call& call,
                                                       const DeallocateAllCharacterUpgradePointsProto& request)
{
    using Status = DeallocateAllCharacterUpgradePointsOutProto::Types::Status;
    PlayerRobots robots(call);
    const Robot* robot = FindRobot(request.Character);
    if (!robot)
        return {.Status = Status::ERROR_INVALID_CHARACTER};
    CharacterLoadoutProto* loadout = robots.Loadout(request.Character);
    if (!loadout)
        return {.Status = Status::ERROR_CHARACTER_LOADOUT_NOT_IN_INVENTORY};
    // A reference, so that setting it to 0 below clears the stored tally. A robot without one gets
    // an entry of 0 here and is refused at once, before any charge.
    int32_t& spent = robots.State().allocatedPoints[int32_t(request.Character)];
    if (spent == 0)
        return {.Status = Status::ERROR_NO_CHARACTER_UPGRADE_POINTS_ALLOCATED};
    const CostProto cost = Price({PureQuorite(DEALLOCATION_QUORITE)});
    if (!robots.Pay(cost))
        return {.Status = Status::ERROR_CANNOT_AFFORD_COST, .Cost = cost};
    auto& inventory = robots.Inventory();
    // Gives back the points recorded for this robot. Unlocking a replacement for 1 and raising
    // that slot to 2 and then 3 for 1 and 2 brings back 4. Clearing the tally next keeps them from
    // being returned twice.
    inventory.SetBalance(Currency::UPGRADE_POINT, inventory.Balance(Currency::UPGRADE_POINT) + spent);
    spent = 0;
    // Card slots fall back to level 1 and sockets to 0, the levels from which their first steps
    // are priced. A replacement's unlock is undone too, because its point has been returned.
    for (auto& slot : loadout->CombatCardSlot) {
        slot.Level = 1;
        slot.IsReplacementUnlocked = false;
    }
    for (auto& slot : loadout->ModItemSlot)
        slot.Level = 0;
    robots.PublishLoadouts();
    return {.Status = Status::SUCCESS, .Cost = cost};
}

SetCharacterUltimateAbilityOutProto SetUltimate(Call& call, const SetCharacterUltimateAbilityProto& request)
{
    using Status = SetCharacterUltimateAbilityOutProto::Types::Status;
    PlayerRobots robots(call);
    const Robot* robot = FindRobot(request.Character);
    if (!robot)
        return {.Status = Status::ERROR_INVALID_CHARACTER};
    const int32_t ultimate = int32_t(request.CharacterUltimateAbility);
    // Checked against the robot's own pair of ultimates, so another robot's ultimate is refused as
    // invalid and not as still locked.
    if (ultimate != int32_t(robot->firstUltimate) && ultimate != int32_t(robot->firstUltimate) + 1)
        return {.Status = Status::ERROR_INVALID_ULTIMATE_ABILITY_ID};
    CharacterLoadoutProto* loadout = robots.Loadout(request.Character);
    if (!loadout)
        return {.Status = Status::ERROR_CHARACTER_LOADOUT_NOT_IN_INVENTORY};
    auto& slot = loadout->UltimateAbilitySlot.Mutable();
    if (std::ranges::count(slot.UnlockedUltimates, request.CharacterUltimateAbility) == 0)
        return {.Status = Status::ERROR_ULTIMATE_ABILITY_NOT_UNLOCKED};
    slot.ActiveUltimate = request.CharacterUltimateAbility;
    robots.PublishLoadouts();
    return {.Status = Status::SUCCESS, .CharacterLoadout = *loadout};
}

// Fills the catalog for every robot, owned or not, then binds each method to its handler. The
// sockets' and cores' templates are shared by all robots and so are set once, outside the loop.
const Server::Feature CHARACTER_LOADOUTS([](Server& server) {
    const auto catalog = server.State<TemplateCatalog>();
    for (const Robot& robot : Robots())
        AddLoadoutTemplates(*catalog, robot);
    AddSlotAndCoreTemplates(*catalog);

    server.On<Method::EQUIP_CHARACTER_TINKREL_ACTION>(&EquipTinkrel);
    server.On<Method::UNEQUIP_CHARACTER_TINKREL_ACTION>(&UnequipTinkrel);
    server.On<Method::REFRESH_CHARACTER_LOADOUTS_ACTION>(&Refresh);
    server.On<Method::ACTIVATE_CHARACTER_MOD_ITEM_SLOT>(&Activate);
    server.On<Method::EQUIP_CHARACTER_MOD_ITEM>(&EquipCore);
    server.On<Method::UNEQUIP_CHARACTER_MOD_ITEM>(&UnequipCore);
    server.On<Method::SET_BUDDY_CHARACTER>(&SetBuddy);
    server.On<Method::GET_CHARACTER_LOADOUT_COMBAT_DECK_DETAILS>(&DeckDetails);
    server.On<Method::ALLOCATE_CHARACTER_UPGRADE_POINTS>(&Allocate);
    server.On<Method::DEALLOCATE_ALL_CHARACTER_UPGRADE_POINTS>(&Deallocate);
    server.On<Method::SET_CHARACTER_ULTIMATE_ABILITY_ACTION>(&SetUltimate);
});

} // namespace

// All names derive from the robot's own name: the fight's model adds Combat and the map's adds
// Map, while icons, screen model and background use it plain. The assets in the bundle must follow
// that pattern.
Protos::Settings::CharacterAssetTemplateProto RobotAssets(const Robot& robot)
{
    return {.Enabled = true,
            .Character = robot.character,
            .AssetBundleName = "characters/robots",
            .AssetLargeIcon = robot.name,
            .AssetSmallIcon = robot.name,
            // One model serves the screens; a fight's model carries the combat animations, and the map's walks, folds
            // into its car and turns its head.
            .PrefabName = std::string(robot.name) + "Combat",
            .MapPrefabName = std::string(robot.name) + "Map",
            .UiPrefabName = robot.name,
            .RaidBackgroundPrefabName = robot.name};
}

void CharacterLoadoutsState::Describe(TypeBuilder<CharacterLoadoutsState>& type)
{
    // Names the state's fields one by one for the type builder, so a field added to the struct has
    // to be added here as well to be part of the description.
    type.Field<&CharacterLoadoutsState::isStocked>()
        .Field<&CharacterLoadoutsState::loadouts>()
        .Field<&CharacterLoadoutsState::buddy>()
        .Field<&CharacterLoadoutsState::modItems>()
        .Field<&CharacterLoadoutsState::allocatedPoints>()
        .Field<&CharacterLoadoutsState::nextModItemId>();
}

namespace {

/// The robot's maximum health at its level with its activated boost cores.
int32_t MaxHealthOf(PlayerRobots& robots, const Robot& robot, const CharacterLoadoutProto& loadout)
{
    // Level 1 adds nothing and each further level adds 20. A robot with a base of 100 at level 3
    // has 140, and an active socket holding CORE_VITALITY brings it to 200.
    int32_t maximum = robot.health + 20 * (robots.LevelOf(robot.character) - 1);
    for (const CharacterModItemSlotProto& slot : loadout.ModItemSlot) {
        // An empty socket adds nothing, nor does one whose activation stamp is missing or still
        // ahead.
        if (!slot.Item || !HasPassed(slot.ActivateMs, robots.NowMs()))
            continue;
        // Other stats, such as the attack of CORE_STRIKE, are passed over; only maximum health
        // counts here.
        for (const auto& mod : slot.Item->Mod) {
            if (const auto* stat = mod.CombatStatMod().Get();
                stat && stat->Stat == Protos::CombatV2::CombatStatV2::COMBAT_STAT_MAX_HEALTH)
                maximum += stat->Amount;
        }
    }
    return maximum;
}

} // namespace

RepairOutcome RepairRobot(Server& server, Account& account, Character character, int32_t amount)
{
    // The account may not have sent any loadout request yet, so its first robots are made sure of
    // before the lookup.
    StockRobots(server, account);
    PlayerRobots robots(server, account);
    const Robot* robot = FindRobot(character);
    CharacterLoadoutProto* loadout = robots.Loadout(character);
    if (!robot || !loadout)
        return RepairOutcome::NotOwned;
    const int32_t maximum = MaxHealthOf(robots, *robot, *loadout);
    // Refused without a change, so that the caller can tell a repair that did something from one
    // that had nothing to do.
    if (loadout->Health >= float(maximum))
        return RepairOutcome::AtFullHealth;
    // Capped at the maximum: 50 on a robot with 180 of 200 gives 200, not 230.
    loadout->Health = std::min(float(maximum), loadout->Health + float(amount));
    robots.PublishLoadouts();
    return RepairOutcome::Repaired;
}

std::optional<RobotHealth> RobotHealthOf(Server& server, Account& account, Character character)
{
    StockRobots(server, account);
    PlayerRobots robots(server, account);
    const Robot* robot = FindRobot(character);
    const CharacterLoadoutProto* loadout = robots.Loadout(character);
    if (!robot || !loadout)
        return std::nullopt;
    // The maximum is worked out anew at each call from level and cores, since the loadout stores
    // only the present health.
    return RobotHealth{.health = loadout->Health, .maximum = MaxHealthOf(robots, *robot, *loadout)};
}

std::optional<CharacterLoadoutProto> SetRobotHealth(Server& server, Account& account, Character character, float health)
{
    PlayerRobots robots(server, account);
    CharacterLoadoutProto* loadout = robots.Loadout(character);
    if (!loadout)
        return std::nullopt;
    // Damage beyond what was left does not go below zero: a health of -15 is stored as 0.
    loadout->Health = std::max(health, 0.0f);
    robots.PublishLoadouts();
    return *loadout;
}

namespace {

/// A robot starts on its track at level 1, so that its level, XP and ranks have a record to read.
void AddRobot(PlayerRobots& robots, const Robot& robot)
{
    // An existing loadout would be replaced by a fresh one, with its levels and cores lost, so
    // callers make sure that the robot is new to the account.
    robots.State().loadouts.insert_or_assign(int32_t(robot.character), MakeLoadout(robot, robots.NowMs()));
    // A track that already has a record keeps its level and XP; only a missing one is started.
    if (!robots.Inventory().State().progression.TryGet(int32_t(robot.track)))
        robots.Inventory().SetProgression(robot.track, 1, 0);
}

} // namespace

void StockRobots(Server& server, Account& account)
{
    auto& state = account.Get<CharacterLoadoutsState>();
    // Makes the function cheap to call ahead of any access: after the first time it returns at
    // once, and nothing is handed out twice.
    if (state.isStocked)
        return;
    // Set before the work, so that a nested call would return at the test above instead of
    // stocking again.
    state.isStocked = true;
    PlayerRobots robots(server, account);
    for (Character character : FIRST_ROBOTS)
        AddRobot(robots, *FindRobot(character));
    state.buddy = {.Exists = true, .Character = FIRST_ROBOTS[0]};
    // One core of each kind, loose in the bag. AddCore publishes each of them itself, while the
    // loadouts and the buddy wait for PublishLoadouts at the end.
    for (const Core& core : CORES)
        robots.AddCore(MakeCore(state, core, robots.NowMs()));
    // Added to the balance, not set, so points that the account already has are kept.
    robots.Inventory().SetBalance(Currency::UPGRADE_POINT,
                                  robots.Inventory().Balance(Currency::UPGRADE_POINT) + STARTING_UPGRADE_POINTS);
    robots.PublishLoadouts();
}

bool UnlockRobot(Server& server, Account& account, Character character)
{
    StockRobots(server, account);
    PlayerRobots robots(server, account);
    const Robot* robot = FindRobot(character);
    // False for an unknown robot and for one already owned. The second test protects its loadout,
    // which AddRobot would overwrite.
    if (!robot || robots.Loadout(character))
        return false;
    // Stocking came first, so a first robot counts as owned here and the others keep their place
    // in the published record.
    AddRobot(robots, *robot);
    robots.PublishLoadouts();
    return true;
}

} // namespace Sandbox

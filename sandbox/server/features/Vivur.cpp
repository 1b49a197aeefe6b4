/*
 * Runs the fights through four request handlers that share one map of fights, keyed by combat id.
 * Start creates a fight or joins it, Update applies a phone's predictions and sends back the new
 * log entries, Leave marks a player as gone, and Rewards pays out once the fight is over. Nothing
 * ticks by itself: the time limit and the vivur's next attack are worked out inside these
 * requests, from the server's clock. The vivur is held twice, as Opponent and as player "-1";
 * changes go to Opponent and are then copied over.
 */
#include "protocol/common/Character.h"
#include "protocol/core/Rpc.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "protocol/vivur/VivurRpc.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Inventory.h"
#include "sandbox/server/features/TemplateCatalog.h"

#include <map>
#include <set>

namespace Sandbox {

// The shared AR fight against a vivur. Every phone of one AR session starts the same fight, whose id is the
// session's; the server keeps the vivur's health, the players' shared ammo and the log, judges each phone's
// predicted station uses, and schedules the vivur's own attacks.

namespace {

namespace Vivur = Protos::Vivur;
using Character = Protos::Common::Character;
using Action = Vivur::VivurCombatAction;
using Template = TemplateCatalog::Template;
using PredictionStatus = Vivur::VivurCombatActionPredictionOutProto_PredictionStatus;
using ObjectType = Vivur::VivurCombatOrmekSpawnedObjectProto_SpawnedObjectType;

// Players are numbered from 0, so -1 cannot clash with one of them. The same number, as text, is
// the vivur's key in Players.
constexpr int32_t VIVUR_INDEX = -1;
constexpr int32_t VIVUR_HEALTH = 100;
constexpr int32_t PLAYER_HEALTH = 100;
// One pool for the whole fight, and nothing here refills it. Ten turret uses at 10 damage each are
// just enough for the vivur's 100 health.
constexpr int32_t STARTING_AMMO = 10;
constexpr int64_t FIGHT_MS = 5 * 60 * 1000;
constexpr int64_t VIVUR_ATTACK_EVERY_MS = 12'000;
// The time from an attack's start to its damage, which leaves the players 2 seconds to react.
constexpr int64_t VIVUR_ATTACK_WIND_UP_MS = 2'000;
constexpr int32_t VIVUR_ATTACK_DAMAGE = 10;
constexpr const char* VIVUR_OBJECT = "vivur";
constexpr const char* VIVUR_DISPLAY_NAME = "Gollomar";

/// The stations that stand in every fight, with what one use does.
struct StationKind {
    // Serves as the spawned object's id, as its prefab and as the end of the template's id, so the
    // three change together.
    const char* objectId;
    Vivur::VivurCombatStation station;
    int32_t damage; ///< 0 for the shield.
    int32_t durationMs;
    // Runs from the end of the use, not from its start.
    int32_t cooldownMs;
};

// The order sets where the stations stand, from left to right. Damage above 0 makes a station an
// attack; 0 makes it a shield, both in Apply and in the published templates.
const StationKind STATIONS[] = {
    {"station-turret", Vivur::VivurCombatStation::VIVUR_COMBAT_STATION_TURRET, 10, 1000, 1000},
    {"station-air-strike", Vivur::VivurCombatStation::VIVUR_COMBAT_STATION_AIR_STRIKE, 25, 3000, 10000},
    {"station-shield", Vivur::VivurCombatStation::VIVUR_COMBAT_STATION_SHIELD, 0, 5000, 8000},
};

/// The robot that every player fights with.
constexpr Character FIGHTER = Character::CHARACTER_KESTRIN;

// The combat message is itself the server's state, and replies are trimmed copies of it. Members
// are not removed when they leave, so a player keeps the same index and a new one cannot be given
// an index already in use.
struct SandboxVivurFight {
    Vivur::VivurCombatProto combat;
    std::map<std::string, int32_t> members; ///< Account id to player index.
    std::set<std::string> left;
    std::set<std::string> collected;
    // Starts at 1 so that a phone can send 0 to mean that it has seen nothing yet.
    int32_t nextLogIndex = 1;
};

// Fights stay here after they end, which lets the players collect their rewards and stops an ended
// combat id from being started again.
struct VivurFights {
    std::map<std::string, SandboxVivurFight> byId;
};

int64_t NowMs(Call& call)
{
    return call.server.Now().ToUnixMilliseconds();
}

// The character starts at full health: the one number fills both the current and the maximum.
Vivur::VivurCombatCharacterProto CharacterOf(Character character, const std::string& name, int32_t health,
                                             Protos::Common::Alignment alignment)
{
    Vivur::VivurCombatCharacterProto proto{.CombatCharacterDisplay = Vivur::VivurCombatCharacterDisplayProto{
                                               .Character = character, .DisplayName = name, .Alignment = alignment}};
    proto.CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_CURRENT_HEALTH)] = health;
    proto.CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_MAX_HEALTH)] = health;
    proto.CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_ATTACK)] = 5;
    return proto;
}

// Gives a reference into the player's stats, so an assignment to it changes the fight itself.
int32_t& HealthOf(Vivur::VivurCombatPlayerProto& player)
{
    return player.Character.Mutable().CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_CURRENT_HEALTH)];
}

Vivur::VivurCombatOrmekSpawnedObjectProto SpawnedObject(const std::string& id, const std::string& prefab, float x,
                                                        float z)
{
    Vivur::VivurCombatOrmekSpawnedObjectProto object;
    auto& spawned = object.SpawnedObject.Mutable();
    spawned.ObjectId = id;
    spawned.PrefabId = prefab;
    auto& position = spawned.TransformData.Mutable().Position.Mutable();
    position.X = x;
    position.Z = z;
    return object;
}

// The log grows only through here, which keeps the indexes rising by one without gaps. The phones'
// cursors rely on that.
void AppendLog(SandboxVivurFight& fight, int32_t playerIndex, Vivur::VivurCombatActionProto action)
{
    fight.combat.CombatLog.push_back(
        {.LogIndex = fight.nextLogIndex++, .PlayerIndex = playerIndex, .CombatAction = std::move(action)});
}

// Holds a copy of the player as of the join; later changes to health do not reach the log.
Vivur::VivurCombatActionProto JoinOf(const Vivur::VivurCombatPlayerProto& player, int64_t atMs)
{
    Vivur::VivurCombatActionProto action{.CombatAction = Action::VIVUR_COMBAT_ACTION_JOIN, .ActionStartMs = atMs};
    action.SetJoin({.Player = player});
    return action;
}

/// A new fight: the vivur joins first, then its stations stand.
SandboxVivurFight NewFight(const std::string& combatId, int64_t vivurId, int64_t now)
{
    SandboxVivurFight fight;
    auto& combat = fight.combat;
    combat.CombatId = combatId;
    combat.VivurId = vivurId;
    combat.CombatCreationMs = now;
    combat.CombatStartMs = now;
    combat.CombatEndMs = now + FIGHT_MS;
    combat.CombatState = Vivur::VivurCombatState::VIVUR_COMBAT_STATE_ACTIVE;
    combat.CombatType = Vivur::VivurCombatType::VIVUR_COMBAT_TYPE_STANDARD;
    combat.PlayerSharedState = Vivur::VivurCombatHumanPlayerSharedStateProto{.Ammo = STARTING_AMMO};

    Vivur::VivurCombatPlayerProto vivur{.PlayerIndex = VIVUR_INDEX,
                                        .Character =
                                            CharacterOf(Character::CHARACTER_VIVUR_EVIL_BRENNIC, VIVUR_DISPLAY_NAME,
                                                        VIVUR_HEALTH, Protos::Common::Alignment::ALIGNMENT_NOCTURI)};
    // Filled through a reference into vivur, so this has to be finished before vivur is copied
    // into the fight below.
    auto& ai = vivur.MutableAi();
    Vivur::VivurCombatVivurWeakPointProto weakPoint{
        .VivurWeakPoint = Vivur::VivurCombatVivurWeakPoint::VIVUR_COMBAT_VIVUR_WEAK_POINT_1, .SpawnMs = now};
    weakPoint.CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_CURRENT_HEALTH)] = 20;
    weakPoint.CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_MAX_HEALTH)] = 20;
    ai.VivurWeakPoint[1] = weakPoint;
    // Two separate copies from here on: a later change to Opponent shows in Players only after it
    // is copied again.
    combat.Opponent = vivur;
    combat.Players["-1"] = vivur;
    AppendLog(fight, VIVUR_INDEX, JoinOf(vivur, now));

    auto& ormek = combat.VivurOrmek.Mutable();
    ormek.OrmekSessionId = combatId;
    auto enemy = SpawnedObject(VIVUR_OBJECT, "Vivur", 0, 3);
    enemy.SpawnedObjectType = ObjectType::SPAWNED_OBJECT_TYPE_ENEMY;
    enemy.SetEnemy({.SpawnMs = now});
    ormek.SpawnedObjects.push_back(std::move(enemy));
    // The stations stand in a row, 1.5 apart: x is -1.5 for the turret, 0 for the air strike and
    // 1.5 for the shield.
    float x = -1.5f;
    for (const StationKind& kind : STATIONS) {
        auto station = SpawnedObject(kind.objectId, kind.objectId, x, 0);
        station.SpawnedObjectType = ObjectType::SPAWNED_OBJECT_TYPE_STATION;
        station.SetStation({.Station = kind.station});
        ormek.SpawnedObjects.push_back(std::move(station));
        x += 1.5f;
    }
    return fight;
}

// Finds the fixed numbers of a station, which are the same in every fight. StationState finds the
// part that changes during one fight.
const StationKind* StationNamed(const std::string& objectId)
{
    for (const StationKind& kind : STATIONS)
        if (objectId == kind.objectId)
            return &kind;
    return nullptr;
}

Vivur::VivurCombatOrmekStationProto* StationState(SandboxVivurFight& fight, const std::string& objectId)
{
    // Station() is tested before MutableStation() is called, so the enemy object is passed over
    // even if its id is asked for.
    for (auto& object : fight.combat.VivurOrmek.Mutable().SpawnedObjects)
        if (object.SpawnedObject && object.SpawnedObject->ObjectId == objectId && object.Station())
            return &object.MutableStation();
    return nullptr;
}

bool IsOver(const SandboxVivurFight& fight)
{
    return fight.combat.CombatState == Vivur::VivurCombatState::VIVUR_COMBAT_STATE_END;
}

// The callers make sure that the fight is not over yet, so the first result stands.
void End(SandboxVivurFight& fight, Vivur::VivurCombatResult result)
{
    fight.combat.CombatState = Vivur::VivurCombatState::VIVUR_COMBAT_STATE_END;
    fight.combat.CombatResult = result;
}

/// The vivur's own schedule: one attack on every player at each interval. What has ended is dropped, so a phone
/// never plays it twice.
void Schedule(SandboxVivurFight& fight, int64_t now)
{
    auto& ai = fight.combat.Opponent.Mutable().MutableAi();
    // An attack is kept until its end, not its start: one that starts at 24,000 ms into the fight
    // ends at 26,500 and is still sent at that moment.
    std::erase_if(ai.FutureActions, [&](const Vivur::VivurCombatActionProto& action) {
        const auto attack = action.Attack();
        return (attack ? attack->AttackEndMs : action.ActionStartMs) < now;
    });
    const int64_t elapsed = now - fight.combat.CombatStartMs;
    // The next whole interval after now, counted from the start of the fight. At 30,000 ms the
    // division gives 2, so the next attack starts at 3 * 12,000 = 36,000; at exactly 24,000 it is
    // 36,000 too.
    const int64_t next = fight.combat.CombatStartMs + (elapsed / VIVUR_ATTACK_EVERY_MS + 1) * VIVUR_ATTACK_EVERY_MS;
    // Phones ask many times within one interval, and without this check each request would queue
    // the same attack again.
    const bool scheduled = std::ranges::any_of(
        ai.FutureActions, [&](const Vivur::VivurCombatActionProto& action) { return action.ActionStartMs == next; });
    // An attack that would start at the end of the fight or later is left out, so the last one
    // starts at 288,000 ms of the 300,000.
    if (!scheduled && next < fight.combat.CombatEndMs) {
        Vivur::VivurCombatActionProto attack{.CombatAction = Action::VIVUR_COMBAT_ACTION_ATTACK, .ActionStartMs = next};
        Vivur::VivurCombatAttackActionProto hit{.AttackDamageMs = next + VIVUR_ATTACK_WIND_UP_MS,
                                                .AttackEndMs = next + VIVUR_ATTACK_WIND_UP_MS + 500,
                                                .Damage = VIVUR_ATTACK_DAMAGE};
        hit.Target.Mutable().SetAllPlayers(true);
        attack.SetAttack(std::move(hit));
        ai.FutureActions.push_back(std::move(attack));
    }
    // The phones read the vivur from Players as well, so the new schedule is copied there.
    fight.combat.Players["-1"] = *fight.combat.Opponent;
}

/// The time runs out: the players lose.
void Judge(SandboxVivurFight& fight, int64_t now)
{
    if (!IsOver(fight) && now >= fight.combat.CombatEndMs)
        End(fight, Vivur::VivurCombatResult::VIVUR_COMBAT_RESULT_LOSE);
}

/// Applies one station use, or says why not.
PredictionStatus Apply(SandboxVivurFight& fight, int32_t playerIndex, const Vivur::VivurCombatActionPredictionProto& p,
                       int64_t now)
{
    // Station uses are the only action carried out. Fights here spawn no ammo pickups, so
    // collecting one fails for want of a matching object.
    if (p.Action != Action::VIVUR_COMBAT_ACTION_USE_STATION)
        return p.Action == Action::VIVUR_COMBAT_ACTION_COLLECT_AMMO_PICKUP
                   ? PredictionStatus::ERROR_NO_MATCHING_TARGET_AMMO_PICKUP_OBJECT_ID
                   : PredictionStatus::ERROR_INVALID_COMBAT_ACTION;
    // The start time comes from the phone. It may run up to one second ahead of the server's
    // clock, but not back before the fight began.
    if (p.StartMs < fight.combat.CombatStartMs || p.StartMs > now + 1000)
        return PredictionStatus::ERROR_INVALID_COMBAT_ACTION_START;
    const auto use = p.UseStation();
    if (!use || !use->TargetStation)
        return PredictionStatus::ERROR_INVALID_USE_STATION_TARGET;
    const StationKind* kind = StationNamed(use->TargetStation->ObjectId);
    // Both lookups must succeed. A drone has a state in the fight but no row in STATIONS, so a use
    // of it is refused.
    auto* state = StationState(fight, use->TargetStation->ObjectId);
    if (!kind || !state)
        return PredictionStatus::ERROR_INVALID_USE_STATION_TARGET;
    // Compared with the phone's own start time, not with the time of arrival, so a use that
    // arrives late is not refused for the delay.
    if (p.StartMs < state->NextUseAvailableMs)
        return PredictionStatus::ERROR_TARGET_STATION_USE_NOT_AVAILABLE;
    const bool attacks = use->Attack().Get() != nullptr;
    // The phone must send an attack for a station that does damage and none for the shield.
    if (attacks != (kind->damage > 0))
        return PredictionStatus::ERROR_USE_STATION_TYPE_DOES_NOT_MATCH_TEMPLATE_TYPE;
    auto& ammo = fight.combat.PlayerSharedState.Mutable().Ammo;
    if (attacks) {
        const auto& target = use->Attack()->Target.OrDefault();
        if (target.TypeCase() != Vivur::VivurCombatTargetProto::TypeOneofCase::Vivur
            && target.TypeCase() != Vivur::VivurCombatTargetProto::TypeOneofCase::VivurWeakPoint)
            return PredictionStatus::ERROR_INVALID_ATTACK_TARGET_TYPE;
        // Nothing has been changed up to here, so a refused use costs neither ammo nor cooldown.
        // The shield skips this block and needs no ammo.
        if (ammo < 1)
            return PredictionStatus::ERROR_TARGET_STATION_USE_NOT_AVAILABLE;
        --ammo;
        int32_t& health = HealthOf(fight.combat.Opponent.Mutable());
        // A hit on the weak point takes the same amount from the vivur's own health. The floor of
        // 0 matters when the last hit is larger than what is left: 15 health less 25 gives 0.
        health = std::max(0, health - kind->damage);
    }
    state->LastUsedMs = p.StartMs;
    // A turret used at 5,000 is free again at 5,000 + 1,000 + 1,000 = 7,000, an air strike at
    // 18,000 and the shield at 18,000.
    state->NextUseAvailableMs = p.StartMs + kind->durationMs + kind->cooldownMs;
    Vivur::VivurCombatActionProto logged{.CombatAction = Action::VIVUR_COMBAT_ACTION_USE_STATION,
                                         .ActionStartMs = p.StartMs};
    logged.SetUseStation({.Target = *use->TargetStation, .CooldownEndMs = state->NextUseAvailableMs});
    AppendLog(fight, playerIndex, std::move(logged));
    // Checked after the log entry is written, so the winning use is in the log.
    if (HealthOf(fight.combat.Opponent.Mutable()) < 1)
        End(fight, Vivur::VivurCombatResult::VIVUR_COMBAT_RESULT_WIN);
    return PredictionStatus::SUCCESS;
}

/// The fight as one phone sees it: the log after its cursor, the clock now.
Vivur::VivurCombatProto ReplyOf(const SandboxVivurFight& fight, int32_t lastLogIndex, int64_t now)
{
    // Trims a copy, because other phones may still need the older entries. With five entries and a
    // cursor of 3, entries 4 and 5 are sent.
    Vivur::VivurCombatProto reply = fight.combat;
    std::erase_if(reply.CombatLog, [&](const auto& entry) { return entry.LogIndex <= lastLogIndex; });
    reply.ServerMs = now;
    return reply;
}

// The pointer leads into the map, so it is of use only while the caller holds the fights.
SandboxVivurFight* Find(VivurFights& fights, const std::string& combatId)
{
    const auto found = fights.byId.find(combatId);
    return found != fights.byId.end() ? &found->second : nullptr;
}

// Serves the first phone, those that join later and a player who comes back, all with the same
// request. The first one creates the fight, and the vivur id sent by later ones is ignored.
Vivur::StartVivurCombatOutProto Start(Call& call, const Vivur::StartVivurCombatProto& request)
{
    using Status = Vivur::StartVivurCombatOutProto_Status;
    const auto* params = request.CombatParams().Get();
    const auto* debug = request.DebugParams().Get();
    if (!params && !debug)
        return {.Status = Status::ERROR_NO_ORIGIN_SPECIFIED};
    const std::string& templateId =
        params ? params->VivurCombatCharacterTemplateId : debug->VivurCombatCharacterTemplateId;
    if (templateId != "VIVUR_COMBAT_KESTRIN")
        return {.Status = Status::ERROR_INVALID_VIVUR_COMBAT_CHARACTER_TEMPLATE_ID};
    if (request.CombatId.empty())
        return {.Status = Status::ERROR_INVALID_COMBAT_ID};
    // Only a start from the map has to name a map object; a debug start goes without one.
    if (params && request.MapObjectId.empty())
        return {.Status = Status::ERROR_INVALID_MAP_OBJECT_NOT_FOUND};
    const int64_t now = NowMs(call);
    auto fights = call.server.State<VivurFights>();
    // The new entry is an empty fight until NewFight replaces it below, so the checks that can
    // refuse the request on its contents come before this.
    auto [found, created] = fights->byId.try_emplace(request.CombatId);
    SandboxVivurFight& fight = found->second;
    if (created)
        fight = NewFight(request.CombatId, params ? params->VivurId : 0, now);
    if (IsOver(fight))
        return {.Status = Status::ERROR_INVALID_COMBAT_STATE};
    if (!fight.members.contains(call.account.Id())) {
        // The number of members so far is the new index: 0 for the first player, 1 for the second.
        const auto index = static_cast<int32_t>(fight.members.size());
        fight.members[call.account.Id()] = index;
        Vivur::VivurCombatPlayerProto player{
            .PlayerIndex = index,
            .Character = CharacterOf(FIGHTER, "Kestrin", PLAYER_HEALTH, Protos::Common::Alignment::ALIGNMENT_LUMARI)};
        player.SetHuman({.Codename = call.account.Get<Protos::Player::ClientPlayerProto>().Codename});
        fight.combat.Players[std::to_string(index)] = player;
        AppendLog(fight, index, JoinOf(player, now));
        // Each player flies a drone of its own.
        auto drone = SpawnedObject("drone-" + std::to_string(index), "Drone", static_cast<float>(index), -1);
        // The drone is a station object too, named by its player's index, so the ids of two
        // players' drones differ.
        drone.SpawnedObjectType = ObjectType::SPAWNED_OBJECT_TYPE_STATION;
        drone.SetStation({.Station = Vivur::VivurCombatStation::VIVUR_COMBAT_STATION_TURRET});
        fight.combat.VivurOrmek.Mutable().SpawnedObjects.push_back(std::move(drone));
    }
    // A player who left is let back in under the old index, without a second join in the log or a
    // second drone.
    fight.left.erase(call.account.Id());
    Schedule(fight, now);
    // Cursor 0 sends the whole log, as the phone may know nothing of the fight yet.
    return {.Status = Status::SUCCESS, .Combat = ReplyOf(fight, 0, now)};
}

Vivur::UpdateVivurCombatOutProto Update(Call& call, const Vivur::UpdateVivurCombatProto& request)
{
    using Status = Vivur::UpdateVivurCombatOutProto_Status;
    auto fights = call.server.State<VivurFights>(); // Held while the fight is read: two phones share it.
    SandboxVivurFight* fight = Find(*fights, request.CombatId);
    if (!fight)
        return {.Status = Status::ERROR_INVALID_COMBAT_ID};
    const auto member = fight->members.find(call.account.Id());
    if (member == fight->members.end())
        return {.Status = Status::ERROR_NOT_PART_OF_COMBAT};
    if (fight->left.contains(call.account.Id()))
        return {.Status = Status::ERROR_ALREADY_LEFT_COMBAT};
    // The cursor may be 0 or an index already given out. With three entries the next index is 4,
    // so 0 to 3 are valid.
    if (request.LastCombatLogIndex < 0 || request.LastCombatLogIndex >= fight->nextLogIndex)
        return {.Status = Status::ERROR_INVALID_COMBAT_LOG_INDEX};
    const int64_t now = NowMs(call);
    Judge(*fight, now);
    // The reply still carries the fight, so a phone that was not the one to end it learns the
    // result.
    if (IsOver(*fight))
        return {.Status = Status::ERROR_COMBAT_HAS_ENDED, .Combat = ReplyOf(*fight, request.LastCombatLogIndex, now)};
    // Each prediction gets its own verdict, in the order sent. Once one of them ends the fight,
    // those after it are refused instead of being applied to a finished fight.
    Vivur::UpdateVivurCombatOutProto reply{.Status = Status::SUCCESS};
    for (const auto& prediction : request.Predictions)
        reply.Predictions.push_back({.PredictionStatus = IsOver(*fight)
                                                             ? PredictionStatus::ERROR_INVALID_COMBAT_ACTION
                                                             : Apply(*fight, member->second, prediction, now),
                                     .Prediction = prediction});
    if (!IsOver(*fight))
        Schedule(*fight, now);
    // Schedule makes this copy too, but it is skipped when the fight has just ended, and the
    // vivur's final health must still reach Players.
    fight->combat.Players["-1"] = *fight->combat.Opponent;
    reply.Combat = ReplyOf(*fight, request.LastCombatLogIndex, now);
    return reply;
}

// The player is only marked as left: the fight goes on, and the index and the character stay.
// Until the player starts the fight again, Update and Rewards refuse the account.
Vivur::LeaveVivurCombatOutProto Leave(Call& call, const Vivur::LeaveVivurCombatProto& request)
{
    using Status = Vivur::LeaveVivurCombatOutProto_Status;
    auto fights = call.server.State<VivurFights>(); // Held while the fight is read: two phones share it.
    SandboxVivurFight* fight = Find(*fights, request.CombatId);
    if (!fight)
        return {.Status = Status::ERROR_INVALID_COMBAT_ID};
    const auto member = fight->members.find(call.account.Id());
    if (member == fight->members.end())
        return {.Status = Status::ERROR_NOT_PART_OF_COMBAT};
    // The insert is test and mark in one: it reports false if the account was already in the set.
    if (!fight->left.insert(call.account.Id()).second)
        return {.Status = Status::ERROR_ALREADY_LEFT_COMBAT};
    const int64_t now = NowMs(call);
    Vivur::VivurCombatActionProto leave{.CombatAction = Action::VIVUR_COMBAT_ACTION_LEAVE, .ActionStartMs = now};
    leave.SetLeave({.Player = fight->combat.Players[std::to_string(member->second)]});
    AppendLog(*fight, member->second, std::move(leave));
    return {.Status = Status::SUCCESS, .Combat = ReplyOf(*fight, 0, now)};
}

Vivur::GetVivurCombatRewardsOutProto Rewards(Call& call, const Vivur::GetVivurCombatRewardsProto& request)
{
    using Status = Vivur::GetVivurCombatRewardsOutProto_Status;
    auto fights = call.server.State<VivurFights>(); // Held while the fight is read: two phones share it.
    SandboxVivurFight* fight = Find(*fights, request.CombatId);
    if (!fight)
        return {.Status = Status::ERROR_INVALID_COMBAT_ID};
    if (!fight->members.contains(call.account.Id()))
        return {.Status = Status::ERROR_NOT_PART_OF_COMBAT};
    if (fight->left.contains(call.account.Id()))
        return {.Status = Status::ERROR_PLAYER_LEFT_COMBAT};
    // Needed when time ran out with no Update to notice it; without this the fight would still
    // count as active and the reward would be refused.
    Judge(*fight, NowMs(call));
    if (!IsOver(*fight))
        return {.Status = Status::ERROR_INVALID_COMBAT_STATE};
    // The account is marked last, after the other checks, so a request made too early does not use
    // up the one reward.
    if (!fight->collected.insert(call.account.Id()).second)
        return {.Status = Status::ERROR_REWARD_ALREADY_COLLECTED};
    const bool won = fight->combat.CombatResult == Vivur::VivurCombatResult::VIVUR_COMBAT_RESULT_WIN;
    Protos::Common::LootProto loot;
    // A lost fight still pays 100 experience, against 500 for a win; the quorite below is for a
    // win only.
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = won ? 500 : 100})
        .SetXpTrack(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT);
    if (won)
        loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 50})
            .SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    PlayerInventory inventory(call);
    return {.Status = Status::SUCCESS,
            .Rewards = Vivur::VivurCombatRewardsProto{.Loot = inventory.Grant(loot)},
            .CombatResult = fight->combat.CombatResult};
}

// The client's templates are filled from the same constants that Apply judges by, so a phone's
// prediction and the server's verdict use the same damage and times.
void PublishTemplates(Server& server)
{
    auto catalog = server.State<TemplateCatalog>();
    // This id is the one that Start accepts; the two strings must stay equal.
    catalog->Set("VIVUR_COMBAT_KESTRIN", &Template::SetClientVivurCombatCharacterTemplate,
                 {.Character = FIGHTER,
                  .CombatCharacterDisplay =
                      Protos::Settings::VivurCombatCharacterDisplayTemplateProto{
                          .DisplayName = "Kestrin", .Alignment = Protos::Common::Alignment::ALIGNMENT_LUMARI},
                  .MaxHealth = PLAYER_HEALTH,
                  .Attack = 5,
                  .AttackDamageOffsetMs = 400,
                  .AttackDurationMs = 1000});
    for (const StationKind& kind : STATIONS) {
        Protos::Settings::VivurCombatStationTemplateProto station{.Station = kind.station, .PrefabId = kind.objectId};
        auto& action = station.Action.Mutable();
        action.ActionDurationMs = kind.durationMs;
        action.ActionCooldownMs = kind.cooldownMs;
        if (kind.damage > 0)
            action.SetAttackAction({.IsAttackAction = true, .DamageAmount = kind.damage});
        else
            action.SetShieldAction({.IsShieldAction = true});
        catalog->Set(std::string("VIVUR_COMBAT_STATION_") + kind.objectId, &Template::SetVivurCombatStationTemplate,
                     station);
    }
}

// The templates are published as the feature is set up, so they are in the catalog before a
// handler can answer a request.
const Server::Feature VIVUR([](Server& server) {
    PublishTemplates(server);
    server.On<Protos::Method::START_VIVUR_COMBAT>(&Start);
    server.On<Protos::Method::UPDATE_VIVUR_COMBAT>(&Update);
    server.On<Protos::Method::LEAVE_VIVUR_COMBAT>(&Leave);
    server.On<Protos::Method::GET_VIVUR_COMBAT_REWARDS>(&Rewards);
});

} // namespace

} // namespace Sandbox

/*
 * Keeps every fight in server memory and moves it forward only when a call or a shield change
 * comes in; there is no timer. Start creates or joins a fight and Update polls it: it judges the
 * clock, applies the phone's predictions, then lets Schedule deal, queue and expire what has come
 * due since the last call. Leave and Rewards close a player's part. The vivur stands twice in the
 * combat message: Opponent is the working copy, and the "-1" entry of Players is refreshed from it
 * before a reply to Start or Update goes out.
 */
#include "sandbox/server/features/ar/Vivur.h"
#include "protocol/common/Character.h"
#include "protocol/core/Rpc.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "protocol/vivur/VivurRpc.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"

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

// Human players are numbered from 0, so -1 can't collide with one. As a key of the Players map it
// is written "-1".
constexpr int32_t VIVUR_INDEX = -1;
constexpr int32_t VIVUR_HEALTH = 100;
constexpr int32_t PLAYER_HEALTH = 100;
constexpr int32_t STARTING_AMMO = 10;
// The length at the start only: each projectile that lands moves the end 3 seconds closer.
constexpr int64_t FIGHT_MS = 5 * 60 * 1000;
// Attacks stand on a fixed grid counted from the fight's start: 12 s, 24 s, 36 s and so on.
constexpr int64_t VIVUR_ATTACK_EVERY_MS = 12'000;
// From an attack's start to its damage: the one that starts at 12 s hurts at 14 s.
constexpr int64_t VIVUR_ATTACK_WIND_UP_MS = 2'000;
constexpr int32_t VIVUR_ATTACK_DAMAGE = 10;
// Two turret shots of 10 or one air strike of 25 bring a weak point down.
constexpr int32_t WEAK_POINT_HEALTH = 20;
constexpr int32_t WEAK_POINT_DAMAGE_TO_VIVUR = 15;
constexpr int64_t WEAK_POINT_RESPAWN_MS = 10'000;
// Shorter than the weak point's respawn, so the stun is over before the same weak point can be
// destroyed again: down at 20 s, stunned until 28 s, back at 30 s.
constexpr int64_t STUN_MS = 8'000;
constexpr float STUN_DAMAGE_MULTIPLIER = 2;
constexpr int64_t PROJECTILE_FLIGHT_MS = 6'000;
// One air strike or three turret shots destroy a projectile.
constexpr int32_t PROJECTILE_HEALTH = 25;
constexpr int64_t PROJECTILE_TIME_DAMAGE_MS = 3'000;
constexpr int32_t PROJECTILES_PER_VOLLEY = 2;
constexpr int64_t AMMO_PICKUP_EVERY_MS = 30'000;
constexpr int32_t AMMO_PICKUP_AMOUNT = 3;
constexpr int64_t PLAYER_SHIELD_MS = 7'000;
constexpr int32_t OUT_OF_BOUNDS_DAMAGE = 5;
constexpr const char* VIVUR_OBJECT = "vivur";
constexpr const char* VIVUR_DISPLAY_NAME = "Gollomar";

/// The stations that stand in every fight, with what one use does.
struct StationKind {
    // Also the prefab id of the spawned object and the end of the station's template key, so
    // renaming it changes all of them.
    const char* objectId;
    Vivur::VivurCombatStation station;
    int32_t damage; ///< 0 for the shield.
    // Added to the cooldown, not part of it: the turret is ready again 2 s after a use, the air
    // strike and the shield after 13 s.
    int32_t durationMs;
    int32_t cooldownMs;
};

// The order counts: NewFight places the stations from left to right in it, and Apply takes the
// first entry as the rules for the players' drones.
const StationKind STATIONS[] = {
    {"station-turret", Vivur::VivurCombatStation::VIVUR_COMBAT_STATION_TURRET, 10, 1000, 1000},
    {"station-air-strike", Vivur::VivurCombatStation::VIVUR_COMBAT_STATION_AIR_STRIKE, 25, 3000, 10000},
    {"station-shield", Vivur::VivurCombatStation::VIVUR_COMBAT_STATION_SHIELD, 0, 5000, 8000},
};

/// The stations that stand at the play area's sides and are worked on the phones alone: the scanner marks the vivur's
/// weak spots for every phone of the room, the command station shows the room from above, the hacking station strips
/// the vivur's shield. The server has no kind and no use for any of them, so a use that names one is refused.
struct SideStation {
    const char* objectId;
    float x;
    float z;
    int64_t chargeMs; ///< How long after the fight's start the station is first ready.
};

/// The hacking station needs the fight's first half minute to break into the vivur's systems.
constexpr int64_t HACK_CHARGE_MS = 30'000;

const SideStation SIDE_STATIONS[] = {
    {"station-scanner", -3.6f, 1.5f, 0},
    {"station-command", 3.6f, 1.5f, 0},
    {"station-hacking", -3.6f, 3.8f, HACK_CHARGE_MS},
};

/// The robot that every player fights with.
constexpr Character FIGHTER = Character::CHARACTER_KESTRIN;

// Only combat is sent to the phones. The other members are the server's own bookkeeping, mostly
// marks that keep a thing from happening twice, since the same state is walked again on each call.
struct SandboxVivurFight {
    Vivur::VivurCombatProto combat;
    std::map<std::string, int32_t> members; ///< Account id to player index.
    // Members who are out for now. They keep their entry in members, and a new Start takes them
    // off this set.
    std::set<std::string> left;
    // Accounts that have had their reward.
    std::set<std::string> collected;
    std::set<std::string> toldOfTheEnd;              ///< Members whose reply has carried the fight's final state.
    std::map<std::string, int32_t> projectileHealth; ///< Of each projectile in the air.
    std::set<std::string> landed;                    ///< Projectiles whose landing has cost the fight its time.
    std::set<int64_t> dealt; ///< The vivur's attacks, by their start, that have hurt the players.
    // Starts at 1 so that a phone's cursor of 0 means it has seen nothing and gets the whole log.
    int32_t nextLogIndex = 1;
    int32_t nextProjectile = 1;
    int32_t nextPickup = 1;
    // When the next pickup is due, not when the last one was laid.
    int64_t nextPickupMs = 0;
};

// An ended fight stays in the map: that is how Rewards still finds it and how Start refuses to
// open its id again.
struct VivurFights {
    std::map<std::string, SandboxVivurFight> byId;
};

// Every time in a fight is in Unix milliseconds of the server's clock, and the start times in the
// phones' predictions are compared with it.
int64_t NowMs(Call& call)
{
    return call.server.Now().ToUnixMilliseconds();
}

// Current and maximum health both come from the one argument, so a character enters at full
// health.
Vivur::VivurCombatCharacterProto CharacterOf(Character character, const std::string& name, int32_t health,
                                             Protos::Common::Alignment alignment)
{
    Vivur::VivurCombatCharacterProto proto{.CombatCharacterDisplay = Vivur::VivurCombatCharacterDisplayProto{
                                               .Character = character, .DisplayName = name, .Alignment = alignment}};
    proto.CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_CURRENT_HEALTH)] = health;
    proto.CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_MAX_HEALTH)] = health;
    // For the phones to read: the damage dealt in this code comes from the constants and the
    // station table instead.
    proto.CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_ATTACK)] = 5;
    return proto;
}

// Returns a reference into the player's stats, so callers change the health by assigning to the
// result.
int32_t& HealthOf(Vivur::VivurCombatPlayerProto& player)
{
    return player.Character.Mutable().CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_CURRENT_HEALTH)];
}

// Places an object on the floor plane by X and Z and leaves the height alone. The caller still has
// to set the object's type and the matching payload, since the searches and checks below go by the
// payload.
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

// The log's indexes run without gaps because entries are added here and nowhere else. Update
// relies on that when it checks a phone's cursor.
void AppendLog(SandboxVivurFight& fight, int32_t playerIndex, Vivur::VivurCombatActionProto action)
{
    fight.combat.CombatLog.push_back(
        {.LogIndex = fight.nextLogIndex++, .PlayerIndex = playerIndex, .CombatAction = std::move(action)});
}

// Logged once for the vivur and once for each player's first Start; a player who comes back after
// leaving gets no second join.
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
    // There is no waiting phase: the fight is live, and its clock runs, from the first Start.
    combat.CombatStartMs = now;
    combat.CombatEndMs = now + FIGHT_MS;
    combat.CombatState = Vivur::VivurCombatState::VIVUR_COMBAT_STATE_ACTIVE;
    combat.CombatType = Vivur::VivurCombatType::VIVUR_COMBAT_TYPE_STANDARD;
    combat.PlayerSharedState = Vivur::VivurCombatHumanPlayerSharedStateProto{.Ammo = STARTING_AMMO};

    Vivur::VivurCombatPlayerProto vivur{.PlayerIndex = VIVUR_INDEX,
                                        .Character =
                                            CharacterOf(Character::CHARACTER_VIVUR_EVIL_BRENNIC, VIVUR_DISPLAY_NAME,
                                                        VIVUR_HEALTH, Protos::Common::Alignment::ALIGNMENT_NOCTURI)};
    auto& ai = vivur.MutableAi();
    Vivur::VivurCombatVivurWeakPointProto weakPoint{
        .VivurWeakPoint = Vivur::VivurCombatVivurWeakPoint::VIVUR_COMBAT_VIVUR_WEAK_POINT_1, .SpawnMs = now};
    weakPoint.CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_CURRENT_HEALTH)] = WEAK_POINT_HEALTH;
    weakPoint.CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_MAX_HEALTH)] = WEAK_POINT_HEALTH;
    weakPoint.DamageToVivurOnDestroy = WEAK_POINT_DAMAGE_TO_VIVUR;
    // Hit looks weak points up by the number of their enum value, so the key has to be that
    // number.
    ai.VivurWeakPoint[1] = weakPoint;
    // The weak point has to be in place before these two copies and the join entry are made, or
    // they would go out without it.
    combat.Opponent = vivur;
    combat.Players["-1"] = vivur;
    AppendLog(fight, VIVUR_INDEX, JoinOf(vivur, now));
    // The area the players keep to, around where they start and short of the stations: whoever leaves it is struck.
    Vivur::VivurCombatActionProto outOfBounds{.CombatAction = Action::VIVUR_COMBAT_ACTION_ATTACK_OUT_OF_BOUNDS,
                                              .ActionStartMs = now};
    // A square of 6 by 6. The station row at z 5 and the side stations at x -3.6 and 3.6 lie
    // outside it; the pickups at z 2.5 lie inside. The server tracks no positions, so it only
    // announces the bounds and the damage.
    outOfBounds.SetAttackOutOfBounds(
        {.Damage = OUT_OF_BOUNDS_DAMAGE,
         .Bounds = Vivur::VivurCombatGroundBoundsProto{.MinX = -3, .MinZ = -2, .MaxX = 3, .MaxZ = 4}});
    AppendLog(fight, VIVUR_INDEX, std::move(outOfBounds));

    auto& ormek = combat.VivurOrmek.Mutable();
    ormek.OrmekSessionId = combatId;
    // The projectiles name this object as their parent by the same id.
    auto enemy = SpawnedObject(VIVUR_OBJECT, "Vivur", 0, 10);
    enemy.SpawnedObjectType = ObjectType::SPAWNED_OBJECT_TYPE_ENEMY;
    enemy.SetEnemy({.SpawnMs = now});
    ormek.SpawnedObjects.push_back(std::move(enemy));
    // In a row between the players and the vivur, where the phones see them all.
    float x = -1.3f;
    // Puts the turret at x -1.3, the air strike at 0 and the shield at 1.3, all at z 5.
    for (const StationKind& kind : STATIONS) {
        auto station = SpawnedObject(kind.objectId, kind.objectId, x, 5);
        station.SpawnedObjectType = ObjectType::SPAWNED_OBJECT_TYPE_STATION;
        station.SetStation({.Station = kind.station});
        ormek.SpawnedObjects.push_back(std::move(station));
        x += 1.3f;
    }
    for (const SideStation& side : SIDE_STATIONS) {
        auto station = SpawnedObject(side.objectId, side.objectId, side.x, side.z);
        station.SpawnedObjectType = ObjectType::SPAWNED_OBJECT_TYPE_STATION;
        // A station with a charge time looks as if it had just been used: the hacking station is
        // ready at now + 30'000. The other two keep both times at 0 and are ready at once.
        station.SetStation({.Station = Vivur::VivurCombatStation::VIVUR_COMBAT_STATION_UNSET,
                            .LastUsedMs = side.chargeMs > 0 ? now : 0,
                            .NextUseAvailableMs = side.chargeMs > 0 ? now + side.chargeMs : 0});
        ormek.SpawnedObjects.push_back(std::move(station));
    }
    // Makes the first pickup due immediately, so the Schedule call in Start lays it before the
    // first reply.
    fight.nextPickupMs = now;
    return fight;
}

// Gives null for an unknown id. The pointer leads into the list of spawned objects, so use it
// before anything is added to that list.
Vivur::VivurCombatOrmekSpawnedObjectProto* ObjectNamed(SandboxVivurFight& fight, const std::string& objectId)
{
    for (auto& object : fight.combat.VivurOrmek.Mutable().SpawnedObjects)
        if (object.SpawnedObject && object.SpawnedObject->ObjectId == objectId)
            return &object;
    return nullptr;
}

/// The vivur fires a volley with each of its attacks: its animation starts at the attack, the projectiles fly for a
/// while and land around the players unless they are shot down.
void FireVolley(SandboxVivurFight& fight, int64_t atMs)
{
    // The moment passed in lies ahead, so the spawn action and both projectiles are in the reply
    // before they appear, and the phones can start them on time.
    auto& ai = fight.combat.Opponent.Mutable().MutableAi();
    Vivur::VivurCombatActionProto spawn{.CombatAction = Action::VIVUR_COMBAT_ACTION_SPAWN_PROJECTILE,
                                        .ActionStartMs = atMs};
    spawn.SetSpawnProjectile(
        {.ProjectileTemplateId = "Projectile", .FirstSpawnMs = atMs, .ActionEndMs = atMs + PROJECTILE_FLIGHT_MS});
    ai.FutureActions.push_back(std::move(spawn));
    // The two positions suit a volley of two; a third projectile would share the second one's
    // place.
    for (int32_t i = 0; i < PROJECTILES_PER_VOLLEY; ++i) {
        // The counter runs through the whole fight: the first volley makes projectile-1 and
        // projectile-2, the next one 3 and 4. A reused id would already count as landed and would
        // cost no time.
        const std::string id = "projectile-" + std::to_string(fight.nextProjectile++);
        auto projectile = SpawnedObject(id, "Projectile", i == 0 ? -1.5f : 1.5f, 4.5f);
        projectile.SpawnedObjectType = ObjectType::SPAWNED_OBJECT_TYPE_PROJECTILE;
        projectile.SetProjectile({.ParentObjectId = VIVUR_OBJECT,
                                  .SpawnMs = atMs,
                                  .DespawnMs = atMs + PROJECTILE_FLIGHT_MS,
                                  .Radius = 0.75f,
                                  .Damage = VIVUR_ATTACK_DAMAGE,
                                  .DamageCombatEndTimeAmountMs = PROJECTILE_TIME_DAMAGE_MS});
        fight.combat.VivurOrmek.Mutable().SpawnedObjects.push_back(std::move(projectile));
        fight.projectileHealth[id] = PROJECTILE_HEALTH;
    }
}

/// Pickups lie on the floor from the start of the fight and at every interval, until someone collects them.
void ScatterPickups(SandboxVivurFight& fight, int64_t now)
{
    // Catches up after a gap between calls. The first call at 0 s lays ammo-1; if the next comes
    // at 65 s, it lays ammo-2 for 30 s and ammo-3 for 60 s, and the next is due at 90 s. Nothing
    // is laid for a time at or past the fight's end.
    while (fight.nextPickupMs <= now && fight.nextPickupMs < fight.combat.CombatEndMs) {
        const int32_t number = fight.nextPickup++;
        auto pickup = SpawnedObject("ammo-" + std::to_string(number), "AmmoPickup", number % 2 ? 1.f : -1.f, 2.5f);
        pickup.SpawnedObjectType = ObjectType::SPAWNED_OBJECT_TYPE_AMMO_PICKUP;
        // The spawn time is the due time, not the time of the call. Collect compares it with what
        // the phone names.
        pickup.SetAmmoPickup({.SpawnMs = fight.nextPickupMs, .AmmoAmount = AMMO_PICKUP_AMOUNT});
        fight.combat.VivurOrmek.Mutable().SpawnedObjects.push_back(std::move(pickup));
        fight.nextPickupMs += AMMO_PICKUP_EVERY_MS;
    }
}

/// A projectile that reached the ground takes its time off the fight, once.
void LandProjectiles(SandboxVivurFight& fight, int64_t now)
{
    for (auto& object : fight.combat.VivurOrmek.Mutable().SpawnedObjects) {
        const auto projectile = object.Projectile();
        // Passes over what was shot down and what still flies. A projectile counts as landed at
        // exactly its despawn time, the same moment from which Hit refuses to shoot it.
        if (!projectile || projectile->DestroyedMs > 0 || projectile->DespawnMs > now)
            continue;
        // Landed projectiles stay in the list, so without this mark each later call would take
        // their time off again. With it, a volley that lands whole costs 6 s once: an end at 300 s
        // moves to 294 s.
        if (fight.landed.insert(object.SpawnedObject->ObjectId).second)
            fight.combat.CombatEndMs -= projectile->DamageCombatEndTimeAmountMs;
    }
}

/// The stun window holds its ends out, as the phones read it.
bool IsStunned(const Vivur::VivurCombatAIPlayerProto& ai, int64_t atMs)
{
    // Before the first stun both times are equal, so the answer is false.
    return ai.StunStartMs < atMs && atMs < ai.StunEndMs;
}

/// Brings a destroyed weak point back with full health once its time has come.
void RespawnWeakPoints(SandboxVivurFight& fight, int64_t now)
{
    for (auto& [key, weakPoint] : fight.combat.Opponent.Mutable().MutableAi().VivurWeakPoint) {
        int32_t& health = weakPoint.CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_CURRENT_HEALTH)];
        // Counted from the destruction, not from the call that notices it: a weak point destroyed
        // at 40 s and looked at again at 53 s has a spawn time of 50 s.
        if (health < 1 && weakPoint.DestroyMs + WEAK_POINT_RESPAWN_MS <= now) {
            health = WEAK_POINT_HEALTH;
            weakPoint.SpawnMs = weakPoint.DestroyMs + WEAK_POINT_RESPAWN_MS;
        }
    }
}

// Null for side stations and drones, which have no entry in the table.
const StationKind* StationNamed(const std::string& objectId)
{
    for (const StationKind& kind : STATIONS)
        if (objectId == kind.objectId)
            return &kind;
    return nullptr;
}

// Finds any object with a station payload, side stations and drones included, and returns it for
// changing. Being found here does not mean that it may be used; Apply decides that.
Vivur::VivurCombatOrmekStationProto* StationState(SandboxVivurFight& fight, const std::string& objectId)
{
    for (auto& object : fight.combat.VivurOrmek.Mutable().SpawnedObjects)
        if (object.SpawnedObject && object.SpawnedObject->ObjectId == objectId && object.Station())
            return &object.MutableStation();
    return nullptr;
}

bool IsOver(const SandboxVivurFight& fight)
{
    return fight.combat.CombatState == Vivur::VivurCombatState::VIVUR_COMBAT_STATE_END;
}

// Overwrites whatever result was there, so callers check first that the fight is still on: Judge
// does it itself, and Update does it for Apply.
void End(SandboxVivurFight& fight, Vivur::VivurCombatResult result)
{
    fight.combat.CombatState = Vivur::VivurCombatState::VIVUR_COMBAT_STATE_END;
    fight.combat.CombatResult = result;
}

/// An attack of the vivur's on all players takes its damage off each of them once its moment has come, as the phones
/// play it, so that no later reply gives back the health that the phones took off.
void DealAttacks(SandboxVivurFight& fight, int64_t now)
{
    // The insert has to stay last in this condition: it marks the attack as dealt, and placed
    // earlier it would mark attacks that aren't due yet, which would then never hurt. The mark is
    // needed because an attack stays listed for half a second after its damage: calls at 14.1 s
    // and 14.3 s both see the one that hurts at 14 s.
    for (const auto& action : fight.combat.Opponent.Mutable().MutableAi().FutureActions) {
        const auto attack = action.Attack();
        if (!attack || attack->AttackDamageMs > now || !attack->Target.OrDefault().AllPlayers()
            || !fight.dealt.insert(action.ActionStartMs).second)
            continue;
        for (auto& [index, player] : fight.combat.Players)
            if (player.Human())
                HealthOf(player) = std::max(0, HealthOf(player) - attack->Damage);
    }
}

/// The vivur's own schedule: one attack on every player at each interval. What has ended is dropped, so a phone
/// never plays it twice.
void Schedule(SandboxVivurFight& fight, int64_t now)
{
    // Has to come before the clean-up below. After a pause between calls an attack may be both due
    // and ended, and dropping it first would spare the players its damage.
    DealAttacks(fight, now);
    auto& ai = fight.combat.Opponent.Mutable().MutableAi();
    // An attack is kept until its end; any other action, such as a volley's spawn, goes once its
    // start has passed.
    std::erase_if(ai.FutureActions, [&](const Vivur::VivurCombatActionProto& action) {
        const auto attack = action.Attack();
        return (attack ? attack->AttackEndMs : action.ActionStartMs) < now;
    });
    const int64_t elapsed = now - fight.combat.CombatStartMs;
    // The next grid point strictly after now. At 25 s the division gives 2, so next is 36 s; at
    // exactly 24 s it is 36 s too. Grid points that pass while nobody calls are skipped, not made
    // up for.
    const int64_t next = fight.combat.CombatStartMs + (elapsed / VIVUR_ATTACK_EVERY_MS + 1) * VIVUR_ATTACK_EVERY_MS;
    // Calls within one interval all arrive at the same next start, so this keeps them from queuing
    // the attack again. The volley's spawn action has that start as well, so either of the two
    // marks the slot as taken.
    const bool scheduled = std::ranges::any_of(
        ai.FutureActions, [&](const Vivur::VivurCombatActionProto& action) { return action.ActionStartMs == next; });
    // A stun from 20 s to 28 s rules out the attack at 24 s, and with it the volley.
    if (!scheduled && next < fight.combat.CombatEndMs && !IsStunned(ai, next)) {
        Vivur::VivurCombatActionProto attack{.CombatAction = Action::VIVUR_COMBAT_ACTION_ATTACK, .ActionStartMs = next};
        Vivur::VivurCombatAttackActionProto hit{.AttackDamageMs = next + VIVUR_ATTACK_WIND_UP_MS,
                                                .AttackEndMs = next + VIVUR_ATTACK_WIND_UP_MS + 500,
                                                .Damage = VIVUR_ATTACK_DAMAGE};
        hit.Target.Mutable().SetAllPlayers(true);
        attack.SetAttack(std::move(hit));
        ai.FutureActions.push_back(std::move(attack));
        FireVolley(fight, next);
    }
    ScatterPickups(fight, now);
    LandProjectiles(fight, now);
    RespawnWeakPoints(fight, now);
    // Last, so that the copy has the actions and weak points as the steps above left them.
    fight.combat.Players["-1"] = *fight.combat.Opponent;
}

/// The time runs out: the players lose.
void Judge(SandboxVivurFight& fight, int64_t now)
{
    // A fight already won keeps its result. The end itself counts as too late.
    if (!IsOver(fight) && now >= fight.combat.CombatEndMs)
        End(fight, Vivur::VivurCombatResult::VIVUR_COMBAT_RESULT_LOSE);
}

/// A pickup that lies on the floor: it goes to the first player who reaches it.
PredictionStatus Collect(SandboxVivurFight& fight, int32_t playerIndex,
                         const Vivur::VivurCombatActionPredictionProto& p)
{
    // Everything is checked before the pickup or the ammo is touched, so a refused prediction
    // leaves no trace.
    const auto collect = p.CollectAmmoPickup();
    auto* object = collect && collect->Target ? ObjectNamed(fight, collect->Target->ObjectId) : nullptr;
    if (!object || !object->AmmoPickup() || object->AmmoPickup()->SpawnMs != collect->Target->SpawnMs
        || object->AmmoPickup()->CollectedMs > 0 || object->AmmoPickup()->SpawnMs > p.StartMs)
        return PredictionStatus::ERROR_NO_MATCHING_TARGET_AMMO_PICKUP_OBJECT_ID;
    auto& pickup = object->MutableAmmoPickup();
    // Also the mark that the pickup is gone. The prediction handled first gets it, and a later one
    // is refused even if its start time is earlier.
    pickup.CollectedMs = p.StartMs;
    // The ammo belongs to the whole team: a pickup taken at 10 gives every player 13 to shoot
    // from.
    fight.combat.PlayerSharedState.Mutable().Ammo += pickup.AmmoAmount;
    Vivur::VivurCombatActionProto logged{.CombatAction = Action::VIVUR_COMBAT_ACTION_COLLECT_AMMO_PICKUP,
                                         .ActionStartMs = p.StartMs};
    logged.SetCollectAmmoPickup({.Target = *collect->Target});
    AppendLog(fight, playerIndex, std::move(logged));
    return PredictionStatus::SUCCESS;
}

/// With its last weak point destroyed the vivur is stunned: what it was winding up is interrupted, and it takes more
/// damage until it recovers.
void StunWhenAllWeakPointsAreDown(Vivur::VivurCombatAIPlayerProto& ai, int64_t atMs)
{
    // Would hold for an empty map too, but NewFight always puts one weak point in. It also sets
    // the health that is read here.
    const bool allDown = std::ranges::all_of(ai.VivurWeakPoint, [](const auto& entry) {
        return entry.second.CombatStats.at(int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_CURRENT_HEALTH)) < 1;
    });
    // A running stun is neither restarted nor made longer.
    if (!allDown || IsStunned(ai, atMs))
        return;
    ++ai.NumTimesAllWeakpointsDestroyed;
    ai.LastActionInterruptedMs = atMs;
    ai.StunStartMs = atMs;
    ai.StunEndMs = atMs + STUN_MS;
    ai.StunDamageMultiplier = STUN_DAMAGE_MULTIPLIER;
    // An attack not yet dealt is called off; the next one comes after the stun.
    std::erase_if(ai.FutureActions, [&](const Vivur::VivurCombatActionProto& action) {
        const auto attack = action.Attack();
        // The time is that of the shot. An attack whose damage was due by then stays, so
        // DealAttacks still takes it off the players. Spawn actions carry no attack and stay too,
        // so a volley already queued still flies.
        return attack && attack->AttackDamageMs > atMs;
    });
}

/// What a station's shot does to what it aims at; false when it cannot be aimed at.
bool Hit(SandboxVivurFight& fight, const Vivur::VivurCombatTargetProto& target, int32_t damage, int64_t atMs)
{
    using Case = Vivur::VivurCombatTargetProto::TypeOneofCase;
    // Works on the Opponent copy alone; Update carries the change over to the "-1" entry
    // afterwards.
    auto& vivur = fight.combat.Opponent.Mutable();
    int32_t& vivurHealth = HealthOf(vivur);
    auto& ai = vivur.MutableAi();
    switch (target.TypeCase()) {
    case Case::Vivur:
        // Doubles the damage during a stun: an air strike takes 50 instead of 25. Shots at weak
        // points and projectiles are not multiplied.
        if (IsStunned(ai, atMs))
            damage = static_cast<int32_t>(static_cast<float>(damage) * ai.StunDamageMultiplier);
        vivurHealth = std::max(0, vivurHealth - damage);
        return true;
    case Case::VivurWeakPoint: {
        auto& weakPoints = ai.VivurWeakPoint;
        // Looks without inserting: an entry added for an unknown weak point would have no stats,
        // and the check for all weak points being down reads them.
        const auto found = weakPoints.find(int32_t(target.VivurWeakPoint()));
        if (found == weakPoints.end())
            return false;
        auto& weakPoint = found->second;
        int32_t& health = weakPoint.CombatStats[int32_t(Vivur::VivurCombatStat::VIVUR_COMBAT_STAT_CURRENT_HEALTH)];
        // Refuses a weak point that is down or that came back only after the shot.
        if (health < 1 || weakPoint.SpawnMs > atMs)
            return false;
        health = std::max(0, health - damage);
        // Reached once per life, since a weak point that is down was refused above. Extra damage
        // isn't passed on: an air strike of 25 on a weak point with 20 left costs the vivur 15.
        // The health has to be written before the stun check, which reads it.
        if (health < 1) {
            weakPoint.DestroyMs = atMs;
            vivurHealth = std::max(0, vivurHealth - weakPoint.DamageToVivurOnDestroy);
            StunWhenAllWeakPointsAreDown(ai, atMs);
        }
        return true;
    }
    case Case::Projectile: {
        const auto& named = *target.Projectile();
        auto* object = ObjectNamed(fight, named.ObjectId);
        // The spawn time must match as well as the id, and the projectile must still be in the air
        // at the time of the shot.
        if (!object || !object->Projectile() || object->Projectile()->SpawnMs != named.SpawnMs
            || object->Projectile()->DestroyedMs > 0 || object->Projectile()->DespawnMs <= atMs)
            return false;
        int32_t& health = fight.projectileHealth[named.ObjectId];
        health -= damage;
        // The destroyed time is what keeps LandProjectiles from charging for it. Three turret
        // shots take the health from 25 to 15, 5 and -5, and the third sets it.
        if (health < 1)
            object->MutableProjectile().DestroyedMs = atMs;
        return true;
    }
    default:
        return false;
    }
}

/// Applies one station use or collection, or says why not.
PredictionStatus Apply(SandboxVivurFight& fight, int32_t playerIndex, const Vivur::VivurCombatActionPredictionProto& p,
                       int64_t now)
{
    // Takes a start up to one second ahead of the server's clock, but none from before the fight.
    if (p.StartMs < fight.combat.CombatStartMs || p.StartMs > now + 1000)
        return PredictionStatus::ERROR_INVALID_COMBAT_ACTION_START;
    if (p.Action == Action::VIVUR_COMBAT_ACTION_COLLECT_AMMO_PICKUP)
        return Collect(fight, playerIndex, p);
    if (p.Action != Action::VIVUR_COMBAT_ACTION_USE_STATION)
        return PredictionStatus::ERROR_INVALID_COMBAT_ACTION;
    const auto use = p.UseStation();
    if (!use || !use->TargetStation)
        return PredictionStatus::ERROR_INVALID_USE_STATION_TARGET;
    const StationKind* kind = StationNamed(use->TargetStation->ObjectId);
    const bool isDrone = use->TargetStation->ObjectId.starts_with("drone-");
    auto* state = StationState(fight, use->TargetStation->ObjectId);
    // Turns away side stations, which have a state but no kind, and drone names that match no
    // spawned object.
    if ((!kind && !isDrone) || !state)
        return PredictionStatus::ERROR_INVALID_USE_STATION_TARGET;
    // Measured by when the phone says the use began, not by when the request arrived, so a
    // prediction sent late isn't favoured by the delay.
    if (p.StartMs < state->NextUseAvailableMs)
        return PredictionStatus::ERROR_TARGET_STATION_USE_NOT_AVAILABLE;
    // A player's drone is a turret of its own.
    const StationKind& rules = kind ? *kind : STATIONS[0];
    const bool attacks = use->Attack().Get() != nullptr;
    // A shield use must not carry an attack, and a turret, drone or air strike use must carry one.
    if (attacks != (rules.damage > 0))
        return PredictionStatus::ERROR_USE_STATION_TYPE_DOES_NOT_MATCH_TEMPLATE_TYPE;
    auto& ammo = fight.combat.PlayerSharedState.Mutable().Ammo;
    Vivur::VivurCombatActionProto effect{.ActionStartMs = p.StartMs};
    if (attacks) {
        const auto& target = use->Attack()->Target.OrDefault();
        // Must come before Hit, which already applies the damage: after it nothing may refuse the
        // use.
        if (ammo < 1)
            return PredictionStatus::ERROR_TARGET_STATION_USE_NOT_AVAILABLE;
        if (!Hit(fight, target, rules.damage, p.StartMs))
            return PredictionStatus::ERROR_INVALID_ATTACK_TARGET_TYPE;
        // Paid only for a shot that Hit accepted. A refused one costs neither ammo nor cooldown.
        // The shield branch uses no ammo at all.
        --ammo;
        effect.CombatAction = Action::VIVUR_COMBAT_ACTION_ATTACK;
        Vivur::VivurCombatAttackActionProto hit{.Target = target,
                                                .AttackDamageMs = p.StartMs,
                                                .AttackEndMs = p.StartMs + rules.durationMs,
                                                .Damage = rules.damage,
                                                .CanDamageShield = true};
        effect.SetAttack(std::move(hit));
    } else {
        effect.CombatAction = Action::VIVUR_COMBAT_ACTION_SHIELD;
        effect.SetShield({.ShieldEndMs = p.StartMs + PLAYER_SHIELD_MS});
    }
    state->LastUsedMs = p.StartMs;
    // A turret used at 10 s is ready at 12 s, an air strike used then at 23 s.
    state->NextUseAvailableMs = p.StartMs + rules.durationMs + rules.cooldownMs;
    Vivur::VivurCombatActionProto logged{.CombatAction = Action::VIVUR_COMBAT_ACTION_USE_STATION,
                                         .ActionStartMs = p.StartMs};
    logged.SetUseStation({.Target = *use->TargetStation, .CooldownEndMs = state->NextUseAvailableMs});
    // Each accepted use makes two entries in a row, first the use of the station and then its
    // effect.
    AppendLog(fight, playerIndex, std::move(logged));
    AppendLog(fight, playerIndex, std::move(effect));
    // Checked after the logging, so the log holds the shot that won the fight.
    if (HealthOf(fight.combat.Opponent.Mutable()) < 1)
        End(fight, Vivur::VivurCombatResult::VIVUR_COMBAT_RESULT_WIN);
    return PredictionStatus::SUCCESS;
}

/// The fight as one phone sees it: the log after its cursor, the clock now.
Vivur::VivurCombatProto ReplyOf(const SandboxVivurFight& fight, int32_t lastLogIndex, int64_t now)
{
    // Trims a copy and leaves the stored log whole, because each phone has its own cursor. A
    // cursor of 5 gets the entries from 6 on.
    Vivur::VivurCombatProto reply = fight.combat;
    std::erase_if(reply.CombatLog, [&](const auto& entry) { return entry.LogIndex <= lastLogIndex; });
    reply.ServerMs = now;
    return reply;
}

// Null for an unknown id, without creating a fight. The caller must hold the fights for as long as
// it uses the pointer.
SandboxVivurFight* Find(VivurFights& fights, const std::string& combatId)
{
    const auto found = fights.byId.find(combatId);
    return found != fights.byId.end() ? &found->second : nullptr;
}

// Creates a fight, joins one or brings a player back, depending on what the combat id and the
// account already have. All checks of the request come before the map is touched, so a bad request
// leaves no empty fight behind.
Vivur::StartVivurCombatOutProto Start(Call& call, const Vivur::StartVivurCombatProto& request)
{
    using Status = Vivur::StartVivurCombatOutProto_Status;
    const auto* params = request.CombatParams().Get();
    const auto* debug = request.DebugParams().Get();
    if (!params && !debug)
        return {.Status = Status::ERROR_NO_ORIGIN_SPECIFIED};
    // When both are given, the combat parameters win over the debug ones.
    const std::string& templateId =
        params ? params->VivurCombatCharacterTemplateId : debug->VivurCombatCharacterTemplateId;
    // The same key under which PublishTemplates enters the player's character.
    if (templateId != "VIVUR_COMBAT_KESTRIN")
        return {.Status = Status::ERROR_INVALID_VIVUR_COMBAT_CHARACTER_TEMPLATE_ID};
    if (request.CombatId.empty())
        return {.Status = Status::ERROR_INVALID_COMBAT_ID};
    // A debug start needs no map object.
    if (params && request.MapObjectId.empty())
        return {.Status = Status::ERROR_INVALID_MAP_OBJECT_NOT_FOUND};
    const int64_t now = NowMs(call);
    auto fights = call.server.State<VivurFights>();
    // Leaves an existing fight as it is, so the second phone joins instead of resetting it. The
    // vivur's id comes from whoever started first.
    auto [found, created] = fights->byId.try_emplace(request.CombatId);
    SandboxVivurFight& fight = found->second;
    if (created)
        fight = NewFight(request.CombatId, params ? params->VivurId : 0, now);
    if (IsOver(fight))
        return {.Status = Status::ERROR_INVALID_COMBAT_STATE};
    if (!fight.members.contains(call.account.Id())) {
        // Counted before the account is added, so the first player gets 0 and the second 1.
        // Members are never removed, so no index is given out twice.
        const auto index = static_cast<int32_t>(fight.members.size());
        fight.members[call.account.Id()] = index;
        Vivur::VivurCombatPlayerProto player{
            .PlayerIndex = index,
            .Character = CharacterOf(FIGHTER, "Kestrin", PLAYER_HEALTH, Protos::Common::Alignment::ALIGNMENT_LUMARI)};
        // The human payload is how DealAttacks tells players from the vivur.
        player.SetHuman({.Codename = call.account.Get<Protos::Player::ClientPlayerProto>().Codename});
        fight.combat.Players[std::to_string(index)] = player;
        AppendLog(fight, index, JoinOf(player, now));
        // Each player flies a drone of its own.
        auto drone = SpawnedObject("drone-" + std::to_string(index), "Drone", static_cast<float>(index), -1);
        drone.SpawnedObjectType = ObjectType::SPAWNED_OBJECT_TYPE_STATION;
        // It has a cooldown of its own but fires from the shared ammo.
        drone.SetStation({.Station = Vivur::VivurCombatStation::VIVUR_COMBAT_STATION_TURRET});
        fight.combat.VivurOrmek.Mutable().SpawnedObjects.push_back(std::move(drone));
    }
    // A returning player keeps index, health and drone.
    fight.left.erase(call.account.Id());
    // Runs for a new fight too, so its first reply already has a pickup and the attack at 12 s.
    Schedule(fight, now);
    return {.Status = Status::SUCCESS, .Combat = ReplyOf(fight, 0, now)};
}

// One poll of one phone. Several predictions can come in one request, and they are applied in the
// order sent.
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
    // With entries 1 to 3 in the log, a cursor of 3 means up to date and 4 is refused.
    if (request.LastCombatLogIndex < 0 || request.LastCombatLogIndex >= fight->nextLogIndex)
        return {.Status = Status::ERROR_INVALID_COMBAT_LOG_INDEX};
    const int64_t now = NowMs(call);
    // Before the predictions, so that none of them can win a fight whose time is up.
    Judge(*fight, now);
    // A phone learns of an end it did not bring about from its next poll, answered with the final state and result
    // like any other; only a poll made after that one is refused, since the phone stops polling at the result.
    if (IsOver(*fight) && !fight->toldOfTheEnd.insert(call.account.Id()).second)
        return {.Status = Status::ERROR_COMBAT_HAS_ENDED, .Combat = ReplyOf(*fight, request.LastCombatLogIndex, now)};
    Vivur::UpdateVivurCombatOutProto reply{.Status = Status::SUCCESS};
    // Asks again for each prediction whether the fight is over: if the second of three wins it,
    // the third is refused. Each answer carries its prediction back.
    for (const auto& prediction : request.Predictions)
        reply.Predictions.push_back({.PredictionStatus = IsOver(*fight)
                                                             ? PredictionStatus::ERROR_INVALID_COMBAT_ACTION
                                                             : Apply(*fight, member->second, prediction, now),
                                     .Prediction = prediction});
    // An ended fight stands still: no attack, pickup or landing is added to its final state.
    if (!IsOver(*fight))
        Schedule(*fight, now);
    // Needed on top of the copy in Schedule, which doesn't run once the fight is over. Without it
    // the winning shot would be missing from the "-1" entry.
    fight->combat.Players["-1"] = *fight->combat.Opponent;
    reply.Combat = ReplyOf(*fight, request.LastCombatLogIndex, now);
    return reply;
}

// Bars the player from Update and Rewards until a new Start, but keeps the membership and the
// index. The fight goes on for the others.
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
    // The insert is both the test and the mark.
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
    // Closes a fight whose time ran out without a poll, so the reward doesn't depend on one.
    Judge(*fight, NowMs(call));
    if (!IsOver(*fight))
        return {.Status = Status::ERROR_INVALID_COMBAT_STATE};
    // After all other refusals, so that asking too early doesn't use up the claim.
    if (!fight->collected.insert(call.account.Id()).second)
        return {.Status = Status::ERROR_REWARD_ALREADY_COLLECTED};
    const bool won = fight->combat.CombatResult == Vivur::VivurCombatResult::VIVUR_COMBAT_RESULT_WIN;
    Protos::Common::LootProto loot;
    // A win gives 500 points and 50 quorite, a loss 100 points and no quorite.
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = won ? 500 : 100})
        .SetXpTrack(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT);
    if (won)
        loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 50})
            .SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    PlayerInventory inventory(call);
    // The reply reports what Grant returned, not the loot as put together above.
    return {.Status = Status::SUCCESS,
            .Rewards = Vivur::VivurCombatRewardsProto{.Loot = inventory.Grant(loot)},
            .CombatResult = fight->combat.CombatResult};
}

// Fills the templates from the same constants and station table that the fight uses, so what the
// phones show and what the server rules stay in step.
void PublishTemplates(Server& server)
{
    auto catalog = server.State<TemplateCatalog>();
    // The vivur's contact, from which the fight's screens take its name.
    catalog->Set("CONTACT_CHARACTER_VIVUR_EVIL_BRENNIC", &Template::SetClientContactTemplate,
                 {.Character = Character::CHARACTER_VIVUR_EVIL_BRENNIC,
                  .DisplayName = VIVUR_DISPLAY_NAME,
                  .Alignment = Protos::Common::Alignment::ALIGNMENT_NOCTURI});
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
        // The same split as in Apply: damage above 0 makes a station an attacker, otherwise it is
        // a shield.
        if (kind.damage > 0)
            action.SetAttackAction({.IsAttackAction = true, .DamageAmount = kind.damage});
        else
            action.SetShieldAction({.IsShieldAction = true});
        // Gives keys such as VIVUR_COMBAT_STATION_station-turret.
        catalog->Set(std::string("VIVUR_COMBAT_STATION_") + kind.objectId, &Template::SetVivurCombatStationTemplate,
                     station);
    }
}

// The templates and the four calls are set up together, one handler for each call.
const Server::Feature VIVUR([](Server& server) {
    PublishTemplates(server);
    server.On<Protos::Method::START_VIVUR_COMBAT>(&Start);
    server.On<Protos::Method::UPDATE_VIVUR_COMBAT>(&Update);
    server.On<Protos::Method::LEAVE_VIVUR_COMBAT>(&Leave);
    server.On<Protos::Method::GET_VIVUR_COMBAT_REWARDS>(&Rewards);
});

} // namespace

// Acts on every fight held, whichever players are in it. A duration of 0 or less lifts the shield
// by setting its end to 0.
void ShieldTheVivur(Server& server, int64_t forMs)
{
    const int64_t endMs = forMs > 0 ? server.Now().ToUnixMilliseconds() + forMs : 0;
    auto fights = server.State<VivurFights>();
    for (auto& [id, fight] : fights->byId) {
        fight.combat.Opponent.Mutable().MutableAi().ShieldEndMs = endMs;
        // Written to both copies, so a reply made before the next refresh from Opponent shows the
        // same shield in both places.
        fight.combat.Players[std::to_string(VIVUR_INDEX)].MutableAi().ShieldEndMs = endMs;
    }
}

} // namespace Sandbox

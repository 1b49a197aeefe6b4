/*
 * Translates fight actions between wire messages and the one in-memory record, and builds the
 * actions made on this device. The constructors read a message into kind, start, end and the
 * payload that fits the kind; the static factories fill the same fields from plain values.
 * ToPredictionProto and ToPeerPredictionProto lead back to the wire, the first with little more
 * than the action's identity, the second with fuller payloads. The end is held twice, in the
 * payload and in m_endTime, and only m_endTime decides IsActive and Duration, so code that sets
 * one has to set the other.
 */
#include "ar/vivur/VivurCombatPlayerAction.h"

#include "ar/api/vivur/VivurTime.h"
#include "core/api/rpc/ServerTime.h"
#include "protocol/combinerpeeractions/CombinerPeerActions.h"
#include "protocol/vivur/Vivur.h"
#include "protocol/vivur/VivurRpc.h"

namespace Tavro {

using namespace Protos::Vivur;
using Protos::CombinerPeerActions::CombinerPeerActionPredictionProto;
using TargetCase = VivurCombatTargetProto::TypeOneofCase;
using Action = VivurCombatAction;

namespace {

/// The wire's "not set" for a time.
constexpr int64_t NO_TIME_MS = 0;

// Zero has no special meaning here and becomes the start of 1970. Where zero stands for "not set",
// the caller has to test for it first, as the shield and idle cases below do.
DateTime FromMs(int64_t ms)
{
    return VivurTime::FromUnixMs(ms);
}

int64_t ToMs(DateTime time)
{
    return VivurTime::ToUnixMs(time);
}

// WillDestroyProjectile is not part of the message, and VivurCombatAttackInfo::ToProto does not
// write it either, so the flag is lost when an attack goes over the wire and back.
VivurCombatAttackInfo ReadAttack(const VivurCombatAttackActionProto& attack)
{
    return {
        .DamageTime = FromMs(attack.AttackDamageMs),
        .EndTime = FromMs(attack.AttackEndMs),
        .Target = attack.Target ? VivurCombatTarget::From(*attack.Target) : VivurCombatTarget{},
        .Damage = attack.Damage,
        .CanDamageShield = attack.CanDamageShield,
        .WillDestroyProjectile = false,
        .DisableStationEndTime = FromMs(attack.DamageStationDisableEndMs),
    };
}

} // namespace

VivurCombatTarget VivurCombatTarget::From(const VivurCombatTargetProto& proto)
{
    VivurCombatTarget target;
    const TargetCase kind = proto.TypeCase();
    // The cast holds only while TargetType repeats the case numbers of the wire message; a case
    // added there needs the same number in the enum.
    target.Type = static_cast<TargetType>(kind);
    switch (kind) {
    case TargetCase::PlayerIndex:
        target.PlayerIndex = proto.PlayerIndex();
        break;
    case TargetCase::Projectile:
        if (const auto projectile = proto.Projectile())
            target.TargetProjectile = OrmekObjectHandle::From(*projectile);
        break;
    case TargetCase::VivurWeakPoint:
        // Wire weak point 3 becomes index 2. Wire value 0 leaves the index empty instead of
        // turning into -1.
        if (const int32_t weakPoint = static_cast<int32_t>(proto.VivurWeakPoint()); weakPoint != 0)
            target.CombinerWeakpointIndex = weakPoint - 1;
        break;
    case TargetCase::Station:
        if (const auto station = proto.Station())
            target.TargetStation = OrmekObjectHandle::From(*station);
        break;
    // The cases left over are told by Type alone and have no payload to copy.
    default:
        break;
    }
    return target;
}

std::optional<VivurCombatTargetProto> VivurCombatTarget::ToTargetProto(bool ignoreProjectile) const
{
    VivurCombatTargetProto proto;
    switch (Type) {
    case TargetType::Vivur:
        proto.SetVivur(true);
        break;
    case TargetType::Projectile:
        if (ignoreProjectile)
            return std::nullopt;
        // Without a handle the message still goes out, but with no case set; only an ignored
        // projectile gives no message at all.
        if (TargetProjectile)
            proto.SetProjectile(TargetProjectile->ToProjectileTargetProto());
        break;
    case TargetType::VivurWeakPoint:
        // Undoes the shift made in From: index 2 goes out as weak point 3. A missing index gives
        // -1 + 1 = 0, which From reads back as no index.
        proto.SetVivurWeakPoint(static_cast<VivurCombatVivurWeakPoint>(CombinerWeakpointIndex.value_or(-1) + 1));
        break;
    case TargetType::Station:
        if (TargetStation)
            proto.SetStation(TargetStation->ToStationTargetProto());
        break;
    case TargetType::AllStations:
        proto.SetAllStations(true);
        break;
    default:
        // The client aims only at the vivur, a weak point or a projectile; other targets travel without a case.
        break;
    }
    return proto;
}

VivurCombatAttackActionProto VivurCombatAttackInfo::ToProto() const
{
    VivurCombatAttackActionProto proto{
        .AttackDamageMs = ToMs(DamageTime),
        .AttackEndMs = ToMs(EndTime),
        .Damage = Damage,
        .CanDamageShield = CanDamageShield,
        .DamageStationDisableEndMs = ToMs(DisableStationEndTime),
    };
    // With false, a message comes back for every target type, so a projectile target is written
    // even when the attack will not destroy the projectile.
    if (auto target = Target.ToTargetProto(false))
        proto.Target = std::move(*target);
    return proto;
}

VivurCombatShieldActionProto VivurCombatShieldInfo::ToProto() const
{
    return {.ShieldEndMs = ToMs(EndTime)};
}

VivurCombatCollectAmmoPickupActionProto VivurCombatCollectAmmoPickupInfo::ToProto() const
{
    return {.Target = TargetAmmoPickup.ToAmmoTargetProto()};
}

VivurCombatUseStationActionProto VivurCombatUseStationInfo::ToProto() const
{
    return {.Target = Station.ToStationTargetProto()};
}

// m_endTime starts as a copy of StartTime, which works because the class declares StartTime first
// and members are initialised in order of declaration. A kind that sets no end of its own
// therefore has a duration of zero.
VivurCombatPlayerAction::VivurCombatPlayerAction(int32_t playerIndex, const VivurCombatActionProto& proto)
    : PlayerIndex(playerIndex)
    , Type(proto.CombatAction)
    , StartTime(FromMs(proto.ActionStartMs))
    , m_endTime(StartTime)
{
    // A payload that is missing leaves the action without it; the reply goes on being read.
    switch (Type) {
    case Action::VIVUR_COMBAT_ACTION_ATTACK:
        if (const auto attack = proto.Attack()) {
            AttackInfo = ReadAttack(*attack);
            m_endTime = AttackInfo->EndTime;
        }
        break;
    case Action::VIVUR_COMBAT_ACTION_SHIELD:
        if (const auto shield = proto.Shield()) {
            // A shield end below 1 means that none was sent. Taking StartTime instead gives a
            // shield of zero length; converting the zero would put its end in 1970, long before
            // its start.
            ShieldInfo = VivurCombatShieldInfo{shield->ShieldEndMs < 1 ? StartTime : FromMs(shield->ShieldEndMs)};
            m_endTime = ShieldInfo->EndTime;
        }
        break;
    case Action::VIVUR_COMBAT_ACTION_ATTACK_OUT_OF_BOUNDS:
        if (const auto outOfBounds = proto.AttackOutOfBounds())
            OutOfBoundsInfo = VivurCombatOutOfBoundsInfo{outOfBounds->Damage, ToBounds(outOfBounds->Bounds.Get())};
        break;
    case Action::VIVUR_COMBAT_ACTION_IDLE:
        // An idle end below 1 is skipped for the same reason, and the end stays at StartTime.
        if (const auto idle = proto.Idle(); idle && idle->IdleEndMs >= 1)
            m_endTime = FromMs(idle->IdleEndMs);
        break;
    case Action::VIVUR_COMBAT_ACTION_USE_STATION:
        // Only the station is read here. AttackInfo and ShieldInfo stay empty, so the result does
        // not tell what the station was used for.
        if (const auto use = proto.UseStation())
            UseStationInfo = VivurCombatUseStationInfo{OrmekObjectHandle(use->Target.OrDefault().ObjectId, 0)};
        break;
    case Action::VIVUR_COMBAT_ACTION_SPAWN_PROJECTILE:
        if (const auto spawn = proto.SpawnProjectile())
            m_endTime = FromMs(spawn->ActionEndMs);
        break;
    case Action::VIVUR_COMBAT_ACTION_COLLECT_AMMO_PICKUP:
        // Only this phone's own prediction names its pickup: another's collect takes the pickup off the floor
        // when the server's collected time arrives, so that a refused one never hides it.
        break;
    default:
        break;
    }
}

VivurCombatPlayerAction::VivurCombatPlayerAction(const CombinerPeerActionPredictionProto& proto)
    : VivurCombatPlayerAction(proto.PlayerIndex, proto.Action.OrDefault())
{
}

// Leaves the payloads empty and the end equal to the start. That is enough to find the matching
// local action, since operator== and the hash read only player, kind and start.
VivurCombatPlayerAction::VivurCombatPlayerAction(int32_t playerIndex, const VivurCombatActionPredictionProto& proto)
    : PlayerIndex(playerIndex)
    , Type(proto.Action)
    , StartTime(FromMs(proto.StartMs))
    , m_endTime(StartTime)
{
}

// With a station the kind becomes a station use that carries both AttackInfo and UseStationInfo.
// As the kind takes part in operator==, a station attack never equals the plain attack that
// ToStationAction makes from it.
VivurCombatPlayerAction VivurCombatPlayerAction::Attack(int32_t playerIndex, DateTime start, DateTime damageTime,
                                                        DateTime end, VivurCombatTarget target, int32_t damage,
                                                        bool canDamageShield, bool willDestroyProjectile,
                                                        std::optional<OrmekObjectHandle> station)
{
    VivurCombatPlayerAction action;
    action.PlayerIndex = playerIndex;
    action.Type = station ? Action::VIVUR_COMBAT_ACTION_USE_STATION : Action::VIVUR_COMBAT_ACTION_ATTACK;
    action.StartTime = start;
    action.m_endTime = end;
    action.AttackInfo = VivurCombatAttackInfo{
        .DamageTime = damageTime,
        .EndTime = end,
        .Target = std::move(target),
        .Damage = damage,
        .CanDamageShield = canDamageShield,
        .WillDestroyProjectile = willDestroyProjectile,
        .DisableStationEndTime = FromMs(NO_TIME_MS), // A player's attack disables no station.
    };
    if (station)
        action.UseStationInfo = VivurCombatUseStationInfo{std::move(*station)};
    return action;
}

VivurCombatPlayerAction VivurCombatPlayerAction::CollectAmmoPickup(int32_t playerIndex, DateTime start,
                                                                   OrmekObjectHandle pickup)
{
    VivurCombatPlayerAction action;
    action.PlayerIndex = playerIndex;
    action.Type = Action::VIVUR_COMBAT_ACTION_COLLECT_AMMO_PICKUP;
    action.StartTime = start;
    action.m_endTime = start;
    action.CollectAmmoInfo = VivurCombatCollectAmmoPickupInfo{std::move(pickup)};
    return action;
}

// Follows the same pattern as Attack: a station changes the kind, while ShieldInfo is filled
// either way.
VivurCombatPlayerAction VivurCombatPlayerAction::Shield(int32_t playerIndex, DateTime start, DateTime shieldEnd,
                                                        std::optional<OrmekObjectHandle> station)
{
    VivurCombatPlayerAction action;
    action.PlayerIndex = playerIndex;
    action.Type = station ? Action::VIVUR_COMBAT_ACTION_USE_STATION : Action::VIVUR_COMBAT_ACTION_SHIELD;
    action.StartTime = start;
    action.m_endTime = shieldEnd;
    action.ShieldInfo = VivurCombatShieldInfo{shieldEnd};
    if (station)
        action.UseStationInfo = VivurCombatUseStationInfo{std::move(*station)};
    return action;
}

// An action whose end equals its start, such as a collected pickup, is active only at that exact
// instant.
bool VivurCombatPlayerAction::IsActive() const
{
    const DateTime now = ServerTime::UTCNow();
    return StartTime <= now && now <= m_endTime;
}

// An end before the start counts as zero, so callers never get a negative length: a start at 5000
// ms with an end at 4000 ms gives zero.
Engine::Duration VivurCombatPlayerAction::Duration() const
{
    return m_endTime > StartTime ? m_endTime - StartTime : Engine::Duration::Zero();
}

// Plain attacks and shields go out as kind and start time alone, without target, damage or end.
// Only a station use or a pickup adds a payload, and only the station branch can return nothing.
std::optional<VivurCombatActionPredictionProto> VivurCombatPlayerAction::ToPredictionProto() const
{
    VivurCombatActionPredictionProto proto{.Action = Type, .StartMs = ToMs(StartTime)};
    if (Type == Action::VIVUR_COMBAT_ACTION_USE_STATION) {
        VivurCombatActionUseStationPredictionProto use;
        use.TargetStation = VivurCombatTargetStationProto{.ObjectId = UseStationInfo ? UseStationInfo->Station.ObjectID
                                                                                     : std::string()};
        if (AttackInfo) {
            // The flag is negated: an attack that will not destroy its projectile asks for
            // projectiles to be ignored, gets no target back and drops the whole prediction. For
            // the other target types the flag makes no difference.
            auto target = AttackInfo->Target.ToTargetProto(!AttackInfo->WillDestroyProjectile);
            if (!target)
                return std::nullopt;
            use.SetAttack({.Target = std::move(*target)});
        }
        // An empty payload is enough, as its presence marks the use as a shield. The shield's end
        // is not sent.
        if (ShieldInfo)
            use.SetShield({});
        proto.SetUseStation(std::move(use));
    } else if (Type == Action::VIVUR_COMBAT_ACTION_COLLECT_AMMO_PICKUP && CollectAmmoInfo) {
        proto.SetCollectAmmoPickup({.Target = CollectAmmoInfo->TargetAmmoPickup.ToAmmoTargetProto()});
    }
    return proto;
}

// Writes attacks and shields with their end times, so that the constructor taking this message can
// rebuild the action with its full length. For a station use only the station is written; the
// attack or shield behind it stays out, and the receiver sees an action that ends when it starts.
CombinerPeerActionPredictionProto VivurCombatPlayerAction::ToPeerPredictionProto() const
{
    VivurCombatActionProto action{.CombatAction = Type, .ActionStartMs = ToMs(StartTime)};
    switch (Type) {
    case Action::VIVUR_COMBAT_ACTION_ATTACK:
        if (AttackInfo)
            action.SetAttack(AttackInfo->ToProto());
        break;
    case Action::VIVUR_COMBAT_ACTION_SHIELD:
        if (ShieldInfo)
            action.SetShield(ShieldInfo->ToProto());
        break;
    case Action::VIVUR_COMBAT_ACTION_COLLECT_AMMO_PICKUP:
        if (CollectAmmoInfo)
            action.SetCollectAmmoPickup(CollectAmmoInfo->ToProto());
        break;
    case Action::VIVUR_COMBAT_ACTION_USE_STATION:
        if (UseStationInfo)
            action.SetUseStation(UseStationInfo->ToProto());
        break;
    // The remaining kinds travel as kind and start time only.
    default:
        break;
    }
    return {.Action = std::move(action), .PlayerIndex = PlayerIndex};
}

// Passing no station makes the factories pick the plain attack or shield kind, while player,
// start, end and damage carry over. The result is no longer a station use, so calling this on it
// again gives nothing.
std::optional<VivurCombatPlayerAction> VivurCombatPlayerAction::ToStationAction() const
{
    if (Type != Action::VIVUR_COMBAT_ACTION_USE_STATION)
        return std::nullopt;
    if (AttackInfo)
        return Attack(PlayerIndex, StartTime, AttackInfo->DamageTime, m_endTime, AttackInfo->Target, AttackInfo->Damage,
                      AttackInfo->CanDamageShield, AttackInfo->WillDestroyProjectile, std::nullopt);
    if (ShieldInfo)
        return Shield(PlayerIndex, StartTime, ShieldInfo->EndTime, std::nullopt);
    // A station use read from a message ends up here, because the constructor fills neither of the
    // two payloads.
    return std::nullopt;
}

// Both corners have a height of 0, so the box is flat and only X and Z carry information.
Engine::Bounds ToBounds(const VivurCombatGroundBoundsProto* bounds)
{
    if (!bounds)
        return Engine::Bounds::FromMinMax({}, {});
    return Engine::Bounds::FromMinMax({bounds->MinX, 0, bounds->MinZ}, {bounds->MaxX, 0, bounds->MaxZ});
}

} // namespace Tavro

#pragma once

#include "ar/vivur/OrmekObjectHandle.h"
#include "engine/base/DateTime.h"
#include "engine/math/Geometry.h"
#include "protocol/Protos.h"
#include "protocol/combinerpeeractions/CombinerPeerActionsFwd.h"
#include "protocol/vivur/VivurFwd.h"
#include "protocol/vivur/VivurRpcFwd.h"

#include <optional>

namespace Tavro {

/// What an attack hits.
struct VivurCombatTarget {
    /// The numbers of the cases of the wire target.
    enum class TargetType : int32_t {
        None = 0,
        Player = 1,
        Vivur = 2,
        AllPlayers = 3,
        Projectile = 4,
        VivurWeakPoint = 5,
        Station = 6,
        AllStations = 7,
    };

    TargetType Type = TargetType::None;
    std::optional<int32_t> PlayerIndex;
    std::optional<int32_t> CombinerWeakpointIndex; ///< Zero-based: the wire weak point minus 1.
    std::optional<OrmekObjectHandle> TargetProjectile;
    std::optional<OrmekObjectHandle> TargetStation;

    static VivurCombatTarget From(const Protos::Vivur::VivurCombatTargetProto& proto);
    /// None for a projectile that is ignored; a message with no case for a target the client never writes.
    std::optional<Protos::Vivur::VivurCombatTargetProto> ToTargetProto(bool ignoreProjectile) const;
};

struct VivurCombatAttackInfo {
    DateTime DamageTime; ///< When the hit lands.
    DateTime EndTime;
    VivurCombatTarget Target;
    int32_t Damage = 0;
    bool CanDamageShield = false;
    bool WillDestroyProjectile = false;
    DateTime DisableStationEndTime; ///< Until when a hit station stays disabled.

    Protos::Vivur::VivurCombatAttackActionProto ToProto() const;
};

struct VivurCombatShieldInfo {
    DateTime EndTime;

    Protos::Vivur::VivurCombatShieldActionProto ToProto() const;
    bool operator==(const VivurCombatShieldInfo&) const = default;
};

struct VivurCombatCollectAmmoPickupInfo {
    OrmekObjectHandle TargetAmmoPickup;

    Protos::Vivur::VivurCombatCollectAmmoPickupActionProto ToProto() const;
};

struct VivurCombatUseStationInfo {
    OrmekObjectHandle Station;

    Protos::Vivur::VivurCombatUseStationActionProto ToProto() const;
};

struct VivurCombatOutOfBoundsInfo {
    int32_t Damage = 0;
    Engine::Bounds Bounds;
};

/// One action of the fight, whoever made it: a local prediction, a peer's, a log entry or the vivur's schedule.
/// Two actions are the same when player, kind and start time are; payloads and end take no part.
class VivurCombatPlayerAction {
public:
    using ActionType = Protos::Vivur::VivurCombatAction;

    VivurCombatPlayerAction() = default;
    /// As the server or a peer wrote it.
    VivurCombatPlayerAction(int32_t playerIndex, const Protos::Vivur::VivurCombatActionProto& proto);
    explicit VivurCombatPlayerAction(const Protos::CombinerPeerActions::CombinerPeerActionPredictionProto& proto);
    /// Identity only: a prediction that the server echoed.
    VivurCombatPlayerAction(int32_t playerIndex, const Protos::Vivur::VivurCombatActionPredictionProto& proto);

    static VivurCombatPlayerAction Attack(int32_t playerIndex, DateTime start, DateTime damageTime, DateTime end,
                                          VivurCombatTarget target, int32_t damage, bool canDamageShield,
                                          bool willDestroyProjectile, std::optional<OrmekObjectHandle> station);
    static VivurCombatPlayerAction CollectAmmoPickup(int32_t playerIndex, DateTime start, OrmekObjectHandle pickup);
    static VivurCombatPlayerAction Shield(int32_t playerIndex, DateTime start, DateTime shieldEnd,
                                          std::optional<OrmekObjectHandle> station);

    /// Between start and end, both included, by the server's clock.
    bool IsActive() const;
    Engine::Duration Duration() const;
    const VivurCombatTarget* AttackTarget() const { return AttackInfo ? &AttackInfo->Target : nullptr; }
    DateTime EndTime() const { return m_endTime; }

    /// None when the server must not hear of it: a projectile hit that leaves the projectile.
    std::optional<Protos::Vivur::VivurCombatActionPredictionProto> ToPredictionProto() const;
    Protos::CombinerPeerActions::CombinerPeerActionPredictionProto ToPeerPredictionProto() const;
    /// The plain attack or shield that a station use stands for.
    std::optional<VivurCombatPlayerAction> ToStationAction() const;

    bool operator==(const VivurCombatPlayerAction& other) const
    {
        return PlayerIndex == other.PlayerIndex && Type == other.Type && StartTime == other.StartTime;
    }

    int32_t PlayerIndex = 0;
    ActionType Type{}; ///< Unset.
    DateTime StartTime;
    std::optional<VivurCombatShieldInfo> ShieldInfo;
    std::optional<VivurCombatAttackInfo> AttackInfo;
    std::optional<VivurCombatCollectAmmoPickupInfo> CollectAmmoInfo;
    std::optional<VivurCombatOutOfBoundsInfo> OutOfBoundsInfo;
    std::optional<VivurCombatUseStationInfo> UseStationInfo;

private:
    DateTime m_endTime;
};

/// A box on the ground plane from its corners; all zero without a message.
Engine::Bounds ToBounds(const Protos::Vivur::VivurCombatGroundBoundsProto* bounds);

} // namespace Tavro

template <>
struct std::hash<Tavro::VivurCombatPlayerAction> {
    size_t operator()(const Tavro::VivurCombatPlayerAction& action) const noexcept
    {
        return (std::hash<int32_t>()(action.PlayerIndex) * 31 + static_cast<size_t>(action.Type)) * 31
               + std::hash<int64_t>()(action.StartTime.Ticks());
    }
};

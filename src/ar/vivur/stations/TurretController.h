#pragma once

#include "ar/vivur/VivurCombatPlayerAction.h"
#include "ar/vivur/stations/CombinerStation.h"
#include "foundation/tarrow/Timer.h"

#include <optional>

namespace Tavro {

class AimConstraint;
struct VivurCombatSessionDidUpdateSharedStateSignal;

/// Aims its point and keeps the last action that could pair with a station use: a placed turret and a drone fire
/// when a use of their station and an attack of the same player and start time come one right after the other.
class TurretActionPairing {
public:
    /// Whether the action completes a pair; the attack of the pair, when it does. Every use or attack is kept.
    std::optional<VivurCombatPlayerAction> Next(const VivurCombatPlayerAction& action, const std::string& stationID);
    const std::optional<VivurCombatPlayerAction>& Kept() const { return m_mostRecentPlayerAction; }

private:
    std::optional<VivurCombatPlayerAction> m_mostRecentPlayerAction;
};

/// Where a turret or a drone points; a forced point holds for a while against the points given after it.
class TurretAim {
public:
    void Update(const Ref<Transform>& aimTarget, Vector3 target, bool force, float holdSeconds);

private:
    Tarrow::Timer m_forceTimer{Tarrow::TimeScale::Scaled};
    Vector3 m_forcedPosition;
};

/// A placed turret of the play area. The turrets belong, in the order of their ids, to the human players in the
/// order of their indices; each fires when its station use and the attack it carries play, and shows when the
/// shared ammo runs out.
class TurretController final : public CombinerStation,
                               public ISignalListener<VivurCombatSessionDidUpdateSharedStateSignal> {
public:
    enum class FireMode : int32_t { Normal = 0, Fast = 1 };

    static void Describe(TypeBuilder<TurretController>& type);

    Tavro::StationType StationType() const override { return StationType::Turret; }
    void DoBuild() override;

    void UpdateAim(Vector3 target, bool force);
    /// The vivur and its weak points take a normal shot, projectiles a fast one; other targets none.
    void Fire(VivurCombatTarget::TargetType targetType);
    void Fire(FireMode fireMode);
    void SetAmmoCount(int32_t ammoCount);
    int32_t AmmoCount() const { return m_curAmmoCount; }

    void OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal) override;
    void OnSignalFired(const VivurCombatSessionDidUpdateSharedStateSignal& signal) override;
    using CombinerStation::OnSignalFired;

protected:
    void OnStart() override;

private:
    /// Gives this turret to the human player whose place among the indices is its place among the turrets' ids.
    void FindOwner();

    Ref<Transform> m_aimTarget;
    Ref<Engine::ParticleSystem> m_fireFx;
    Ref<Engine::ParticleSystem> m_quickFireFx;
    Ref<Engine::ParticleSystem> m_outOfAmmoFX;
    Ref<AimConstraint> m_aimConstraint;
    bool m_isBuilt = false;
    float m_forceAimTimerDuration = 2;
    TurretAim m_aim;
    int32_t m_curAmmoCount = 0;
    TurretActionPairing m_pairing;
};

} // namespace Tavro

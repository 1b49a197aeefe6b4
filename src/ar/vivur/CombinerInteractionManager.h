/*
 * Takes the local player's shots, pickups, shield use and poses as calls, and holds what is still
 * to go out in two vectors, one of predicted actions and one of movements. CombinerSceneCamera
 * feeds the movements while the state is InCombat. CombinerP2PService links the class to the other
 * phones: its events carry the same arguments as the private handlers for turret, scan, set-up and
 * prediction. IAttackTarget lets the aiming code name what was hit without this class knowing the
 * object behind it.
 */
#pragma once

#include "ar/api/vivur/VivurCombatPlayerMovement.h"
#include "ar/vivur/VivurCombatPlayerAction.h"
#include "di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "foundation/tarrow/Timer.h"
#include "signals/ISignalListener.h"

#include <span>
#include <vector>

namespace Tavro {

class CombinerP2PService;
class IARNetworkingManager;
class ICombinerCombatService;
class ICombinerSessionManager;
class IGameMasterTemplateService;
class IVivurCombatCharacterTemplates;
class SignalBus;
class StationOrmekObjectInfo;
class VivurCombatActionHandler;
struct CombinerGameStateDidChangeSignal;
struct UpdateVivurCombatResult;
struct VivurCombatSessionDidEndSignal;

/// What the player aims at: the vivur, one of its weak points, or a projectile.
class IAttackTarget {
public:
    using SpawnedObjectType = Protos::Vivur::VivurCombatOrmekSpawnedObjectProto_SpawnedObjectType;

    virtual ~IAttackTarget() = default;
    virtual OrmekObjectHandle Handle() const = 0;
    virtual SpawnedObjectType ObjectType() const = 0;
    // Empty means that no weak point is meant, which differs from index 0, a real weak point.
    virtual std::optional<int32_t> WeakPointIndex() const = 0;
    /// For a projectile, what it can still take.
    virtual std::optional<int32_t> WeakPointHealth() const = 0;
};

/// The fight's client side: it polls the server every interval with the player's predicted actions and positions,
/// applies the replies, plays each prediction at once and tells the other phones of it, and relays the host's
/// set-up steps.
class CombinerInteractionManager final : public IInitializable,
                                         public IDisposable,
                                         public ITickable,
                                         public ISignalListener<CombinerGameStateDidChangeSignal>,
                                         public ISignalListener<VivurCombatSessionDidEndSignal> {
public:
    static void Describe(TypeBuilder<CombinerInteractionManager>& type);
    // The value is a length in seconds, not a rate: 2 means one update every two seconds, and a
    // larger number means fewer updates. The scene's installer passes its own setting here.
    explicit CombinerInteractionManager(float updateFrequencySeconds = 2);

    void AttackTarget(const IAttackTarget* target, const StationOrmekObjectInfo& station);
    void AttackCombiner(const StationOrmekObjectInfo& station, std::optional<int32_t> weakPointIndex,
                        bool canDamageShield);
    void AttackProjectile(const OrmekObjectHandle& projectile, const StationOrmekObjectInfo& station,
                          bool willDestroyProjectile);
    void CollectAmmoPickup(const OrmekObjectHandle& pickup);
    void ActivateShield(const StationOrmekObjectInfo& station, double seconds);
    // CombinerSceneCamera calls this once per sample. With its default of 0.5 s and the default
    // interval of 2 s here, about four poses arrive per update.
    void QueuePlayerMovement(Vector3 position, Quaternion rotation);
    void PlaceTurret(Vector3 position, Quaternion rotation);
    void FinishARSetup();
    // The span only borrows the strings, so the caller must keep them alive until the call
    // returns.
    void ScanCombiner(std::span<const std::string> targetIDs);

    bool IsPolling() const { return m_updateTimer.IsTiming(); }
    const std::vector<VivurCombatPlayerAction>& OutgoingPredictions() const
    {
        // A reference to the live vector, not a copy: later changes show through it, and iterators
        // may go stale when an action is added.
        return m_outgoingPlayerActionPredictions;
    }
    const std::vector<VivurCombatPlayerMovement>& OutgoingMovements() const { return m_outgoingPlayerMovements; }

    void Initialize() override;
    void Dispose() override;
    void Tick() override;
    void OnSignalFired(const CombinerGameStateDidChangeSignal& signal) override;
    void OnSignalFired(const VivurCombatSessionDidEndSignal& signal) override;

private:
    // Carries both flags that the public calls take apart: canDamageShield from AttackCombiner and
    // willDestroyProjectile from AttackProjectile.
    void StationAttack(VivurCombatTarget target, const StationOrmekObjectInfo& station, bool canDamageShield,
                       bool willDestroyProjectile);
    void PredictAction(const VivurCombatPlayerAction& action);
    /// The local player, when there is one whose character lives.
    const class IVivurCombatSessionPlayer* AblePlayer() const;
    void OnUpdateCombatResultReceived(const UpdateVivurCombatResult& result);
    // This handler and the three after it have the parameter lists of CombinerP2PService's events,
    // so a changed event needs the same change here.
    void OnTurretPlaced(Vector3 position, Quaternion rotation);
    void OnScanCombiner(const std::vector<std::string>& targetIDs);
    void OnARSetupFinished();
    void OnActionPredictionReceived(const VivurCombatPlayerAction& action);

    Ref<ICombinerSessionManager> m_sessionManager;
    Ref<ICombinerCombatService> m_combatService;
    Ref<IVivurCombatCharacterTemplates> m_characterTemplates;
    Ref<IARNetworkingManager> m_arNetworkingManager;
    Ref<VivurCombatActionHandler> m_actionHandler;
    Ref<CombinerP2PService> m_p2pService;
    Ref<SignalBus> m_signalBus;
    Ref<IGameMasterTemplateService> m_templateService;

    float m_updateFrequencySeconds;
    // Unscaled, so slowing or pausing game time does not stretch the interval between updates.
    Tarrow::Timer m_updateTimer{Tarrow::TimeScale::Unscaled};
    std::vector<VivurCombatPlayerAction> m_outgoingPlayerActionPredictions;
    std::vector<VivurCombatPlayerMovement> m_outgoingPlayerMovements;
};

} // namespace Tavro

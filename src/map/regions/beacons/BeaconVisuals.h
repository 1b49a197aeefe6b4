#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "core/util/StateMachine.h"
#include "di/Factory.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "engine/routine/Task.h"
#include "map/api/regions/details/RegionDetails.h"
#include "protocol/Protos.h"
#include "protocol/beacon/Beacon.h"

#include <optional>

namespace Engine {
class Animator;
}

namespace Tavro {

class BeaconInfo;
class IPlayerAvatarInfo;
class SignalBus;

/// Where a beacon's model is in its life.
enum class BeaconVisualsState : int32_t {
    None = 0,
    SpawnStart = 1,
    SpawnEnd = 2,
    MoveToPatrolPos = 3,
    Patrol = 4,
    Despawn = 5
};

/// The model of a beacon. A freshly placed one comes out of the avatar, flies to its region's centre and patrols
/// there; an expiring one plays its expiry before its map object goes.
class BeaconVisuals final : public StateMachine<BeaconVisualsState> {
public:
    using State = BeaconVisualsState;

    static void Describe(TypeBuilder<BeaconVisuals>& type);

    /// Whether the beacon is young enough to come out of the avatar.
    void SetBeaconInfo(const BeaconInfo& info);
    void SetRegionType(RegionDecoratorType type);
    void OnSpawnStartAnimationFinished() { SetState(State::SpawnEnd); }
    void OnSpawnEndAnimationFinished();
    /// For animation events of the model.
    void OnDespawnAnimationFinished() { OnBeaconDespawnAnimationFinished(); }
    bool ShouldPlayPlayerDeployAnimation() const { return m_shouldPlayPlayerDeployAnimation; }
    float CurrentRegionTypeAnimatorValue() const { return m_currentRegionTypeAnimatorValue; }

    Event<> OnBeaconDespawnAnimationFinished;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnStateEnter(State state) override;
    void MoveToPatrolPosition(float deltaTime);
    Routine AnimateRegionTypeTo(float target);
    void SetRegionTypeParameter(float value);

    std::string m_isActiveHandle = "Active";
    std::string m_isPatrollingHandle = "Patrol";
    std::string m_occupiedRegionTypeHandle = "RegionType";
    float m_regionTypeAnimationTypeSeconds = 1;
    Ref<Engine::Animator> m_animator;
    float m_moveSpeed = 10;    ///< World units a second.
    float m_slowingRadius = 1; ///< World units.
    float m_arrivalThreshold = 0.01F;
    float m_rotationSpeed = 2;
    float m_playerDeployAnimAgeThresholdSeconds = 60;
    Ref<IPlayerAvatarInfo> m_avatarInfo;
    Ref<SignalBus> m_signalBus;

    float m_currentRegionTypeAnimatorValue = 0;
    RoutineHandle m_regionTypeAnimation;
    Vector3 m_currentVelocity{};
    bool m_shouldPlayPlayerDeployAnimation = false;
};

/// The model of each kind of beacon.
class BeaconVisualsAssetArchive final : public BundledAssetArchiveBase<Protos::Beacon::Beacon, BeaconVisuals> {
public:
    static void Describe(TypeBuilder<BeaconVisualsAssetArchive>& type) { type.NoMembers(); }
};

/// Loads the model of a kind of beacon under a parent; none when the archive has no model of it.
class BeaconVisualsFactory : public IFactory<Task<Ref<BeaconVisuals>>(Protos::Beacon::Beacon, Ref<Transform>)> {};

class BeaconVisualsFactoryImpl final : public BeaconVisualsFactory {
public:
    static void Describe(TypeBuilder<BeaconVisualsFactoryImpl>& type);

    Task<Ref<BeaconVisuals>> Create(Protos::Beacon::Beacon beacon, Ref<Transform> parent) override;

private:
    Ref<Container> m_container;
    Ref<IAsyncAssetArchive<Protos::Beacon::Beacon, BeaconVisuals>> m_archive;
};

/// On the spawn state of a beacon's animator: its moment ends the model's flight out of the avatar, and its exit
/// the spawn.
class BeaconSpawnAnimationDispatcher final : public Engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<BeaconSpawnAnimationDispatcher>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    float m_normalizedDeparentTime = 0.46F;
    std::optional<float> m_prevNormalizedTime;
};

/// On the expiry state of a beacon's animator: its exit ends the beacon.
class BeaconExpirationAnimationDispatcher final : public Engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<BeaconExpirationAnimationDispatcher>& type);

    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
};

} // namespace Tavro

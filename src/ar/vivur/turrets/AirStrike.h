#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class TimelinePlayer;
} // namespace Engine

namespace Tavro {

/// The strike craft: called in, it flies from its start to the strike point, plays its strike at the vivur until
/// the strike's effect ends, flies back and hides.
class AirStrike final : public Component {
public:
    enum class State : int32_t { Inactive = 0, FlyingIn = 1, Attacking = 2, FlyingOut = 3 };

    static void Describe(TypeBuilder<AirStrike>& type);

    void Launch() { EnterState(State::FlyingIn); }
    void EnterState(State newState);
    State CurrentState() const { return m_currentState; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void AimAtCombiner();

    Vector3 m_localFlightDestination;
    float m_flightSpeed = 15;
    Ref<Engine::ParticleSystem> m_strikeFx;
    Ref<Transform> m_strikeTarget;
    Vector3 m_startingWorldPos;
    State m_currentState = State::Inactive;
    Ref<SceneObject> m_combiner;
    Vector3 m_flightDestination;
};

/// Plays its object's timeline from the start each time the object is shown.
class AirStrikeRewind final : public Component {
public:
    static void Describe(TypeBuilder<AirStrikeRewind>& type);

private:
    void OnEnable() override;

    Ref<Engine::TimelinePlayer> m_PlayableDirector;
};

/// A small gun of the scene that turns to a point it is given.
class PeaShooterController final : public Component {
public:
    static void Describe(TypeBuilder<PeaShooterController>& type);

    void UpdateAim(Vector3 target);
    void UnsetAim() { m_hasTarget = false; }
    bool HasTarget() const { return m_hasTarget; }

private:
    Ref<Transform> m_aimTarget;
    Ref<Engine::ParticleSystem> m_fireFx;
    bool m_hasTarget = false;
};

/// What the fight's animation clips call: a flying machine that blows up or hides, and an object shown or hidden.
class CombinerAnimationEvents final : public Component {
public:
    static void Describe(TypeBuilder<CombinerAnimationEvents>& type);

    void ChoppyExplode();
    void ChoppyHide();
    void Hide();
    void Show();

private:
    Ref<SceneObject> m_choppy;
    Ref<Engine::ParticleSystem> m_explodeParticles;
    Ref<SceneObject> m_visibleObject;
};

} // namespace Tavro

/*
 * Flies a strike craft out, through its strike and home again, and adds small components that
 * replay a timeline, aim a gun and answer animation clips. AirStrike is a state machine: Launch
 * and OnUpdate change state through EnterState, which does the one-time work of entering, while
 * OnUpdate does the work of each frame and decides when the next state begins. The position
 * recorded in OnStart is where the flight home ends. References set in the scene are optional, so
 * they are checked before use.
 */
#include "ar/vivur/turrets/AirStrike.h"

#include "ar/vivur/enemy/CombinerEnemy.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Tavro {

namespace {

/// Nearer than this, the craft has arrived.
constexpr float ARRIVED = 0.00001f;

} // namespace

void AirStrike::Describe(TypeBuilder<AirStrike>& type)
{
    using Self = AirStrike;
    type.Field<&Self::m_localFlightDestination>(Optional)
        .Field<&Self::m_flightSpeed>(Optional)
        .Field<&Self::m_strikeFx>(Optional)
        .Field<&Self::m_strikeTarget>(Optional)
        .Method<&Self::Launch>();
}

void AirStrike::OnStart()
{
    m_startingWorldPos = GetTransform().Position();
}

// The entry work runs on every call, even if the state is already current: a second Launch in
// mid-flight measures a new destination from where the craft is then.
void AirStrike::EnterState(State newState)
{
    m_currentState = newState;
    switch (newState) {
    case State::Inactive:
        GetSceneObject().SetActive(false);
        // Arrival is accepted slightly short of the start. Setting the exact point keeps that gap
        // from adding up, since the next launch measures from the current position.
        GetTransform().SetPosition(m_startingWorldPos);
        break;
    case State::FlyingIn:
        // The offset is added as it is, without the craft's rotation: from (2, 0, 1), an offset of
        // (0, 5, 10) leads to (2, 5, 11).
        m_flightDestination = GetTransform().Position() + m_localFlightDestination;
        GetSceneObject().SetActive(true);
        break;
    case State::Attacking:
        if (m_strikeFx)
            m_strikeFx->Play(true);
        break;
    case State::FlyingOut:
        m_flightDestination = m_startingWorldPos;
        GetSceneObject().SetActive(true);
        break;
    }
}

void AirStrike::OnUpdate()
{
    Transform& transform = GetTransform();
    // The speed is per second: at 15, a frame of 0.02 seconds moves the craft by 0.3.
    const float step = m_flightSpeed * Engine::Time::DeltaTime();
    switch (m_currentState) {
    case State::Inactive:
        GetSceneObject().SetActive(false);
        break;
    case State::FlyingIn:
        transform.SetPosition(MoveTowards(transform.Position(), m_flightDestination, step));
        if (Distance(transform.Position(), m_flightDestination) < ARRIVED)
            EnterState(State::Attacking);
        break;
    case State::Attacking:
        // With no effect assigned, the craft turns back on its first update in this state.
        // Otherwise the strike lasts as long as the effect, and the target is placed anew each
        // frame.
        if (!m_strikeFx || !m_strikeFx->IsAlive(true))
            EnterState(State::FlyingOut);
        else
            AimAtCombiner();
        break;
    case State::FlyingOut:
        transform.SetPosition(MoveTowards(transform.Position(), m_startingWorldPos, step));
        if (Distance(transform.Position(), m_startingWorldPos) < ARRIVED)
            EnterState(State::Inactive);
        break;
    }
}

void AirStrike::AimAtCombiner()
{
    // The scene is searched only while no enemy object is held; the one found is kept for later
    // frames.
    if (!m_combiner)
        if (const Ref<CombinerEnemy> enemy = Scenes::FindComponent<CombinerEnemy>())
            m_combiner = &enemy->GetSceneObject();
    if (!m_combiner || !m_strikeTarget)
        return;
    // Follows the object that carries the collider, not the enemy's root. Without a collider the
    // strike target stays where it was.
    if (const Ref<Engine::Collider> collider = m_combiner->GetComponentInChildren<Engine::Collider>())
        m_strikeTarget->SetPosition(collider->GetTransform().Position());
}

void AirStrikeRewind::Describe(TypeBuilder<AirStrikeRewind>& type)
{
    type.NoMembers();
}

void AirStrikeRewind::OnEnable()
{
    m_PlayableDirector = GetComponent<Engine::TimelinePlayer>();
    if (!m_PlayableDirector)
        return;
    // Rewinding comes before playing, so that an object shown again does not resume where its
    // timeline stopped.
    m_PlayableDirector->SetTime(0);
    m_PlayableDirector->Play();
}

void PeaShooterController::Describe(TypeBuilder<PeaShooterController>& type)
{
    using Self = PeaShooterController;
    type.Field<&Self::m_aimTarget>(Optional).Field<&Self::m_fireFx>(Optional);
}

void PeaShooterController::UpdateAim(Vector3 target)
{
    if (m_aimTarget)
        m_aimTarget->SetPosition(target);
    // Set even when there is no aim target to move: HasTarget tells that a point was given, until
    // UnsetAim clears it.
    m_hasTarget = true;
}

void CombinerAnimationEvents::Describe(TypeBuilder<CombinerAnimationEvents>& type)
{
    using Self = CombinerAnimationEvents;
    type.Field<&Self::m_choppy>(Optional)
        .Field<&Self::m_explodeParticles>(Optional)
        .Field<&Self::m_visibleObject>(Optional)
        .Method<&Self::ChoppyExplode>()
        .Method<&Self::ChoppyHide>()
        .Method<&Self::Hide>()
        .Method<&Self::Show>();
}

void CombinerAnimationEvents::ChoppyHide()
{
    if (m_choppy)
        m_choppy->SetActive(false);
}

void CombinerAnimationEvents::ChoppyExplode()
{
    ChoppyHide();
    if (m_explodeParticles)
        m_explodeParticles->Play(true);
}

void CombinerAnimationEvents::Hide()
{
    if (m_visibleObject)
        m_visibleObject->SetActive(false);
}

void CombinerAnimationEvents::Show()
{
    if (m_visibleObject)
        m_visibleObject->SetActive(true);
}

} // namespace Tavro

/*
 * Runs the geode opening scene, from the player's swipe to the return to the map. The handler
 * throws the geode on an upward swipe, counts taps while it is in the air, and on landing fires
 * GeodeDidOpenSignal with the tier reached. The animation controller answers that signal with the
 * matching animation, and the manager waits, collects the geode and sets the map state. The ground
 * flag decides which input counts: swipes while the geode lies, taps while it flies. The swipe
 * path and tap count last for one throw and are cleared at landing.
 */
#include "inventory/geodes/GeodeInteraction.h"

#include "core/api/state/IGameStateManager.h"
#include "di/Container.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "map/api/regions/geodes/IMapRegionGeodesManager.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "signals/SignalBus.h"
#include "signals/SignalBusInstaller.h"

#include <algorithm>
#include <cmath>

namespace Tavro {

void GeodeInteractionOpenTier::Describe(TypeBuilder<GeodeInteractionOpenTier>& type)
{
    type.Field<&GeodeInteractionOpenTier::Result>().Field<&GeodeInteractionOpenTier::MinNumberOfTaps>();
}

void GeodeContext::Describe(TypeBuilder<GeodeContext>& type)
{
    type.NoMembers();
}

void GeodeDetailsViewController::Describe(TypeBuilder<GeodeDetailsViewController>& type)
{
    type.NoMembers();
}

void OpenableGeode::Describe(TypeBuilder<OpenableGeode>& type)
{
    type.Field<&OpenableGeode::m_animator>(Optional)
        .Field<&OpenableGeode::m_rigidbody>(Optional)
        .Field<&OpenableGeode::m_selectable>(Optional);
}

// Looks up only the components that were not assigned, so an assigned one on another object is
// kept.
void OpenableGeode::OnAwake()
{
    if (!m_animator)
        m_animator = GetComponent<Engine::Animator>();
    if (!m_rigidbody)
        m_rigidbody = GetComponent<Engine::Rigidbody>();
    if (!m_selectable)
        m_selectable = GetComponent<Engine::Selectable>();
}

void GeodeInteractionHandler::Describe(TypeBuilder<GeodeInteractionHandler>& type)
{
    using Self = GeodeInteractionHandler;
    // Only the two hints may be left out; ShowHints checks for each before using it.
    type.Field<&Self::m_camera>()
        .Field<&Self::m_geode>()
        .Field<&Self::m_groundCollider>()
        .Field<&Self::m_minimumSwipeTime>()
        .Field<&Self::m_minimumSwipeDistance>()
        .Field<&Self::m_minimumCurvedSwipeDelta>()
        .Field<&Self::m_dragForceMultiplier>()
        .Field<&Self::m_dragTorqueMultiplier>()
        .Field<&Self::m_slowMotionTimeScale>()
        .Field<&Self::m_slowMotionStartDelay>()
        .Field<&Self::m_slowMotionDuration>()
        .Field<&Self::m_slowMotionRevertLength>()
        .Field<&Self::m_slowMotionRevertOverFixedTime>()
        .Field<&Self::m_openTiers>()
        .Field<&Self::m_swipeHint>(Optional)
        .Field<&Self::m_tapHint>(Optional)
        .Inject(&Self::m_signalBus);
}

void GeodeInteractionHandler::OnStart()
{
    m_geode->OnCollide += {this, &GeodeInteractionHandler::OnGeodeDidCollide};
}

// The geode may already be gone when the scene is torn down, hence the check before unsubscribing.
void GeodeInteractionHandler::OnDestroy()
{
    if (m_geode)
        m_geode->OnCollide -= {this, &GeodeInteractionHandler::OnGeodeDidCollide};
}

bool GeodeInteractionHandler::IsGeodeSelected() const
{
    return m_geode && m_geode->Selectable() && m_geode->Selectable()->IsSelected();
}

void GeodeInteractionHandler::OnFingerDown(const Finger&)
{
    // The depth between camera and geode is fixed at touch-down, so that OnFingerUp places the
    // start and end of the swipe on the same plane. With the geode at z 5 and the camera at z -3
    // it is 8.
    if (IsGeodeSelected() && m_geodeOnGround)
        m_geodeDistance = m_geode->GetTransform().Position().z - m_camera->GetTransform().Position().z;
}

void GeodeInteractionHandler::OnFingerHeld(const Finger& finger)
{
    // Adds up sideways travel without its sign: 30 to the right and 20 back make 50, not 10. This
    // is how a curved swipe is told from a straight one.
    if (IsGeodeSelected() && m_geodeOnGround)
        m_swipeDeltaX += std::abs(finger.lastScreenPosition.x - finger.screenPosition.x);
}

// A throw needs both enough time and enough upward travel; a sideways or downward swipe does not
// qualify. Anything less fires the resist signal and clears the path, so that failed tries do not
// add up to a curve. A throw keeps the path, because the landing still needs it for the bonus.
void GeodeInteractionHandler::OnFingerUp(const Finger& finger)
{
    if (!IsGeodeSelected() || !m_geodeOnGround)
        return;
    const Vector3 start = finger.GetStartWorldPosition(m_geodeDistance, *m_camera);
    const Vector3 current = finger.GetWorldPosition(m_geodeDistance, *m_camera);
    if (finger.age >= m_minimumSwipeTime && current.y - start.y >= m_minimumSwipeDistance) {
        Throw(start, current);
        return;
    }
    m_signalBus->Fire<GeodeDidResistSignal>();
    m_swipeDeltaX = 0;
}

void GeodeInteractionHandler::Throw(Vector3 start, Vector3 current)
{
    // Cleared before anything else: from here on swipes are ignored and taps count.
    m_geodeOnGround = false;
    ShowHints(false, true);
    Rigidbody& body = *m_geode->Rigidbody();
    // An impulse is divided by the mass, so multiplying by it makes the launch speed the same for
    // any mass. A swipe of 2 units with a multiplier of 3 adds a speed of 6.
    body.AddForce((current - start) * body.mass * m_dragForceMultiplier, ForceMode::Impulse);
    // The spin takes its direction and strength from the net sideways shift, while the threshold
    // looks at the whole path travelled.
    if (m_swipeDeltaX >= m_minimumCurvedSwipeDelta)
        body.AddTorque(m_geode->GetTransform().Right() * ((current.x - start.x) * m_dragTorqueMultiplier),
                       ForceMode::VelocityChange);
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    // A throw during the last one's slow motion takes it over: two would each give the clock back.
    m_slowMotion.Stop();
    m_slowMotion = StartRoutine(SlowMotion(this));
}

// Slows the game's clock after a delay and brings it back either in one jump or as a ramp. The
// waits use real time, as scaled seconds would stretch with the slowed clock. The Ref parameter is
// held by the routine across its waits.
Routine GeodeInteractionHandler::SlowMotion(Ref<GeodeInteractionHandler> self)
{
    // If an earlier slow motion was cut short, the clock still holds the slowed step, so the saved
    // one is used. With a normal step of 0.02 and a scale of 0.25, the clock would read 0.005 and
    // the game would later settle on that.
    const float fixedStep = self->m_normalFixedStep.value_or(Time::FixedDeltaTime());
    co_await WaitRealSeconds(self->m_slowMotionStartDelay);
    // Saved only once the clock is about to change, so a value here means there is something to
    // restore. OnDisable relies on that.
    self->m_normalFixedStep = fixedStep;
    Time::SetScale(self->m_slowMotionTimeScale);
    // The physics step shrinks with the scale, which keeps the number of steps per real second
    // unchanged and the slow motion smooth.
    Time::SetFixedDeltaTime(fixedStep * self->m_slowMotionTimeScale);
    // With this flag set, the slow speed holds for the whole duration and then ends at once; the
    // ramp below does not use the duration.
    if (self->m_slowMotionRevertOverFixedTime) {
        co_await WaitRealSeconds(self->m_slowMotionDuration);
        self->EndSlowMotion();
        co_return;
    }
    while (true) {
        co_await NextFrame();
        // The lower bound avoids a division by zero when the length is 0. The length is the real
        // time for a full climb from 0 to 1: at 2 seconds, a start from 0.25 is back at full speed
        // after 1.5.
        const float revertLength = std::max(self->m_slowMotionRevertLength, 1e-3f);
        const float scale = std::clamp(Time::Scale() + Time::UnscaledDeltaTime() / revertLength, 0.f, 1.f);
        Time::SetScale(scale);
        Time::SetFixedDeltaTime(fixedStep * scale);
        if (scale >= 1) {
            self->EndSlowMotion();
            co_return;
        }
    }
}

// Needs a saved step, since the optional is dereferenced. Taking the value out also clears it, so
// that OnDisable does not restore the clock a second time.
void GeodeInteractionHandler::EndSlowMotion()
{
    Time::SetScale(1);
    Time::SetFixedDeltaTime(*std::exchange(m_normalFixedStep, std::nullopt));
}

void GeodeInteractionHandler::OnDisable()
{
    // The scene may end while its slow motion still holds the whole game's clock back.
    if (m_normalFixedStep)
        EndSlowMotion();
}

void GeodeInteractionHandler::OnTap(const Finger&)
{
    if (IsGeodeSelected() && !m_geodeOnGround)
        ++m_tapsOnGeode;
}

void GeodeInteractionHandler::OnGeodeDidCollide(const Collision& collision)
{
    // Contacts with other colliders, and ground contacts while the geode already lies there, are
    // ignored, so one throw opens the geode once.
    if (collision.collider != m_groundCollider || m_geodeOnGround)
        return;
    m_geodeOnGround = true;
    ShowHints(false, false);
    // The tier and bonus must be worked out before the counters are cleared below for the next
    // throw.
    GiveRewards(GetTier(m_tapsOnGeode), m_swipeDeltaX >= m_minimumCurvedSwipeDelta);
    m_tapsOnGeode = 0;
    m_swipeDeltaX = 0;
}

void GeodeInteractionHandler::ShowHints(bool swipe, bool tap)
{
    if (m_swipeHint)
        m_swipeHint->SetActive(swipe);
    if (m_tapHint)
        m_tapHint->SetActive(tap);
}

// The last tier in list order that the taps reach wins, so the list must be sorted by rising tap
// count. With minimums 0, 5 and 10, 7 taps give the second tier. When none is reached, a default
// tier is returned.
GeodeInteractionOpenTier GeodeInteractionHandler::GetTier(uint32_t taps) const
{
    GeodeInteractionOpenTier reached;
    for (const GeodeInteractionOpenTier& tier : m_openTiers) {
        if (tier.MinNumberOfTaps <= taps)
            reached = tier;
    }
    return reached;
}

void GeodeInteractionHandler::GiveRewards(GeodeInteractionOpenTier tier, bool hasBonus)
{
    m_signalBus->Fire(GeodeDidOpenSignal{.Tier = tier, .HasBonus = hasBonus});
}

void GeodeInteractionAnimation::Describe(TypeBuilder<GeodeInteractionAnimation>& type)
{
    type.Field<&GeodeInteractionAnimation::m_geode>(Optional).Field<&GeodeInteractionAnimation::m_animationType>();
}

// An assigned geode lends its own animator; without one the base class chooses.
Ref<Engine::Animator> GeodeInteractionAnimation::GetAnimator()
{
    return m_geode ? m_geode->Animator() : PlayableAnimationBase::GetAnimator();
}

void GeodeInteractionAnimationController::Describe(TypeBuilder<GeodeInteractionAnimationController>& type)
{
    type.Field<&GeodeInteractionAnimationController::m_geode>();
}

void GeodeInteractionAnimationController::OnAwake()
{
    // The map holds one animation for each type: if two children share a type, the one found later
    // replaces the earlier.
    m_animations = m_geode->GetComponentsInChildren<GeodeInteractionAnimation>(true);
    for (const Ref<GeodeInteractionAnimation>& animation : m_animations)
        m_cachedAnimations[animation->AnimationType()] = animation;
}

void GeodeInteractionAnimationController::OnSignalFired(const GeodeDidOpenSignal& signal)
{
    switch (signal.Tier.Result) {
    case GeodeInteractionOpenResult::BarelyOpen:
        Play(GeodeInteractionAnimationType::OpenMinimal);
        break;
    case GeodeInteractionOpenResult::Normal:
        Play(GeodeInteractionAnimationType::OpenNormal);
        break;
    case GeodeInteractionOpenResult::Max:
        Play(GeodeInteractionAnimationType::OpenMax);
        break;
    }
}

// A type without an animation, or one whose animation is gone, plays nothing and raises no error.
void GeodeInteractionAnimationController::Play(GeodeInteractionAnimationType type)
{
    if (const auto found = m_cachedAnimations.find(type); found != m_cachedAnimations.end() && found->second)
        found->second->Play();
}

void GeodeInteractionManager::Describe(TypeBuilder<GeodeInteractionManager>& type)
{
    type.Field<&GeodeInteractionManager::m_gameStateTransitionDelay>()
        .Inject(&GeodeInteractionManager::m_geodeContext)
        .Inject(&GeodeInteractionManager::m_geodesManager)
        .Inject(&GeodeInteractionManager::m_gameStateManager);
}

void GeodeInteractionManager::OnSignalFired(const GeodeDidOpenSignal&)
{
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(CollectAndLeave(this));
}

// Waits before collecting, which leaves time for the opening animation. The geode data is read
// from the context only after the wait.
Routine GeodeInteractionManager::CollectAndLeave(Ref<GeodeInteractionManager> self)
{
    co_await WaitSeconds(self->m_gameStateTransitionDelay);
    const std::optional<MapGeodeData>& geode = self->m_geodeContext->GeodeData();
    // With nothing to collect no reply would come, so the scene goes back to the map from here;
    // otherwise the player would stay in it.
    if (!geode) {
        LogWarning("Can't collect geode because geode is empty!");
        self->ReturnToMap();
        co_return;
    }
    self->m_geodesManager->CollectAndOpenGeode(*geode, {self.Get(), &GeodeInteractionManager::OnGeodeOpened});
}

// The result is not looked at: whatever it says, the scene ends with the map.
void GeodeInteractionManager::OnGeodeOpened(const OpenGeodeResult&)
{
    ReturnToMap();
}

void GeodeInteractionManager::ReturnToMap()
{
    m_gameStateManager->SetState(GameState::Map);
}

void GeodeInteractionLocalInstaller::Describe(TypeBuilder<GeodeInteractionLocalInstaller>& type)
{
    type.Field<&GeodeInteractionLocalInstaller::m_camera>()
        .Field<&GeodeInteractionLocalInstaller::m_interactionManager>()
        .Field<&GeodeInteractionLocalInstaller::m_geode>();
}

void GeodeInteractionLocalInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_camera).Eager();
    // Bound under its interfaces as well as its own class, so it can be asked for by either.
    container.BindInstance(m_interactionManager).WithInterfaces().AsOwnClass().Eager();
    container.BindInstance(m_geode).Eager();
    DeclareSignals<GeodeDidResistSignal, GeodeDidOpenSignal>(container);
}

} // namespace Tavro

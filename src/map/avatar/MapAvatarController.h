/*
 * Declares a two-state walker that other map code can ask for its position, target, head and
 * follower colliders. The state decides how the body turns: along the walk while Moving, with the
 * compass after a wait while Idle. The private steps share the target, the bearing and the ramp
 * value, so they rely on the order in which OnUpdate calls them.
 */
#pragma once

#include "core/util/StateMachine.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"
#include "signals/SceneSignals.h"
#include "signals/SettingsSignals.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Body;
class BoxCollider;
class Renderer;
} // namespace Engine

namespace Tavro {

class CompassHandler;
class DeviceLocationTransform;
class GameOptions;
class MapRangedTransformTracker;
class PlayerAvatarInfo;

// The controller switches between Idle and Moving; it never enters Count.
enum class MapAvatarControllerState : int32_t { Idle, Moving, Count };

/// The player's avatar on the map: it walks to where the phone is, and its view cone turns with the compass.
class MapAvatarController final : public StateMachine<MapAvatarControllerState>,
                                  public ISignalListener<SceneStateDidChangeSignal>,
                                  public ISignalListener<BeaconDidSpawnSignal>,
                                  public ISignalListener<GlobalMapSettingsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<MapAvatarController>& type);

    Vector3 AvatarPosition() const;
    const Ref<Transform>& AvatarHeadTransform() const { return m_headTransform; }
    Vector3 AvatarHeadPosition() const;
    // The last device position accepted as a goal. The avatar may stop slightly short of it, so it
    // need not equal AvatarPosition.
    Vector3 TargetPosition() const { return m_targetPosition; }
    float PositionUpdateSpeed() const { return m_positionUpdateSpeed; }
    const Ref<BoxCollider>& FollowerRangeCollider() const { return m_followerRangeCollider; }
    const Ref<BoxCollider>& FollowerAvoidCollider() const { return m_followerAvoidCollider; }
    /// The enemies near the avatar, destroyed ones among them.
    std::span<const Ref<Transform>> NearbyNocturis() const;
    bool IsRotationLocked() const { return m_rotationIsLocked; }
    void SetRenderersActive(bool isActive);

    void OnSignalFired(const SceneStateDidChangeSignal& signal) override;
    void OnSignalFired(const BeaconDidSpawnSignal& signal) override;
    void OnSignalFired(const GlobalMapSettingsDidUpdateSignal&) override {}

protected:
    void OnStateEnter(MapAvatarControllerState state) override;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void CheckPosition();
    void ApplyPosition();
    void RampWalk(float step, float distance);
    void Orient();
    bool TurnsSomewhere(Vector3 heading) const;
    /// Stands the avatar where the phone is, with nothing left to walk.
    void Place(Vector3 position);
    void MoveTo(Vector3 position);
    void PublishPosition();

    Ref<CompassHandler> m_compassHandler;
    Ref<GameOptions> m_gameOptions;
    Ref<PlayerAvatarInfo> m_avatarInfo;
    Ref<DeviceLocationTransform> m_deviceLocationTransform;
    Ref<Engine::Animator> m_avatarAnimator;
    std::string m_avatarAnimSpeedName = "Speed";
    std::string m_avatarAnimWalkingName = "IsWalking";
    std::string m_spawnBeaconHandle = "LaunchBeacon";
    Ref<MapRangedTransformTracker> m_nearbyNocturisTracker;
    Ref<BoxCollider> m_followerRangeCollider;
    Ref<BoxCollider> m_followerAvoidCollider;
    // The share of the remaining distance covered per second, not units per second; a larger value
    // closes the gap faster.
    float m_positionUpdateSpeed = 1;
    int m_maxDegreesRotationPerSecond = 720;
    Ref<Transform> m_avatarTransform;
    Ref<Transform> m_headTransform;
    Ref<Transform> m_fieldOfViewTransform;
    // A straight line from 0 to 1 by default, so a ramp value of 0.4 gives the animator 0.4.
    Curve m_animationRampUpCurve = Curve::Linear(0, 0, 1, 1);
    // How long the state timer must run in Idle before the body follows the compass; the view cone
    // does not wait.
    float m_idleRotationWaitTime = 5;
    Ref<Engine::Body> m_rigidbody;
    Vector3 m_targetPosition;
    // Holds the full offset to the device after CheckPosition and a unit vector after a walking
    // step, so use its direction, not its length.
    Vector3 m_bearing;
    // Set in OnAwake. AvatarPosition copes with it being null, while MoveTo and PublishPosition do
    // not.
    Ref<Transform> m_rootTransform;
    // A place on the ramp curve, kept within 0 and 1, not a speed in world units.
    float m_currentAnimSpeed = 0;
    Vector3 m_cachedTargetViewRotation;
    std::vector<Ref<Engine::Renderer>> m_renderers;
    bool m_rotationIsLocked = true;
    /// It has stood where the phone is once.
    bool m_isPlaced = false;
};

} // namespace Tavro

#pragma once

#include "core/util/StateMachine.h"
#include "engine/graphics/Layers.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/values/Range.h"

#include <array>

namespace Tavro {

class GameOptions;
class MapAvatarController;
class MapCameraController;
class SignalBus;

enum class MapFollowerState : int32_t { Idle, Moving, MovingToInteraction, Interacting, Count };
enum class MapTinkrelState : int32_t { Idle, Following, Distracted, Mingling, ReactThreatening, Count };

/// What a robot that follows the avatar on the map shares: where its target is, how it keeps out of the avatar's
/// and the camera's way, how it speeds up and slows down, and which enemies it went to last.
template <class TState>
class MapFollowerBase : public StateMachine<TState> {
public:
    static constexpr int c_maxPathingAttempts = 10;
    static constexpr int c_maxVisitedNocturis = 5;
    /// Half the width of a follower's body: how far around the point it stands on its body reaches.
    static constexpr float c_bodyClearance = 1.5f;
    /// The directions, evenly spread, in which a follower's body is looked at around its middle.
    static constexpr int c_bodyDirections = 8;

    MapFollowerBase() { RegisterType<MapFollowerBase>(); }

    static void Describe(TypeBuilder<MapFollowerBase>& type);

    Vector3 TargetPosition() const { return m_targetPosition; }
    float CurrentSpeed() const { return m_currentSpeed; }

    void UpdateDirections();
    static void SetFlatDirection(Vector3 lhs, Vector3 rhs, Vector3& vectorToFlatten);
    Vector3 DirectionToTarget() const;
    void UpdateDirectionToTarget();
    bool IsInAvoidanceArea() const;
    void UpdateOrientation(Quaternion forward, float rotateDegreesPerSecond);
    bool HasReachedDestination(float step) const;
    bool AlreadyVisitedNocturi(const Ref<Transform>& enemy) const;
    bool CurrentTargetIsValid();
    bool CurrentTargetAvoidsObstacles();
    /// Whether the way to the target is clear for the whole body: along its middle and along both of its sides.
    bool BodysWayIsClear();
    /// Whether no obstacle stands over the point, as a roof stands over the ground inside its building.
    bool IsInTheOpen(Vector3 point) const;
    /// Whether a follower standing on the point stands wholly in the open: its middle and the points around it at
    /// half its width, so that no part of the robot stands inside a building beside it.
    bool BodyIsInTheOpen(Vector3 point) const;
    /// The point itself when a follower's body on it is in the open; otherwise the nearest point around it that is,
    /// out of the avatar's and the camera's way. The point itself when none is within reach.
    Vector3 NearestOpenPoint(Vector3 point) const;

protected:
    void OnAwake() override;
    /// Moves along the target direction at the speed of the last frame, and works out the next frame's.
    void Step();
    /// The flat directions away from the avatar and from the camera.
    void UpdateDirectionsAway();
    bool LiesInAvoidanceArea(Vector3 point) const;

    Ref<GameOptions> m_gameOptions;
    Ref<MapCameraController> m_mapCameraController;
    Ref<MapAvatarController> m_targetAvatar;
    Ref<SignalBus> m_signalBus;
    LayerMask m_avatarLayerMask;
    LayerMask m_obstacleLayerMask;
    Tarrow::Range m_followerIdleTimeRange{2, 6};
    float m_interactionOffset = 8;
    float m_maxMoveSpeed = 5;
    Curve m_accelerationCurve = Curve::Linear(0, 0, 1, 1);
    Curve m_decelerationCurve = Curve::Linear(0, 0, 1, 1);
    float m_nextBehaviourTime = 0;
    Ref<Transform> m_transform;
    Vector3 m_targetPosition;
    Ref<Transform> m_targetAvatarTransform;
    float m_distanceToTarget = 0;
    Vector3 m_directionToPlayer;
    Vector3 m_normalizedDirectionAwayFromPlayer;
    Vector3 m_directionToCamera;
    Vector3 m_normalizedDirectionToCamera;
    Vector3 m_normalizedDirectionToTarget;
    Vector3 m_currentMoveDelta;
    Vector2 m_randomPointInCircle;
    std::array<Ref<Transform>, c_maxVisitedNocturis> m_visitedNocturis;
    int m_currentVisitedNocturi = 0;
    float m_currentSpeed = 0;
    Vector3 m_startTravelPosition;
};

} // namespace Tavro

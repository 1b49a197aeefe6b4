#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/easing/Ease.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Tavro {

/// Another raid player's move, flying from that player's stats to the enemy, where it leaves a hit effect.
class RemotePlayerActionViewBase : public Component {
public:
    static void Describe(TypeBuilder<RemotePlayerActionViewBase>& type);

    void AnimateTo(Ref<Transform> targetTransform);
    virtual void StartAnimation() = 0;

    bool HasValidTarget() const { return bool(m_targetTransform); }
    /// Local to the parent's rectangle; the origin without a target.
    Vector2 GetTargetPosition() const;
    /// About the view's z axis, from its aim to the target as seen from `start`.
    Quaternion GetTargetRotation(Vector2 start) const;

    Ref<Transform> m_targetTransform;

protected:
    void OnAwake() override;
    void OnDestroy() override;

    Vector2 m_aimAxis = {-1, -1}; ///< The view's own forward in its picture.

private:
    Ref<RectTransform> m_rectTransform;
    Ref<RectTransform> m_parentRect;
    Ref<SceneObject> m_hitEffectPrefab;
    Ref<Camera> m_camera;
    Ref<Camera> m_uiCamera;
};

/// Turns toward the target, then flies there.
class StandardRemotePlayerActionView final : public RemotePlayerActionViewBase {
public:
    static void Describe(TypeBuilder<StandardRemotePlayerActionView>& type);

    void StartAnimation() override;

private:
    Routine AnimatePlayerActionRoutine();

    float m_introAnimTimeSeconds = 1; ///< Aiming, unscaled.
    Tarrow::Ease m_introEase;
    float m_projectileAnimTimeSeconds = 0.5f; ///< Flight, unscaled.
    Tarrow::Ease m_projectileEase;
    RoutineHandle m_animationRoutine;
};

} // namespace Tavro

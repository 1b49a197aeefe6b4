#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Engine

namespace Tavro {

class CombinerSceneCamera;

/// The crosshair that the player aims with, and the charge meter around it.
class ReticleController final : public Component {
public:
    static void Describe(TypeBuilder<ReticleController>& type);

    /// The screen point last given.
    Vector2 ScreenPosition() const { return m_screenPosition; }
    bool ReticleIsVisible() const { return m_isVisible; }
    void SetReticleIsVisible(bool visible);
    /// Off the screen when the point does not fall on the reticle's parent.
    void SetReticleScreenPosition(Vector2 screenPosition);
    void SetReticlePosition(Vector3 worldPosition);
    /// Back to the middle of its parent.
    void SetReticlePosition();
    void UpdateChargeMeter(float currentValue, float maxValue);

private:
    void OnStart() override;

    Vector2 m_screenPosition;
    Ref<CombinerSceneCamera> m_playerCamera;
    Ref<Engine::CanvasGroup> m_crosshair;
    Ref<Engine::Image> m_chargeMeter;
    Gradient m_chargeMeterColor;
    Ref<Engine::RectTransform> m_rectTransform;
    bool m_isVisible = false;
};

/// Knows the one reticle that the fight's screen shows, and where it points while it shows.
class ReticleManager final : public virtual Object {
public:
    static void Describe(TypeBuilder<ReticleManager>& type);

    void SetReticle(Ref<ReticleController> reticle) { m_reticle = std::move(reticle); }
    void UnsetReticle() { m_reticle = nullptr; }
    /// None without a reticle, or while it is hidden.
    std::optional<Vector2> ReticleScreenPosition() const;

private:
    Ref<ReticleController> m_reticle;
};

/// A row of ticks, one for each charge a turret holds.
class TurretChargeIndicator final : public Component {
public:
    static void Describe(TypeBuilder<TurretChargeIndicator>& type);

    /// Shows the first count ticks and hides the others.
    void SetChargeCount(int count);

private:
    void OnAwake() override;

    std::vector<Ref<SceneObject>> m_chargeTicks;
};

} // namespace Tavro

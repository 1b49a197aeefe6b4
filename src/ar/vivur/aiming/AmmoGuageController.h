/*
 * Holds what the ammo gauge needs between frames: the count and its capacity, the optional views
 * it draws to, and the state of the one popup that can run at a time.
 */
#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <cstdint>

namespace Engine {
class Image;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

struct VivurCombatSessionDidUpdateSharedStateSignal;

/// The gauge of the players' shared ammo. A refill glows, and the amount added rises above the gauge as it fades.
class AmmoGuageController final : public Component,
                                  public ISignalListener<VivurCombatSessionDidUpdateSharedStateSignal> {
public:
    static void Describe(TypeBuilder<AmmoGuageController>& type);

    int32_t CurrentAmmoCount() const { return m_currentAmmoCount; }
    void SetCurrentAmmoCount(int32_t value) { SetAmmoCount(value); }
    /// Shown within 0 and the gauge's capacity.
    void SetAmmoCount(int32_t value);
    bool IsAnimating() const { return m_activeAddAmmoAnimation; }

    void OnSignalFired(const VivurCombatSessionDidUpdateSharedStateSignal& signal) override;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void StepAnimation();
    void ResetView();

    // This and the other view references are optional in Describe, so each use has to check for
    // null.
    Ref<Engine::Image> m_fillImage;
    int32_t m_currentAmmoCount = 9;
    // Zero or less shows an empty gauge.
    int32_t m_maxAmmoCount = 9;
    Gradient m_ammoColorGradient;
    float m_duration = 1.33f;
    Ref<Engine::Image> m_ammoAddedGlow;
    Gradient m_ammoAddedGlowColor;
    Ref<Nerin::UITextView> m_popcornText;
    Curve m_popcornMotion;
    // The offset from the resting position when the motion curve reaches 1.
    Vector2 m_popcornTranslation{0, 75};
    bool m_activeAddAmmoAnimation = false;
    // Goes back to 0 only when a new popup starts, not when a refill joins a running one.
    float m_elapsed = 0;
    Vector2 m_oldPosition;
    // The count from before the running popup; the text shows the difference to it.
    int32_t m_oldAmmoCount = 0;
};

} // namespace Tavro

#pragma once

#include "ar/api/ARSignals.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <optional>

namespace Engine {
class Renderer;
}

namespace Tavro {

/// Shows a growing, fading ping where the hit test met a surface; the newest ping wins.
class GroundplanePingController final : public Component, public ISignalListener<ARDidDetectHitTestSignal> {
public:
    static void Describe(TypeBuilder<GroundplanePingController>& type);

    void OnSignalFired(const ARDidDetectHitTestSignal& signal) override;
    void PingSurface(Vector3 position);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ResetPing();

    Ref<Renderer> m_pingRenderer;
    float m_durationSeconds = 1;
    Vector2 m_sizeRange{0, 3}; ///< Scale at curve values 0 and 1.
    Gradient m_colorOverTime;
    Curve m_fadeCurve = Curve::EaseInOut(0, 0, 1, 1);
    std::optional<Vector3> m_pendingPing; ///< Shown a frame after it was asked for.
    std::optional<float> m_pingStartedAt;
};

} // namespace Tavro

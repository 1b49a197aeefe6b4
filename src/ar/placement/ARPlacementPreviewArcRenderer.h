/*
 * Declares a component driven by two signals: a detected hit moves the arc's end, and the start of
 * a moment switches the arc off. The drawing itself happens in the late update from this stored
 * state.
 */
#pragma once

#include "ar/api/ARSignals.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <optional>

namespace Engine {
class LineRenderer;
}

namespace Tavro {

/// Draws an arc from the player to the last surface point the hit test found, until an AR moment starts.
class ARPlacementPreviewArcRenderer final : public Component,
                                            public ISignalListener<ARDidDetectHitTestSignal>,
                                            public ISignalListener<ARMomentDidStartSignal> {
public:
    static void Describe(TypeBuilder<ARPlacementPreviewArcRenderer>& type);

    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    // Stored even while disabled, so enabling the arc again draws it to the newest hit.
    void OnSignalFired(const ARDidDetectHitTestSignal& signal) override { m_endPosition = signal.Position; }
    // Nothing here turns the arc back on; that takes a call to SetEnabled(true).
    void OnSignalFired(const ARMomentDidStartSignal&) override { SetEnabled(false); }

protected:
    void OnAwake() override;
    void OnLateUpdate() override;

private:
    bool m_isEnabled = true;
    int m_numVertices = 5;
    // Height added over the straight line: none at either end and 1.25 units halfway, whatever the
    // distance.
    Curve m_heightCurve{{{0, 0}, {0.5f, 1.25f}, {1, 0}}};
    Ref<Engine::LineRenderer> m_lineRenderer;
    Vector3 m_startOffset;
    Vector3 m_endOffset;
    Ref<Transform> m_playerTransform;
    std::optional<Vector3> m_endPosition;
};

} // namespace Tavro

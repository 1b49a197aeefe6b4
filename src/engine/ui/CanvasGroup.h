#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Fades its object and everything below it, and switches their input off.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// Whether the groups on the object and above it let its widgets react.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Math::Clamp01(alpha); }
    /// When false, widgets are still hit but do not react.
    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool isInteractable) { m_isInteractable = isInteractable; }
    /// When false, pointers pass through to what lies behind.
    bool BlocksInput() const { return m_blocksInput; }
    void SetBlocksInput(bool blocksInput) { m_blocksInput = blocksInput; }
    bool IgnoresParents() const { return m_ignoresParents; }
    void SetIgnoresParents(bool ignoresParents) { m_ignoresParents = ignoresParents; }

private:
    float m_alpha = 1;
    bool m_isInteractable = true;
    bool m_blocksInput = true;
    bool m_ignoresParents = false;
};

} // namespace Engine

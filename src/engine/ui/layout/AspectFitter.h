/*
 * Declares the component that derives a width from a height or the reverse, with the two parent
 * modes choosing the side by comparing shapes.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// Keeps its rectangle's width over its height at a ratio.
class AspectFitter final : public Component {
public:
    static void Describe(TypeBuilder<AspectFitter>& type);

    AspectMode Mode() const { return m_mode; }
    float Ratio() const { return m_ratio; }
    void SetRatio(float ratio);

private:
    void OnAwake() override;
    void OnEnable() override { Fit(); }

    void Fit();

    AspectMode m_mode = AspectMode::None;
    float m_ratio = 1;
    // True while Fit() runs, which makes a nested call return at once.
    bool m_isFitting = false;
};

} // namespace Engine

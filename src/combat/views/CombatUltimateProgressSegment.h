#pragma once

#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "ui/progress/SegmentedProgressBarUIView.h"

namespace Engine {
class Image;
}

namespace Tavro {

/// One step of an ultimate's charge: filled or not, with a look for the step before it is ready and for ready.
class CombatUltimateProgressSegment final : public ProgressBarSegmentBase {
public:
    /// The looks that the "State" parameter names.
    enum class SegmentState { Filled = 1, Ready = 2, NextToFill = 3 };

    static void Describe(TypeBuilder<CombatUltimateProgressSegment>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnActiveChanged(bool isActive) override;

private:
    void OnBarUpdated(int currentValue);
    void UpdateSegment();

    Tarrow::AnimatorIntHandle m_stateHandle = "State";
    Ref<Animator> m_animator;
    Ref<Image> m_filledBackgroundImage;
    Ref<Image> m_filledForegroundImage;
    float m_fillPaddingAmount = 0.03f; ///< The gap between segments, as a share of the whole bar.
};

} // namespace Tavro

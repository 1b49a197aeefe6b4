#pragma once

#include "missions/streaks/ProgressNotchContainerCell.h"

#include <string>
#include <vector>

namespace Nerin {
class UITextView;
}

namespace Tavro {

class UIViewFactory;

/// One streak as its name and a bar of notches, one a step.
class StreaksMissionContainerCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<StreaksMissionContainerCell>& type);

    /// The most notches a bar shows; a longer streak fills its bar at the last one.
    static constexpr int32_t MAX_NOTCHES = 60;

    /// Rebuilds the notches: those below the current value are complete, the one at it is current.
    void Prepare(const std::string& streakName, int32_t currentValue, int32_t endValue, bool rewardsAvailable);
    void Reset();
    void InitializeNotch(int32_t currentValue, bool rewardsAvailable, int32_t index,
                         const Ref<ProgressNotchContainerCell>& notch);

    const std::vector<Ref<ProgressNotchContainerCell>>& Notches() const { return m_notches; }

private:
    Ref<Nerin::UITextView> m_streakNameText;
    Ref<Transform> m_progressBarBackground;
    Ref<UIViewFactory> m_viewFactory;
    std::vector<Ref<ProgressNotchContainerCell>> m_notches;
};

} // namespace Tavro

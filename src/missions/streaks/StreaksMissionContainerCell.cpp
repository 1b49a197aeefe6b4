/*
 * Draws one streak as a name and a row of notches, rebuilt from scratch on each Prepare. Prepare
 * clears the old notches through Reset, creates new ones with the view factory and lets
 * InitializeNotch pick each status from its index. The cell keeps the notches it made in m_notches
 * so that the next Reset can destroy them.
 */
#include "missions/streaks/StreaksMissionContainerCell.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"

#include <algorithm>

namespace Tavro {

void StreaksMissionContainerCell::Describe(TypeBuilder<StreaksMissionContainerCell>& type)
{
    type.Field<&StreaksMissionContainerCell::m_streakNameText>()
        .Field<&StreaksMissionContainerCell::m_progressBarBackground>()
        .Inject(&StreaksMissionContainerCell::m_viewFactory);
}

void StreaksMissionContainerCell::Prepare(const std::string& streakName, int32_t currentValue, int32_t endValue,
                                          bool rewardsAvailable)
{
    Reset();
    m_streakNameText->SetText(streakName);
    // The server's end value is not trusted to size the bar: past the cap the notches would only stall the frame.
    const int32_t notches = std::clamp(endValue, 0, MAX_NOTCHES);
    for (int32_t index = 0; index < notches; ++index) {
        const Ref<ProgressNotchContainerCell> notch =
            m_viewFactory->Create<ProgressNotchContainerCell>(m_progressBarBackground);
        // A notch that could not be created is left out; the index still advances, so the others
        // keep their right status.
        if (!notch)
            continue;
        InitializeNotch(currentValue, rewardsAvailable, index, notch);
        m_notches.push_back(notch);
    }
}

void StreaksMissionContainerCell::Reset()
{
    // The scene objects are destroyed explicitly before the references are dropped; clearing the
    // vector alone would lose track of notches still on the bar.
    for (const Ref<ProgressNotchContainerCell>& notch : m_notches) {
        if (notch)
            Destroy(&notch->GetSceneObject());
    }
    m_notches.clear();
}

void StreaksMissionContainerCell::InitializeNotch(int32_t currentValue, bool rewardsAvailable, int32_t index,
                                                  const Ref<ProgressNotchContainerCell>& notch)
{
    // With a current value of 3 and seven notches, indexes 0 to 2 are collected, 3 is current and
    // 4 to 6 are not collected. When the current value reaches the number of notches, all are
    // collected and none is current.
    StreakRewardStatus status = StreakRewardStatus::NotCollected;
    if (index < currentValue)
        status = StreakRewardStatus::Collected;
    else if (index == currentValue)
        status = rewardsAvailable ? StreakRewardStatus::Current : StreakRewardStatus::CurrentNotAvailable;
    notch->Prepare(status);
    notch->GetTransform().SetParent(m_progressBarBackground, false);
}

} // namespace Tavro

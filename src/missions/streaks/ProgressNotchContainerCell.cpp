/*
 * Shows one of three notch objects for a streak step, choosing by status.
 */
#include "missions/streaks/ProgressNotchContainerCell.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void ProgressNotchContainerCell::Describe(TypeBuilder<ProgressNotchContainerCell>& type)
{
    type.Field<&ProgressNotchContainerCell::m_completeNotch>()
        .Field<&ProgressNotchContainerCell::m_incompleteNotch>()
        .Field<&ProgressNotchContainerCell::m_currentNotch>();
}

void ProgressNotchContainerCell::Prepare(StreakRewardStatus status)
{
    // A number outside the enum leaves the notches as they were. The upper bound relies on
    // CurrentNotAvailable staying the last enumerator.
    if (int32_t(status) < 0 || status > StreakRewardStatus::CurrentNotAvailable)
        return;
    m_completeNotch->SetActive(status == StreakRewardStatus::Collected);
    m_currentNotch->SetActive(status == StreakRewardStatus::Current);
    // Status 3, CurrentNotAvailable, looks the same as a step still to come.
    m_incompleteNotch->SetActive(status == StreakRewardStatus::NotCollected
                                 || status == StreakRewardStatus::CurrentNotAvailable);
}

} // namespace Tavro

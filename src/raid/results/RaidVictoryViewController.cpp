/*
 * Fills the screen shown between two floors of a raid. Prepare stores the next floor's start time
 * through the base class, and ConfigureViews later reads it for the timer, so Prepare has to come
 * first. The floor number and raid metadata come from the raid manager at configure time.
 */
#include "raid/results/RaidVictoryViewController.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/flow/RaidManager.h"
#include "raid/widgets/RaidLevelsView.h"
#include "ui/kit/UITextView.h"
#include "ui/views/TimerView.h"

namespace Tavro {

using Self = RaidVictoryViewController;

void RaidVictoryViewController::Describe(TypeBuilder<RaidVictoryViewController>& type)
{
    type.Field<&Self::m_levelCompleteID>(Optional)
        .Field<&Self::m_nextLevelCountdownID>(Optional)
        .Field<&Self::m_nextLevelStartTimeOffsetMilliseconds>(Optional)
        .Field<&Self::m_timerView>()
        .Field<&Self::m_levelCompleteText>()
        .Field<&Self::m_nextLevelCountdownText>()
        .Field<&Self::m_raidLevelsView>();
}

void RaidVictoryViewController::Prepare(DateTime nextLevelStartTime)
{
    // The offset is read at this moment, so a value set on the field afterwards has no effect. Its
    // default of 500 gives half a second.
    SetNextLevelStartTime(nextLevelStartTime,
                          Duration::FromMilliseconds(static_cast<double>(m_nextLevelStartTimeOffsetMilliseconds)));
}

void RaidVictoryViewController::ConfigureViews()
{
    const int32_t current = m_raidManager->CurrentEnemyIndex();
    // With no metadata the floors view is not set, while the timer and both texts still are.
    if (const auto& metadata = m_raidManager->RaidMetadata())
        m_raidLevelsView->Set(*metadata, current);
    m_timerView->Configure(m_nextLevelStartTime);
    // Floors are counted from 1 on screen: the one just won, then the next.
    m_levelCompleteText->SetText(Localized(m_levelCompleteID, {std::to_string(current + 1)}));
    // The index is zero-based: for current = 0 the texts get "1" and "2".
    m_nextLevelCountdownText->SetText(Localized(m_nextLevelCountdownID, {std::to_string(current + 2)}));
}

} // namespace Tavro

/*
 * Registers the authored fields of the chat settings for reflection and, once they are filled in,
 * converts the numeric times to the Duration values that the getters return.
 */
#include "missions/narrative/NarrativeSettings.h"

#include "engine/reflect/TypeBuilder.h"

#include <cmath>

namespace Tavro {

namespace {

/// Whole milliseconds, halves away from zero.
Duration WholeMilliseconds(double milliseconds)
{
    return Duration::FromMilliseconds(std::round(milliseconds));
}

} // namespace

void NarrativeSettings::Describe(TypeBuilder<NarrativeSettings>& type)
{
    using Self = NarrativeSettings;
    // Only the authored fields are listed. The Duration members are left out because Construct
    // derives them, and it has to run after the fields hold their loaded values.
    type.Field<&Self::m_pollIntervalSeconds>()
        .Field<&Self::m_typingTimeForEachCharacterMs>()
        .Field<&Self::m_messageTypingDurationRangeMs>()
        .Field<&Self::m_messageTypingBreatherRangeMs>()
        .Field<&Self::m_showChoiceDelayMs>()
        .Field<&Self::m_dailyMissionCharacter>()
        .Field<&Self::m_dailyMissionsCountdownFormatStringID>()
        .Field<&Self::m_statusOnlineTemplateID>()
        .Field<&Self::m_statusOfflineTemplateID>()
        .Field<&Self::m_statusTypingTemplateID>()
        .Field<&Self::m_noStoryFoundTemplateID>()
        .AfterInject(&Self::Construct);
}

void NarrativeSettings::Construct()
{
    // Widened to double before the multiplication, so seconds become milliseconds without extra
    // float rounding: 2.5 gives 2500, and 0.1f gives slightly over 100, which rounds to 100.
    m_pollInterval = WholeMilliseconds(double(m_pollIntervalSeconds) * 1000);
    m_typingTimeForEachCharacter = WholeMilliseconds(m_typingTimeForEachCharacterMs);
    m_showChoiceDelay = WholeMilliseconds(m_showChoiceDelayMs);
}

} // namespace Tavro

/*
 * Keeps each chat timing twice: as the authored float and as the Duration that callers read.
 * Construct fills the second from the first after loading, so the Duration getters mean something
 * only from then on. The ranges and text IDs are handed out as authored.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Asset.h"
#include "foundation/tarrow/values/Range.h"
#include "missions/api/narrative/INarrativeSettings.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"

namespace Tavro {

/// The authored pace of the story chats, the robot that hosts the daily missions and the chats' status texts.
class NarrativeSettings final : public Asset, public INarrativeSettings {
public:
    static void Describe(TypeBuilder<NarrativeSettings>& type);

    Duration PollInterval() const { return m_pollInterval; }
    // Changes only the Duration in use and not the authored seconds, so running Construct again
    // would put the authored value back. The two setters below behave alike.
    void SetPollInterval(Duration interval) { m_pollInterval = interval; }
    Duration TypingTimeForEachCharacter() const { return m_typingTimeForEachCharacter; }
    void SetTypingTimeForEachCharacter(Duration time) { m_typingTimeForEachCharacter = time; }
    Duration ShowChoiceDelay() const { return m_showChoiceDelay; }
    void SetShowChoiceDelay(Duration delay) { m_showChoiceDelay = delay; }
    // Stays in milliseconds as authored. The dispatcher clamps a message's typing time to this
    // range, so its minimum must not exceed its maximum.
    const Tarrow::Range& MessageTypingDurationRangeMs() const { return m_messageTypingDurationRangeMs; }
    // Bounds the random pause after a message. The dispatcher cuts both ends to whole milliseconds
    // before drawing, so fractions have no effect.
    const Tarrow::Range& MessageTypingBreatherRangeMs() const { return m_messageTypingBreatherRangeMs; }
    Protos::Common::Character DailyMissionCharacter() const override { return m_dailyMissionCharacter; }
    const std::string& DailyMissionsCountdownFormatStringID() const { return m_dailyMissionsCountdownFormatStringID; }
    const std::string& StatusOnlineTemplateId() const { return m_statusOnlineTemplateID; }
    const std::string& StatusOfflineTemplateId() const { return m_statusOfflineTemplateID; }
    const std::string& StatusTypingTemplateId() const { return m_statusTypingTemplateID; }
    const std::string& NoStoryFoundTemplateId() const { return m_noStoryFoundTemplateID; }

private:
    void Construct();

    // In seconds, unlike the other times here, which are in milliseconds.
    float m_pollIntervalSeconds = 0;
    float m_typingTimeForEachCharacterMs = 0;
    Tarrow::Range m_messageTypingDurationRangeMs;
    Tarrow::Range m_messageTypingBreatherRangeMs;
    float m_showChoiceDelayMs = 0;
    Protos::Common::Character m_dailyMissionCharacter = Protos::Common::Character::CHARACTER_SENTRIX;
    // These IDs are defaults that stand unless the asset supplies its own.
    std::string m_dailyMissionsCountdownFormatStringID = "ID_MISSION_DAILY_MISSIONS_RESET_COUNTDOWN_FORMAT";
    std::string m_statusOnlineTemplateID = "ID_MESSAGES_BOT_STATUS_ONLINE";
    std::string m_statusOfflineTemplateID = "ID_MESSAGES_BOT_STATUS_OFFLINE";
    std::string m_statusTypingTemplateID = "ID_MESSAGES_BOT_STATUS_TYPING";
    std::string m_noStoryFoundTemplateID = "ID_MESSAGES_NO_STORY_FOUND";

    // Derived by Construct and not registered for reflection, so an edit to the authored floats
    // shows here only after it has run.
    Duration m_pollInterval;
    Duration m_typingTimeForEachCharacter;
    Duration m_showChoiceDelay;
};

} // namespace Tavro

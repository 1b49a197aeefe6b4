#pragma once

#include "protocol/common/CharacterFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Signals about story threads.

namespace Tavro {

struct ContactThreadDetails;
class NarrativeStory;
class NarrativeStoryMessage;
enum class NarrativeStoryCommandArgument : int32_t;
enum class NarrativeStoryCommandType : int32_t;

struct NarrativeClearMessagesSignal {};
struct NarrativeMissionsDidUpdateSignal {};
struct NarrativeThreadsDidUpdateSignal {};

// The chat signals name the thread whose story sent them: every playing story's dispatcher ticks, so a chat shows
// only what its own thread sends.
struct ChatDidSendMessageSignal {
    int64_t ThreadID = 0;
    std::shared_ptr<NarrativeStoryMessage> Message;
};

struct ChatTypingStatusDidChangeSignal {
    int64_t ThreadID = 0;
    bool IsTyping = false;
};

struct ContactThreadDidEndSignal {
    int64_t ThreadID = 0;
};

struct ContactThreadDidUpdateSignal {
    std::shared_ptr<const ContactThreadDetails> ThreadDetails;
};

struct ContactThreadSpeakerDidChangeSignal {
    int64_t ThreadID = 0;
    Corvane::SharedProtos::Common::Character Character{};
};

struct NarrativeActionWasTakenSignal {
    NarrativeStoryCommandArgument NarrativeCommand{};
    std::optional<int32_t> OptionalInteger;
};

struct NarrativeAnimationCommandExecutedSignal {
    NarrativeStoryCommandType CommandType{};
    std::string CommandArgument;
};

struct NarrativeDidBeginAwaitingActionSignal {
    std::shared_ptr<Tavro::NarrativeStory> NarrativeStory;
    NarrativeStoryCommandArgument AwaitAction{};
};

struct NarrativeStoryDidSkipSignal {
    int64_t ThreadID = 0;
};

struct NarrativeStoryDidTakeActionSignal {
    NarrativeStoryCommandArgument NarrativeCommand{};
};

struct NewMissionCompleteNotificationSignal {
    int64_t ThreadID = 0;
};

struct NewThreadNotificationSignal {
    int64_t ThreadID = 0;
    bool HasMission = false;
};

struct PositionNarrativeSignal {
    Tavro::NarrativeStoryCommandArgument NarrativeStoryCommandArgument{};
};

struct SkipNarrativeStorySignal {
    int64_t ThreadID = 0;
};

struct StartNarrativeMissionSignal {
    int64_t ThreadID = 0;
};

struct ThreadWasSeenSignal {
    int64_t ThreadID = 0;
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct ChatDidProvideChoicesSignal;

} // namespace Tavro

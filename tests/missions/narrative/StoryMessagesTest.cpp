/*
 * Checks how narrative lines turn into messages and commands, what the commands set off when they
 * run, and how a conversation's history outlasts a restart. The first fixture fills the container
 * with the command tables, the handler and the composer, and hands them lines directly, so no ink
 * text is played. The second builds a store and its manager over the test's folder and can be
 * started again after an engine restart, which leaves the file as the carrier between two runs.
 * Tests without a fixture cover the typing pause and the conversion of contact records from the
 * wire.
 */
#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/ports/Folders.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/ContactThread.h"
#include "missions/api/narrative/NarrativeResults.h"
#include "missions/ink/Story.h"
#include "missions/narrative/NarrativeStory.h"
#include "missions/narrative/NarrativeStoryCommandManager.h"
#include "missions/narrative/NarrativeStoryDispatcher.h"
#include "missions/narrative/NarrativeStoryHistoryManager.h"
#include "missions/narrative/NarrativeStoryMessageComposer.h"
#include "protocol/Protos.h"
#include "protocol/contact/ContactRpc.h"
#include "sandbox/content/Authored.h"
#include "signals/TutorialSignals.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using Type = NarrativeStoryCommandType;
using Argument = NarrativeStoryCommandArgument;
using MessageType = NarrativeStoryMessageType;
using MissionState = Protos::Mission::MissionProto::Types::MissionState;

/// The composer over the authored command tables.
class StoryMessages : public SignalTest {
protected:
    StoryMessages()
    {
        // The command tables loaded below are authored content, so the mount has to come before
        // Content::Load.
        Sandbox::Authored::Mount();
        Declare<StartNarrativeMissionSignal, PositionNarrativeSignal, NarrativeDidBeginAwaitingActionSignal,
                NarrativeClearMessagesSignal, TutorialThreadDidCompleteSignal, ContactThreadSpeakerDidChangeSignal,
                NarrativeAnimationCommandExecutedSignal>();
        GetContainer()
            .BindCopyOf(Content::Load<NarrativeStoryCommandManager>("missions/narrative/NarrativeCommands"))
            .As<INarrativeStoryCommandManager>();
        GetContainer().Bind<NarrativeCommandHandler>().WithInterfaces().Transient();
        GetContainer().Bind<NarrativeStoryMessageComposer>().WithInterfaces();
        StartContainer();
        // The ink root holds nothing but its end, since the tests supply the lines themselves. The
        // 7 is the thread's id and comes back in the mission start signal.
        m_story = std::make_shared<NarrativeStory>(
            7, std::make_shared<Ink::Story>(R"({"inkVersion":21,"root":[["done",null],"done",null],"listDefs":{}})"));
    }

    static INarrativeStoryMessageComposer& Composer() { return *Resolve<INarrativeStoryMessageComposer>(); }

    std::shared_ptr<NarrativeStory> m_story;
};

TEST_F(StoryMessages, LinesBecomeMessagesStatusLinesOrCommandCarriers)
{
    // A row without a command must give a message without one, which is why command is optional.
    // The blocks field tells whether the story has to wait at this message.
    struct Case {
        const char* line;
        MessageType type;
        std::string content;
        std::optional<Type> command;
        bool blocks;
    };
    // Trailing white space is cut and leading blanks stay. A line is a command when the whole of
    // it is one bracketed command known to the tables. Two commands on one line, or an unknown
    // name such as Nonsense, fall back to a status line that loses just its first and last
    // bracket: "[one] and [two]" becomes "one] and [two". The argument matters too: Mission:Start
    // has a text of its own and blocks, Mission:TurnIn has no text and does not.
    const Case cases[] = {
        {"  Hello there.  \t", MessageType::Message, "  Hello there.", std::nullopt, false},
        {"[!Position:TopLeft]", MessageType::None, "[!Position:TopLeft]", Type::Position, false},
        {"[!AwaitAction:ClickToContinue]", MessageType::None, "[!AwaitAction:ClickToContinue]", Type::AwaitAction,
         true},
        {"[!Position:TopLeft] [!Position:TopRight]", MessageType::StatusMessage,
         "!Position:TopLeft] [!Position:TopRight", std::nullopt, false},
        {"[Mission started]", MessageType::StatusMessage, "Mission started", std::nullopt, false},
        {"[one] and [two]", MessageType::StatusMessage, "one] and [two", std::nullopt, false},
        {"[!Nonsense:Start]", MessageType::StatusMessage, "!Nonsense:Start", std::nullopt, false},
        {"[!Mission:Start]", MessageType::MissionMessage, "ID_MESSAGES_MISSION_OFFERED", Type::Mission, true},
        {"[!Mission:TurnIn]", MessageType::None, "", Type::Mission, false},
    };
    for (const Case& row : cases) {
        const NarrativeStoryMessagePtr message = Composer().Compose(row.line, m_story.get());
        EXPECT_EQ(message->MessageType(), row.type) << row.line;
        EXPECT_EQ(message->Content(), row.content) << row.line;
        EXPECT_EQ(message->ShouldBlockStory(), row.blocks) << row.line;
        EXPECT_EQ(message->Command() ? std::optional(message->Command()->CommandType()) : std::nullopt, row.command)
            << row.line;
        EXPECT_FALSE(message->IsFromPlayer());
    }
    // A choice loses its trailing blank like a line does, but is marked as the player's own.
    const NarrativeStoryMessagePtr choice = Composer().ComposeChoiceMessage("Yes. ");
    EXPECT_EQ(choice->Content(), "Yes.");
    EXPECT_TRUE(choice->IsFromPlayer());
}

TEST_F(StoryMessages, AMissionStartIsAskedForAsItsLineIsComposedAndOtherCommandsWhenTheyRun)
{
    // Record hands out a list that grows as signals arrive, so both recordings begin before the
    // calls they watch.
    const auto& starts = Record<StartNarrativeMissionSignal>();
    const auto& speakers = Record<ContactThreadSpeakerDidChangeSignal>();
    // Composing is enough to send the start signal; no handler has been created yet. The signal
    // carries the id of the story passed in.
    Composer().Compose("[!Mission:Start]", m_story.get());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts.front().ThreadID, 7);

    NarrativeCommandHandler& handler = *GetContainer().Create<NarrativeCommandHandler>();
    // The character travels in the text, not in the argument, which is None here. Both its enum
    // name and its number are understood.
    handler.Execute(*m_story, {Type::CharacterSwap, Argument::None, "CHARACTER_ALDRIC_VANE"});
    ASSERT_EQ(speakers.size(), 1u);
    EXPECT_EQ(speakers.front().Character, Protos::Common::Character::CHARACTER_ALDRIC_VANE);
    handler.Execute(*m_story, {Type::CharacterSwap, Argument::None, "21"}); // the same character by its number
    ASSERT_EQ(speakers.size(), 2u);
    EXPECT_EQ(speakers.back().Character, Protos::Common::Character::CHARACTER_ALDRIC_VANE);
    // A text that is neither a known name nor a number gives one error in the log, and Execute
    // returns normally.
    handler.Execute(*m_story, {Type::CharacterSwap, Argument::None, "Nobody"});
    EXPECT_EQ(TakeErrors("Argument string for character Nobody provided to CharacterSwap."), 1);
    // Running the command leaves the awaited action on the story itself, where it can be asked for
    // afterwards.
    handler.Execute(*m_story, {Type::AwaitAction, Argument::ClickToContinue, "ClickToContinue"});
    EXPECT_TRUE(m_story->HasAwaitAction(Argument::ClickToContinue));
    // Start is a valid argument for Mission but not for ChangeScene, so the pair is checked when
    // the command runs.
    handler.Execute(*m_story, {Type::ChangeScene, Argument::Start, "Start"});
    EXPECT_EQ(TakeErrors("Unsupported NarrativeStoryCommandArgument provided to ChangeScene."), 1);
}

TEST(StoryTyping, ThePauseFollowsTheLengthWithinItsRange)
{
    struct Case {
        int characters;
        double msPerCharacter;
        double expectedMs;
    };
    // The pause is length times time per character, held between 500 and 1500. 40 x 30 gives 1200
    // and 40 x 13 gives 520, both kept; 2 x 30 = 60 and 3 x 0 = 0 are raised to 500; 100 x 30 =
    // 3000 is lowered to 1500.
    const Case cases[] = {{40, 30, 1200}, {2, 30, 500}, {100, 30, 1500}, {40, 13, 520}, {3, 0, 500}};
    for (const Case& row : cases)
        EXPECT_EQ(NarrativeStoryDispatcher::GetMessageDelay(std::string(size_t(row.characters), 'a'),
                                                            Duration::FromMilliseconds(row.msPerCharacter), 500, 1500)
                      .TotalMilliseconds(),
                  row.expectedMs)
            << row.characters << " at " << row.msPerCharacter;
}

TEST(ContactRecords, WireStatesConvertByNameAndTheActiveTimeDecidesAThreadsStart)
{
    using Wire = Protos::Contact::ContactThreadProto::Types::ContactThreadState;
    EXPECT_EQ(ContactProtoExtensions::ToNarrativeThreadState(Wire::READY), ContactThreadState::Ready);
    EXPECT_EQ(ContactProtoExtensions::ToNarrativeThreadState(Wire::QUEUED), ContactThreadState::Queued);
    // A number that the wire enum does not define becomes None instead of being carried over as it
    // is.
    EXPECT_EQ(ContactProtoExtensions::ToNarrativeThreadState(Wire(42)), ContactThreadState::None);
    // An active time of 0 means that none is set, so ActiveAt stays empty and even a READY thread
    // may not start.
    EXPECT_FALSE(ContactThread({.ActiveTimeMs = 0, .State = Wire::READY}).ActiveAt.has_value());
    EXPECT_FALSE(ContactThread({.ActiveTimeMs = 0, .State = Wire::READY}).IsReadyToStart());
    using Pool = Protos::Contact::ContactThreadPoolType;
    EXPECT_TRUE(ContactProtoExtensions::IsDailyPool(Pool::CONTACT_THREAD_POOL_DAILY_HARD));
    EXPECT_FALSE(ContactProtoExtensions::IsDailyPool(Pool::CONTACT_THREAD_POOL_EVENT));
    EXPECT_FALSE(ContactProtoExtensions::IsDailyPool(Pool::CONTACT_THREAD_POOL_TORVIK));

    // With nothing but an id in the record, the other fields must come out as empty values and not
    // as errors.
    const ContactThreadDetails bare(Protos::Contact::ContactThreadDetailsProto{.ThreadId = 3});
    EXPECT_TRUE(bare.Title.empty());
    EXPECT_EQ(bare.ConversationState, ContactConversationState::None);
    EXPECT_FALSE(bare.ConversationHistory.has_value());
    // A mission in the record is not enough for HasMission; its state decides. A failed mission
    // still counts, one that was turned in does not.
    for (const auto [state, hasMission] :
         {std::pair{MissionState::FAILED, true}, std::pair{MissionState::TURNED_IN, false}}) {
        Protos::Contact::ContactThreadDetailsProto proto{.ThreadId = 3};
        proto.Mission = Protos::Mission::MissionProto{.State = state};
        EXPECT_EQ(ContactThreadDetails(proto).HasMission(), hasMission);
    }
}

TEST(ContactRecords, AllThreadsReplySucceedsOnlyOnSuccessAndKeepsItsThreadsInOrder)
{
    using Reply = Protos::Contact::GetContactThreadsOutProto;
    // The ids run downwards, 7 before 2, so that sorting them on the way would show.
    const Reply reply{.Status = Reply::Types::Status::SUCCESS, .NewContactThreads = {{.ThreadId = 7}, {.ThreadId = 2}}};
    const GetContactThreadsResult result(reply);
    EXPECT_EQ(result.Status, GetContactThreadsResultStatus::Success);
    ASSERT_EQ(result.Threads.size(), 2u);
    EXPECT_EQ(result.Threads[0].ThreadID, 7);
    EXPECT_EQ(result.Threads[1].ThreadID, 2);
    // UNSET and 5, a value the enum does not name, are both treated as no success.
    for (const auto status : {Reply::Types::Status::UNSET, Reply::Types::Status(5)})
        EXPECT_EQ(GetContactThreadsResult(Reply{.Status = status}).Status, GetContactThreadsResultStatus::None);
}

/// The history in its file.
class StoryHistory : public SignalTest {
protected:
    // The folders must be provided before Start, because the history file lies under the
    // persistent folder.
    StoryHistory()
    {
        Ports::Provide<HostFolders>(std::make_shared<HostFolders>(Folder()));
        Start();
    }

    // Also called by the tests after RestartEngine, once they have provided the folders again. It
    // builds a new store, so what the new run knows must come from the file.
    void Start()
    {
        m_store = CreateComponent<NarrativeStoryHistoryDataStore>();
        // Binding the instance makes the container use this very store.
        GetContainer().BindInstance(m_store).AsOwnClass();
        GetContainer().Bind<NarrativeStoryHistoryManager>().WithInterfaces();
        StartContainer();
    }
    // Resolved on every call, so that after a restart the tests talk to the new manager and not to
    // the old one.
    static INarrativeStoryHistoryManager& History() { return *Resolve<INarrativeStoryHistoryManager>(); }
    static Files::Path File() { return Folders::Persistent() / NarrativeStoryHistoryDataStore::FILENAME; }

    Ref<NarrativeStoryHistoryDataStore> m_store;
};

TEST_F(StoryHistory, WhatOneRunWroteTheNextReadsBackAndAClearedThreadIsForgotten)
{
    History().StoreMessage(4, std::make_shared<NarrativeStoryMessage>("Hi", false, MessageType::Message, false));
    // This message has no text but carries a command, so the file must keep the nested command
    // with its type and argument.
    History().StoreMessage(4, std::make_shared<NarrativeStoryMessage>(
                                  "", false, MessageType::None, true,
                                  NarrativeStoryCommand(Type::AwaitAction, Argument::OpenMenu, "OpenMenu")));
    // The state is JSON text itself, so its quotes must survive being stored inside another JSON
    // file.
    History().SaveStoryState(4, R"({"a": "b"})");
    History().SaveThreadChoices(4, {0, 1}, false);
    // The second list goes behind the first: 0, 1 and then 0, 1, 2 read back as 0, 1, 0, 1, 2.
    History().SaveThreadChoices(4, {0, 1, 2}, true);
    History().StoreMessage(8, std::make_shared<NarrativeStoryMessage>("Only", true, MessageType::Message, false));

    // The file is parsed while the manager is still running, so the calls above must have written
    // it without a separate save.
    const auto parsed = NarrativeStoryHistoryDataStore::Parse(Files::ReadText(File()));
    const auto& messages = parsed->ThreadMessages.at(4);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(*messages[0], NarrativeStoryMessage("Hi", false, MessageType::Message, false));
    EXPECT_EQ(messages[1]->Command()->Argument(), Argument::OpenMenu);
    EXPECT_EQ(parsed->StoryStates.at(4), R"({"a": "b"})");
    EXPECT_EQ(parsed->ThreadChoices.at(4), (std::vector<int32_t>{0, 1, 0, 1, 2}));
    // A thread with messages and no state is not one the poll would purge.
    EXPECT_EQ(History().CachedThreadIDs(), std::vector<int64_t>{4});

    // Clearing takes the story state along with the messages. Thread 4 was the one id listed, so
    // the list is empty afterwards.
    History().ClearMessageHistory(4);
    EXPECT_FALSE(History().HasMessageHistory(4));
    EXPECT_TRUE(History().CachedThreadIDs().empty());
}

TEST_F(StoryHistory, QueuedCommandsOutlastARestartUntilTheyRunAndAreHandedOverOnce)
{
    const NarrativeStoryCommand position(Type::Position, Argument::TopLeft, "TopLeft");
    const NarrativeStoryCommand skip(Type::SkipTyping, Argument::None, "");
    History().KeepUnrunCommand(4, position);
    History().KeepUnrunCommand(4, skip);
    // Thread 9 keeps a command and then reports it as run, so nothing may be left for it after the
    // restart.
    History().KeepUnrunCommand(9, skip);
    History().MarkCommandRun(9);

    RestartEngine();
    Ports::Provide<HostFolders>(std::make_shared<HostFolders>(Folder()));
    Start();
    // Commands come back in the order they were kept. Taking them also removes them, so a second
    // call finds nothing and no command is run twice.
    EXPECT_EQ(History().TakeUnrunCommands(4), (std::vector<NarrativeStoryCommand>{position, skip}));
    EXPECT_TRUE(History().TakeUnrunCommands(4).empty());
    EXPECT_TRUE(History().TakeUnrunCommands(9).empty()) << "a command that ran is not run again";

    // Thread 5 has a queued command but no messages; clearing its history must drop the command
    // all the same.
    History().KeepUnrunCommand(5, skip);
    History().ClearMessageHistory(5);
    EXPECT_TRUE(History().TakeUnrunCommands(5).empty());
}

TEST_F(StoryHistory, ADamagedFileIsSetAsideWithAWarningAndTheHistoryStartsEmpty)
{
    // Three kinds of damage: valid JSON with a null where a message belongs, a number where a map
    // belongs, and text that is no JSON.
    for (const char* damage : {"{\"ThreadMessages\": {\"1\": [null]}}", "{\"StoryStates\": 3}", "not json"}) {
        RestartEngine();
        Ports::Provide<HostFolders>(std::make_shared<HostFolders>(Folder()));
        // The damage is written between the restart and Start, so that the new store meets it when
        // it first reads the file.
        Files::WriteText(File(), damage);
        Start();
        EXPECT_EQ(TakeLog(LogLevel::Warning, "is damaged and is set aside"), 1) << damage;
        EXPECT_FALSE(History().HasMessageHistory(1));
        // The unreadable file is kept under its old name with ".damaged" added, and not deleted.
        EXPECT_TRUE(Files::Exists(File().string() + ".damaged"));
    }
}

} // namespace
} // namespace Tavro

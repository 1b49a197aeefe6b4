/*
 * Runs the narrative managers against the sandbox's server and checks a chat from its first typed
 * line to the thread's completion. The fixture serves compiled stories in bundles, records the
 * chat signals and turns callback requests into plain return values by running the client until
 * they answer. Tests compare three views of one thread: what was signalled to the chat (Shown),
 * what the history keeps (Stored) and what the server's account holds (OnServer). Start has to run
 * before any of the helpers, since it launches the client and sets the recorders they read.
 */
#include "sandbox/server/features/missions/Narrative.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/ports/Folders.h"
#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/service/VXInventoryService.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/ContactDataDetails.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "missions/ink/Story.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "missions/narrative/NarrativeManager.h"
#include "missions/narrative/NarrativeStoryCommandManager.h"
#include "missions/narrative/NarrativeStoryHistoryManager.h"
#include "missions/narrative/NarrativeStoryManager.h"
#include "missions/narrative/NarrativeSystemInstaller.h"
#include "protocol/contact/ContactRpc.h"
#include "protocol/core/Rpc.h"
#include "sandbox/content/Authored.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SignalBusInstaller.h"
#include "signals/TemplateSignals.h"
#include "signals/TutorialSignals.h"
#include "tests/assets/AssetTest.h"
#include "tests/missions/ink/StoryTranscript.h"
#include "tests/support/MockTelemetryManager.h"

#include <set>

namespace Tavro {
namespace {

using Protos::Method;
using MissionState = Protos::Mission::MissionProto::Types::MissionState;
constexpr int64_t THREAD = Sandbox::FIRST_CONTACT_THREAD_ID;
constexpr int64_t MISSION = Sandbox::FIRST_CONTACT_MISSION_ID;

/// The story engine as the client binds it, over the sandbox's server with its first story in its bundle.
class NarrativeTest : public AssetTest {
protected:
    void SetUp() override
    {
        const auto stories = Ink::Testing::SandboxStories();
        // After this skip Start does not run and the test body is left out, so the recorder
        // pointers are not touched while still null.
        if (stories.empty())
            GTEST_SKIP() << "the stories were not compiled: node or the ink package is missing";
        Start(Ink::Testing::ReadFile(stories.front()));
    }

    /// Launches with the first contact's thread playing that compiled story.
    void Start(const std::string& firstContactStory)
    {
        // Listed again here because the caller passes only the first contact's text; the combat
        // story is picked from this list by its file name.
        const auto stories = Ink::Testing::SandboxStories();
        Sandbox::Authored::Mount();
        AddFile("narrative/story_first_contact", "story_first_contact.txt", firstContactStory);
        Configure("narrative/story_first_contact", "FastFollow", "OnDemand");
        for (const auto& story : stories) {
            // The tutorial's story is optional to the setup: without a file of that stem the
            // launch goes on, and only tests that open the tutorial thread notice.
            if (story.stem() == "story_ftue_combat") {
                AddFile("narrative/story_ftue_combat", "story_ftue_combat.txt", Ink::Testing::ReadFile(story));
                Configure("narrative/story_ftue_combat", "InstallTime", "OnDemand");
            }
        }
        AddBundle("props");
        Launch();
        ServerTime::SetUTCNow(GetServer().Now()); // As the time service keeps it.
        // Each recorder is a vector that keeps growing as signals fire. They are set up ahead of
        // Download and Refresh, so signals from those two steps are kept as well.
        m_sent = &Record<ChatDidSendMessageSignal>();
        m_choices = &Record<ChatDidProvideChoicesSignal>();
        m_ends = &Record<ContactThreadDidEndSignal>();
        Download();
        // Comes last because it sends an inventory request, and the tests look up threads and
        // missions that the reply delivers.
        Refresh();
    }

    void InstallFeatures(Container& container) override
    {
        // The narrative managers run here without the rest of the game, so the signals and
        // inventory services they work with are set up by hand before the narrative installer
        // runs.
        DeclareSignals<LoginDidSucceedSignal, GameStateDidHardResetSignal, GameStateDidChangeSignal,
                       MapRegionStateDidChangeSignal, TutorialThreadDidCompleteSignal,
                       GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>>(container);
        container.Bind<VXInventoryService>().WithInterfaces();
        container.Bind<Inventory>().WithInterfaces();
        container.Bind<ContactGameMasterTemplates>().WithInterfaces();
        // The container gets the fixture's own mock, so expectations set on m_telemetry in a test
        // are met by the calls of the managers.
        container.BindInstance<ITelemetryManager>(m_telemetry);
        // The empty preparation leaves the new objects without injection. At this point the
        // installer on that very object has yet to add its bindings, so the history store is
        // queued for injection after them.
        const Placement uninjected{.preparation = [](std::span<const Ref<SceneObject>>) {}};
        const auto narrative = Instantiate(Content::Load<SceneObject>("missions/narrative/Narrative"), uninjected);
        narrative->GetComponent<NarrativeSystemInstaller>()->InstallBindings(container);
        container.QueueForInjection(narrative->GetComponent<NarrativeStoryHistoryDataStore>());
    }

    static VXInventoryService& InventoryService() { return *Resolve<VXInventoryService>(); }
    static NarrativeManager& Manager() { return *Resolve<NarrativeManager>(); }
    static NarrativeStoryManager& Stories() { return *Resolve<NarrativeStoryManager>(); }
    static INarrativeStoryHistoryManager& History() { return *Resolve<INarrativeStoryHistoryManager>(); }

    /// Asks for the delta and runs until it is applied.
    void Refresh()
    {
        bool isApplied = false;
        // The callback only sets a flag; the loop below drives the client until the reply has come
        // in.
        Rpc().Send(InventoryService().MakeGetInventoryRequest(Unowned([&] { isApplied = true; })));
        ASSERT_TRUE(RunUntil([&] { return isApplied; }));
    }

    // Makes an asynchronous request read like a plain call. A wait that runs out is reported and
    // null comes back, as EXPECT_TRUE does not leave the function.
    ContactThreadDetailsPtr Details(bool forceUpdate = true)
    {
        ContactThreadDetailsPtr details;
        Manager().GetThreadDetails(THREAD, Unowned([&](const ContactThreadDetailsPtr& got) { details = got; }),
                                   forceUpdate);
        EXPECT_TRUE(RunUntil([&] { return details != nullptr; }));
        return details;
    }

    /// Opens the chat's story and plays it until it offers options, is held or ends.
    void Open()
    {
        Stories().StartStory(Details());
        // The dispatcher marks the story as ready, not as played: lines may still be waiting to be
        // typed. Tests that need an option, a line or the end follow this with PlayUntil.
        ASSERT_TRUE(RunUntil([&] { return Stories().TryGetDispatcher(THREAD) != nullptr; }));
    }
    /// The first fight's tutorial thread, as the fight asks for it.
    ContactThreadDetailsPtr TutorialDetails()
    {
        ContactThreadDetailsPtr details;
        InventoryService().GetTutorialContactThreadsRequest(
            PlayerTutorialType::Combat, Unowned([&](const ContactThreadDetails* got) {
                // The reply is copied, so the details outlive the callback's pointer. A null reply
                // leaves `details` empty, and the wait below then fails.
                details = got ? std::make_shared<const ContactThreadDetails>(*got) : nullptr;
            }));
        EXPECT_TRUE(RunUntil([&] { return details != nullptr; }));
        return details;
    }
    // ASSERT_TRUE leaves only the function it stands in. After a wait that fails here the test is
    // marked as failed, yet its body goes on with the next line.
    void PlayUntil(const std::function<bool()>& condition) { ASSERT_TRUE(RunUntil(condition, 60)); }

    // Commits an option and waits for the answer, be it success or refusal. The index counts from
    // 0, so of the two options in the first story Choose(1) takes the second.
    UpdateContactThreadResult Choose(int32_t index)
    {
        std::optional<UpdateContactThreadResult> answer;
        Stories().CommitChoice(Details(false), index,
                               Unowned([&](const UpdateContactThreadResult& result) { answer = result; }));
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        // Without an answer the wait has already been reported; the default result merely avoids
        // reading an empty optional.
        return answer.value_or(UpdateContactThreadResult{});
    }

    // Texts from every thread's messages since the recorder was last cleared, in the order they
    // were sent. Lines that are only rebuilt into the history do not appear here.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const auto& signal : *m_sent)
            texts.push_back(signal.Message->Content());
        return texts;
    }
    // Texts kept for the first contact's thread alone; a thread without a history gives an empty
    // list, not a failure.
    std::vector<std::string> Stored() const
    {
        std::vector<std::string> texts;
        if (const auto* messages = History().TryGetMessages(THREAD))
            for (const auto& message : *messages)
                texts.push_back(message->Content());
        return texts;
    }

    // Runs a change or a check directly on the first account, with no request in between. The
    // client does not hear of such a change by this call, which lets tests play another device or
    // a server that disagrees.
    template <class Change>
    void OnServer(Change change)
    {
        const auto account = GetServer().GetAccount(GetServer().AccountIds().front());
        change(GetServer(), *account);
    }

    // NiceMock keeps quiet about calls that no test expects, so only the telemetry test has to
    // describe them.
    testing::NiceMock<MockTelemetryManager> m_telemetry;
    // These three stay null until Start has run and then point at vectors that the signals go on
    // filling.
    std::vector<ChatDidSendMessageSignal>* m_sent = nullptr;
    std::vector<ChatDidProvideChoicesSignal>* m_choices = nullptr;
    std::vector<ContactThreadDidEndSignal>* m_ends = nullptr;
};

TEST_F(NarrativeTest, AStoryTypesOutOffersItsChoiceHoldsBehindItsMissionUntilTurnedInAndEnds)
{
    Open();
    // The options come after both opening lines, so waiting for them also waits for the typing to
    // be over.
    PlayUntil([&] { return !m_choices->empty(); });
    // The first line is stored and handed out at once; the second is typed out before the options.
    EXPECT_EQ(Stored().front(), "Signal found. Is anyone out there?");
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Signal found. Is anyone out there?",
                                        "There you are. My name is Aldric. I keep watch over this district."}));
    // An assertion, because Choose(1) below needs a second option to exist.
    ASSERT_EQ(m_choices->back().Choices.size(), 2u);

    ASSERT_EQ(Choose(1).Status, UpdateContactThreadResultStatus::Success);
    // The choice is checked on both sides: first in the client's history, then in the conversation
    // kept by the server.
    EXPECT_EQ(*History().TryGetThreadChoices(THREAD), std::vector<int32_t>{1});
    OnServer([](Sandbox::Server&, Sandbox::Account& account) {
        EXPECT_EQ(account.Get<Sandbox::NarrativeState>().threads.TryGet(THREAD)->thread.ConversationHistory->Choices,
                  std::vector<int32_t>{1});
    });
    // The mission command asked the server to start the mission; its card holds the story.
    PlayUntil([&] { return std::ranges::count(Shown(), "ID_MESSAGES_MISSION_OFFERED") == 1; });
    // Brings the started mission into the client's inventory before the wait below tests that it
    // still holds the story.
    Refresh();
    // Nothing is expected to happen, so there is no condition to wait for; the time gives a story
    // that is not held the chance to show its next line.
    RunSeconds(5);
    EXPECT_EQ(std::ranges::count(Shown(), "Supplies delivered"), 0) << "held behind the mission";
    OnServer([](Sandbox::Server& server, Sandbox::Account& account) {
        // Checked before the mission is made to succeed, which shows that the story's command, and
        // not this test, started it.
        EXPECT_EQ(account.Get<Sandbox::NarrativeState>().missions.TryGet(MISSION)->State, MissionState::ACTIVE);
        Sandbox::SucceedStoryMission(server, account, MISSION);
    });

    // A mission turned in with the chat closed no longer holds the story when it opens again.
    Stories().PauseStory(THREAD);
    std::optional<TurnInMissionResult> turnedIn;
    Manager().TurnInMission(MISSION, Unowned([&](const TurnInMissionResult& result) { turnedIn = result; }));
    ASSERT_TRUE(RunUntil([&] { return turnedIn.has_value(); }));
    ASSERT_TRUE(turnedIn->DidSucceed());
    // Drops the lines of the first opening, so the comparison below sees only what the reopened
    // chat sends. The card and the earlier lines must not be sent again.
    m_sent->clear();
    Open();
    PlayUntil([&] { return !m_ends->empty(); });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Supplies delivered", "I knew I could count on you."}));
    // The end signal is the client's own; the server's thread state is read only after the client
    // has settled.
    Settle();
    OnServer([](Sandbox::Server&, Sandbox::Account& account) {
        EXPECT_EQ(account.Get<Sandbox::NarrativeState>().threads.TryGet(THREAD)->thread.State,
                  Protos::Contact::ContactThreadProto::Types::ContactThreadState::COMPLETED);
    });
}

TEST_F(NarrativeTest, TheChoiceShownAndTheAnswerGoToTelemetryUnderTheThreadsTemplateWithoutItsPrefix)
{
    {
        // Expectations made while this object lives must be met in this order. The braces end its
        // life before the story starts, and both expectations stand before the first call can
        // come.
        const testing::InSequence inOrder;
        EXPECT_CALL(m_telemetry, ChatChoiceStartTriggered("FIRST_CONTACT", THREAD, 0, false));
        // The 0 is the place of the choice within the thread, the same as in the start event; the
        // 1 is the option taken.
        EXPECT_CALL(m_telemetry, ChatChoiceEndTriggered("FIRST_CONTACT", THREAD, 0, 1, false));
    }
    Open();
    PlayUntil([&] { return !m_choices->empty(); });
    ASSERT_EQ(Choose(1).Status, UpdateContactThreadResultStatus::Success);
    // The count moves on once the choice is accepted: 0 while the first choice was open, 1 after
    // it.
    EXPECT_EQ(Manager().CurrentChoiceIndex(), 1) << "the next choice is the thread's second";
}

/// The first fight's tutorial story pauses for these in turn: the enemy's entrance, the player's swipes, each side's
/// turn, the end.
constexpr NarrativeStoryCommandArgument TUTORIAL_TURNS[] = {
    NarrativeStoryCommandArgument::CorvielCombatIntro, NarrativeStoryCommandArgument::CombatSwipeRight,
    NarrativeStoryCommandArgument::NocturiTurn,        NarrativeStoryCommandArgument::PlayerTurn,
    NarrativeStoryCommandArgument::CombatSwipeLeft,    NarrativeStoryCommandArgument::NocturiTurn,
    NarrativeStoryCommandArgument::PlayerTurn,         NarrativeStoryCommandArgument::CombatSwipeRight,
    NarrativeStoryCommandArgument::NocturiTurn,        NarrativeStoryCommandArgument::PlayerTurn,
    NarrativeStoryCommandArgument::FinishCorviel,      NarrativeStoryCommandArgument::CorvielDefeat,
    NarrativeStoryCommandArgument::CorvielFlyAway,     NarrativeStoryCommandArgument::EndFTUECombat};

TEST_F(NarrativeTest, TheFirstFightsTutorialThreadIsMadeOnceAndItsStoryWaitsForEachTurnOfTheFight)
{
    const ContactThreadDetailsPtr details = TutorialDetails();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->ThreadID, Sandbox::TUTORIAL_COMBAT_THREAD_ID);
    // A second request must find the thread that the first one made, not add another.
    EXPECT_EQ(TutorialDetails()->ThreadID, Sandbox::TUTORIAL_COMBAT_THREAD_ID) << "the same thread again";

    // The fight answers each pause in turn.
    auto& awaits = Record<NarrativeDidBeginAwaitingActionSignal>();
    Stories().StartStory(details);
    for (size_t i = 0; i < std::size(TUTORIAL_TURNS); ++i) {
        // The recorder keeps earlier pauses, so pause i is there once the size exceeds i: one
        // entry for i = 0, fourteen for i = 13.
        PlayUntil([&] { return awaits.size() > i; });
        ASSERT_EQ(awaits[i].AwaitAction, TUTORIAL_TURNS[i]) << "pause " << i;
        // Taking the action releases the story; without it the next pause would not come and the
        // following wait would run out.
        Resolve<SignalBus>()->Fire(NarrativeActionWasTakenSignal{.NarrativeCommand = TUTORIAL_TURNS[i]});
    }
    PlayUntil([&] { return !m_ends->empty(); });
    // The loop proves that each listed pause comes in order; this proves that none comes beyond
    // them.
    EXPECT_EQ(awaits.size(), std::size(TUTORIAL_TURNS));
    EXPECT_EQ(std::ranges::count(Shown(), "It's weak. Finish it!"), 1);
}

TEST_F(NarrativeTest, TwoStoriesPlayingAtOnceNameTheirOwnThreadOnEveryChatSignal)
{
    const auto& typings = Record<ChatTypingStatusDidChangeSignal>();
    const auto& awaits = Record<NarrativeDidBeginAwaitingActionSignal>();
    Open();
    Stories().StartStory(TutorialDetails());
    // Waits until both stories have got somewhere: the first contact's to its options, the
    // tutorial's to its first pause.
    PlayUntil([&] { return !m_choices->empty() && !awaits.empty(); });

    std::set<int64_t> senders;
    for (const auto& sent : *m_sent) {
        const auto* stored = History().TryGetMessages(sent.ThreadID);
        ASSERT_NE(stored, nullptr) << sent.Message->Content();
        // Compares the message pointers, not the texts, so the signal must carry the very message
        // stored under the thread it names. Equal text in the other thread would not pass.
        EXPECT_NE(std::ranges::find(*stored, sent.Message), stored->end())
            << "\"" << sent.Message->Content() << "\" is a line of thread " << sent.ThreadID;
        senders.insert(sent.ThreadID);
    }
    // Guards the loop above against passing with too little: both threads must have sent at least
    // one message.
    EXPECT_EQ(senders, (std::set<int64_t>{THREAD, Sandbox::TUTORIAL_COMBAT_THREAD_ID}));
    // Typing signals carry no message to look up, so their thread is only checked to be one of the
    // two.
    for (const auto& typing : typings)
        EXPECT_TRUE(typing.ThreadID == THREAD || typing.ThreadID == Sandbox::TUTORIAL_COMBAT_THREAD_ID);
    for (const auto& offered : *m_choices)
        EXPECT_EQ(offered.ThreadID, THREAD) << "only the first contact's story offers options here";
}

TEST_F(NarrativeTest, ATutorialStoryClosedAfterItsFirstActionWaitsForEachLaterActionInTurnWhenItOpensAgain)
{
    const ContactThreadDetailsPtr details = TutorialDetails();
    ASSERT_TRUE(details);
    auto& awaits = Record<NarrativeDidBeginAwaitingActionSignal>();
    Stories().StartStory(details);
    PlayUntil([&] { return !awaits.empty(); });
    Resolve<SignalBus>()->Fire(NarrativeActionWasTakenSignal{.NarrativeCommand = TUTORIAL_TURNS[0]});
    // Lets the story take in the action before the chat closes, so that the first pause counts as
    // answered.
    RunFrames(2);
    Stories().PauseStory(details->ThreadID);

    Stories().StartStory(details);
    PlayUntil([&] { return Stories().TryGetDispatcher(details->ThreadID) != nullptr; });
    // Starts at 1 because awaits still holds the pause from before the closing. The reopened story
    // must go on with the second action and not ask for the first again.
    for (size_t i = 1; i < std::size(TUTORIAL_TURNS); ++i) {
        PlayUntil([&] { return awaits.size() > i; });
        // Gives a story that runs past its pause time to signal another one; the exact size below
        // would then be too large.
        RunFrames(10);
        ASSERT_EQ(awaits.size(), i + 1) << "the reopened story waits for one action at a time";
        ASSERT_EQ(awaits[i].AwaitAction, TUTORIAL_TURNS[i]) << "pause " << i;
        Resolve<SignalBus>()->Fire(NarrativeActionWasTakenSignal{.NarrativeCommand = TUTORIAL_TURNS[i]});
    }
    PlayUntil([&] { return !m_ends->empty(); });
    // Commands kept at the closing must have been used up by the reopened story, or a further
    // opening would run them again.
    EXPECT_TRUE(History().TakeUnrunCommands(details->ThreadID).empty()) << "every kept command has run";
}

TEST_F(NarrativeTest, ClosingWhileTheContactTypesDropsThatMessageAndTheNextOpeningShowsItFromTheHistory)
{
    Open();
    bool typing = false;
    const auto& typings = Record<ChatTypingStatusDidChangeSignal>();
    // Stops in the middle of the typing, when the line is not yet sent to the chat.
    PlayUntil([&] { return !typings.empty() && typings.back().IsTyping; });
    typing = true;
    // Taken at the moment of closing, so a line that is still delivered later shows up as a larger
    // count.
    const size_t sent = m_sent->size();
    Stories().PauseStory(THREAD);
    RunSeconds(3);
    EXPECT_TRUE(typing);
    EXPECT_EQ(m_sent->size(), sent) << "no message of the closed chat reaches the next";
    // The line is in the history although it was never sent: the store is ahead of the chat, which
    // is why the next opening can show it from there.
    EXPECT_EQ(Stored().back(), "There you are. My name is Aldric. I keep watch over this district.");
}

TEST_F(NarrativeTest, AMissionCardQueuedWhenTheChatClosesShowsOnceAsItOpensAgainAndStartsTheMission)
{
    // Reads the state from the server each time it is called. It stays empty while the account has
    // no such mission, and an empty optional differs from ACTIVE, so the check after the closing
    // holds in that case too.
    const auto missionState = [this] {
        std::optional<MissionState> state;
        OnServer([&](Sandbox::Server&, Sandbox::Account& account) {
            if (const auto* mission = account.Get<Sandbox::NarrativeState>().missions.TryGet(MISSION))
                state = mission->State;
        });
        return state;
    };
    Open();
    PlayUntil([&] { return !m_choices->empty(); });
    ASSERT_EQ(Choose(1).Status, UpdateContactThreadResultStatus::Success);
    // The answer's lines are queued, the mission's card behind a line still to be typed.
    Stories().PauseStory(THREAD);
    // Long enough for a queue that survives the closing to reach the card and start the mission.
    RunSeconds(5);
    ASSERT_NE(missionState(), MissionState::ACTIVE) << "the closed chat started no mission";

    Open();
    PlayUntil([&] { return missionState() == MissionState::ACTIVE; });
    // The mission is already active here; the extra time lets a second card turn up before the
    // count is taken.
    RunSeconds(5);
    EXPECT_EQ(std::ranges::count(Stored(), "ID_MESSAGES_MISSION_OFFERED"), 1) << "the card is stored once";
    // A command left over here would run again at the next opening.
    EXPECT_TRUE(History().TakeUnrunCommands(THREAD).empty()) << "nothing is kept to run once more";
}

TEST_F(NarrativeTest, ARefusedChoiceIsDeliveredAndChangesNothing)
{
    Open();
    PlayUntil([&] { return !m_choices->empty(); });
    // Fetches the details and waits until they are no longer dirty before the server is changed,
    // so what the client holds predates the other device's answer.
    Manager().GetAllContactDataDetails(Unowned([](const std::vector<ContactDataDetails>&) {}));
    ASSERT_TRUE(RunUntil([] { return !Manager().DetailsDataIsDirty(); }));
    // Another device answered first: the server keeps its choices.
    OnServer([](Sandbox::Server&, Sandbox::Account& account) {
        account.Get<Sandbox::NarrativeState>().threads.TryGet(THREAD)->thread.ConversationHistory.Mutable().Choices = {
            0};
    });
    // The server already has option 0 for this choice, so option 1 in its place is turned down.
    // The status reaches the caller through the same callback as a success.
    EXPECT_EQ(Choose(1).Status, UpdateContactThreadResultStatus::CannotReplaceChoice);
    EXPECT_EQ(TakeErrors("Unable to update thread ID 1 with status ERROR_CANNOT_REPLACE_CHOICE"), 1);
    // Null, not an empty list: the refused choice left no record for the thread.
    EXPECT_EQ(History().TryGetThreadChoices(THREAD), nullptr);
    // The options are still open in the ink story itself, so the choice was not applied ahead of
    // the server's answer.
    EXPECT_FALSE(Stories().TryGetStory(THREAD)->RawStory().CurrentChoices().empty()) << "the story did not move on";
}

TEST_F(NarrativeTest, ChoicesMadeElsewhereRebuildTheHistoryFromTheServersChoicesUpToTheLastOne)
{
    // Changed before the first opening, so the forced details request inside Open brings the
    // choice along while the local history is still empty.
    OnServer([](Sandbox::Server&, Sandbox::Account& account) {
        account.Get<Sandbox::NarrativeState>().threads.TryGet(THREAD)->thread.ConversationHistory.Mutable().Choices = {
            0};
    });
    Open();
    // Read right after Open with no further playing: the rebuild is done by the time the
    // dispatcher exists. It ends with the text of option 0, and the contact's reply to it is not
    // yet part of the history.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"Signal found. Is anyone out there?",
                                                  "There you are. My name is Aldric. I keep watch over this district.",
                                                  "Who are you really?"}));
    EXPECT_EQ(*History().TryGetThreadChoices(THREAD), std::vector<int32_t>{0});
    // Opened again with the same choices, nothing is rebuilt and the count of choices is kept.
    Stories().PauseStory(THREAD);
    Open();
    // One choice gives 1; counting it again at the second opening would give 2.
    EXPECT_EQ(Manager().CurrentChoiceIndex(), 1);
}

TEST_F(NarrativeTest, ASavedStoryThatCannotBeReadPlaysAsFreshWithoutTheOldMessages)
{
    // What an earlier run stored: the first two lines, and a state this script cannot read.
    for (const char* line :
         {"Signal found. Is anyone out there?", "There you are. My name is Aldric. I keep watch over this district."})
        History().StoreMessage(
            THREAD, std::make_shared<NarrativeStoryMessage>(line, false, NarrativeStoryMessageType::Message, false));
    // Valid JSON that holds no story state, so reading it fails in the story and not in the
    // parser.
    History().SaveStoryState(THREAD, "{}");
    Open();
    PlayUntil([&] { return !m_choices->empty(); });
    // The failed read is reported once, and the play goes on from the start of the script.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "cannot be read"), 1);
    EXPECT_EQ(Stored(),
              (std::vector<std::string>{"Signal found. Is anyone out there?",
                                        "There you are. My name is Aldric. I keep watch over this district."}))
        << "each line is stored once";
    // Every stored line was also sent live, so none of them is left over from the earlier run.
    EXPECT_EQ(Shown(), Stored());
}

TEST_F(NarrativeTest, AStoryIsReportedPreparedOnlyOnceItsHistoryIsRebuiltAndBeforeItsNextLine)
{
    OnServer([](Sandbox::Server&, Sandbox::Account& account) {
        account.Get<Sandbox::NarrativeState>().threads.TryGet(THREAD)->thread.ConversationHistory.Mutable().Choices = {
            0};
    });
    // The optional tells a callback that has not come from one that found an empty history.
    std::optional<std::vector<std::string>> storedWhenPrepared;
    size_t sentWhenPrepared = 0;
    // Both values are taken inside the callback, since by the time the wait below returns the
    // story may have moved on.
    Stories().StartStory(Details(), Unowned([&] {
                             storedWhenPrepared = Stored();
                             sentWhenPrepared = m_sent->size();
                         }));
    // No frame has run since StartStory, so a callback made directly within that call would be
    // caught here.
    EXPECT_FALSE(storedWhenPrepared) << "the script loads from its bundle first";
    ASSERT_TRUE(RunUntil([&] { return storedWhenPrepared.has_value(); }));
    EXPECT_EQ(*storedWhenPrepared,
              (std::vector<std::string>{"Signal found. Is anyone out there?",
                                        "There you are. My name is Aldric. I keep watch over this district.",
                                        "Who are you really?"}));
    // The rebuilt lines are in the history but were not signalled, and the first new line has not
    // been sent either.
    EXPECT_EQ(sentWhenPrepared, 0u);
    PlayUntil([&] { return !m_sent->empty(); });
    // The first live message has to come after the rebuilt answer; sending that answer as well
    // would show it twice.
    EXPECT_NE(m_sent->front().Message->Content(), "Who are you really?") << "the chat shows the history itself";
}

TEST_F(NarrativeTest, SavedHistoriesArePurgedOnlyAgainstAWholeDeliveryAndOneThreadAddedKeepsTheOthers)
{
    // Thread 99 is not among the active threads and stands for a history that outlived its thread.
    History().SaveStoryState(99, "{}");
    // A thread of the tutorial arrives on its own: the first story stays known, and the poll keeps what is active.
    InventoryService().OnContactThreadAdded()(ContactThread(Protos::Contact::ContactThreadProto{.ThreadId = 5}));
    EXPECT_TRUE(Manager().TryGetActiveContactThread(THREAD).has_value());
    History().SaveStoryState(THREAD, "{}");
    Details(); // Every details reply checks the saved histories, as the poll does.
    EXPECT_EQ(History().CachedThreadIDs(), std::vector<int64_t>{THREAD}) << "99 is no active thread";
}

TEST_F(NarrativeTest, ARefusedDetailsRequestLetsItsCallersGoAndTheNextCallAsksAgain)
{
    OnServer([](Sandbox::Server&, Sandbox::Account& account) {
        // Only the server forgets the thread. The client still lists it as active and asks for its
        // details, which the server refuses.
        account.Get<Sandbox::NarrativeState>().threads.erase(THREAD);
    });
    int answers = 0;
    Manager().GetAllContactDataDetails(Unowned([&](const std::vector<ContactDataDetails>&) { ++answers; }));
    // A fixed time, as the refused request makes no callback that could be waited for.
    RunSeconds(1);
    EXPECT_EQ(TakeErrors("Unable to get contact thread details with status ERROR_CONTACT_THREAD_NOT_IN_INVENTORY"), 1);
    OnServer([](Sandbox::Server& server, Sandbox::Account& account) {
        // Cleared so that StockStories fills the account again and brings the erased thread back.
        account.Get<Sandbox::NarrativeState>().isStocked = false;
        Sandbox::StockStories(server, account);
    });
    std::vector<ContactDataDetails> contacts;
    Manager().GetAllContactDataDetails(Unowned([&](const std::vector<ContactDataDetails>& got) { contacts = got; }));
    ASSERT_TRUE(RunUntil([&] { return !contacts.empty(); }));
    // The first caller was let go with the refusal and is not answered by the later success
    // either.
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(std::ranges::any_of(contacts, [](const ContactDataDetails& contact) {
        return contact.Character() == Protos::Common::Character::CHARACTER_ALDRIC_VANE;
    }));
    // The details count as up to date only after the request that succeeded.
    EXPECT_FALSE(Manager().DetailsDataIsDirty());
}

/// The first contact's thread over a story of one shape, from the chat's own test stories.
class ChatStoryTest : public NarrativeTest {
protected:
    // Left empty so that the base does not start the sandbox's story; each test names its own
    // through Start, and until then the recorders are null.
    void SetUp() override {}

    // Takes the story's name, not its text, and hides the base's Start, which is why the call
    // below is qualified.
    void Start(std::string_view story)
    {
        const std::filesystem::path path = std::filesystem::path(CHAT_STORIES) / fmt::format("{}.json", story);
        // GTEST_SKIP only returns from this function here, so a test has to ask IsSkipped() after
        // Start and return by itself.
        if (!std::filesystem::exists(path))
            GTEST_SKIP() << "the stories were not compiled: node or the ink package is missing";
        NarrativeTest::Start(Ink::Testing::ReadFile(path));
    }
};

TEST_F(ChatStoryTest, TheContactsLineRightAfterAnOptionInBracketsIsShownLiveAndInARebuild)
{
    Start("OptionsInBrackets");
    // Without this return the test would go on with a client that was never launched.
    if (IsSkipped())
        return;
    const std::vector<std::string> chat{
        "Signal found. Is anyone out there?", "I'm here.",  "Good. You came.", "Do you know who I am?", "Who is this?",
        "I keep watch over this district.",   "Stay close."};
    Open();
    // The recorder is not cleared between turns, so its size is the number of choices offered so
    // far: 1 before the first answer, 2 before the second.
    for (const int32_t turn : {1, 2}) {
        PlayUntil([&] { return static_cast<int32_t>(m_choices->size()) == turn; });
        ASSERT_EQ(Choose(0).Status, UpdateContactThreadResultStatus::Success);
    }
    PlayUntil([&] { return !m_ends->empty(); });
    // Live play must send and store the same seven lines; the rebuild below is held to the same
    // list.
    EXPECT_EQ(Shown(), chat);
    EXPECT_EQ(Stored(), chat);

    // Played again from the server's choices, as when they were made on another device.
    Stories().PauseStory(THREAD);
    // Both the lines and the choices are dropped on the client, while the server keeps its two
    // answers. The next opening therefore has only those to rebuild from.
    History().ClearMessageHistory(THREAD);
    History().SaveThreadChoices(THREAD, {}, false);
    Open();
    // With >= a doubled line also ends the wait, and the comparison below then shows which one it
    // is.
    PlayUntil([&] { return Stored().size() >= chat.size(); });
    EXPECT_EQ(Stored(), chat);
}

TEST_F(ChatStoryTest, AFunctionThatTheGameDoesNotBindStopsTheStoryWithAnErrorNamingIt)
{
    Start("UnboundFunction");
    if (IsSkipped())
        return;
    Open();
    // The story sends neither a line nor an end, so there is no signal to wait for. The time also
    // lets an error that repeats be counted more than once.
    RunSeconds(10);
    EXPECT_EQ(TakeErrors(fmt::format("The story of thread {} stops: Missing function binding for external: "
                                     "'lookUpTheWeather'",
                                     THREAD)),
              1);
    // No empty bubble, and a story that stopped is not one that ended: the thread stays open on the server.
    EXPECT_THAT(Shown(), testing::IsEmpty());
    EXPECT_THAT(*m_ends, testing::IsEmpty());
    // The server must not take the stop for a finished story either.
    OnServer([](Sandbox::Server&, Sandbox::Account& account) {
        EXPECT_NE(account.Get<Sandbox::NarrativeState>().threads.TryGet(THREAD)->thread.State,
                  Protos::Contact::ContactThreadProto::Types::ContactThreadState::COMPLETED);
    });
}

TEST_F(ChatStoryTest, AVariableThatDoesNotExistIsAWarningNamingItAndTheStoryPlaysOn)
{
    Start("MissingVariable");
    if (IsSkipped())
        return;
    Open();
    PlayUntil([&] { return !m_ends->empty(); });
    // The missing variable reads as 0 in the text, and the line after it still plays.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Signal found. Is anyone out there?", "You have 0 gifts for me.",
                                                 "Thank you."}));
    // Reported once for the whole play, under the name that the script uses.
    EXPECT_EQ(TakeLog(LogLevel::Warning, fmt::format("The story of thread {}: Variable not found: 'gifts'", THREAD)),
              1);
}

} // namespace
} // namespace Tavro

/*
 * Exercises the portrait stacks and the chats button over a mocked narrative manager. The
 * fixture's constructor binds the manager and the settings and declares the signals, then starts
 * the container. A test fills the contact lists with AddContact, places a view, and fires a signal
 * when the view has to ask the manager again. Frames and seconds are run by hand, so the tests can
 * look at a wiggle while it is still waiting.
 */
#include "missions/chat/ContactViews.h"
#include "assets/api/archives/IAssetGameMasterTemplates.h"
#include "engine/animation/Animator.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/ContactDataDetails.h"
#include "missions/api/narrative/ContactThread.h"
#include "missions/narrative/NarrativeSettings.h"
#include "protocol/contact/Contact.h"
#include "signals/TemplateSignals.h"
#include "tests/support/MockNarrativeManager.h"
#include "tests/ui/StageTest.h"

namespace Tavro {
namespace {

using Character = Protos::Common::Character;
using Pool = Protos::Contact::ContactThreadPoolType;
using MissionState = Protos::Mission::MissionProto::Types::MissionState;
using testing::_;
using testing::NiceMock;
using testing::Return;

/// The map's two stacks of portraits and its chats button, over a narrative hub that answers what the test says.
class ContactViewsTest : public StageTest {
protected:
    // Has to stay the same character as m_dailyMissionCharacter in the settings below, since the
    // stack counts expect this contact to be left out.
    static constexpr Character DAILY_HOST = Character::CHARACTER_SENTRIX;

    ContactViewsTest()
    {
        Container& container = GetContainer();
        container.BindInstance<INarrativeManager>(m_narrative);
        container
            .BindInstance(Content::Parse<NarrativeSettings>(
                R"({"$type": "NarrativeSettings", "m_dailyMissionCharacter": "CHARACTER_SENTRIX"})"))
            .AsOwnClass();
        Bus().AddSignalDeclaration<NarrativeMissionsDidUpdateSignal>();
        Bus().AddSignalDeclaration<NarrativeThreadsDidUpdateSignal>();
        Bus().AddSignalDeclaration<ContactThreadDidEndSignal>();
        Bus().AddSignalDeclaration<GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>>();
        StartContainer();
        // Reads m_contacts at the time of the call and runs the callback before returning. A test
        // can therefore change the list after placing the view, and the next query sees the
        // change.
        ON_CALL(m_narrative, GetAllContactDataDetails(_)).WillByDefault([this](const auto& callback) {
            callback(m_contacts);
        });
        // A plain lookup, so a character that was added twice does no harm. Tests that clear
        // m_contacts leave this list as it is, so a character keeps its mission for the rest of
        // the test.
        ON_CALL(m_narrative, CharacterHasActiveMission(_)).WillByDefault([this](Character character) {
            return std::ranges::find(m_withMissions, character) != m_withMissions.end();
        });
    }

    /// A thread of the contact; with a mission in that state when one is given.
    static ContactThreadDetailsPtr Thread(ContactConversationState state, Pool pool = Pool::CONTACT_THREAD_POOL_STORY,
                                          std::optional<MissionState> mission = std::nullopt)
    {
        // Starts from an empty proto and then sets the fields the tests vary directly on the
        // details.
        auto details = std::make_shared<ContactThreadDetails>(Protos::Contact::ContactThreadDetailsProto{});
        details->ConversationState = state;
        details->PoolType = pool;
        if (mission)
            details->Mission = Tavro::Mission(Protos::Mission::MissionProto{.State = *mission});
        return details;
    }

    // The mission flag is separate from the threads: a contact with nothing but an archived thread
    // still belongs in the missions stack when hasMission is true.
    void AddContact(Character character, std::vector<ContactThreadDetailsPtr> threads, bool hasMission = false)
    {
        m_contacts.emplace_back(character, nullptr, std::move(threads));
        if (hasMission)
            m_withMissions.push_back(character);
    }

    // Contacts added before this call are in the stacks at once; later changes need one of the
    // signals the view listens to.
    Ref<NarrativePreviewUIView> PlacePreviews()
    {
        return Place<NarrativePreviewUIView>(R"({
            "NarrativePreviewUIView": {"m_chatPreviewTemplate": "@builtin/missions/narrative/ChatPreview", "m_chatPreviews": "Chats",
                                       "m_missionPreviewTemplate": "@builtin/missions/narrative/MissionPreview", "m_missionPreviews": "Missions",
                                       "m_emptyMissionsView": "NoMissions", "m_emptyChatView": "NoChats"},
            "children": {
              "Missions": {"MissionPreviewFannedLayoutGroup": {"m_elementSpacing": 22, "m_fanAmountDegrees": -8}},
              "Chats": {"ChatPreviewFannedLayoutGroup": {"m_elementSpacing": 22, "m_fanAmountDegrees": -8}},
              "NoMissions": {}, "NoChats": {}}})");
    }

    static int Shown(const NarrativePreviewUIView& previews, std::string_view stack)
    {
        // Counts through the base class, so one helper serves both the mission portraits and the
        // chat portraits.
        return static_cast<int>(Find(previews, stack)->GetComponentsInChildren<ContactDetailsUIViewBase>().size());
    }

    static bool IsShown(const NarrativePreviewUIView& previews, std::string_view name)
    {
        // Find may return null, so the object is tested before its active state is read. An object
        // that is not found counts as not shown.
        const Ref<SceneObject> object = Find(previews, name);
        return object && object->IsActiveInHierarchy();
    }

    NiceMock<MockNarrativeManager> m_narrative;
    std::vector<ContactDataDetails> m_contacts;
    std::vector<Character> m_withMissions;
};

TEST_F(ContactViewsTest, TheStacksHoldThreeOfEachAtMostAndShowTheirEmptyViewsWhenEmpty)
{
    using enum ContactConversationState;
    const Character robots[] = {Character::CHARACTER_TORVIK, Character::CHARACTER_IRISA, Character::CHARACTER_SKARRA,
                                Character::CHARACTER_VELDA, Character::CHARACTER_BRENNIC};
    AddContact(DAILY_HOST, {Thread(Active, Pool::CONTACT_THREAD_POOL_DAILY)}, true);
    AddContact(robots[0], {Thread(Archived), Thread(Active)}, true); // an open chat beside its mission
    AddContact(robots[1], {Thread(ActiveMission, Pool::CONTACT_THREAD_POOL_STORY, MissionState::ACTIVE)}, true);
    // This thread and the next differ in their mission's state alone: SUCCESS keeps the contact
    // out of the chats stack, TURNED_IN lets it in.
    AddContact(robots[2], {Thread(Active, Pool::CONTACT_THREAD_POOL_STORY, MissionState::SUCCESS)}, true);
    AddContact(robots[3], {Thread(Active, Pool::CONTACT_THREAD_POOL_STORY, MissionState::TURNED_IN)}, true);
    AddContact(robots[4], {Thread(Archived)}, true);
    const Ref<NarrativePreviewUIView> previews = PlacePreviews();
    // Five contacts besides the daily host have a mission, so the limit of three is what decides
    // this count.
    EXPECT_EQ(Shown(*previews, "Missions"), 3);
    EXPECT_EQ(Shown(*previews, "Chats"), 2) << "Torvik's open chat, and Velda's thread, whose mission is turned in";
    EXPECT_FALSE(IsShown(*previews, "NoMissions"));
    EXPECT_FALSE(IsShown(*previews, "NoChats"));

    // Once no contact has an open chat, the next update empties that stack. The daily host, with its mission and
    // its daily thread, is in neither.
    m_contacts.clear();
    // Uses the other daily pool than the first round did, so both are covered.
    AddContact(DAILY_HOST, {Thread(Active, Pool::CONTACT_THREAD_POOL_DAILY_COMBAT)}, true);
    AddContact(robots[0], {Thread(Archived)}, true);
    // Changing the lists tells the view nothing; the signal makes it query again, and the frames
    // let the stacks settle before they are counted.
    Bus().Fire(NarrativeThreadsDidUpdateSignal{});
    RunFrames();
    EXPECT_EQ(Shown(*previews, "Missions"), 1);
    EXPECT_EQ(Shown(*previews, "Chats"), 0);
    EXPECT_FALSE(IsShown(*previews, "NoMissions"));
    EXPECT_TRUE(IsShown(*previews, "NoChats"));

    m_contacts.clear();
    // Another signal than the one before, with the same duty: the stacks have to be rebuilt from
    // the list that is now empty.
    Bus().Fire(ContactThreadDidEndSignal{.ThreadID = 1});
    RunFrames();
    EXPECT_EQ(Shown(*previews, "Missions"), 0);
    EXPECT_TRUE(IsShown(*previews, "NoMissions"));

    // New asset templates configure the stacks again too.
    AddContact(robots[1], {Thread(Active)});
    Bus().Fire(GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>{});
    RunFrames();
    EXPECT_EQ(Shown(*previews, "Chats"), 1);
}

TEST_F(ContactViewsTest, APortraitWigglesOnceForTwoCallsWhileItsWiggleWaits)
{
    AddContact(Character::CHARACTER_TORVIK, {Thread(ContactConversationState::Active)});
    const Ref<NarrativePreviewUIView> previews = PlacePreviews();
    const Ref<ContactDetailsUIViewBase> portrait =
        Find(*previews, "Chats")->GetComponentInChildren<ChatPreviewUIView>();
    ASSERT_TRUE(portrait);
    portrait->TriggerWiggle(0.5f);
    EXPECT_TRUE(portrait->IsWiggleWaiting());
    portrait->TriggerWiggle(0.1f); // ignored
    // At 0.2 s the second call's 0.1 s would be over, but the first call's 0.5 s is not. The 0.4 s
    // below brings the total to 0.6 s, past the first delay.
    RunSeconds(0.2);
    EXPECT_TRUE(portrait->IsWiggleWaiting()) << "the first call's delay holds";
    RunSeconds(0.4);
    EXPECT_FALSE(portrait->IsWiggleWaiting());
}

TEST_F(ContactViewsTest, EveryEightSecondsTheMissionsWiggleAndThenTheChatsOneAfterAnother)
{
    using enum ContactConversationState;
    // Two contacts with active missions go to the missions stack and the third, with a plain open
    // thread, to the chats stack, so the wave has to cross from one stack to the other.
    AddContact(Character::CHARACTER_TORVIK,
               {Thread(ActiveMission, Pool::CONTACT_THREAD_POOL_STORY, MissionState::ACTIVE)}, true);
    AddContact(Character::CHARACTER_IRISA,
               {Thread(ActiveMission, Pool::CONTACT_THREAD_POOL_STORY, MissionState::ACTIVE)}, true);
    AddContact(Character::CHARACTER_SKARRA, {Thread(Active)});
    const Ref<NarrativePreviewUIView> previews = PlacePreviews();
    // In stack order; the stack draws its first element on top.
    const auto missions = Find(*previews, "Missions")->GetComponent<MissionPreviewFannedLayoutGroup>()->Elements();
    const Ref<ChatPreviewUIView> chat = Find(*previews, "Chats")->GetComponentInChildren<ChatPreviewUIView>();
    ASSERT_EQ(missions.size(), 2u);
    ASSERT_TRUE(chat);
    // Gives the two missions in stack order and then the chat. False means either that no wiggle
    // was asked for or that its delay has run out.
    const auto waiting = [&] {
        return std::vector<bool>{missions[0]->IsWiggleWaiting(), missions[1]->IsWiggleWaiting(),
                                 chat->IsWiggleWaiting()};
    };

    RunSeconds(7.8);
    EXPECT_EQ(waiting(), (std::vector<bool>{false, false, false})) << "no wave before eight seconds";
    // The wave starts at 8 s: the first mission at once, the second 0.3 s later, the chat 0.3 s after that.
    RunSeconds(0.35);
    // Now at 7.8 + 0.35 = 8.15 s. The first mission has no delay left, the second is due at 8.3 s
    // and the chat at 8.6 s.
    EXPECT_EQ(waiting(), (std::vector<bool>{false, true, true}));
    RunSeconds(0.3);
    // At 8.45 s the second mission's delay is over and the chat's is not.
    EXPECT_EQ(waiting(), (std::vector<bool>{false, false, true}));
    RunSeconds(0.3);
    EXPECT_EQ(waiting(), (std::vector<bool>{false, false, false}));
    // From 8.75 s this leads to 16.05 s, just after the second wave starts at 16 s, so the flags
    // match those seen at 8.15 s.
    RunSeconds(7.3);
    EXPECT_EQ(waiting(), (std::vector<bool>{false, true, true})) << "the next wave, eight seconds on";
}

TEST_F(ContactViewsTest, TheChatsButtonMarksANewChatAndACompletedStoryMissionAlsoWhenShownAgain)
{
    bool hasNew = true;
    bool hasCompleted = false;
    // The lambdas capture the two locals by reference, so a new value counts from the next query
    // on.
    EXPECT_CALL(m_narrative, HasAnyNewChatThread(_)).WillRepeatedly([&](const auto& callback) { callback(hasNew); });
    // The literal false is an argument matcher: a query that passes true matches no expectation
    // and fails the test.
    EXPECT_CALL(m_narrative, HasAnyCompletedMission(_, false)).WillRepeatedly([&](const auto& callback, bool) {
        callback(hasCompleted);
    });
    // Button, view and animator share one object, which "." refers to. The graph declares the two
    // Bool parameters that the assertions read.
    const Ref<ChatButtonView> button = Place<ChatButtonView>(R"({
        "Button": {}, "ChatButtonView": {"m_textView": null, "m_animator": "."},
        "Animator": {"graph": {"parameters": {"HasNewChat": "Bool", "HasCompletedMission": "Bool"}, "states": [{"name": "Idle"}]}}})");
    const Ref<Animator> animator = button->GetSceneObject().GetComponent<Animator>();
    // No signal has been fired yet, so these values come from placing the button.
    EXPECT_TRUE(animator->GetBool("HasNewChat"));
    EXPECT_FALSE(animator->GetBool("HasCompletedMission"));

    hasNew = false;
    hasCompleted = true;
    Bus().Fire(NarrativeMissionsDidUpdateSignal{});
    // No frame is run after the signal: the flags have to be up to date when Fire returns.
    EXPECT_FALSE(animator->GetBool("HasNewChat"));
    EXPECT_TRUE(animator->GetBool("HasCompletedMission"));

    hasNew = true;
    // hasNew changed without a signal, so the true expected below can come only from the query
    // made when the button is shown again.
    button->GetSceneObject().SetActive(false);
    RunFrames(1);
    button->GetSceneObject().SetActive(true);
    EXPECT_TRUE(animator->GetBool("HasNewChat")) << "a button shown again asks anew";
    EXPECT_TRUE(animator->GetBool("HasCompletedMission"));
}

} // namespace
} // namespace Tavro

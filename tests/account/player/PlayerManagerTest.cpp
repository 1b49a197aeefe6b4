/*
 * Runs the player manager against the sandbox server and checks what it announces, what it
 * requests and which record it holds. A sign-in fetches the record, then logs in; later records
 * arrive when focus returns or through the poll. The tests change the server's state or replies,
 * trigger a refresh, let it settle, and compare the announcements with the server's request
 * counts. These counts run from the start of each test, so the sign-in's own requests are
 * included.
 */
#include "core/rpc/repositories/RPCRepository.h"
#include "protocol/sample/PlayerRpc.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "protocol/tutorial/Tutorial.h"
#include "sandbox/server/features/account/Player.h"
#include "tests/account/player/PlayerTest.h"

namespace Tavro {

namespace {

/// Writes down, in order, what the manager announces.
struct Announcements final : ISignalListener<PlayerDataWasSetSignal>,
                             ISignalListener<AccountDidCreateSignal>,
                             ISignalListener<LoginDidSucceedSignal>,
                             ISignalListener<LoginDidFailSignal>,
                             ISignalListener<CodenameDidChangeSignal> {
    void OnSignalFired(const PlayerDataWasSetSignal&) override { heard.push_back("data"); }
    void OnSignalFired(const AccountDidCreateSignal&) override { heard.push_back("created"); }
    void OnSignalFired(const LoginDidSucceedSignal&) override { heard.push_back("login"); }
    void OnSignalFired(const LoginDidFailSignal&) override { heard.push_back("failed"); }
    void OnSignalFired(const CodenameDidChangeSignal& signal) override { heard.push_back("named " + signal.Codename); }

    std::vector<std::string> heard;
};

class PlayerManagerTest : public PlayerTest {
protected:
    // The listener is created before any test signs in, so the announcements of the first record
    // are heard as well.
    PlayerManagerTest() { m_announcements = GetContainer().Create<Announcements>(); }

    // Empties the list as it returns it, so each call gives only what was announced since the
    // previous one. A call whose result is ignored discards the announcements of the sign-in.
    std::vector<std::string> Heard() { return std::exchange(m_announcements->heard, {}); }

    // Packs the words into a serialized bundle, the form in which the localization accepts them.
    // The first test fires the update signal itself afterwards to tell the manager of them.
    void AddWords(std::initializer_list<std::pair<std::string, std::string>> words)
    {
        Protos::StringTemplate::StringTemplateBundleProto bundle;
        for (const auto& [id, text] : words)
            bundle.StringsTemplates[id].Values[1] = text;
        m_localization->AddBundle({}, bundle.ToBytes());
    }

    Ref<Announcements> m_announcements;
};

// The codename is made in a second step: the login does not wait for the words, and the name
// follows when the texts are announced.
TEST_F(PlayerManagerTest, ANewAccountGetsACodenameOfTheTextsWordsOnceTheyArriveAndLogsInOnce)
{
    SignInToTheGame();
    ASSERT_TRUE(Manager().IsLoggedIn());
    // The first record comes before the texts that hold the codename's words: the name waits for them.
    EXPECT_THAT(Heard(), testing::ElementsAre("data", "created", "login"));
    EXPECT_EQ(GetServer().Count(Method::SET_CODENAME), 0);
    AddWords({{"ID_CODENAME_TOP_1", "Swift"}, {"ID_CODENAME_END_1", "Fox"}});
    GetContainer().Resolve<SignalBus>()->Fire(LocalizationStringBundlesDidUpdateSignal{});
    Settle();
    EXPECT_THAT(Heard(), testing::ElementsAre("named " + Player().Codename));
    // There is one word for each half, so only the four digits are random.
    EXPECT_THAT(Player().Codename, testing::MatchesRegex("SwiftFox[0-9]{4}"));
    EXPECT_EQ(Manager().Codename(), Player().Codename);
    EXPECT_EQ(GetServer().Count(Method::LOGIN_PLAYER), 1);
    EXPECT_EQ(GetServer().Count(Method::GET_AVATAR_PORTRAITS), 1);
    EXPECT_EQ(GetServer().Count(Method::GET_STREAK_MISSIONS), 1);
    EXPECT_TRUE(Resolve<IStreaksManager>()->StreakMissionsDetails()) << "the login fills the streaks' list";

    // Regaining focus refreshes the record, and logs in no second time.
    GetContainer().Resolve<SignalBus>()->Fire(ApplicationFocusDidChangeSignal{.IsFocused = true});
    Settle();
    EXPECT_THAT(Heard(), testing::ElementsAre("data"));
    EXPECT_EQ(GetServer().Count(Method::LOGIN_PLAYER), 1);
    EXPECT_EQ(GetServer().Count(Method::SET_CODENAME), 1);
    EXPECT_EQ(GetServer().Count(Method::GET_STREAK_MISSIONS), 1);

    // While the player signs in again, focus asks for nothing.
    Google().answer = Sandbox::SignInScreen::Answer::None;
    // The screen gives no answer, so the sign-in stays open. It was shown once for the first
    // sign-in, which makes this the second time.
    m_service->LoginWithGoogle();
    ASSERT_TRUE(RunUntil([&] { return Google().timesShown == 2; }));
    // Recording starts only now, so the requests of the earlier sign-in and refresh are not among
    // those searched. Others may still be sent; only the request for the record is ruled out.
    const auto& sent = Record<RPCRequestSentSignal>();
    GetContainer().Resolve<SignalBus>()->Fire(ApplicationFocusDidChangeSignal{.IsFocused = true});
    Settle();
    EXPECT_FALSE(std::ranges::any_of(sent, [](const RPCRequestSentSignal& batch) {
        return std::ranges::any_of(batch.ActionRequests, [](const auto& action) {
            return action->Method() == int32_t(Method::GET_OR_CREATE_PLAYER);
        });
    }));
}

// A refusal ends the login but not the record held. The next accepted record logs in again, which
// a plain refresh does not do, and announces no new account since the account already exists.
TEST_F(PlayerManagerTest, ARefusedRecordLogsOutUntilTheNextOneArrives)
{
    SignInToTheGame();
    Heard();
    const auto regainFocus = [&] {
        GetContainer().Resolve<SignalBus>()->Fire(ApplicationFocusDidChangeSignal{.IsFocused = true});
        Settle();
    };

    GetServer().State<Sandbox::PlayerRules>()->refusesRecords = true;
    regainFocus();
    EXPECT_EQ(TakeErrors("Failed to Get or Create player: UNSET"), 1);
    EXPECT_FALSE(Manager().IsLoggedIn());
    EXPECT_THAT(Heard(), testing::ElementsAre("failed"));
    EXPECT_EQ(Manager().Codename(), Player().Codename); // The record keeps what it had.

    GetServer().State<Sandbox::PlayerRules>()->refusesRecords = false;
    regainFocus();
    EXPECT_TRUE(Manager().IsLoggedIn());
    EXPECT_THAT(Heard(), testing::ElementsAre("data", "login"));
    // One login from the sign-in and one after the refusal.
    EXPECT_EQ(GetServer().Count(Method::LOGIN_PLAYER), 2);
}

// The reply says success but carries no player. Taken as an empty record it would blank the
// codename and lead the manager to ask for a new one, so the count of renames is compared too.
TEST_F(PlayerManagerTest, ASuccessWithoutTheRecordKeepsTheOneHeld)
{
    SignInToTheGame();
    Heard();
    const std::string codename = Manager().Codename();
    const int renames = GetServer().Count(Method::SET_CODENAME);
    using Reply = Protos::Sample::GetOrCreatePlayerOutProto;
    GetServer().On<Method::GET_OR_CREATE_PLAYER>([](Sandbox::Call&, const Protos::Sample::GetOrCreatePlayerProto&) {
        return Reply{.Status = Reply::Types::Status::SUCCESS};
    });
    GetContainer().Resolve<SignalBus>()->Fire(ApplicationFocusDidChangeSignal{.IsFocused = true});
    Settle();
    EXPECT_TRUE(Manager().IsLoggedIn());
    EXPECT_EQ(Manager().Codename(), codename);
    EXPECT_EQ(GetServer().Count(Method::SET_CODENAME), renames) << "the player is not renamed";
    EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(PlayerManagerTest, ThePollsRecordReachesTheManager)
{
    SignInToTheGame();
    Heard();
    Resolve<TestGameStates>()->state = GameState::Map;
    // Changes the record on the server only. No focus signal follows, so the new name can reach
    // the manager only through the poll.
    GetServer().GetAccount(m_account)->Get<ClientPlayerProto>().Codename = "Renamed1";
    RunSeconds(RPCRepository::MIN_POLL_INTERVAL_IN_SECONDS + 1);
    // One request from the sign-in and one from the poll; the wait is a single second longer than
    // the shortest interval.
    EXPECT_EQ(GetServer().Count(Method::GET_OR_CREATE_PLAYER), 2);
    EXPECT_THAT(Heard(), testing::ElementsAre("data"));
    EXPECT_EQ(Manager().Codename(), "Renamed1");
}

TEST_F(PlayerManagerTest, GeneratedCodenamesFitTheLongestAllowed)
{
    // No words are loaded yet, so the name falls back to "player" and four digits.
    EXPECT_THAT(Manager().GenerateRandomCodename(), testing::MatchesRegex("player[0-9]{4}"));

    // Twelve characters leave eight for the words; after "Swift" only three.
    AddWords({{"ID_CODENAME_TOP_1", "Swift"},
              {"ID_CODENAME_TOP_2", "Unreasonably"},
              {"ID_CODENAME_END_1", "Fox"},
              {"ID_CODENAME_END_2", "Otter"}});
    // Words are picked at random, so one try could miss a bad choice. "Unreasonably" has twelve
    // letters where eight are left, and "Otter" five where three are, so neither may turn up;
    // "SwiftFox" and four digits fill the twelve exactly.
    for (int attempt = 0; attempt < 20; ++attempt)
        EXPECT_THAT(Manager().GenerateRandomCodename(), testing::MatchesRegex("SwiftFox[0-9]{4}"));
}

TEST_F(PlayerManagerTest, APreferenceChangesOnlyWhenTheServerKeepsIt)
{
    std::vector<bool> answers;
    const auto hear = Unowned([&](bool isSaved) { answers.push_back(isSaved); });

    // Without the player's record the server refuses the change, which must not be kept as saved.
    SignInToTheGame();
    // Takes the record out of the server's account and leaves a blank one; the copy is put back
    // below for the second attempt.
    const ClientPlayerProto record = std::exchange(GetServer().GetAccount(m_account)->Get<ClientPlayerProto>(), {});
    Manager().UpdateEmailNoficationPreferences(true, hear);
    Settle();
    EXPECT_EQ(TakeErrors("SET_PLAYER_PREFERENCES was refused"), 1);
    EXPECT_FALSE(Manager().PlayerPreferences().EmailMarketingIsEnabled);

    GetServer().GetAccount(m_account)->Get<ClientPlayerProto>() = record;
    Manager().UpdateEmailNoficationPreferences(true, hear);
    Settle();
    EXPECT_TRUE(Manager().PlayerPreferences().EmailMarketingIsEnabled);
    Manager().UpdateEmailNoficationPreferences(true, hear); // Already so: nothing is sent.
    // The refusal answers false and the accepted change true. The third call answers true without
    // waiting for the server, which is why only two requests are counted.
    EXPECT_THAT(answers, testing::ElementsAre(false, true, true));
    EXPECT_EQ(GetServer().Count(Method::SET_PLAYER_PREFERENCES), 2);
    EXPECT_TRUE(Player().PlayerPreferences->MarketingPreferences->EnableEmailMarketing);
}

// Completing the same tutorial again sends no request and fires no second signal.
TEST_F(PlayerManagerTest, ATutorialIsCompletedOnce)
{
    SignInToTheGame();
    const auto& completed = Record<TutorialDidCompleteSignal>();
    Manager().CompleteTutorial(PlayerTutorialType::Intro);
    Settle();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].Tutorial.Type, PlayerTutorialType::Intro);
    EXPECT_TRUE(Manager().HasCompletedTutorial(PlayerTutorialType::Intro));

    Manager().CompleteTutorial(PlayerTutorialType::Intro);
    Settle();
    EXPECT_EQ(GetServer().Count(Method::COMPLETE_TUTORIAL), 1);

    // The record that the server sends back keeps it.
    GetContainer().Resolve<SignalBus>()->Fire(ApplicationFocusDidChangeSignal{.IsFocused = true});
    // The refresh brings the server's record, so the tutorial has to be stored there and not
    // merely remembered by the manager.
    Settle();
    EXPECT_TRUE(Manager().HasCompletedTutorial(PlayerTutorialType::Intro));
}

} // namespace

} // namespace Tavro

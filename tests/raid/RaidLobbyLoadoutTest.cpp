#include "characters/templates/CharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "characters/templates/CharacterModItemSlotTemplates.h"
#include "characters/templates/CharacterModItemTemplates.h"
#include "companions/stringtemplates/DynamicStringTemplateInstaller.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "raid/lobby/RaidLobbyLoadoutViewController.h"
#include "raid/matchmaking/MatchmakingResults.h"
#include "store/api/IShopManager.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "ui/kit/UITextView.h"
#include "ui/views/TimerView.h"

namespace Tavro {
namespace {

/// The lobby the robot is taken to: it keeps every robot it is told of.
class RecordingLobby final : public IMatchmakingManager {
public:
    static void Describe(TypeBuilder<RecordingLobby>& type) { type.NoMembers(); }

    std::shared_ptr<ILobby> CurrentLobby() const override { return nullptr; }
    bool IsLobbyOwner() const override { return false; }
    void LeaveLobby(Callback<void(const LeaveLobbyResult&)>) override {}
    // The callback is dropped without being called, so a screen that closes after Confirm did so
    // without waiting for the lobby's answer.
    void SetLobbyCharacter(Protos::Common::Character character, LobbyCallback<SetLobbyCharacterResult>) override
    {
        robots.push_back(character);
    }

    // Kept in call order with duplicates, so comparing it with a one-element vector checks the
    // number of calls as well as the robot.
    std::vector<Protos::Common::Character> robots;
};

/// No currency is held.
class NoShop final : public IShopManager {
public:
    static void Describe(TypeBuilder<NoShop>& type) { type.NoMembers(); }
    void RefreshStore(bool) override {}
    std::optional<int32_t>
    TryGetCurrencyBalance(Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency) const override
    {
        // An empty optional rather than a balance of zero, whichever currency is asked for.
        return std::nullopt;
    }
};

/// The raid lobby's loadout screen on its authored layout, over a lobby whose start time the test moves.
class RaidLobbyLoadoutTest : public LoadoutScreenFixture {
protected:
    static constexpr Character TORVIK = Character::CHARACTER_TORVIK;
    static constexpr Character IRISA = Character::CHARACTER_IRISA;

    RaidLobbyLoadoutTest()
    {
        Container& container = GetContainer();
        // The loadout under the countdown: its names, card slots, sockets and prices.
        RegisterType<NoShop>();
        Instantiate(Content::Parse<DynamicStringTemplateInstaller>(R"({"DynamicStringTemplateInstaller": {}})"))
            ->InstallBindings(container);
        container.Bind<ContactGameMasterTemplates>().WithInterfaces();
        container.Bind<CharacterModItemTemplates>().WithInterfaces();
        container.Bind<CharacterModItemSlotTemplates>().WithInterfaces();
        container.Bind<CharacterLoadoutCombatCardSlotGameMasterTemplates>().WithInterfaces();
        container.Bind<NoShop>().WithInterfaces();
        Declare<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>>();
        // The fixture's own member is bound, which lets a test read m_lobby.robots after the
        // screen has called the service.
        container.BindInstance<IMatchmakingManager>(Ref(&m_lobby));
        // Tests work out start times from ServerTime::UTCNow(), so the client's clock has to be
        // set before they run.
        ServerTime::SetUTCNow(GetServer().Now());
        // Two robots are needed because the confirm test opens the screen on one and switches to
        // the other.
        AddRobot(TORVIK, Track::PLAYER_PROGRESSION_TRACK_CHARACTER_TORVIK, 1, 600, {600});
        AddRobot(IRISA, Track::PLAYER_PROGRESSION_TRACK_CHARACTER_IRISA, 1, 450, {450});
    }

    // The clock is static state that outlives the fixture; clearing it keeps this test's time from
    // leaking into the next one.
    ~RaidLobbyLoadoutTest() override { ServerTime::SetUTCNow({}); }

    void TearDown() override
    {
        // Missing art is expected on this layout. The counts are ignored, so it does not matter
        // how many such messages were logged.
        TakeErrors("sprite: No asset template exists");
        TakeErrors("[Missing Assets]");
        LoadoutScreenFixture::TearDown();
    }

    /// Opens the screen on the robot; the start time is read from `m_startTime` each time the screen asks.
    Ref<RaidLobbyLoadoutViewController> Open(Character robot)
    {
        const auto screen = Window().Present<RaidLobbyLoadoutViewController>(
            true, Unowned([this, robot](RaidLobbyLoadoutViewController& loadout) {
                loadout.Prepare(Unowned([this] { return m_startTime; }), robot,
                                Unowned([this](Character changed) { m_changed.push_back(changed); }));
            }));
        // Lets the opening fade finish, so tests work with a screen that has settled.
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    static Ref<TimerView> Countdown(const RaidLobbyLoadoutViewController& screen)
    {
        return Find(screen, "Countdown")->GetComponent<TimerView>();
    }

    static std::string CountdownText(const RaidLobbyLoadoutViewController& screen)
    {
        return Find(*Countdown(screen), "Text")->GetComponent<Nerin::UITextView>()->GetText();
    }

    RecordingLobby m_lobby;
    // Empty means that the lobby has no start time, and the countdown is then expected to be
    // hidden.
    std::optional<DateTime> m_startTime;
    std::vector<Character> m_changed;
};

TEST_F(RaidLobbyLoadoutTest, TheCountdownFollowsTheLobbysStartTimeAsItIsSetMovedAndDropped)
{
    const auto screen = Open(TORVIK);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Countdown(*screen)->Hidden()) << "no start time yet";

    // Taken once, so that each step is measured from the same instant: 90 seconds ahead reads
    // 01:30 and 45 seconds ahead reads 00:45.
    const DateTime now = ServerTime::UTCNow();
    struct Step {
        std::optional<double> startInSeconds;
        bool hidden;
        const char* shows;
    };
    // The order matters: set, moved earlier, dropped, then set again. The last step shows that a
    // countdown hidden by a dropped start time comes back.
    for (const Step& step : {Step{90, false, "01:30"}, Step{45, false, "00:45"}, Step{std::nullopt, true, nullptr},
                             Step{30, false, "00:30"}}) {
        m_startTime =
            step.startInSeconds ? std::optional(now + Duration::FromSeconds(*step.startInSeconds)) : std::nullopt;
        // The screen is not told of the change; it has to ask for the start time again while
        // frames run.
        RunFrames(2);
        EXPECT_EQ(Countdown(*screen)->Hidden(), step.hidden) << step.startInSeconds.value_or(-1);
        // A step without text is also the one without a start time, so this check keeps the empty
        // m_startTime from being dereferenced.
        if (step.shows) {
            EXPECT_EQ(Countdown(*screen)->EndTime, *m_startTime);
            EXPECT_EQ(CountdownText(*screen), step.shows);
        }
    }
}

TEST_F(RaidLobbyLoadoutTest, AStartTimeKnownWhenTheScreenOpensShowsAtOnce)
{
    m_startTime = ServerTime::UTCNow() + Duration::FromSeconds(60);
    const auto screen = Open(IRISA);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Countdown(*screen)->Hidden());
    EXPECT_EQ(Countdown(*screen)->EndTime, *m_startTime);
}

TEST_F(RaidLobbyLoadoutTest, ConfirmingTakesTheShownRobotIntoTheLobbyOnceAndCloses)
{
    const auto screen = Open(TORVIK);
    ASSERT_TRUE(screen);
    screen->Character = IRISA; // switched to another robot on the screen
    Tap(*Find(*screen, "Confirm"));
    RunSeconds(FADE_SECONDS);
    // The expected robot is the one set on the open screen, not the TORVIK that Open passed in,
    // and it must arrive exactly once.
    EXPECT_EQ(m_lobby.robots, std::vector{IRISA});
    EXPECT_EQ(m_changed, std::vector{IRISA});
    // The Ref tests false once the screen it points to is gone.
    EXPECT_FALSE(screen);
}

TEST_F(RaidLobbyLoadoutTest, ConfirmingWithoutARobotTellsTheLobbyNothingAndStillCloses)
{
    const auto screen = Open(TORVIK);
    ASSERT_TRUE(screen);
    // With no robot chosen, Confirm must skip both the lobby call and the change callback, yet
    // still close the screen.
    screen->Character.reset();
    Tap(*Find(*screen, "Confirm"));
    RunSeconds(FADE_SECONDS);
    EXPECT_TRUE(m_lobby.robots.empty());
    EXPECT_TRUE(m_changed.empty());
    EXPECT_FALSE(screen);
}

} // namespace
} // namespace Tavro

/*
 * Drives the lobby's screens on a stage against the sandbox server: the invite list, the lobby's
 * polling, the keypad for private codes, and the social hub open beside the lobby. The fixture
 * binds the services, declares their signals, starts the container and joins a public lobby, so a
 * test body begins with a current lobby in m_matchmaking. A test then presents a screen, runs
 * frames until the replies it needs have landed, and reads the outcome from the widgets and from
 * the server's request counts. Those counts include what the fixture sent, so the tests mostly
 * compare them with a number taken just before the step they check.
 */
#include "account/player/PlayerGameMasterTemplates.h"
#include "account/progression/AvatarPortraitTemplates.h"
#include "account/progression/PlayerProgressionManager.h"
#include "account/progression/VXProgressionService.h"
#include "assets/archives/IconArchives.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "characters/loadout/CharacterLoadoutSystemInstaller.h"
#include "characters/models/CharacterSettings.h"
#include "characters/templates/CharacterLoadoutGameMasterTemplates.h"
#include "core/api/permissions/IPermissionsProvider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/TextField.h"
#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/service/VXInventoryService.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/lobby/LobbyPlayerInviteCell.h"
#include "raid/lobby/LobbyPlayerInviteViewController.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "raid/preraid/JoinPrivateLobbyViewController.h"
#include "raid/preraid/MapRaidViewController.h"
#include "raid/widgets/LobbyCodeUIView.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "signals/CharacterSignals.h"
#include "signals/DeviceSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/LocalizationSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "signals/StringTemplateSignals.h"
#include "signals/TemplateSignals.h"
#include "social/VXSocialService.h"
#include "social/api/ISocialWebManager.h"
#include "social/api/SocialSignals.h"
#include "social/api/friends/IFriend.h"
#include "social/friends/FriendsListViewController.h"
#include "social/hub/SocialViewController.h"
#include "social/settings/SocialSettings.h"
#include "store/api/ShopSignals.h"
#include "tests/raid/RaidTest.h"
#include "tests/support/MockSocialService.h"
#include "tests/support/SignalTest.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/permissions/PermissionsManager.h"
#include "widgets/xp/BuddyCharacterDataUtility.h"
#include "widgets/xp/PlayerDataUtility.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {
namespace {

using Method = Protos::Method;

// Grants whatever is asked, and answers a request inside the call itself, so no test has to wait
// for a prompt.
class AllowedPermissions final : public IPermissionsProvider {
public:
    bool IsAuthorized(Permission) const override { return true; }
    PermissionStatus GetPermissionStatus(Permission) const override { return PermissionStatus::Authorized; }
    void RequestPermission(Permission, PermissionCallback done) override { done(PermissionStatus::Authorized); }
};

// Stands in for the web pages that the social hub can open. The fixture holds it as a NiceMock, so
// calls without an expectation pass quietly.
class MockSocialWebManager : public ISocialWebManager {
public:
    MOCK_METHOD(void, Initialize, (const IGlobalTollakSettings&), (override));
    MOCK_METHOD(void, Open, (const std::string&), (override));
};

/// A public lobby of the home raid, joined by Ada, whose friends are the sandbox's Brisa, xAbc, Tomek and xyz.
/// The stage stands before the services start, so this binds what the raid tests bind, less the fights.
class LobbyScreensTest : public WithStage<Sandbox::SandboxTest> {
protected:
    // The order of the steps matters: bindings first, then the signals, then the start of the
    // container, then the account and the raids on the server, and last the join, which needs all
    // of them.
    LobbyScreensTest()
    {
        Container& container = GetContainer();
        InstallRPCManager(container);
        container.BindInstance<IGameStateManager>(m_states);
        container.BindInstance<IPlayerManager>(m_player);
        InstallRaidServices(container);
        container.Bind<SocialSettings>().WithInterfaces();
        container.Bind<VXSocialService>().WithInterfaces();
        // The lobby's player cells.
        container.Bind<CharacterLoadoutGameMasterTemplates>().WithInterfaces();
        container.Bind<PlayerProgressionManager>().WithInterfaces();
        // The rows' portraits, which stay blank here: no bundle of pictures is on the phone.
        container.BindInstance<IAvatarPortraitTemplates>(m_portraits);
        // OnlyFor ties this configuration to the picture archive. OpenTheSocialHub binds another
        // object of the same type for CharacterPortraitArchive, and the two have to stay apart.
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration", "m_scope": "Map"})"))
            .WithInterfaces()
            .OnlyFor<ProfilePictureAssetArchive>();
        container.Bind<ProfilePictureAssetArchive>().WithInterfaces();
        // The social hub that a notice opens beside the lobby.
        container.BindInstance<IGiftingManager>(Ref(&m_gifting));
        container.BindInstance<ISocialWebManager>(Ref(&m_web));
        container.Bind<VXInventoryService>().WithInterfaces();
        container.Bind<Inventory>().WithInterfaces();
        container.Bind<PlayerGameMasterTemplates>().WithInterfaces();
        container.Bind<VXProgressionService>().WithInterfaces();
        // The installer is read from content and adds its bindings to this same container, so it
        // has to run before the container starts.
        Instantiate(Content::Parse<CharacterLoadoutSystemInstaller>(R"({"CharacterLoadoutSystemInstaller": {}})"))
            ->InstallBindings(container);
        // The stage's bus was made before these services were bound, so it hears of their signals here.
        DeclareOnTheBus<NarrativeActionWasTakenSignal, PlayerDidTriggerTutorialModalSignal, LobbyDidUpdateSignal,
                        InboxDidUpdateSignal, FriendsListDidUpdateSignal, CombatDidFinishSignal, CombatDidLeaveSignal,
                        CombatDidNotLeaveSignal, CombatDidNotReceiveRewardsSignal, CombatDidReceiveRewardsSignal,
                        CombatSessionPlayersDidUpdateSignal, CombatSessionStateDidChangeSignal,
                        PlayerProgressionDidUpdateSignal, PlayerProgressionDidUpdateSignalV2, LoginDidSucceedSignal,
                        LogoutSignal, GameStateDidChangeSignal, PushTokenReceivedSignal, FriendCodeDidUpdateSignal,
                        DidAcceptFriendInviteSignal, DidDeclineFriendInviteSignal, GlobalSocialSettingsDidUpdateSignal,
                        DidOpenGiftSignal, DidSendGiftSignal, GameStateDidHardResetSignal,
                        MapRegionStateDidChangeSignal, PlayerDidLevelUpSignal,
                        GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>,
                        GameMasterTemplateDidUpdateSignal<ICharacterLoadoutGameMasterTemplates>,
                        ShopBalancesDidUpdateSignal, QuoriteRecordDidUpdateSignal, CharacterLoadoutDidUpdateSignal,
                        BuddyCharacterDidUpdateSignal, CharacterModItemEquipmentDidChangeSignal,
                        TinkrelRecordDidUpdateSignal, TinkrelCombatCardDetailsDidRefreshSignal>();
        // The client's name for the local player has to match the codename given to the server's
        // account below. ReturnRefOfCopy keeps its own copy of the string, because Codename
        // returns a reference and the temporary is gone after this line.
        ON_CALL(m_player, Codename()).WillByDefault(testing::ReturnRefOfCopy(std::string("Ada")));
        // The services bound above start here, which is why the mocks get their answers and the
        // bus its signals before this point.
        StartContainer();
        RunFrames();
        Sandbox::Account& account = *GetServer().GetAccount(SignIn());
        account.Get<Protos::Player::ClientPlayerProto>().Codename = "Ada";
        Sandbox::StockRobots(GetServer(), account);
        Sandbox::Raids::Stock(GetServer());
        // Puts the client's idea of server time on the sandbox's clock, so that closing and start
        // times sent by the server compare correctly on the client.
        ServerTime::SetUTCNow(GetServer().Now());
        m_matchmaking = Resolve<MatchmakingManager>();
        const Protos::Map::ClientMapObjectProto region = Sandbox::MapObjects::RegionAt(
            Sandbox::DeviceLocation::Home().Latitude, Sandbox::DeviceLocation::Home().Longitude);
        // The callback writes into this local, so the constructor waits below until the reply has
        // come.
        std::optional<JoinLobbyResult> joined;
        m_matchmaking->JoinPublicLobby(Protos::Common::Character::CHARACTER_KESTRIN,
                                       MapObjectInfo(region.Id, VertexProtoExtensions::ToLatLng(*region.Center)),
                                       Unowned([&](const JoinLobbyResult& result) { joined = result; }));
        // A constructor cannot use ASSERT, which returns from the function on failure. These
        // checks therefore carry on, and the second one tests for an empty result before it looks
        // inside.
        EXPECT_TRUE(RunUntil([&] { return joined.has_value(); }));
        EXPECT_TRUE(joined && joined->DidSucceed());
    }

    /// The invite screen over the lobby, once it lists the friends.
    void OpenInviteScreen()
    {
        // Has to be stored before the wait, since Row searches the cells of m_screen.
        m_screen = Window().Present<LobbyPlayerInviteViewController>(false);
        // A row can be there before its friend's public data, so the wait asks for both. Tomek
        // stands for the whole list here; the first test checks that there are four cells.
        EXPECT_TRUE(RunUntil([&] { return Row("Tomek") && Row("Tomek")->Friend()->PublicData(); }));
        // Leaves m_search empty when the screen has no such field; the test that types into it
        // asserts it first.
        const auto field = Find(*m_screen, "Search");
        m_search = field ? field->GetComponent<Engine::TextField>() : nullptr;
    }

    MapRaidData HomeRaid() { return HomeRaidOn(GetServer()); }

    /// The social hub on its friends tab, as a notice about a friend opens it, below the screens already open.
    Ref<SocialViewController> OpenTheSocialHub()
    {
        // What the hub's own tabs need: the player's profile and the friends list.
        Container& container = GetContainer();
        // Unlike the constructor's bindings, these are added once the container has started,
        // because just two of the tests need the hub. Call this once in a test, as a second call
        // would add the same bindings again.
        container.Bind<ContactGameMasterTemplates>().WithInterfaces();
        container.BindInstance(Content::Parse<CharacterSettings>(R"({"$type": "CharacterSettings"})")).InterfacesOnly();
        container.BindInstance<IPermissionsProvider>(m_permissions);
        container.Bind<PlayerDataUtility>();
        container.Bind<BuddyCharacterDataUtility>();
        container.Bind<PermissionsManager>().WithInterfaces();
        // The counterpart of the configuration in the constructor, this time for the portrait
        // archive and without a scope in its content.
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration"})"))
            .AsOwnClass()
            .OnlyFor<CharacterPortraitArchive>();
        container.Bind<CharacterPortraitArchive>().AsOwnClass();
        container.BindInstance(Content::Load<InventoryItemIconAssetArchive>("inventory/InventoryItemIcons"))
            .AsOwnClass();
        // Declared before the hub is presented, so that the bus knows these signals by the time
        // the hub's screens come up.
        DeclareOnTheBus<CodenameDidChangeSignal, ProfilePictureDidChangeSignal, SendOnlyGiftsDidUpdateSignal,
                        GlobalFeatureGateSettingsDidUpdateSignal, DidFriendInviteSendSignal>();
        // The hub as a notice about a friend opens it, below the screens already open.
        const auto hub =
            Window().Present<SocialViewController>(false, {m_matchmaking.Get(), [](SocialViewController& screen) {
                                                               screen.Prepare(SocialViewController::Mode::Friends);
                                                               screen.GetTransform().SetAsFirstSibling();
                                                           }});
        return hub;
    }

    // The fixture has no pictures on the phone, so errors about missing sprites and assets are
    // expected. They are taken here, before the base class does its own teardown.
    void TearDown() override
    {
        TakeErrors("sprite: No asset template exists");
        TakeErrors("[Missing Assets]");
        WithStage::TearDown();
    }

    // Adds one declaration to the bus for each type in the list, in the order written. A signal
    // type that a newly bound service or screen uses belongs in one of the two lists that call
    // this.
    template <class... Signals>
    static void DeclareOnTheBus()
    {
        (Bus().AddSignalDeclaration<Signals>(), ...);
    }

    // Looks the row up anew at each call, so after the list is rebuilt it returns the new cell and
    // not the old one. Empty cells and cells without a friend are skipped. The result is an empty
    // Ref when nobody matches, which lets the waits use it as a condition; m_screen has to be set
    // before.
    Ref<LobbyPlayerInviteCell> Row(std::string_view codename) const
    {
        for (const Ref<LobbyPlayerInviteCell>& cell : m_screen->CellViews())
            if (cell && cell->Friend() && cell->Friend()->Codename() == codename)
                return cell;
        return {};
    }
    // Reads the button itself and not the screen's selection, so it checks what the player could
    // really tap. The invite screen has to be open.
    bool CanInvite() const { return Find(*m_screen, "Invite")->GetComponent<UIButton>()->IsInteractable(); }

    TestGameStates m_states;
    testing::NiceMock<MockGiftingManager> m_gifting;
    testing::NiceMock<MockSocialWebManager> m_web;
    AllowedPermissions m_permissions;
    testing::NiceMock<MockPlayerManager> m_player;
    AvatarPortraitTemplates m_portraits;
    // Resolved once the container has started; its current lobby is the public one that the
    // constructor joined.
    Ref<MatchmakingManager> m_matchmaking;
    // Empty until OpenInviteScreen runs, and false again once the screen has closed, which the
    // test of the sent invites relies on.
    Ref<LobbyPlayerInviteViewController> m_screen;
    Ref<Engine::TextField> m_search;
};

TEST_F(LobbyScreensTest, PickingEnablesTheInviteAndSearchHidesWithoutUnpicking)
{
    OpenInviteScreen();
    ASSERT_EQ(m_screen->CellViews().size(), 4u);
    EXPECT_FALSE(CanInvite());
    // Brisa is picked and then unpicked, which leaves xAbc alone in the set while the button stays
    // enabled.
    Row("Brisa")->ToggleSelection();
    Row("xAbc")->ToggleSelection();
    Row("Brisa")->ToggleSelection();
    EXPECT_TRUE(CanInvite());
    EXPECT_EQ(m_screen->PlayersToInvite(), std::set<std::string>{"xAbc"});

    ASSERT_TRUE(m_search);
    // The search ignores case, as "ab" finds xAbc. Rows that do not match are switched off but
    // remain among the cells, so Row still finds xyz and Tomek and can check that they are hidden.
    m_search->SetText("ab");
    EXPECT_TRUE(Row("xAbc")->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(Row("xyz")->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(Row("Tomek")->GetSceneObject().IsActiveSelf());
    // An empty search brings all the rows back, and the pick made before the two searches is still
    // there.
    m_search->SetText("");
    for (const auto& cell : m_screen->CellViews())
        EXPECT_TRUE(cell->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Row("xAbc")->IsSelected());

    // Unpicking the last friend has to disable the button again.
    Row("xAbc")->ToggleSelection();
    EXPECT_FALSE(CanInvite());
}

TEST_F(LobbyScreensTest, ARebuiltListInvitesOnlyWhomItShowsPicked)
{
    OpenInviteScreen();
    Row("Tomek")->ToggleSelection();
    // The signal makes the screen build its rows again. The wait allows for a moment without a row
    // for Tomek, and ends when a row is there that is not picked.
    Bus().Fire(FriendsListDidUpdateSignal{});
    ASSERT_TRUE(RunUntil([&] { return Row("Tomek") && !Row("Tomek")->IsSelected(); }));
    // Had the screen kept the old picks apart from its rows, Tomek would still be invited here
    // although no row shows him as picked.
    EXPECT_TRUE(m_screen->PlayersToInvite().empty());
    EXPECT_FALSE(CanInvite());

    const int sent = GetServer().Count(Method::INVITE_PLAYER_TO_LOBBY);
    Row("xyz")->ToggleSelection();
    Row("Brisa")->ToggleSelection();
    m_screen->OnInviteButtonTapped();
    // One request goes out for each name, so the wait is for both replies to have reached the
    // lobby's list.
    ASSERT_TRUE(RunUntil([&] { return m_matchmaking->CurrentLobby()->RemotePlayerInvites().size() == 2; }));
    EXPECT_EQ(GetServer().Count(Method::INVITE_PLAYER_TO_LOBBY), sent + 2);
    // Compared as a set, so the order in which the invites were recorded does not matter.
    const auto& invited = m_matchmaking->CurrentLobby()->RemotePlayerInvites();
    EXPECT_EQ(std::set<std::string>(invited.begin(), invited.end()), (std::set<std::string>{"Brisa", "xyz"}));
    // The screen closes itself after the invites and is gone once the fade is over, which empties
    // the Ref.
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(m_screen);
}

TEST_F(LobbyScreensTest, TheLobbyPollsAgainOnlyAnIntervalAfterEachReply)
{
    // The recorder is created after the fixture's join, so the update announced by that join is
    // not in its list. The reference sees later signals as they are added.
    auto& updates = GetContainer().Create<SignalRecorder<LobbyDidUpdateSignal>>()->signals;
    MapRaidData raid;
    // Far beyond the 16 seconds that the test runs, so the raid does not close under the lobby.
    raid.ClosingTime = ServerTime::UTCNow() + Duration::FromHours(1);
    const auto lobby = Window().Present<RaidLobbyViewController>(
        false, {m_matchmaking.Get(), [this, raid](RaidLobbyViewController& screen) {
                    screen.Prepare(m_matchmaking->CurrentLobby(), raid);
                }});
    ASSERT_TRUE(lobby);
    RunFrames(2);
    // Both baselines are taken after the first frames, in which the screen may have polled
    // already. A poll still out at this moment only lowers the difference checked below.
    const int before = GetServer().Count(Method::GET_LOBBY);
    const size_t answered = updates.size();
    // Each poll waits for the reply to the one before, and then for the interval of five seconds.
    for (int step = 0; step < 160; ++step) {
        // The 160 steps of 0.1 s make 16 s, and the check runs at each step, so two polls that
        // overlap for a short while are caught too.
        RunSeconds(0.1);
        const int sent = GetServer().Count(Method::GET_LOBBY) - before;
        // An update stands for an answered poll, so the difference is the number of polls still
        // waiting for a reply. The cast keeps the subtraction signed.
        ASSERT_LE(sent - static_cast<int>(updates.size() - answered), 1) << "at " << step * 0.1 << " s";
    }
    const int sent = GetServer().Count(Method::GET_LOBBY) - before;
    // With an interval of five seconds there is room for polls at about 5, 10 and 15 s. Reply
    // times add up and may push the last one out of the 16 s.
    EXPECT_GE(sent, 2);
    EXPECT_LE(sent, 3);
}

TEST_F(LobbyScreensTest, TheKeypadKeepsTheLastThreeValuesAndAWrongCodeShowsTheNoticeAndMayBeTriedAgain)
{
    const Protos::Map::ClientMapObjectProto region = Sandbox::MapObjects::RegionAt(
        Sandbox::DeviceLocation::Home().Latitude, Sandbox::DeviceLocation::Home().Longitude);
    const MapObjectInfo poi(region.Id, VertexProtoExtensions::ToLatLng(*region.Center));
    const auto keypad = Window().Present<JoinPrivateLobbyViewController>(
        false, {m_matchmaking.Get(), [poi](JoinPrivateLobbyViewController& screen) {
                    screen.Prepare(Protos::Common::Character::CHARACTER_KESTRIN, poi, {});
                }});
    ASSERT_TRUE(keypad);
    RunFrames(2);
    const auto enter = Find(*keypad, "Enter")->GetComponent<UIButton>();
    // Reads the three cells from left to right at each call, so it gives what the keypad shows at
    // that moment.
    const auto shown = [&] {
        std::vector<int32_t> values;
        for (const char* cell : {"One", "Two", "Three"})
            values.push_back(Find(*keypad, cell)->GetComponent<PrivateLobbyCodeCell>()->Value());
        return values;
    };
    // Takes the value of an empty cell from the screen before the first tap, so the test does not
    // depend on which number stands for empty.
    const int32_t untouched = shown()[2];
    EXPECT_FALSE(enter->IsInteractable());
    Tap(*keypad, "K4");
    Tap(*keypad, "K1");
    // Values fill the cells from the left, and two of three are not enough to enable the button.
    EXPECT_EQ(shown(), (std::vector<int32_t>{4, 1, untouched}));
    EXPECT_FALSE(enter->IsInteractable());
    // A fourth value pushes out the oldest.
    Tap(*keypad, "K7");
    Tap(*keypad, "K2");
    EXPECT_EQ(shown(), (std::vector<int32_t>{1, 7, 2}));
    ASSERT_TRUE(enter->IsInteractable());

    // The baseline is needed because the fixture's join of the public lobby was counted under the
    // same method.
    const int sent = GetServer().Count(Method::JOIN_LOBBY);
    Tap(*enter);
    EXPECT_TRUE(RunUntil([] { return Scenes::FindComponent<AlertModalViewController>() != nullptr; }));
    EXPECT_EQ(GetServer().Count(Method::JOIN_LOBBY), sent + 1);
    // The refused join logs this error, which is expected here and is taken from the log.
    TakeErrors("ERROR_EXISTING_LOBBY_NOT_FOUND");
    // After the refusal the button works again and the code is still in place, so the player can
    // change it or send it again.
    EXPECT_TRUE(enter->IsInteractable());
    EXPECT_EQ(shown(), (std::vector<int32_t>{1, 7, 2}));
}

TEST_F(LobbyScreensTest, AStartedRaidClosesTheSocialHubOpenBesideTheLobby)
{
    // Adds the combat templates of Kestrin, the robot that the fixture joined with, and of three
    // enemies, before the raid starts.
    const auto templates = Resolve<CombatGameMasterTemplates>();
    templates->AddOrUpdateCharacter("COMBAT_CHARACTER_KESTRIN",
                                    {.Character = Protos::Common::Character::CHARACTER_KESTRIN});
    for (auto enemy :
         {Protos::Common::Character::CHARACTER_NOCTURI_SOLDIER, Protos::Common::Character::CHARACTER_NOCTURI_HACKER,
          Protos::Common::Character::CHARACTER_NOCTURI_TACTICIAN})
        templates->AddOrUpdateCharacter("COMBAT_" + Engine::EnumName(enemy), {.Character = enemy});
    // The hub is open before the raid's own screens, so it is not part of the chain from the
    // joining screen to the lobby that closes when the raid starts.
    const auto hub = OpenTheSocialHub();
    ASSERT_TRUE(hub);
    // The lobby stands over the raid's screen that joined it, which is its parent, as from the pre-raid screen.
    const auto joiner = Window().Present<MapRaidViewController>(
        false, {m_matchmaking.Get(), [this](MapRaidViewController& screen) { screen.Prepare(nullptr, HomeRaid()); }});
    ASSERT_TRUE(joiner);
    RunFrames(2);
    const auto lobby = PresentRaidLobby(*joiner, joiner, m_matchmaking->CurrentLobby(), HomeRaid());
    ASSERT_TRUE(lobby);
    RunFrames(2);
    const int starts = GetServer().Count(Method::START_RAID);
    // Moves the sandbox a second past the end of the public joining time. Dividing by 1000.0 keeps
    // the fraction of a second that an integer division would drop. The client's time is then set
    // to the same moment, or the lobby would go on waiting.
    GetServer().AdvanceClock(Duration::FromSeconds(Sandbox::RaidWorld::PUBLIC_JOIN_MS / 1000.0 + 1));
    ServerTime::SetUTCNow(GetServer().Now());
    // The test does not start the raid itself; the lobby screen has to notice that the time is up
    // and send the request.
    ASSERT_TRUE(RunUntil([&] { return GetServer().Count(Method::START_RAID) > starts; }, 30));
    EXPECT_TRUE(RunUntil([] { return !Scenes::FindComponent<RaidLobbyViewController>(); }, 30));
    // Closing screens fade first, so the other two are looked for only after that time.
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(Scenes::FindComponent<MapRaidViewController>());
    EXPECT_FALSE(Scenes::FindComponent<SocialViewController>());
}

TEST_F(LobbyScreensTest, TheFriendsTabHiddenWhileItsPassCheckIsOutSkipsTheReplyAndChecksAgainWhenShown)
{
    // Sent before the hub opens, so that there is an invitation from a friend for which the
    // friends tab has a row to build.
    Bus().Fire(InboxDidUpdateSignal{
        .InboxNotifications = {Invitation("Tomek", GetServer().Now().ToUnixMilliseconds(), HomeRaid())}});
    ASSERT_EQ(m_matchmaking->RaidLobbyInvites().size(), 1u);
    // Holds back the first check by two seconds. With times at 1, the check sent after the tab is
    // shown again is answered without the delay.
    GetServer().Inject(Method::CHECK_DAILY_PASS, Sandbox::Fault::Delay(2), {.times = 1});
    const auto hub = OpenTheSocialHub();
    ASSERT_TRUE(hub);
    Ref<FriendsListViewController> friends;
    // Ends when the friends screen exists and its check has been sent, while the delayed reply is
    // still on its way.
    ASSERT_TRUE(RunUntil([&] {
        friends = hub->GetComponentInChildren<FriendsListViewController>();
        return friends && GetServer().Count(Method::CHECK_DAILY_PASS) == 1;
    }));

    // The player switches tabs, and the hub hides the friends screen; then the check is answered.
    friends->GetSceneObject().SetActive(false);
    // Longer than the delay of two seconds, so the reply has come while the screen was hidden.
    RunSeconds(3);
    EXPECT_TRUE(friends->RaidInviteRows().empty()) << "the hidden screen built no rows from the late reply";

    // Showing the screen has to send a second check, as the first reply was passed over; the row
    // is built from the second one.
    friends->GetSceneObject().SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return GetServer().Count(Method::CHECK_DAILY_PASS) == 2; }))
        << "the stopped check starts again";
    EXPECT_TRUE(RunUntil([&] { return friends->RaidInviteRows().size() == 1; })) << "Tomek's invite";
}

} // namespace
} // namespace Tavro

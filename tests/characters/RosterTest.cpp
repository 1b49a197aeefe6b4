/*
 * Checks the screens that show a player's robots: two versions of the roster, the loadout
 * overview, the robot profile and the health bar. The fixture binds the templates and settings
 * they read, sets the server clock and gives the player three robots, leaving a fourth locked.
 * Tests push in loadouts, progress or a buddy, present a screen, wait out the fade and read texts
 * and fill ratios from its named children. Choosing a buddy goes the other way, from a tap to the
 * account's state on the test server, so those tests poll until it arrives.
 */
#include "assets/archives/ArtworkArchives.h"
#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "characters/models/CharacterModelSettings.h"
#include "characters/models/CharacterSettings.h"
#include "characters/roster/BotFocusedBotInfoCell.h"
#include "characters/roster/BotFocusedBotInfoCell_V2.h"
#include "characters/roster/BotHealthBar.h"
#include "characters/roster/BotsViewController.h"
#include "characters/roster/BotsViewController_V2.h"
#include "characters/screens/BotDetailsViewController.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "characters/screens/CharacterSelectViewController.h"
#include "characters/templates/CharacterModItemTemplates.h"
#include "core/api/rpc/ServerTime.h"
#include "inventory/screens/InventoryItemModalViewController.h"
#include "missions/api/narrative/ContactDataDetails.h"
#include "missions/chat/ContactViews.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "missions/narrative/NarrativeSettings.h"
#include "missions/screens/MissionsViewController.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/loadout/CharacterLoadout.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockNarrativeManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/ProgressBarUIView.h"
#include "ui/progress/UIProgressBarView_V2.h"

namespace Tavro {

namespace {

using testing::ElementsAre;

class RosterTest : public LoadoutScreenFixture {
protected:
    static constexpr Character TORVIK = Character::CHARACTER_TORVIK;
    static constexpr Character IRISA = Character::CHARACTER_IRISA;
    static constexpr Character SKARRA = Character::CHARACTER_SKARRA;
    static constexpr Character SENTRIX = Character::CHARACTER_SENTRIX; ///< Hosts the daily missions.

    RosterTest()
    {
        Container& container = GetContainer();
        container.BindInstance(Content::Parse<NarrativeSettings>(R"({"$type": "NarrativeSettings"})"))
            .WithInterfaces()
            .AsOwnClass();
        container
            .BindInstance(Content::Parse<CharacterSettings>(R"({"$type": "CharacterSettings", "m_botUnlockData": [
            {"m_character": "CHARACTER_IRISA"}, {"m_character": "CHARACTER_SKARRA"}, {"m_character": "CHARACTER_VELDA"}]})"))
            .InterfacesOnly();
        container.Bind<ContactGameMasterTemplates>().WithInterfaces();
        container.BindInstance<INarrativeManager>(m_narrative);       // for the thread cells
        container.Bind<CharacterModItemTemplates>().WithInterfaces(); // for the loadout overview
        // The switch roster's cells load portraits and name glyphs; none arrive here.
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration"})"))
            .AsOwnClass();
        // The stage binds the asset templates.
        container.Bind<CharacterPortraitArchive>().AsOwnClass();
        container.BindInstance(Content::Parse<BotOrvanisNameArchive>(R"({"$type": "BotOrvanisNameArchive"})"))
            .AsOwnClass();
        Declare<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>,
                GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>, CharacterLoadoutDidUpdateSignal,
                DidSelectBuddyBotSignal>();
        // Server time is static state that outlives the fixture, so the destructor has to set it
        // back.
        ServerTime::SetUTCNow(GetServer().Now());
        // The rosters leave out a robot without a contact. Skarra gets one here but no AddRobot
        // below, which makes it the locked robot. The display name is the enum's own name, which
        // the profile test reads back as CHARACTER_IRISA.
        for (const auto& [robot, alignment] : {std::pair{TORVIK, Protos::Common::Alignment::ALIGNMENT_LUMARI},
                                               {IRISA, Protos::Common::Alignment::ALIGNMENT_LUMARI},
                                               {SKARRA, Protos::Common::Alignment::ALIGNMENT_NOCTURI},
                                               {SENTRIX, Protos::Common::Alignment::ALIGNMENT_LUMARI}})
            Resolve<ContactGameMasterTemplates>()->AddOrUpdate(
                {.Character = robot, .DisplayName = EnumName(robot), .Alignment = alignment, .UnlockLevel = 7});
        AddRobot(TORVIK, Track::PLAYER_PROGRESSION_TRACK_CHARACTER_TORVIK, 3, 900, {600, 800, 1000});
        // Irisa's only maximum is 0, which takes the tests to the division by zero that a health
        // ratio must avoid.
        AddRobot(IRISA, Track::PLAYER_PROGRESSION_TRACK_CHARACTER_IRISA, 1, 450, {0});
        AddRobot(SENTRIX, Track(111), 1, 450, {600});
    }

    ~RosterTest() override { ServerTime::SetUTCNow({}); }

    // The constructor binds this mock by reference although it is declared further down: members
    // are built before the constructor's body runs, so the container gets a finished object.
    // NiceMock keeps calls without an expectation from printing warnings.
    testing::NiceMock<MockNarrativeManager> m_narrative;

    Ref<BotsViewController_V2> Open()
    {
        const auto roster = Window().Present<BotsViewController_V2>(true);
        RunSeconds(FADE_SECONDS);
        return roster;
    }

    // Keeps the cells' order, so a test can check the listing's order as well as its members.
    static std::vector<Character> CharactersOf(const BotsViewController_V2& roster)
    {
        std::vector<Character> robots;
        for (const Ref<BotFocusedBotInfoCell_V2>& cell : roster.Cells())
            robots.push_back(cell->Character());
        return robots;
    }

    // Joins the two texts with nothing between them: the slash in a result such as 900/1150 comes
    // from the texts themselves.
    static std::string HealthOf(const BotFocusedBotInfoCell_V2& cell)
    {
        return Find(cell, "Current")->GetComponent<Nerin::UITextView>()->GetText()
               + Find(cell, "Max")->GetComponent<Nerin::UITextView>()->GetText();
    }
};

TEST_F(RosterTest, OwnedRobotsComeFirstWithoutTheMissionHostThenThoseStillLocked)
{
    // Irisa is owned and also in the unlock list: listed once. Velda has no contact: left out.
    EXPECT_THAT(CharactersOf(*Open()), ElementsAre(TORVIK, IRISA, SKARRA));
}

TEST_F(RosterTest, ACellShowsTheRobotsHealthOverItsLevelsMaximumWithTheBoostCoresBonus)
{
    // A core that adds 150 to the maximum health, set in a slot. The modifier goes into the core
    // and the core into the slot before the loadout is sent, so the update carries the bonus.
    Protos::characterloadout::CharacterModItemSlotProto slot{.TemplateId = "SLOT", .UnlockMs = 1, .ActivateMs = 1};
    Protos::CharacterLoadout::CharacterModItemProto core{.Id = 5, .TemplateId = "CORE"};
    core.Mod.emplace_back().SetCombatStatMod(
        {.Stat = Protos::CombatV2::CombatStatV2::COMBAT_STAT_MAX_HEALTH, .Amount = 150});
    slot.Item = core;
    Loadouts().OnCharacterLoadoutUpdated({.Character = TORVIK, .Health = 900, .ModItemSlot = {slot}});

    const auto roster = Open();
    ASSERT_EQ(roster->Cells().size(), 3u);
    // Level 3 gives a maximum of 1000 and the core adds 150, so 900 health reads 900/1150.
    EXPECT_EQ(HealthOf(*roster->Cells()[0]), "900/1150");
    // The ratio is optional; dereferencing it here relies on the robot being owned.
    EXPECT_FLOAT_EQ(*roster->Cells()[0]->HealthRatio(), 900.f / 1150);
    // A maximum of 0 empties the bar; a locked robot has no health to show.
    EXPECT_EQ(roster->Cells()[1]->HealthRatio(), 0.0f);
    EXPECT_EQ(roster->Cells()[2]->HealthRatio(), std::nullopt);
}

TEST_F(RosterTest, TheOverviewShowsTheRobotsOwnHealthOverItsMaximumWithTheBoostCores)
{
    Protos::characterloadout::CharacterModItemSlotProto slot{.TemplateId = "SLOT", .UnlockMs = 1, .ActivateMs = 1};
    Protos::CharacterLoadout::CharacterModItemProto core{.Id = 5, .TemplateId = "CORE"};
    core.Mod.emplace_back().SetCombatStatMod(
        {.Stat = Protos::CombatV2::CombatStatV2::COMBAT_STAT_MAX_HEALTH, .Amount = 150});
    slot.Item = core;
    // 574.6 rounds to 575 before the ratio is taken: 575 / 1150 is 0.5, whereas the raw value
    // would give about 0.4997 and fail the float comparison.
    Loadouts().OnCharacterLoadoutUpdated({.Character = TORVIK, .Health = 574.6f, .ModItemSlot = {slot}});

    const auto overview = Window().Present<BotLoadoutViewController_V2>(
        true, Unowned([](BotLoadoutViewController_V2& screen) { screen.Prepare(TORVIK, {}); }));
    RunSeconds(FADE_SECONDS);
    const Ref<SceneObject> found = Find(*overview, "Health");
    ASSERT_TRUE(found);
    const auto health = found->GetComponent<UIProgressBarView_V2>();
    EXPECT_EQ(Find(*health, "Current")->GetComponent<Nerin::UITextView>()->GetText()
                  + Find(*health, "Max")->GetComponent<Nerin::UITextView>()->GetText(),
              "575/1150");
    EXPECT_FLOAT_EQ(health->FillAmount(), 575.f / 1150);

    // A robot whose maximum is 0 shows 0 of 0, with an empty bar.
    const auto empty = Window().Present<BotLoadoutViewController_V2>(
        true, Unowned([](BotLoadoutViewController_V2& screen) { screen.Prepare(IRISA, {}); }));
    RunSeconds(FADE_SECONDS);
    const auto emptyHealth = Find(*empty, "Health")->GetComponent<UIProgressBarView_V2>();
    EXPECT_EQ(Find(*emptyHealth, "Current")->GetComponent<Nerin::UITextView>()->GetText()
                  + Find(*emptyHealth, "Max")->GetComponent<Nerin::UITextView>()->GetText(),
              "0/0");
    // 0 / 0 in floats would be NaN, which compares unequal to 0, so a bar filled by plain division
    // would fail here.
    EXPECT_EQ(emptyHealth->FillAmount(), 0);
}

TEST_F(RosterTest, TheOverviewsXpBarFillsFromTheLevelBelowsThresholdToTheNextAndNeverBelowEmpty)
{
    // Levels 2, 3 and 4 take 100, 300 and 600 XP in all; level 4 is the last.
    Protos::Settings::PlayerProgressionTemplateProto progression{
        .TrackType = Track::PLAYER_PROGRESSION_TRACK_CHARACTER_TORVIK, .RequiredXp = {100, 300, 600}, .Enabled = true};
    progression.SetCharacter(TORVIK);
    Resolve<PlayerGameMasterTemplates>()->SetRequiredXP(progression);
    struct Case {
        int32_t level;
        int64_t xp;
        std::string max;
        float fill;
    };
    // Level 1 has no level below and fills from 0; XP below the level below's threshold leaves the bar empty.
    for (const Case& step : {Case{1, 0, "/100", 0}, Case{1, 50, "/100", 0.5f}, Case{2, 100, "/300", 100.f / 300},
                             Case{2, 299, "/300", 299.f / 300}, Case{3, 300, "/600", 200.f / 500},
                             Case{3, 50, "/600", 0}, Case{4, 650, "/650", 1}}) {
        SCOPED_TRACE(testing::Message() << "level " << step.level << ", " << step.xp << " XP");
        // Each step reports its progress before a new overview is presented, and the texts are
        // looked up inside that overview, so screens from earlier steps cannot answer for it.
        ReportProgress(Track::PLAYER_PROGRESSION_TRACK_CHARACTER_TORVIK, step.level, step.xp);
        const auto overview = Window().Present<BotLoadoutViewController_V2>(
            true, Unowned([](BotLoadoutViewController_V2& screen) { screen.Prepare(TORVIK, {}); }));
        RunSeconds(FADE_SECONDS);
        const auto xp = Find(*overview, "Xp")->GetComponent<UIProgressBarView_V2>();
        ASSERT_TRUE(xp);
        EXPECT_EQ(Find(*xp, "Current")->GetComponent<Nerin::UITextView>()->GetText(), std::to_string(step.xp));
        EXPECT_EQ(Find(*xp, "Max")->GetComponent<Nerin::UITextView>()->GetText(), step.max);
        // At level 3 the bar starts from level 2's 100 XP: 300 XP gives (300 - 100) / (600 - 100)
        // = 0.4, and 50 XP would give -0.1, held at 0. At the last level there is no next
        // threshold, so the maximum shown is the XP itself and the bar is full.
        EXPECT_FLOAT_EQ(xp->FillAmount(), step.fill);
    }
}

TEST_F(RosterTest, TheSwitchRosterListsTheSameRobotsAndSwitchesTheBuddyAmongTheOthers)
{
    // Both updates come before the screen is presented, so the first cells already show Torvik as
    // the buddy and with 899.5 health.
    Loadouts().OnBuddyCharacterUpdated({.Exists = true, .Character = TORVIK});
    Loadouts().OnCharacterLoadoutUpdated({.Character = TORVIK, .Health = 899.5f});
    const auto roster = Window().Present<BotsViewController>(true);
    RunSeconds(FADE_SECONDS);
    std::vector<Character> robots;
    for (const Ref<BotFocusedBotInfoCell>& cell : roster->Cells())
        robots.push_back(cell->Character());
    // An ASSERT, because the lines below index these three cells.
    ASSERT_THAT(robots, ElementsAre(TORVIK, IRISA, SKARRA));

    // 899.5 rounds to the even 900, over the level's 1000; a maximum of 0 empties the bar.
    EXPECT_FLOAT_EQ(*roster->Cells()[0]->HealthRatio(), 0.9f);
    EXPECT_TRUE(Find(*roster->Cells()[0], "Selected")->IsActiveSelf()) << "the buddy is marked";
    EXPECT_EQ(roster->Cells()[1]->HealthRatio(), 0.0f);
    const Ref<BotFocusedBotInfoCell> locked = roster->Cells()[2];
    // A locked robot keeps its place in the list but cannot be opened: the cell is disabled and
    // its button takes no input.
    EXPECT_FALSE(locked->IsEnabled());
    EXPECT_FALSE(Find(*locked, "Open")->GetComponent<UIButton>()->IsInteractable());
    EXPECT_TRUE(Find(*locked, "HiddenName")->IsActiveSelf());
    EXPECT_TRUE(Find(*locked, "Unlock"));
    EXPECT_FALSE(Find(*locked, "Name")) << "a locked robot's name shows only in its script";

    Tap(*Find(*roster, "Switch"));
    RunSeconds(FADE_SECONDS);
    // The tap gives back no handle to the screen it opens, so the picker is searched for in the
    // scene.
    const auto picker = Scenes::FindComponent<CharacterSelectViewController>();
    ASSERT_TRUE(picker);
    // Torvik, Irisa and Sentrix are owned; without the buddy Torvik two remain. The mission host
    // can be chosen here though the roster leaves it out.
    ASSERT_EQ(picker->Cells().size(), 2u) << "every owned robot but the buddy";
    Tap(*picker->Cells()[0]);
    // The switch is checked on the server's account rather than on screen, and may need some
    // frames to get there, hence the polling.
    EXPECT_TRUE(RunUntil([&] {
        return GetServer().GetAccount(m_account)->Get<Sandbox::CharacterLoadoutsState>().buddy.Character == IRISA;
    }));
}

TEST_F(RosterTest, AContactsThreadRowIsAMissionRowForTheMissionHostAndGoesWithTheNextRebuild)
{
    const auto roster = Window().Present<BotsViewController>(true);
    RunSeconds(FADE_SECONDS);
    const auto contacts = Resolve<IContactGameMasterTemplates>();
    // The same call builds either kind of row, and the contact's robot decides which: Sentrix
    // hosts the daily missions and gets a mission row, Irisa a chat row.
    const Ref<Nerin::UIView> missions = roster->MakeCommsFocusedCell(ContactDataDetails(SENTRIX, contacts, {}));
    const Ref<Nerin::UIView> chats = roster->MakeCommsFocusedCell(ContactDataDetails(IRISA, contacts, {}));
    ASSERT_TRUE(missions);
    ASSERT_TRUE(chats);
    EXPECT_TRUE(missions->GetComponent<MissionThreadCell>());
    EXPECT_TRUE(chats->GetComponent<CommsFocusedBotInfoCell>());
    RunFrames(2);

    // Selecting a tab rebuilds the list. The rows made by hand above must go with it, or they
    // would pile up beside the new cells; the frames let the removal take effect before the
    // search.
    roster->OnTabDidSelect(0);
    RunFrames(2);
    EXPECT_TRUE(roster->GetComponentsInChildren<CommsFocusedBotInfoCell>(true).empty());
    EXPECT_TRUE(roster->GetComponentsInChildren<MissionThreadCell>(true).empty());
    EXPECT_EQ(roster->Cells().size(), 3u) << "the robots' cells are made again";
}

TEST_F(RosterTest, ARobotsProfileShowsItsLevelAndMakesItTheBuddyOrPicksAnother)
{
    // The model settings are bound before the container starts, so whatever the start creates can
    // resolve them.
    GetContainer()
        .BindInstance(Content::Parse<CharacterModelSettings>(R"({"$type": "CharacterModelSettings"})"))
        .InterfacesOnly();
    StartContainer();
    // Torvik is the buddy while Irisa's profile is opened, so the offer to make Irisa the buddy
    // applies.
    Loadouts().OnBuddyCharacterUpdated({.Exists = true, .Character = TORVIK});
    const auto profile = Window().Present<BotDetailsViewController>(
        true, Unowned([](BotDetailsViewController& details) { details.Prepare(IRISA, true); }));
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(Find(*profile, "Name")->GetComponent<Nerin::UITextView>()->GetText(), "CHARACTER_IRISA");
    EXPECT_EQ(Find(*profile, "Value")->GetComponent<Nerin::UITextView>()->GetText(), "1");
    EXPECT_FALSE(Find(*profile, "Class")) << "a robot without a class shows no badge";

    // The picker offers every robot of the player's but the buddy.
    Tap(*profile, "ChangeBuddy");
    RunSeconds(FADE_SECONDS);
    const auto picker = Scenes::FindComponent<CharacterSelectViewController>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->Cells().size(), 2u) << "Irisa and the missions' host, not Torvik";
    // Closing the picker without a choice leaves Torvik the buddy, so the profile must still offer
    // the change.
    picker->Dismiss();
    RunSeconds(FADE_SECONDS);

    EXPECT_TRUE(Find(*profile, "Buddy")) << "a robot that is not the buddy can become it";
    Tap(*profile, "Buddy");
    // First the request has to reach the server; the client's own record is then updated by hand,
    // and after that the profile must drop its button.
    EXPECT_TRUE(RunUntil([&] {
        return GetServer().GetAccount(m_account)->Get<Sandbox::CharacterLoadoutsState>().buddy.Character == IRISA;
    }));
    Loadouts().OnBuddyCharacterUpdated({.Exists = true, .Character = IRISA}); // As the inventory's sync brings it.
    EXPECT_TRUE(RunUntil([&] { return !Find(*profile, "Buddy"); })) << "the buddy's profile offers it no more";
    TakeErrors("CHARACTER_IRISA prefab: No asset template exists"); // The test's robots have no models.
}

TEST_F(RosterTest, TheHealthBarShowsTheRoundedHealthOverTheLevelsMaximumAndRepairsOnlyBelowIt)
{
    const CharacterLoadoutTemplate* torvik = Resolve<ICharacterLoadoutGameMasterTemplates>()->TryGetLoadout(TORVIK);
    ASSERT_TRUE(torvik);
    const auto bar = Place<BotHealthBar>(R"({"from": "@builtin/characters/HealthBar"})");
    const auto& repair = *Find(*bar, "Repair")->GetComponent<UIButton>();
    // Torvik is at level 3, whose maximum is 1000; halves round to even.
    const struct {
        float Health;
        std::string Ratio;
        bool CanRepair;
    } cases[] = {{450.5f, "450/1000", true}, {999.5f, "1000/1000", false}, {0, "0/1000", true}};
    // 450.5 lies between 450 and 451 and goes to the even 450. 999.5 goes to 1000, which equals
    // the maximum, so no repair is offered although the raw health is below it: the button goes by
    // the rounded number.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Health);
        Loadouts().OnCharacterLoadoutUpdated({.Character = TORVIK, .Health = expected.Health});
        ICharacterLoadoutManager::LoadoutPtr loadout;
        // Fetched again after every update, so that ConfigureViews gets the health just set.
        ASSERT_TRUE(Loadouts().TryGetCharacterLoadout(TORVIK, loadout));
        bar->ConfigureViews(*torvik, loadout);
        EXPECT_EQ(Find(*bar, "Ratio")->GetComponent<Nerin::UITextView>()->GetText(), expected.Ratio);
        EXPECT_EQ(repair.IsInteractable(), expected.CanRepair);
    }

    // Hidden, the bar offers no repair; shown again, it does as its health allows.
    bar->ToggleHealthBars(false);
    EXPECT_FALSE(repair.IsInteractable());
    // The loop ended on 0 health, so a repair is due here; with a full-health case last, the final
    // check would fail.
    bar->ToggleHealthBars(true);
    EXPECT_TRUE(repair.IsInteractable());

    // A repair is chosen among the bag's potions.
    Declare<ItemRecordDidUpdateSignal>();
    Tap(repair);
    RunSeconds(FADE_SECONDS);
    EXPECT_TRUE(Scenes::FindComponent<InventoryItemModalViewController>());
}

} // namespace

} // namespace Tavro

#include "account/api/progression/LevelUpTrackResult.h"
#include "account/progression/LevelUpResult.h"
#include "ar/api/vivur/CombinerCombatContext.h"
#include "debug/entry/DebugMatchmaking.h"
#include "debug/entry/DebugVivurCombatBootstrapViewController.h"
#include "debug/entry/FakeInventorySelectionViewController.h"
#include "debug/entry/MockPlayerProgressionManager.h"
#include "protocol/relic/RelicCommon.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "raid/matchmaking/MatchmakingResults.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/TemplateSignals.h"
#include "tests/ar/vivur/HeldSession.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/RewardTemplates.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using Character = Protos::Common::Character;
using Track = Protos::Player::PlayerProgressionTrackType;

/// Remembers the set-ups it was asked for.
class RecordingSession final : public ICombinerSessionManager {
public:
    static void Describe(TypeBuilder<RecordingSession>& type) { type.NoMembers(); }
    // No fight runs behind this manager, so there is no session, context or analytics to hand out.
    CombinerCombatSession* Session() const override { return nullptr; }
    CombinerCombatContext* Context() const override { return nullptr; }
    CombinerAnalytics* Analytics() const override { return nullptr; }
    bool StartSetup(const CombinerCombatContext& context) override
    {
        // Stored as a copy, so that a test can still look at it after the call has returned.
        setups.push_back(context);
        return true;
    }
    // This and the next two drop their callbacks, so a test that waited for an answer would never
    // get one.
    void StartCombat(const std::string&, Callback<void(const StartVivurCombatResult&)>) override {}
    void LeaveCombat(Callback<void(const LeaveVivurCombatResult&)>) override {}
    void GetRewards(Callback<void(const GetVivurCombatRewardsResult&)>) override {}

    std::vector<CombinerCombatContext> setups;
};

/// The vivur fight's entry screen on its authored layout.
class VivurFightEntry : public StageTest {
protected:
    // The container gets references to the fixture's own members, so a later change, such as
    // clearing m_isValid, is seen by the screen too. The bindings and the signal's declaration
    // come before StartContainer().
    VivurFightEntry()
    {
        Bus().AddSignalDeclaration<GameMasterTemplatesDidUpdateSignal>();
        GetContainer().BindInstance<IGameMasterTemplateService>(Ref(&m_templates));
        GetContainer().BindInstance<ICombinerSessionManager>(Ref(&m_session));
        GetContainer().BindInstance<IGameStateManager>(Ref(&m_states));
        StartContainer();
    }

    Ref<DebugVivurCombatBootstrapViewController> Open()
    {
        const auto screen = Window().Present<DebugVivurCombatBootstrapViewController>(
            true, {&Window(), [&](DebugVivurCombatBootstrapViewController& entry) {
                       // Hands the screen its context and the action to run when the set-up has
                       // begun. The inner callback captures this and no locals, because it runs
                       // after Open() has returned.
                       entry.Prepare(CombinerCombatContext::GetDebugContext(Character::CHARACTER_KESTRIN),
                                     Unowned([this] { ++m_entered; }));
                   }});
        // Waits for the fade, so that taps meet a screen that is fully shown.
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    static std::string Status(const DebugVivurCombatBootstrapViewController& screen)
    {
        return Find(screen, "Status")->GetComponent<Nerin::UITextView>()->GetText();
    }
    static bool CanStart(const DebugVivurCombatBootstrapViewController& screen)
    {
        return Find(screen, "Start")->GetComponent<UIButton>()->IsInteractable();
    }

    RewardTemplates m_templates;
    RecordingSession m_session;
    TestGameStates m_states;
    int m_entered = 0;
};

TEST_F(VivurFightEntry, TheIdKeepsItsLastThreeDigitsAndStartsTheSetUpWithThem)
{
    const auto screen = Open();
    const std::string first = screen->CombatID();
    // Small numbers need leading zeros to pass: 7 has to read as "007".
    ASSERT_EQ(first.size(), 3u);
    EXPECT_GE(std::stoi(first), 1);
    EXPECT_LE(std::stoi(first), 998);
    EXPECT_EQ(Status(*screen), "");
    EXPECT_TRUE(CanStart(*screen));

    // The id starts out random, so a known one is set first. CombatID() follows the text view, so
    // writing there is enough.
    Find(*screen, "CombatId")->GetComponent<Nerin::UITextView>()->SetText("007");
    // Each digit enters on the right and pushes the first one out: 007 and 1 make 0071, of which
    // 071 stays; then 712, 123 and 234.
    for (const auto& [digit, shown] : {std::pair{1, "071"}, {2, "712"}, {3, "123"}, {4, "234"}}) {
        Tap(*screen, fmt::format("Digit{}", digit));
        EXPECT_EQ(screen->CombatID(), shown) << "after " << digit;
    }

    Tap(*screen, "Start");
    EXPECT_EQ(m_entered, 1);
    ASSERT_EQ(m_session.setups.size(), 1u);
    EXPECT_EQ(m_session.setups[0].CombatID, "234");
    EXPECT_TRUE(m_session.setups[0].IsDebug);
    EXPECT_EQ(m_session.setups[0].PlayerCharacter, Character::CHARACTER_KESTRIN);
    // The button goes off after the start, so a second tap cannot begin another set-up.
    EXPECT_FALSE(CanStart(*screen));
}

TEST_F(VivurFightEntry, WithoutTemplatesTheStartWaitsForThem)
{
    // Cleared before the screen opens, so that its first look already finds no templates.
    m_templates.m_isValid = false;
    const auto screen = Open();
    EXPECT_EQ(Status(*screen), DebugVivurCombatBootstrapViewController::WAITING_TEXT);
    EXPECT_FALSE(CanStart(*screen));
    // Passing frames alone must not enable the start.
    RunFrames(2);
    EXPECT_FALSE(CanStart(*screen));

    // The service announces its templates before it counts them valid; the screen looks again every frame.
    Bus().Fire<GameMasterTemplatesDidUpdateSignal>();
    m_templates.m_isValid = true;
    RunFrames(1);
    EXPECT_EQ(Status(*screen), "");
    EXPECT_TRUE(CanStart(*screen));
}

TEST_F(VivurFightEntry, ExitReturnsToTheMap)
{
    const auto screen = Open();
    Tap(*screen, "Close");
    RunSeconds(FADE_SECONDS);
    // Leaving asks for the map, and the next line shows that no set-up was started on the way out.
    EXPECT_EQ(m_states.state, GameState::Map);
    EXPECT_TRUE(m_session.setups.empty());
}

class DebugManagersTest : public ContainerTest {};

TEST_F(DebugManagersTest, TheMockProgressionAnswersFromTheTemplatesWithFixedValues)
{
    RewardTemplates templates;
    // Two XP steps could not lead to level 10 with 999 XP: those answers are fixed. For this track
    // the template only decides that the character is known.
    Protos::Settings::PlayerProgressionTemplateProto robot{.TrackType = Track::PLAYER_PROGRESSION_TRACK_FIGHTER,
                                                           .RequiredXp = {100, 200}};
    robot.SetCharacter(Character::CHARACTER_KESTRIN);
    templates.m_player.SetRequiredXP(robot);
    Protos::Settings::PlayerProgressionTemplateProto player{.TrackType = Track::PLAYER_PROGRESSION_TRACK_DEFAULT};
    // This mark, not the track's name, is meant to make the default track the player's;
    // IsPlayerTrack() is asked about it below.
    player.SetIsPlayer(true);
    templates.m_player.SetRequiredXP(player);
    GetContainer().BindInstance<IPlayerGameMasterTemplates>(Ref(&templates.m_player));
    StartContainer();
    const auto progression = GetContainer().Create<MockPlayerProgressionManager>();

    const auto info = progression->TryGetProgressionInfo(Character::CHARACTER_KESTRIN);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->CurrentLevel, 10);
    EXPECT_EQ(info->CurrentXP, 999);
    EXPECT_EQ(progression->GetCurrentLevel(Character::CHARACTER_KESTRIN), 10);
    // No template was added for this character, so there is no info and the level is 0, not the
    // fixed 10.
    EXPECT_FALSE(progression->TryGetProgressionInfo(Character::CHARACTER_BRENNIC));
    EXPECT_EQ(progression->GetCurrentLevel(Character::CHARACTER_BRENNIC), 0);
    EXPECT_TRUE(progression->IsPlayerTrack(Track::PLAYER_PROGRESSION_TRACK_DEFAULT));
    EXPECT_FALSE(progression->IsPlayerTrack(Track::PLAYER_PROGRESSION_TRACK_FIGHTER));
    EXPECT_FALSE(progression->IsPlayerTrack(Track::PLAYER_PROGRESSION_TRACK_SCOUT));
    // Levelling up is allowed even for a track without a template, the same one that was just
    // denied as a player track.
    EXPECT_TRUE(progression->CanLevelUp(Track::PLAYER_PROGRESSION_TRACK_SCOUT));
    // The ranks do not look at the templates: a character without one still gets 4, 5, 5 and the
    // precise 4.5.
    EXPECT_EQ(progression->TryGetCurrentlySupportedRank(Character::CHARACTER_BRENNIC), 4);
    EXPECT_EQ(progression->TryGetNextRankUpgradeLevel(Character::CHARACTER_BRENNIC), 5);
    EXPECT_EQ(progression->TryGetMaxRank(Character::CHARACTER_BRENNIC), 5);
    float rank = 0;
    EXPECT_TRUE(progression->TryGetPreciseRank(Character::CHARACTER_BRENNIC, rank));
    EXPECT_EQ(rank, 4.5f);
    // No upgrade points are given, although this track does have a template.
    EXPECT_FALSE(progression->TryGetAcquiredUpgradePointsForLevel(Track::PLAYER_PROGRESSION_TRACK_FIGHTER, 2));
    std::optional<LevelUpTrackResult> levelled;
    progression->LevelUpTrack(Track::PLAYER_PROGRESSION_TRACK_FIGHTER,
                              Unowned([&](const LevelUpTrackResult& result) { levelled = result; }));
    // Filled only if the callback ran inside LevelUpTrack(), since nothing here lets time pass.
    ASSERT_TRUE(levelled);
    EXPECT_TRUE(levelled->DidSucceed());
    EXPECT_FALSE(progression->TryGetRequiredUpgradePointsForLevel(Track::PLAYER_PROGRESSION_TRACK_FIGHTER, 1));
    int answers = 0;
    // Counts only answers without rewards, so a total of 2 means that both calls answered and
    // neither granted anything.
    const auto empty = Unowned([&](const LevelUpResult& result) { answers += result.Rewards.empty() ? 1 : 0; });
    progression->LevelUpPlayer(empty);
    progression->LevelUpAll(empty);
    EXPECT_EQ(answers, 2) << "both answered at once, with nothing granted";
}

TEST_F(DebugManagersTest, TheLocalLobbiesFindTheirPlayersAndLeavingAlwaysAnswers)
{
    DebugMatchmakingManager debug;
    EXPECT_TRUE(debug.IsLobbyOwner());
    // The manager has a lobby from the start, so players can be added without creating or joining
    // one.
    debug.AddRemotePlayer("Bo", Character::CHARACTER_KESTRIN, {});
    debug.AddRemotePlayer("Bo", Character::CHARACTER_BRENNIC, {});
    LobbyPlayer found;
    ASSERT_TRUE(debug.CurrentLobby()->TryGetPlayer("Bo", found));
    EXPECT_EQ(found.Loadout->Character(), Character::CHARACTER_KESTRIN) << "the first of that name";
    // The loadout has its full 100 health, although the last argument was left empty.
    EXPECT_EQ(found.Loadout->Health(), 100);
    EXPECT_FALSE(debug.CurrentLobby()->TryGetPlayer("Cy", found));
    EXPECT_EQ(debug.CurrentLobby()->LastEmoteLogEntryID(), 0);

    MockMatchmakingManager mock;
    EXPECT_TRUE(mock.IsLobbyOwner());
    // Both managers now share one lobby, so the mock letting go of it must not take it away from
    // the other.
    mock.SetCurrentLobby(debug.CurrentLobby());
    int left = 0;
    // The casts give both list entries one type; with two different pointer types the list would
    // not compile.
    for (IMatchmakingManager* manager :
         {static_cast<IMatchmakingManager*>(&debug), static_cast<IMatchmakingManager*>(&mock)})
        manager->LeaveLobby(Unowned([&](const LeaveLobbyResult& result) { left += result.DidSucceed(); }));
    EXPECT_EQ(left, 2);
    EXPECT_FALSE(mock.CurrentLobby());
    EXPECT_TRUE(debug.CurrentLobby()) << "the local lobby has no server to leave";
}

TEST_F(DebugManagersTest, RelicsAreCaptionedWithoutTheirPrefix)
{
    using Relic = Protos::Relic::Relic;
    // RELIC_ is cut off the front and the other underscores become spaces.
    EXPECT_EQ(FakeInventorySelectionViewController::Caption(Relic::RELIC_QUORITE_GEODE_BLUE), "QUORITE GEODE BLUE");
    EXPECT_EQ(FakeInventorySelectionViewController::Caption(Relic::RELIC_UNSET), "UNSET");
}

} // namespace
} // namespace Tavro

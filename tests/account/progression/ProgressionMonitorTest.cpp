#include "account/progression/PlayerDataUtility.h"
#include "account/progression/PlayerLevelUpViewController.h"
#include "account/progression/ProgressionMonitorViewController.h"
#include "account/progression/XpAcceleratorBoost.h"
#include "characters/buddy/BuddyCharacterDataUtility.h"
#include "characters/screens/BotLevelUpViewController.h"
#include "core/scheduling/CoroutineRunner.h"
#include "engine/scene/Scene.h"
#include "inventory/rewards/RewardsSequencer.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "signals/DebugSignals.h"
#include "signals/SceneSignals.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockPlayerManager.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/IUIManager.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto OWN_TRACK = Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT;
constexpr auto KESTRIN_TRACK = Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN;

/// The monitor against the real progression and rewards sequence; the player's track and a robot's take 200 XP to
/// reach level 2.
class ProgressionMonitorTest : public LoadoutScreenFixture {
protected:
    ProgressionMonitorTest()
    {
        Declare<MainSceneDidChangeSignal, AdditiveSceneDidChangeSignal, DebugHapticStateDidChangeSignal,
                GameMasterTemplateDidUpdateSignal<IPlayerGameMasterTemplates>>();
        Container& container = GetContainer();
        container.BindInstance(CreateComponent<CoroutineRunner>());
        container.Bind<RewardsSequencer>();
        container.Bind<ContactGameMasterTemplates>().WithInterfaces();
        ON_CALL(m_player, AppliedXpBoost()).WillByDefault(testing::ReturnRef(m_boost));
        ON_CALL(m_player, Codename()).WillByDefault(testing::ReturnRef(m_codename));
        container.BindInstance<IPlayerManager>(m_player);
        container.Bind<PlayerDataUtility>();
        container.Bind<BuddyCharacterDataUtility>();
        AddTrack(OWN_TRACK, std::nullopt);
        AddTrack(KESTRIN_TRACK, Character::CHARACTER_KESTRIN);
    }

    static void AddTrack(Track track, std::optional<Character> robot)
    {
        Protos::Settings::PlayerProgressionTemplateProto progression{
            .TrackType = track, .RequiredXp = {200, 600}, .Enabled = true};
        if (robot)
            progression.SetCharacter(*robot);
        else
            progression.SetIsPlayer(true);
        Resolve<PlayerGameMasterTemplates>()->SetRequiredXP(progression);
        SetProgress(track, 1, 0);
    }

    /// What the server reports, heard by the progression alone.
    static void SetProgress(Track track, int32_t level, int64_t xp)
    {
        Resolve<PlayerProgressionManager>()->OnSignalFired(PlayerProgressionDidUpdateSignalV2{track, level, xp});
    }

    /// In the map's scene the map's screen loads above the monitor; here no screen does, so the stage's screens and
    /// the monitor itself are taken off the record, and nothing is on top.
    Ref<ProgressionMonitorViewController>
    PlaceMonitor(std::string_view json = R"({"ProgressionMonitorViewController": {}})")
    {
        const auto monitor = Place<ProgressionMonitorViewController>(json);
        while (const Ref<UIViewController> top = Resolve<IUIManager>()->CurrentViewController())
            Bus().Fire(ViewControllerWillUnloadSignal{top});
        RunFrames();
        return monitor;
    }

    /// A screen that is not the map's.
    void OpenAnotherScreen()
    {
        m_other = Window().Present<AlertModalViewController>(true, AlertModalViewController::With({.Title = "Hello"}));
        RunSeconds(FADE_SECONDS);
        ASSERT_EQ(Resolve<IUIManager>()->CurrentViewController(), m_other);
    }

    static void ReportReady(Track track)
    {
        Bus().Fire(PlayerProgressionDidUpdateSignal{.LevelUpIsReady = true, .Track = track});
    }

    void CloseTheOtherScreen()
    {
        m_other->Dismiss();
        RunSeconds(FADE_SECONDS);
    }

    template <class Screen>
    static bool IsShown()
    {
        return !Scenes::FindComponents<Screen>().empty();
    }

    bool SequenceStarted()
    {
        RunSeconds(FADE_SECONDS);
        return Resolve<RewardsSequencer>()->SequenceIsInProgress();
    }

    std::string m_codename = "Ada";
    Ref<AlertModalViewController> m_other;
    testing::NiceMock<MockPlayerManager> m_player;
    XpAcceleratorBoost m_boost;
};

TEST_F(ProgressionMonitorTest, ALevelUpDueUnderAnotherScreenWaitsOnceUntilNothingIsOnTop)
{
    const auto monitor = PlaceMonitor();
    OpenAnotherScreen();
    SetProgress(OWN_TRACK, 1, 250);
    ReportReady(OWN_TRACK);
    ReportReady(OWN_TRACK);
    Bus().Fire(PlayerProgressionDidUpdateSignalV2{OWN_TRACK, 1, 250});
    EXPECT_THAT(monitor->PendingProgressionSequences(), ElementsAre(OWN_TRACK)) << "one entry per track";

    Bus().Fire(ViewControllerDidUnloadSignal{});
    EXPECT_FALSE(SequenceStarted()) << "another screen is still on top";
    EXPECT_THAT(monitor->PendingProgressionSequences(), ElementsAre(OWN_TRACK));

    CloseTheOtherScreen();
    EXPECT_TRUE(SequenceStarted());
    EXPECT_TRUE(IsShown<PlayerLevelUpViewController>());
    EXPECT_THAT(monitor->PendingProgressionSequences(), IsEmpty());
}

TEST_F(ProgressionMonitorTest, ReportsOfTracksThatCannotLevelUpQueueNothing)
{
    const auto monitor = PlaceMonitor();
    OpenAnotherScreen();
    Bus().Fire(PlayerProgressionDidUpdateSignal{.LevelUpIsReady = false, .Track = OWN_TRACK});
    SetProgress(OWN_TRACK, 1, 150);
    Bus().Fire(PlayerProgressionDidUpdateSignalV2{OWN_TRACK, 1, 150});
    EXPECT_THAT(monitor->PendingProgressionSequences(), IsEmpty());
}

TEST_F(ProgressionMonitorTest, ATrackLevelledElsewhereIsDroppedAndTheNextStarts)
{
    const auto monitor = PlaceMonitor();
    OpenAnotherScreen();
    SetProgress(KESTRIN_TRACK, 1, 300);
    ReportReady(KESTRIN_TRACK);
    SetProgress(OWN_TRACK, 1, 300);
    ReportReady(OWN_TRACK);
    ASSERT_THAT(monitor->PendingProgressionSequences(), ElementsAre(KESTRIN_TRACK, OWN_TRACK));

    SetProgress(KESTRIN_TRACK, 2, 300);
    CloseTheOtherScreen();
    EXPECT_TRUE(SequenceStarted());
    EXPECT_FALSE(IsShown<BotLevelUpViewController>()) << "the robot's level-up was granted meanwhile";
    EXPECT_TRUE(IsShown<PlayerLevelUpViewController>());
    EXPECT_THAT(monitor->PendingProgressionSequences(), IsEmpty());
}

TEST_F(ProgressionMonitorTest, OnlyTheListedScreensLetASequenceStartAndOneStartsPerFlush)
{
    const auto monitor = PlaceMonitor(
        R"({"ProgressionMonitorViewController": {"m_interruptibleViewTypes": ["AlertModalViewController"]}})");
    OpenAnotherScreen();
    SetProgress(OWN_TRACK, 1, 300);
    SetProgress(KESTRIN_TRACK, 1, 300);
    Bus().Fire(GameMasterTemplateDidUpdateSignal<IPlayerGameMasterTemplates>{});
    EXPECT_TRUE(SequenceStarted()) << "the listed screen is on top";
    EXPECT_TRUE(IsShown<PlayerLevelUpViewController>()) << "the first in the templates' order";
    EXPECT_THAT(monitor->PendingProgressionSequences(), ElementsAre(KESTRIN_TRACK)) << "the robot waits its turn";
    SetProgress(KESTRIN_TRACK, 2, 300);
}

} // namespace
} // namespace Tavro

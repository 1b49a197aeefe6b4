/*
 * Opens the robot level-up screen over the sandbox, lets the server grant the levels, taps Skip
 * and checks what the screen hands to its callback. SetRobot must come first, since the client and
 * the server each keep their own level and XP for the track. Tests wait for HasResult before the
 * tap that should hand over, because skipping has no effect until the server has answered. The
 * last test passes a presenter's view as well and checks which of the two views plays the
 * power-up.
 */
#include "characters/screens/BotLevelUpViewController.h"
#include "engine/ui/CanvasGroup.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "robots/art/CharacterHalvorn.h"
#include "robots/models/CharacterModel.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "ui/kit/View.h"

namespace Tavro {

namespace {

// Robot and track belong together: SetRobot ties them in the progression template.
constexpr auto ROBOT = Protos::Common::Character::CHARACTER_TORVIK;
constexpr auto TRACK = Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_CHARACTER_TORVIK;

// The callback's arguments, kept for the test. The optionals matter: a missing list and an empty
// one are different answers, and the tests check for both.
struct Handed {
    LootBoxRewardType type = LootBoxRewardType::None;
    std::optional<std::vector<Reward>> rewards;
    std::optional<std::vector<ProgressionReward>> progression;
};

class RobotLevelUpTest : public LoadoutScreenFixture {
protected:
    // The base constructor has already started the container and signed in, so the contacts'
    // templates and their signal are added to a running container.
    RobotLevelUpTest()
    {
        GetContainer().Bind<ContactGameMasterTemplates>().WithInterfaces();
        Declare<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>>();
    }

    /// The client's table gives each level past the first this many upgrade points.
    void SetRobot(int32_t level, int64_t xp, int32_t pointsPerLevel)
    {
        Protos::Settings::PlayerProgressionTemplateProto progression{
            .TrackType = TRACK, .RequiredXp = {200, 600, 1200}, .Enabled = true};
        progression.SetCharacter(ROBOT);
        // Entry 1 is the level a robot starts at and gives no points.
        for (int entry = 1; entry <= 4; ++entry)
            progression.Level.push_back({.UpgradePointsAcquired = entry > 1 ? pointsPerLevel : 0, .Exists = true});
        Resolve<PlayerGameMasterTemplates>()->SetRequiredXP(progression);
        // Tells the client through the inventory event, and the lines below tell the server. The
        // server grants levels by its own record, so both have to agree.
        ReportProgress(TRACK, level, xp);
        auto account = GetServer().GetAccount(m_account);
        Sandbox::PlayerInventory(GetServer(), *account).SetProgression(TRACK, level, xp);
    }

    /// Opens the screen, waits for the server's answer and skips to the hand-over.
    Handed LevelUpAndSkip()
    {
        std::optional<Handed> handed;
        // The callbacks capture locals by reference, so the function stays until the hand-over has
        // come or the wait has failed.
        const auto screen = Window().Present<BotLevelUpViewController>(
            true, Unowned([&](BotLevelUpViewController& levelUp) {
                levelUp.Prepare(TRACK,
                                Unowned([&](LootBoxRewardType type, std::optional<std::vector<Reward>> rewards,
                                            std::optional<std::vector<ProgressionReward>> progression) {
                                    handed = Handed{type, std::move(rewards), std::move(progression)};
                                }),
                                nullptr);
            }));
        // Tapping before the result is there would not hand anything over. The fade is then given
        // time to pass before the tap.
        EXPECT_TRUE(RunUntil([&] { return screen->HasResult(); }));
        RunSeconds(FADE_SECONDS);
        Tap(*screen, "Skip");
        EXPECT_TRUE(RunUntil([&] { return handed.has_value(); }));
        // If nothing was handed over, the expectation above has already failed, and an empty
        // Handed lets the test finish.
        return handed.value_or(Handed{});
    }
};

TEST_F(RobotLevelUpTest, HandsBackTheLevelsRewardsWithTheirUpgradePoints)
{
    // 700 XP lies past the table's 200 and 600 and short of its 1200.
    SetRobot(1, 700, 1);
    const Handed handed = LevelUpAndSkip();
    EXPECT_EQ(handed.type, LootBoxRewardType::BotLevelUp);
    ASSERT_TRUE(handed.rewards);
    EXPECT_FALSE(handed.rewards->empty());
    ASSERT_TRUE(handed.progression);
    EXPECT_EQ(*handed.progression, std::vector{ProgressionReward(TRACK, 2)});
}

TEST_F(RobotLevelUpTest, WithoutUpgradePointsTypedRewardsGoAloneAndNoRewardsGiveAnEmptyList)
{
    // With no upgrade points the progression list is missing altogether, not empty.
    SetRobot(1, 700, 0);
    EXPECT_FALSE(LevelUpAndSkip().progression) << "the levels' loot has types";

    // Nothing left to grant: the server refuses, and nothing typed comes back.
    TakeErrors("ERROR_NO_NEW_REWARDS");
    // SetRobot is deliberately not called again: it would put the server's record back to level 1
    // and there would be rewards to grant.
    const Handed refused = LevelUpAndSkip();
    EXPECT_EQ(TakeErrors("ERROR_NO_NEW_REWARDS"), 1);
    // A refusal hands over a list that is present but empty, unlike the missing one above.
    ASSERT_TRUE(refused.progression);
    EXPECT_TRUE(refused.progression->empty());
}

TEST_F(RobotLevelUpTest, SkippingWaitsForTheServersAnswer)
{
    SetRobot(1, 700, 1);
    // Holds back only the first level-up answer, by 2, so that the tap falls in the gap before it.
    GetServer().Inject(Protos::Method::LEVEL_UP_TRACK, Sandbox::Fault::Delay(2), {.times = 1});
    bool isHanded = false;
    const auto screen = Window().Present<BotLevelUpViewController>(
        true, Unowned([&](BotLevelUpViewController& levelUp) {
            levelUp.Prepare(TRACK,
                            Unowned([&](LootBoxRewardType, std::optional<std::vector<Reward>>,
                                        std::optional<std::vector<ProgressionReward>>) { isHanded = true; }),
                            nullptr);
        }));
    RunSeconds(FADE_SECONDS);
    // Guards the setup: if the answer were already here, the early tap would prove nothing.
    ASSERT_FALSE(screen->HasResult());
    Tap(*screen, "Skip");
    EXPECT_FALSE(isHanded) << "the levels' rewards are not known yet";

    ASSERT_TRUE(RunUntil([&] { return screen->HasResult(); }));
    RunSeconds(FADE_SECONDS);
    // Now that the result is known, the same tap hands over.
    Tap(*screen, "Skip");
    EXPECT_TRUE(RunUntil([&] { return isHanded; }));
}

TEST_F(RobotLevelUpTest, ThePresentersViewOfThisRobotPlaysThePowerUpAndShowsThroughTheScreen)
{
    struct Case {
        Character shown;
        bool playsThere;
    };
    // The screen is for Torvik's track. A presenter showing Torvik takes over the power-up; one
    // showing Kestrin does not, and the screen uses its own view.
    for (const Case& test : {Case{ROBOT, true}, Case{Character::CHARACTER_KESTRIN, false}}) {
        SCOPED_TRACE(EnumName(test.shown));
        // Done in each pass, since the first pass uses up the levels and the second would
        // otherwise be refused.
        SetRobot(1, 700, 1);
        const Ref<CharacterHalvorn> presenters = SceneObject::Create("Presenter")->AddComponent<CharacterHalvorn>();
        presenters->Configure(test.shown, CharacterModelUIState::None);
        const Ref<CharacterModel> robot = SceneObject::Create("Robot")->AddComponent<CharacterModel>();
        // Gives the presenter a ready model to show, which the wait below then finds as its
        // instance.
        presenters->SetInstantiatedObject(&robot->GetSceneObject());
        ASSERT_TRUE(RunUntil([&] { return bool(presenters->GetTargetInstance()); })) << "the presenter shows a robot";
        const auto screen = Window().Present<BotLevelUpViewController>(
            true, Unowned([&](BotLevelUpViewController& levelUp) {
                levelUp.Prepare(TRACK,
                                Unowned([](LootBoxRewardType, std::optional<std::vector<Reward>>,
                                           std::optional<std::vector<ProgressionReward>>) {}),
                                presenters);
            }));
        ASSERT_TRUE(RunUntil([&] { return screen->HasResult(); }));
        RunSeconds(1);
        // Compares two truths: the screen's stage is fully transparent exactly when the
        // presenter's robot plays.
        EXPECT_EQ(Find(*screen, "Stage")->GetComponent<CanvasGroup>()->Alpha() == 0, test.playsThere)
            << "the screen's own view stays hidden only while the presenter's shows this robot";
        EXPECT_EQ(screen->GetView()->Background()->GetSceneObject().IsActiveSelf(), !test.playsThere)
            << "no backdrop over the presenter's robot";

        // Fires the animation's event by hand on the presenter's robot. The screen counts its
        // animations as complete only if it is listening to that robot.
        robot->AnimationEventDidTrigger("BotLevelUpActivate");
        EXPECT_EQ(screen->AnimationsAreComplete(), test.playsThere) << "the screen hears that robot power up";
        // The screen goes before the presenter it was given, and the pause lets both disappear
        // before the next pass builds new ones.
        screen->Dismiss();
        Destroy(&presenters->GetSceneObject());
        RunSeconds(1);
    }
}

} // namespace

} // namespace Tavro

/*
 * Runs the log-in streak screen on a test stage with a mocked narrative manager and an icon
 * repository that yields no sprites. Streak builds the mission for a given day, Open presents the
 * screen with it and waits for the fade, and Shown reads a day's cell back as text and check
 * marks. The collect test keeps the manager's callback and answers it by hand, so it controls how
 * long a request stays open.
 */
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/rewards/RewardIconRepository.h"
#include "missions/MissionResults.h"
#include "missions/api/MissionDetails.h"
#include "missions/api/MissionSignals.h"
#include "missions/streaks/StreakScreens.h"
#include "protocol/common/Loot.h"
#include "protocol/mission/Mission.h"
#include "protocol/mission/MissionRpc.h"
#include "tests/support/MockNarrativeManager.h"
#include "tests/support/SignalTest.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using testing::_;
using testing::NiceMock;

/// No icon arrives: the cells show their amounts and marks only.
struct NoIcons final : IRewardIconRepository {
    static void Describe(TypeBuilder<NoIcons>& type) { type.NoMembers(); }
    Task<Ref<Sprite>> GetIconAsync(Reward, int) override { co_return nullptr; }
};

Protos::Common::LootProto QuoriteLoot(int32_t amount)
{
    Protos::Common::LootProto loot;
    // emplace_back returns the new item, so the Quorite type is set on the element inside the
    // list.
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = amount})
        .SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    return loot;
}

/// The log-in streak on its layout: seven days, the player on the third.
class LoginStreaksTest : public StageTest {
protected:
    static constexpr int64_t MISSION = 41;

    LoginStreaksTest()
    {
        GetContainer().BindInstance<INarrativeManager>(m_narrative);
        GetContainer().Bind<NoIcons>().As<IRewardIconRepository>();
        StartContainer();
        Bus().AddSignalDeclaration(SignalType::Of<MissionDidTurnInSignal>());
        // Points into the recorder's own list, so signals fired later appear through it.
        m_turnedIn = &GetContainer().Create<SignalRecorder<MissionDidTurnInSignal>>()->signals;
    }

    /// Six daily tiers of 10, 20, ... Quorite and the mission's grand reward of 500 on the seventh day.
    static MissionDetails Streak(int32_t day)
    {
        Protos::Mission::MissionDetailsProto proto;
        auto& progression = proto.MissionDisplay.Mutable().SuccessProgressions.emplace_back();
        // The progress is today's day number: for 3, days 1 and 2 lie behind and day 3 is still
        // open.
        progression.CurrentValue = day;
        progression.EndValue = 7;
        // Tiers cover days 1 to 6 with ten times the day as the amount, so each cell shows a
        // different number. Day 7 has no tier, and its cell shows the mission's own reward of 500.
        for (int32_t tier = 1; tier <= 6; ++tier)
            progression.RewardTiers.push_back({.RequiredProgress = tier, .Reward = QuoriteLoot(tier * 10)});
        proto.Mission = Protos::Mission::MissionProto{.MissionId = MISSION, .Reward = QuoriteLoot(500)};
        MissionDetails details(proto);
        // The expected turn-in call is matched on this id, so it is set explicitly on the details.
        details.MissionId = MISSION;
        return details;
    }

    Ref<LoginStreaksViewController> Open(std::optional<MissionDetails> details)
    {
        // The callback holds its own copy of the details, so it does not depend on the parameter.
        const auto screen = Window().Present<LoginStreaksViewController>(
            true, Unowned([details](LoginStreaksViewController& shown) { shown.Prepare(details); }));
        // The fade has to end before a test taps the button or checks that the screen has closed.
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    /// The amounts a day's cell shows, and whether each is checked off.
    static std::vector<std::pair<std::string, bool>> Shown(const LoginStreaksViewController& screen, int day)
    {
        std::vector<std::pair<std::string, bool>> shown;
        const Ref<SceneObject> cell = Find(screen, "Day" + std::to_string(day));
        // Gives one pair for each reward visual in the cell, so a surplus or absent visual changes
        // the length and fails the comparison.
        for (const Ref<StreakRewardCellVisuals>& visuals : cell->GetComponentsInChildren<StreakRewardCellVisuals>()) {
            // A hidden amount is not found and reads as an empty text; a hidden check reads as
            // false.
            const Ref<SceneObject> amount = Find(*visuals, "Amount");
            const Ref<SceneObject> check = Find(*visuals, "Check");
            shown.emplace_back(amount ? amount->GetComponent<Nerin::UITextView>()->GetText() : std::string(),
                               bool(check));
        }
        return shown;
    }

    NiceMock<MockNarrativeManager> m_narrative;
    std::vector<MissionDidTurnInSignal>* m_turnedIn = nullptr;
};

TEST_F(LoginStreaksTest, DaysBeforeTodayAreCheckedOffAndTheLastDayShowsTheGrandReward)
{
    const auto screen = Open(Streak(3));
    using Shows = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(Shown(*screen, 1), (Shows{{"10", true}}));
    EXPECT_EQ(Shown(*screen, 2), (Shows{{"20", true}}));
    EXPECT_EQ(Shown(*screen, 3), (Shows{{"30", false}})) << "today is still to collect";
    EXPECT_EQ(Shown(*screen, 6), (Shows{{"60", false}}));
    EXPECT_EQ(Shown(*screen, 7), (Shows{{"500", false}}));
}

TEST_F(LoginStreaksTest, AStreakWithoutProgressionClosesAtOnce)
{
    // Details made from an id alone carry no progression.
    Open(MissionDetails(MISSION));
    // Searches the scenes instead of using the result of Open, since the screen is expected to be
    // gone already.
    EXPECT_FALSE(Scenes::FindComponent<LoginStreaksViewController>());
}

TEST_F(LoginStreaksTest, CollectingTurnsTheMissionInAndARefusalLeavesTheButtonOff)
{
    // Keeps the callbacks without calling them, so the first request is still open when the second
    // tap comes.
    std::vector<Callback<void(const TurnInMissionResult&)>> asked;
    EXPECT_CALL(m_narrative, TurnInMission(MISSION, _)).WillRepeatedly([&](int64_t, auto callback) {
        asked.push_back(std::move(callback));
    });
    const auto screen = Open(Streak(3));
    const Ref<UIButton> collect = Find(*screen, "Collect")->GetComponent<UIButton>();
    Tap(*collect);
    Tap(*collect);
    ASSERT_EQ(asked.size(), 1u) << "one request at a time";
    EXPECT_TRUE(collect->Disabled());

    // A reply with its default status counts as a refusal.
    asked.front()(TurnInMissionResult(Protos::Mission::TurnInMissionOutProto{}));
    RunSeconds(FADE_SECONDS);
    EXPECT_TRUE(screen) << "a refusal keeps the screen";
    EXPECT_TRUE(collect->Disabled());
    // The turn-in signal announces a success, so a refusal must not fire it.
    EXPECT_TRUE(m_turnedIn->empty());
}

} // namespace
} // namespace Tavro

#include "missions/bounty/BountyBoardScreens.h"
#include "protocol/episode/Episode.h"
#include "tests/ui/StageTest.h"
#include "ui/layout/LayoutGroups.h"

namespace Tavro {
namespace {

using namespace Protos::Episode;
using namespace Protos::Mission;

class BountyBoardTierCellTest : public StageTest {
protected:
    BountyBoardTierCellTest() { StartContainer(); }

    static BountyBoardTierInfo Tier(MissionBoardTierIconSize size, int objectives)
    {
        MissionDetailsProto mission{
            .MissionDisplay = MissionDisplayProto{.Title = "ID_TIER"},
            .Mission = MissionProto{.MissionId = 7, .State = MissionProto::Types::MissionState::ACTIVE}};
        for (int i = 0; i < objectives; ++i)
            mission.MissionDisplay->SuccessProgressions.push_back({.Description = "ID_GOAL", .EndValue = 1});
        return BountyBoardTierInfo(MissionBoardTierProto{.TierDifficulty = 2, .Mission = mission, .IconSize = size});
    }
};

TEST_F(BountyBoardTierCellTest,
       ATierLaysItsObjectivesOutByTheOverrideOfItsIconSizeAndElseKeepsTheGridAndShowsItsDifficulty)
{
    const Ref<BountyBoardTierCell> cell = Place<BountyBoardTierCell>(R"({
        "BountyBoardTierCell": {"m_missionsViewGroup": "Grid", "m_tierNameTextView": "Name", "m_missionViewTemplate": "Goal",
          "m_difficultyView": "Difficulty",
          "m_missionGridSettingsOverrides": [
            {"IconSize": "MISSION_BOARD_TIER_ICON_SIZE_LARGE", "Settings": {"CellSize": [300, 60], "Spacing": [4, 6], "FixedColumnCount": 1}}]},
        "children": {
          "Name": {"Label": {}, "UITextView": {}},
          "Goal": {"active": false, "BountyBoardMissionView": {}},
          "Grid": {"GridLayoutGroup": {"cellSize": [100, 40], "spacing": [8, 8]}},
          "Difficulty": {"RaidDifficultyView": {"m_difficultyRatingRootRectTransform": "."},
                         "children": {"One": {}, "Two": {}, "Three": {}}}}})");
    const auto grid = Find(*cell, "Grid")->GetComponent<GridLayoutGroup>();

    cell->Configure(Tier(MissionBoardTierIconSize::MISSION_BOARD_TIER_ICON_SIZE_SMALL, 3));
    EXPECT_EQ(grid->CellSize(), Vector2(100, 40));
    EXPECT_EQ(cell->MissionViews().size(), 3u);
    const auto marks = [&] {
        std::vector<bool> shown;
        for (const char* mark : {"One", "Two", "Three"})
            shown.push_back(Find(*cell, mark) != nullptr);
        return shown;
    };
    EXPECT_EQ(marks(), (std::vector<bool>{true, true, false})) << "two marks for a tier of difficulty 2";

    cell->Configure(Tier(MissionBoardTierIconSize::MISSION_BOARD_TIER_ICON_SIZE_LARGE, 2));
    RunFrames(1);
    EXPECT_EQ(grid->CellSize(), Vector2(300, 60));
    EXPECT_EQ(grid->Spacing(), Vector2(4, 6));
    EXPECT_EQ(cell->MissionViews().size(), 2u) << "the earlier objectives are gone";
    EXPECT_EQ(grid->GetTransform().ChildCount(), 2);
}

} // namespace
} // namespace Tavro

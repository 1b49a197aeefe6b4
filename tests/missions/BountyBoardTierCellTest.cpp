/*
 * Builds two bounty board views from JSON layouts on a test stage, configures them with hand-made
 * mission data and reads the resulting components back. The tier cell is configured twice in a
 * row, first small and then large, so the same object covers the fallback, the override and the
 * clearing of earlier content. The mission view gets a finished objective and is checked for its
 * tint and its finished mark. The fixture starts the container in its constructor, before a test
 * places a view.
 */
#include "engine/ui/draw/Image.h"
#include "missions/api/MissionDisplay.h"
#include "missions/bounty/BountyBoardImageViews.h"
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
        // Each pass adds one objective, and the cell is expected to make one mission view for it,
        // so 3 here means three views.
        for (int i = 0; i < objectives; ++i)
            mission.MissionDisplay->SuccessProgressions.push_back({.Description = "ID_GOAL", .EndValue = 1});
        return BountyBoardTierInfo(MissionBoardTierProto{.TierDifficulty = 2, .Mission = mission, .IconSize = size});
    }
};

TEST_F(BountyBoardTierCellTest,
       ATierLaysItsObjectivesOutByTheOverrideOfItsIconSizeAndElseKeepsTheGridAndShowsItsDifficulty)
{
    // The template "Goal" starts inactive and sits beside the grid, not inside it, so it does not
    // add to the grid's child count.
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

    // SMALL has no entry among the overrides, so the grid keeps the cell size of its own layout.
    cell->Configure(Tier(MissionBoardTierIconSize::MISSION_BOARD_TIER_ICON_SIZE_SMALL, 3));
    EXPECT_EQ(grid->CellSize(), Vector2(100, 40));
    EXPECT_EQ(cell->MissionViews().size(), 3u);
    // Counts a mark as shown when Find returns it, so a hidden mark reads as false.
    const auto marks = [&] {
        std::vector<bool> shown;
        for (const char* mark : {"One", "Two", "Three"})
            shown.push_back(Find(*cell, mark) != nullptr);
        return shown;
    };
    EXPECT_EQ(marks(), (std::vector<bool>{true, true, false})) << "two marks for a tier of difficulty 2";

    cell->Configure(Tier(MissionBoardTierIconSize::MISSION_BOARD_TIER_ICON_SIZE_LARGE, 2));
    // A frame passes before the grid's children are counted.
    RunFrames(1);
    EXPECT_EQ(grid->CellSize(), Vector2(300, 60));
    EXPECT_EQ(grid->Spacing(), Vector2(4, 6));
    EXPECT_EQ(cell->MissionViews().size(), 2u) << "the earlier objectives are gone";
    // Two children and not five: the three views of the first call have left the grid as well as
    // the cell's list.
    EXPECT_EQ(grid->GetTransform().ChildCount(), 2);
}

TEST_F(BountyBoardTierCellTest, AFinishedObjectiveDimsItsMissionImageOnlyAndShowsItsFinishedMark)
{
    const Ref<BountyBoardMissionView> view = Place<BountyBoardMissionView>(R"({
        "BountyBoardMissionView": {"m_image": "Back", "m_missionImage": "Icon", "m_finishedObject": "Done"},
        "children": {
          "Back": {"Image": {}},
          "Icon": {"Image": {}, "MissionIconImageView": {"m_image": "."}},
          "Done": {"active": false}}})");
    const auto colour = [&](const char* name) { return Find(*view, name)->GetComponent<Engine::Image>()->GetColor(); };

    view->Configure(MissionProgressionDisplay(MissionProgressionDisplayProto{.CurrentValue = 3, .EndValue = 3}));
    // The tint waits for the icon's sprite.
    Find(*view, "Icon")->GetComponent<MissionIconImageView>()->SetImage(CreateAsset<Sprite>());
    // The tint halves the alpha and leaves the colour channels at 1.
    EXPECT_EQ(colour("Icon"), Color(1, 1, 1, 0.5f));
    EXPECT_EQ(colour("Back"), Color::White()) << "only the mission image is dimmed";
    EXPECT_NE(Find(*view, "Done"), nullptr);
}

} // namespace
} // namespace Tavro

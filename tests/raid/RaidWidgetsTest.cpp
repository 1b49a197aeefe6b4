/*
 * Tests two displays of a raid's floors: a row of selector buttons, and an arc centred on the
 * current floor. Both take a list of floors and the index of the current one; the row is then
 * checked for labels, beaten marks and connectors, the arc for positions and opacity. Each test
 * sets up the same view more than once, so nothing of an earlier setup may linger.
 */
#include "core/localization/StringExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "protocol/raid/Raid.h"
#include "raid/widgets/RaidLevelsView.h"
#include "tests/ui/StageTest.h"
#include "widgets/raid/RaidLevelScrollView.h"

#include <cstdlib>

namespace Tavro {
namespace {

using Protos::Raid::RaidEnemyType;

class RaidWidgets : public WithStage<PhoneTest> {
protected:
    // Puts one boss after the regular floors, so Floors(3) has four entries with the boss at index
    // 3. The count must not be negative, as back() needs an element.
    static std::vector<RaidEnemyData> Floors(int regular)
    {
        std::vector<RaidEnemyData> floors(regular + 1);
        for (RaidEnemyData& floor : floors)
            floor.RaidEnemyType = RaidEnemyType::RAID_ENEMY_TYPE_REGULAR;
        floors.back().RaidEnemyType = RaidEnemyType::RAID_ENEMY_TYPE_BOSS;
        return floors;
    }

    // A missing part counts as hidden, and so does one whose parent is inactive.
    static bool IsShown(const RaidLevelSelectorButton& button, std::string_view part)
    {
        const Ref<SceneObject> object = Find(button, part);
        return object && object->IsActiveInHierarchy();
    }
};

TEST_F(RaidWidgets, TheRowOfFloorsMarksTheFloorsUpToTheCurrentOneBeatenAndJoinsAllButTheLast)
{
    const Ref<RaidLevelsView> row =
        Place<RaidLevelsView>(R"({"RaidLevelsView": {"m_levelSelectorRootRectTransform": "."},
        "ListLayout": {"axis": "Horizontal"}})");
    // A raid left after its first floor: the row is built anew from the authored selector.
    row->GenerateLevelSelectors(Floors(1), 0);
    row->GenerateLevelSelectors(Floors(3), 2);
    RunFrames(2);
    const auto& buttons = row->LevelSelectorButtons();
    // Must stop the test on a mismatch, because the loop below indexes four texts by button.
    ASSERT_EQ(buttons.size(), 4u);
    // Two selectors left over from the first call would make this six.
    EXPECT_EQ(row->GetComponentsInChildren<RaidLevelSelectorButton>().size(), 4u);
    const std::string texts[] = {Localized("ID_TITLE_LEVEL_REQUIREMENT_FORMATTER", {"1"}),
                                 Localized("ID_TITLE_LEVEL_REQUIREMENT_FORMATTER", {"2"}),
                                 Localized("ID_TITLE_LEVEL_REQUIREMENT_FORMATTER", {"3"}), Localized("ID_RAID_BOSS")};
    for (size_t index = 0; index < buttons.size(); ++index) {
        const RaidLevelSelectorButton& button = *buttons[index];
        SCOPED_TRACE(index);
        EXPECT_EQ(button.GetText(), texts[index]);
        // The current floor, index 2, counts as beaten too.
        EXPECT_EQ(button.IsDefeated(), index <= 2);
        EXPECT_EQ(IsShown(button, "Beaten"), index <= 2);
        EXPECT_EQ(IsShown(button, "Ahead"), index > 2);
        EXPECT_EQ(button.IsFinal(), index == 3);
        EXPECT_EQ(IsShown(button, "Connector"), index != 3);
    }
}

TEST_F(RaidWidgets, TheArcOfFloorsKeepsEveryFloorOnItsOwnSideHoweverManyFloorsTheRaidHas)
{
    // A longer raid must still keep each floor on its side, in order; only the current floor and its two neighbours
    // show, so that the row looks the same on every floor.
    const Ref<RaidLevelScrollView> arc = Place<RaidLevelScrollView>(R"({"from": "@builtin/raid/FloorArc"})");
    const float middle = Find(*arc, "Middle")->GetTransform().Position().x;
    const float left = Find(*arc, "Left")->GetTransform().Position().x;
    const float right = Find(*arc, "Right")->GetTransform().Position().x;
    // The first floor, a middle one and the boss: at either end, one side of the arc has no
    // floors.
    for (const int current : {0, 3, 7}) {
        SCOPED_TRACE(current);
        arc->Configure(Floors(7), current);
        const auto& views = arc->LevelViews();
        ASSERT_EQ(views.size(), 8u);
        // Starts below the lowest position allowed, so the order check cannot fail on the first
        // floor.
        float previous = left - 1;
        for (int index = 0; index < 8; ++index) {
            SCOPED_TRACE(index);
            const float x = views[size_t(index)]->GetTransform().Position().x;
            EXPECT_GE(x, left - 0.5f);
            EXPECT_LE(x, right + 0.5f);
            // Floors may share a position but not swap order.
            EXPECT_GE(x, previous - 0.5f);
            if (index < current)
                EXPECT_LE(x, middle + 0.5f);
            else if (index > current)
                EXPECT_GE(x, middle - 0.5f);
            else
                EXPECT_NEAR(x, middle, 0.5f);
            // With floor 3 current, floors 2 to 4 are opaque; at 0 or 7 only two are.
            EXPECT_FLOAT_EQ(views[size_t(index)]->Opacity(), std::abs(index - current) <= 1 ? 1.f : 0.f);
            previous = x;
        }
    }
}

} // namespace
} // namespace Tavro

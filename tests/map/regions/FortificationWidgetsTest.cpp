/*
 * Feeds badges, costs and levels to the fortification cell and the trait preview cell, and checks
 * which of their child objects are active, what their texts say and how they are tinted. The views
 * are built from the JSON below, whose fields name the child objects that the tests later look up
 * by the same names. The fixture starts the container with the badge table bound and only then
 * instantiates the cell, which each test fills through UpdateContent.
 */
#include "engine/content/Content.h"
#include "engine/ui/draw/Image.h"
#include "map/regions/info/MapRegionFortificationScrollView.h"
#include "map/regions/info/MapRegionTraitPreviewCell.h"
#include "map/regions/info/RegionBadges.h"
#include "protocol/common/CorvaneResources.h"
#include "sandbox/content/DefaultViews.h"
#include "tests/support/ContainerTest.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using ActionType = RegionFortificationViewModel::ActionType;

constexpr const char* CELL =
    R"({"MapRegionFortificationCell": {"m_actionButton": "Action", "m_healthContainer": "Health",
    "m_healthRatioTextView": "Ratio", "m_costIcon": "CostIcon", "m_costTextView": "Cost", "m_tintableImages": ["Tint"]},
    "children": {"Action": {"Nerin.UIButton": {}}, "Health": {}, "Ratio": {"UITextView": {}, "Label": {}},
    "CostIcon": {}, "Cost": {"UITextView": {}, "Label": {}}, "Tint": {"Image": {}}}})";

// Colour is found in two steps: the badge name leads to a category and the category to a colour,
// so a badge named Walls goes through Base to opaque red.
constexpr const char* BADGES =
    R"({"$type": "RegionBadges", "m_categoryMappings": [{"BadgeName": "Walls", "Category": "Base"}],
    "m_badgeAssets": [{"Category": "Base", "Color": [1, 0, 0, 1]}]})";

constexpr const char* TRAIT = R"({"MapRegionTraitPreviewCell": {"m_qualityRoot": "Quality", "m_actionButton": "Action"},
    "children": {"Action": {"Nerin.UIButton": {}}, "Quality": {"RectTransform": {}, "children": {"Q0": {}, "Q1": {}, "Q2": {}, "Q3": {}}}}})";

// The amount applies to the build resource alone; the 50 Quorite are the same for each cost made
// here.
Cost BuildCost(int32_t amount)
{
    return Cost({CostItem(CostItem::ItemType::MapResource,
                          static_cast<int32_t>(Protos::Common::MapResourceType::MAP_RESOURCE_BUILD), amount),
                 CostItem(CostItem::ItemType::Quorite, 0, 50)});
}

class FortificationWidgetsTest : public ContainerTest {
protected:
    // The badge table is constructed before it is bound, and the cell is instantiated last, when
    // the container has started and can supply what the cell needs.
    FortificationWidgetsTest()
    {
        Sandbox::DefaultViews::Install();
        m_badges = Content::Parse<RegionBadges>(BADGES);
        m_badges->Construct();
        GetContainer().BindInstance(m_badges);
        StartContainer();
        m_cell = Instantiate(Content::Parse<MapRegionFortificationCell>(CELL));
    }

    // Reads the child's own active flag, so the answer does not depend on whether its parents are
    // active.
    bool IsActive(std::string_view child) const
    {
        return m_cell->GetTransform().Find(child)->GetSceneObject().IsActiveSelf();
    }
    std::string Text(std::string_view child) const
    {
        return m_cell->GetTransform().Find(child)->GetSceneObject().GetComponent<Nerin::UITextView>()->GetText();
    }

    Ref<RegionBadges> m_badges;
    Ref<MapRegionFortificationCell> m_cell;
};

// Index 2 at level 2 is the current cell and shows health and button. At level 5 of 5, index 4
// does the same. Index 3 at level 2 lies above: it has a button for Fortify and none for Repair,
// and no health either way. Index 1 at level 2 lies below and shows neither.
TEST_F(FortificationWidgetsTest, ACellShowsHealthAndItsActionOnlyWhereTheLevelCalls)
{
    struct Case {
        int index;
        int32_t current;
        int32_t max;
        ActionType action;
        bool health;
        bool button;
    };
    // At the top level the one below it counts as current; a level above offers only a fortification.
    for (const Case& c :
         {Case{2, 2, 5, ActionType::Repair, true, true}, Case{4, 5, 5, ActionType::Repair, true, true},
          Case{3, 2, 5, ActionType::Fortify, false, true}, Case{3, 2, 5, ActionType::Repair, false, false},
          Case{1, 2, 5, ActionType::Fortify, false, false}}) {
        // The index is not among the values passed to UpdateContent, so it must be set first for
        // the cell to be compared with the right level.
        m_cell->Index = c.index;
        m_cell->UpdateContent(
            {RegionBadge(), BuildCost(3), c.action, c.current, c.max, true, true, std::pair<int32_t, int32_t>(7, 10)});
        EXPECT_EQ(IsActive("Health"), c.health) << "cell " << c.index << " at level " << c.current;
        EXPECT_EQ(IsActive("Action"), c.button) << "cell " << c.index << " at level " << c.current;
    }
    // These texts are read after the last case, which hides both the health view and the button.
    // The ratio comes from the pair 7 and 10 that every case passes.
    EXPECT_EQ(Text("Ratio"), "7/10");
    EXPECT_EQ(Text("Cost"), "x3, ");
}

// Index 2 at level 2 is the current cell, which would show its health, so it is the 0 of 10 that
// hides the view here. A missing cost takes away the button and the cost icon together.
TEST_F(FortificationWidgetsTest, ACellWithoutCostOrHealthHidesTheirViewsAndTintsLevelsAboveAsInactive)
{
    m_cell->Index = 2;
    RegionBadge walls;
    walls.Name = "Walls";
    m_cell->UpdateContent(
        {walls, std::nullopt, ActionType::Fortify, 2, 5, true, true, std::pair<int32_t, int32_t>(0, 10)});
    EXPECT_FALSE(IsActive("Health")) << "no health left";
    EXPECT_FALSE(IsActive("Action")) << "nothing to pay";
    EXPECT_FALSE(IsActive("CostIcon"));
    const Engine::Image& tint = *m_cell->GetTransform().Find("Tint")->GetSceneObject().GetComponent<Engine::Image>();
    EXPECT_EQ(tint.GetColor(), (Color{1, 0, 0, 1}));
    // The same cell is filled again with only the level lowered to 1 and the health left out.
    // Index 2 now lies above the current level, so the tint must leave the badge's red.
    m_cell->UpdateContent({walls, std::nullopt, ActionType::Fortify, 1, 5, true, true, std::nullopt});
    EXPECT_NE(tint.GetColor(), (Color{1, 0, 0, 1})) << "a level not reached yet";
}

TEST_F(FortificationWidgetsTest, ATraitShowsTheQualityMarksFromItsQualityOn)
{
    const Ref<MapRegionTraitPreviewCell> trait = Instantiate(Content::Parse<MapRegionTraitPreviewCell>(TRAIT));
    // Gives one character for each mark from Q0 to Q3, so a failure shows the whole pattern at
    // once.
    const auto shown = [&] {
        std::string marks;
        for (int index = 0; index < 4; ++index)
            marks += trait->GetTransform().Find("Quality/Q" + std::to_string(index))->GetSceneObject().IsActiveSelf()
                         ? '1'
                         : '0';
        return marks;
    };
    RegionBadge badge;
    badge.Quality = 2;
    trait->Prepare(badge, true, true, false);
    // Quality 2 lights Q2 and Q3 and leaves the two marks before them dark.
    EXPECT_EQ(shown(), "0011");
    EXPECT_FALSE(trait->GetTransform().Find("Action")->GetSceneObject().IsActiveSelf()) << "not interactable";
    // Zero stands for no quality: it lights none of the marks, where counting from Q0 on would
    // light all four.
    badge.Quality = 0;
    trait->Prepare(badge, true, false, true);
    EXPECT_EQ(shown(), "0000");
    EXPECT_TRUE(trait->GetTransform().Find("Action")->GetSceneObject().IsActiveSelf());
}

} // namespace
} // namespace Tavro

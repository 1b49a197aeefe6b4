/*
 * Places combat widgets on a test stage from builtin prefabs, feeds them numbers or cards and
 * reads back what they show. The progress bar is judged by the animator state of its segments, the
 * card by its cost text and its model object. Within a test the same view is fed repeatedly, so
 * later steps also check what earlier ones left behind.
 */
#include "combat/api/core/CombatCardData.h"
#include "combat/views/CombatUltimateProgressSegment.h"
#include "engine/animation/Animator.h"
#include "tests/ui/StageTest.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/SegmentedProgressBarUIView.h"
#include "widgets/cards/CombatCardView.h"

namespace Tavro {
namespace {

class CombatCardViews : public StageTest {};

TEST_F(CombatCardViews, UltimateSegmentsShowFilledReadyAndTheLastOneToFill)
{
    const auto bar = Place<SegmentedProgressBarUIView>(R"({
        "ListLayout": {"axis": "Horizontal"},
        "SegmentedProgressBarUIView": {"m_segmentPrefab": "@builtin/combat/UltimateSegment", "m_segmentParentTransform": "."}})");
    const auto states = [&] {
        std::vector<int> values;
        // Looked up anew on each call, because the number of segments changes with the maximum.
        for (const auto& segment : bar->GetComponentsInChildren<CombatUltimateProgressSegment>())
            values.push_back(segment->GetComponent<Animator>()->GetInteger("State"));
        return values;
    };
    struct Case {
        int current;
        int max;
        std::vector<int> states;
    };
    // 3 of 4 gives 1 for the filled segments and 3 for the single one left; a full bar turns its
    // segments to 2. With 1 of 4 three are left, so they stay at 0. 0 of 1 gives 3, as its only
    // segment is also the last to fill.
    for (const Case& row :
         {Case{3, 4, {1, 1, 1, 3}}, Case{4, 4, {2, 2, 2, 2}}, Case{1, 4, {1, 0, 0, 0}}, Case{0, 1, {3}}}) {
        bar->Set(row.current, row.max);
        RunFrames(2);
        EXPECT_EQ(states(), row.states) << row.current << " of " << row.max;
    }
    // A maximum of 0 has to remove the segment that 0 of 1 left.
    bar->Set(0, 0);
    RunFrames(2);
    EXPECT_TRUE(states().empty());
}

TEST_F(CombatCardViews, ACardIsDrawnOnceUntilAnotherComesAndACardWithoutACostCostsNothing)
{
    const auto view = Place<CombatCardView>(R"({"from": "@builtin/combat/HandCard"})");
    const auto energy = Find(*view, "Count")->GetComponent<Nerin::UITextView>();
    Protos::CombatV2::CombatCardV2Proto proto{.CombatCard = Protos::CombatV2::CombatCardV2(3)};
    proto.CombatCost.Mutable().EnergyCost = 2;
    view->SetCard(CombatCard(proto));
    EXPECT_EQ(energy->GetText(), "2");

    // Only the cost differs here, so the text stays at 2 only if redrawing goes by the card and
    // not by its cost.
    proto.CombatCost.Mutable().EnergyCost = 5;
    view->SetCard(CombatCard(proto));
    EXPECT_EQ(energy->GetText(), "2") << "the same card is not drawn again";

    view->SetCard(CombatCard(Protos::CombatV2::CombatCardV2Proto{.CombatCard = Protos::CombatV2::CombatCardV2(4)}));
    EXPECT_EQ(energy->GetText(), "0");
}

TEST_F(CombatCardViews, ACardWithoutACompanionHidesTheModelAnEarlierCompanionLeft)
{
    const auto view = Place<CombatCardView>(R"({"from": "@builtin/companions/TinkrelCard"})");
    SceneObject& model = *Find(*view, "Model");
    model.SetActive(true);
    view->SetCard(CombatCardData{.Card = Protos::CombatV2::CombatCardV2(3)});
    EXPECT_FALSE(model.IsActiveSelf());
}

} // namespace
} // namespace Tavro

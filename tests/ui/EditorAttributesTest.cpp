/*
 * Looks up the minimum-value marking of single fields and compares it with the expected number.
 * Each class hands out its markings through Attributes(), called on the class itself, so no view
 * is built. One table of markings, field name and minimum drives the loop, and a last lookup shows
 * that an unmarked field yields nothing.
 */
#include "foundation/tarrow/editor/Attributes.h"
#include "ui/effects/PulseUIAlpha.h"
#include "ui/effects/WiggleBase.h"
#include "ui/kit/driftel/DriftelGridView.h"
#include "ui/layout/FannedLayoutGroup.h"
#include "ui/layout/LayoutGroups.h"
#include "ui/lists/ScrollerMultiCellViewBase.h"
#include "ui/lists/UIGridScrollViewBase.h"
#include "ui/progress/ProgressBarUIView.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

using Tarrow::MemberAttributes;
using Tarrow::MinValueAttribute;
using NumberGrid = UIGridScrollViewBase<int, ScrollerMultiCellViewBase<int, ScrollerCellViewBase<int>>>;

// The authoring tools keep these tuning values from going below what the views can show.
TEST(UIEditorAttributesTest, TuningFieldsCarryTheirMinimum)
{
    const struct {
        MemberAttributes attributes;
        const char* member;
        float minimum;
    } cases[] = {
        {UIScrollViewBase<int>::Attributes(), "m_cellSize", 0},
        // A grid keeps the marking of the list it is built on.
        {NumberGrid::Attributes(), "m_cellSize", 0},
        {NumberGrid::Attributes(), "m_cellCountPerRow", 1},
        {Nerin::DriftelGridView<int>::Attributes(), "m_startAxisCellCount", 1},
        {ProgressBarUIView::Attributes(), "m_animationDuration", 0},
        {PulseUIAlpha::Attributes(), "m_periodSeconds", 0},
        {WiggleBase::Attributes(), "m_wiggleIntensity", 0},
        {FannedLayoutGroup<Transform>::Attributes(), "m_elementSpacing", 0},
        {ArcLayoutGroup::Attributes(), "m_radius", 0},
    };
    for (const auto& [attributes, member, minimum] : cases) {
        // Two rows share the name m_cellSize, so the trace alone does not tell them apart.
        SCOPED_TRACE(member);
        const auto marking = attributes.Find<MinValueAttribute>(member);
        // A missing marking ends the whole test here, before it is dereferenced, so later rows go
        // unchecked.
        ASSERT_TRUE(marking);
        EXPECT_EQ(marking->MinValue, minimum);
    }
    EXPECT_FALSE(WiggleBase::Attributes().Find<MinValueAttribute>("m_wiggleFrequency"));
}

} // namespace
} // namespace Tavro

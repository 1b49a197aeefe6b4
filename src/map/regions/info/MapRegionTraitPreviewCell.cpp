/*
 * Fills one trait cell from a badge and its upgrade state. Prepare sets the texts, quality marks,
 * padding and colours in one pass, while the level, action and cost have setters of their own.
 * Whatever can change the cell's size ends in a layout rebuild, which is started only while the
 * cell is active in the hierarchy.
 */
#include "map/regions/info/MapRegionTraitPreviewCell.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "map/api/regions/details/RegionDetails.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

constexpr Color ACQUIRED_ICON_COLOR{0.19F, 0.19F, 0.19F, 1};
constexpr Color UNACQUIRED_ICON_COLOR{0.57F, 0.57F, 0.57F, 0.47F};
constexpr Color ACQUIRED_INNER_CIRCLE_COLOR = Color::White();
constexpr Color UNACQUIRED_INNER_CIRCLE_COLOR{0.19F, 0.19F, 0.19F, 1};

} // namespace

// Every field is Optional, so each method has to test a reference before using it; a cell without
// a given view skips that part.
void MapRegionTraitPreviewCell::Describe(TypeBuilder<MapRegionTraitPreviewCell>& type)
{
    using Self = MapRegionTraitPreviewCell;
    type.Field<&Self::m_levelTextView>(Optional)
        .Field<&Self::m_actionButton>(Optional)
        .Field<&Self::m_actionTextView>(Optional)
        .Field<&Self::m_costTextView>(Optional)
        .Field<&Self::m_badgeTextView>(Optional)
        .Field<&Self::m_descriptionTextView>(Optional)
        .Field<&Self::m_qualityRoot>(Optional)
        .Field<&Self::m_layoutGroup>(Optional)
        .Field<&Self::m_bottomPaddingIfUpgradeable>(Optional)
        .Field<&Self::m_upgradeViews>(Optional)
        .Field<&Self::m_icon>(Optional)
        .Field<&Self::m_innerCircle>(Optional)
        .Method<&Self::Upgrade>();
}

void MapRegionTraitPreviewCell::SetFortificationLevel(int32_t level)
{
    if (m_levelTextView)
        m_levelTextView->SetText(std::to_string(level));
}

// The text view is the only store of the action: without it, SetAction keeps nothing and this
// returns an empty string.
std::string MapRegionTraitPreviewCell::Action() const
{
    return m_actionTextView ? m_actionTextView->GetText() : std::string();
}

void MapRegionTraitPreviewCell::SetAction(std::string action)
{
    if (m_actionTextView)
        m_actionTextView->SetText(std::move(action));
    RebuildActionLayout();
}

void MapRegionTraitPreviewCell::SetCost(int32_t cost)
{
    // A cost of 0 is shown as no text at all, while 25 is shown as "25".
    if (m_costTextView)
        m_costTextView->SetText(cost == 0 ? std::string() : std::to_string(cost));
    RebuildActionLayout();
}

void MapRegionTraitPreviewCell::RebuildActionLayout()
{
    if (m_actionButton && GetSceneObject().IsActiveInHierarchy())
        StartRoutine(RebuildLayout(Ref(&m_actionButton->GetRectTransform())));
}

void MapRegionTraitPreviewCell::Prepare(const RegionBadge& badge, bool upgradeable, bool acquired, bool isInteractable)
{
    // The button needs both flags, while the upgrade views and the bottom padding follow
    // upgradeable alone. A trait that is upgradeable but not interactable therefore keeps its
    // upgrade look without a button.
    if (m_actionButton)
        m_actionButton->GetSceneObject().SetActive(upgradeable && isInteractable);
    if (m_badgeTextView)
        m_badgeTextView->SetText(badge.Name);
    if (m_descriptionTextView)
        m_descriptionTextView->SetText(badge.EffectDescription);
    if (m_qualityRoot) {
        // The marks from the quality on are the ones shown: a trait of quality 2 lights its third mark onwards.
        const Transform& root = m_qualityRoot->GetTransform();
        // A lower quality lights more marks: of four, quality 1 lights three and quality 4 none.
        // Quality 0 would pass the index test for all of them, so it is excluded separately and
        // lights none.
        for (int index = 0; index < root.ChildCount(); ++index)
            root.GetChild(index).GetSceneObject().SetActive(index >= badge.Quality && badge.Quality != 0);
    }
    if (m_layoutGroup) {
        Engine::Insets padding = m_layoutGroup->Padding();
        // Without an upgrade the bottom takes the top's value, which leaves the content evenly
        // spaced: a top of 8 gives a bottom of 8.
        padding.bottom = upgradeable ? m_bottomPaddingIfUpgradeable : padding.top;
        m_layoutGroup->SetPadding(padding);
    }
    for (const Ref<SceneObject>& view : m_upgradeViews) {
        if (view)
            view->SetActive(upgradeable);
    }
    if (m_icon)
        m_icon->SetColor(acquired ? ACQUIRED_ICON_COLOR : UNACQUIRED_ICON_COLOR);
    if (m_innerCircle)
        m_innerCircle->SetColor(acquired ? ACQUIRED_INNER_CIRCLE_COLOR : UNACQUIRED_INNER_CIRCLE_COLOR);
    // Comes last because the texts, marks and padding set above all affect the measured size.
    if (GetSceneObject().IsActiveInHierarchy()) {
        StartRoutine(RebuildLayout());
        if (m_qualityRoot)
            StartRoutine(RebuildLayout(m_qualityRoot));
    }
}

} // namespace Tavro

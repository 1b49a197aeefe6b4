/*
 * Shows a raid's difficulty by switching children of one root transform on or off. The overloads
 * for raid records only cast their difficulty to an integer and hand it to the integer overload.
 */
#include "widgets/raid/RaidDifficultyView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "raid/api/records/MapRaidData.h"
#include "raid/api/records/RaidMetadata.h"

namespace Tavro {

void RaidDifficultyView::Describe(TypeBuilder<RaidDifficultyView>& type)
{
    type.Field<&RaidDifficultyView::m_difficultyRatingRootRectTransform>();
}

void RaidDifficultyView::Set(int32_t difficulty)
{
    if (m_difficultyRatingRootRectTransform)
        ShowFirstChildren(*m_difficultyRatingRootRectTransform, difficulty);
}

void RaidDifficultyView::Set(const MapRaidData& raidData)
{
    Set(static_cast<int32_t>(raidData.RaidDifficulty));
}

void RaidDifficultyView::Set(const RaidMetadata& raidMetadata)
{
    Set(static_cast<int32_t>(raidMetadata.Difficulty()));
}

void ShowFirstChildren(Engine::Transform& root, int32_t count)
{
    // With five children, a count of 3 shows 0 to 2 and hides 3 and 4. Zero or less hides all.
    for (int32_t index = 0; std::cmp_less(index, root.ChildCount()); ++index)
        root.GetChild(index).GetSceneObject().SetActive(index < count);
}

} // namespace Tavro

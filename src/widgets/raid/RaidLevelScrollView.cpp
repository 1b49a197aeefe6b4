/*
 * Builds one badge per raid enemy and lays the badges along a circular arc derived from three
 * anchor transforms. Configure replaces the badges and ends in SetScrollPosition, which refreshes
 * the circle and then orders, places and fades each badge by its signed distance from the scroll
 * position. From start to destruction the view also listens to the character scroll view, so
 * scrolling there runs the same layout step. The circle's centre, radius and end angles are shared
 * state: UpdateCircle writes them and ArcPosition reads them.
 */
#include "widgets/raid/RaidLevelScrollView.h"

#include "core/localization/StringExtensions.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/draw/Image.h"
#include "protocol/raid/Raid.h"
#include "raid/api/records/RaidMetadata.h"
#include "ui/views/UILocalizedTextView.h"
#include "widgets/raid/RaidCharacterScrollView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tavro {

using Protos::Raid::RaidEnemyType;

void RaidLevelView::Describe(TypeBuilder<RaidLevelView>& type)
{
    using Self = RaidLevelView;
    type.Field<&Self::m_levelTextView>(Optional)
        .Field<&Self::m_bossText>(Optional)
        .Field<&Self::m_levelFormatText>(Optional)
        .Field<&Self::m_levelImage>(Optional)
        .Field<&Self::m_currentLevelSprite>(Optional)
        .Field<&Self::m_nextLevelSprite>(Optional)
        .Field<&Self::m_bossLevelSprite>(Optional)
        .Field<&Self::m_canvasOpacityCurve>(Optional)
        .Field<&Self::m_textAlphaCurve>(Optional)
        .Field<&Self::m_shouldHideTextWhenUnselected>(Optional);
}

void RaidLevelView::Configure(const RaidEnemyData& enemy, int32_t level)
{
    if (!m_levelTextView)
        return;
    if (enemy.RaidEnemyType == RaidEnemyType::RAID_ENEMY_TYPE_REGULAR) {
        m_levelTextView->SetText(Localized(m_levelFormatText, {std::to_string(level)}));
    } else if (enemy.RaidEnemyType == RaidEnemyType::RAID_ENEMY_TYPE_BOSS) {
        m_levelTextView->SetText(m_bossText);
        m_isBossLevel = true;
        // Reads m_isCurrentLevel, so SetIsCurrentLevel has to be called before Configure.
        SetLevelSprite(m_isCurrentLevel, true);
    }
}

void RaidLevelView::SetLevelSprite(bool isCurrentLevel, bool isBossLevel)
{
    if (!m_levelImage)
        return;
    // The boss sprite takes precedence over the current and next ones; a boss level without such a
    // sprite falls back to them.
    if (isBossLevel && m_bossLevelSprite)
        m_levelImage->SetSprite(m_bossLevelSprite);
    else
        m_levelImage->SetSprite(isCurrentLevel ? m_currentLevelSprite : m_nextLevelSprite);
}

void RaidLevelView::SetSelectedLevelOffset(float offset)
{
    const float distance = std::abs(offset);
    float time = 1;
    // Both curves are sampled at 1 up to a distance of 1, then at a value falling to 0 at distance
    // 2. A distance of 1.25 gives 1 - 0.25 = 0.75.
    if (distance >= 2)
        time = 0;
    else if (distance > 1)
        time = std::clamp(1 - std::fmod(distance, 1.f), 0.f, 1.f);
    SetOpacity(m_canvasOpacityCurve.Evaluate(time));
    if (!m_levelTextView)
        return;
    m_levelTextView->SetAlpha(m_textAlphaCurve.Evaluate(time));
    // Halfway between two floors, at position 2.5 for example, floors 2 and 3 are both exactly 0.5
    // away, so both texts are hidden.
    if (m_shouldHideTextWhenUnselected)
        m_levelTextView->SetHidden(distance >= 0.5f);
}

void RaidLevelScrollView::PositionObjects::Describe(TypeBuilder<PositionObjects>& type)
{
    type.Field<&PositionObjects::LeftTransform>(Optional)
        .Field<&PositionObjects::RightTransform>(Optional)
        .Field<&PositionObjects::MiddleTransform>(Optional);
}

void RaidLevelScrollView::Describe(TypeBuilder<RaidLevelScrollView>& type)
{
    using Self = RaidLevelScrollView;
    type.Field<&Self::m_levelViewsContainer>()
        .Field<&Self::m_characterScrollView>(Optional)
        .Field<&Self::m_levelViewPrefab>()
        .Field<&Self::m_positionObjects>()
        .Field<&Self::m_levelOverlapOffsetAmount>(Optional);
}

void RaidLevelScrollView::OnStart()
{
    if (m_characterScrollView)
        m_characterScrollView->OnScrollPositionChanged += {this, &RaidLevelScrollView::SetScrollPosition};
}

void RaidLevelScrollView::OnDestroy()
{
    // Removes the same object and method pair that OnStart added, so the event keeps no handler to
    // a destroyed view.
    if (m_characterScrollView)
        m_characterScrollView->OnScrollPositionChanged -= {this, &RaidLevelScrollView::SetScrollPosition};
}

void RaidLevelScrollView::Configure(const MapRaidData& raidData, int32_t currentLevelIndex)
{
    Configure(raidData.RaidEnemies, currentLevelIndex);
}

void RaidLevelScrollView::Configure(const RaidMetadata& raidMetadata, int32_t currentLevelIndex)
{
    Configure(raidMetadata.Enemies, currentLevelIndex);
}

void RaidLevelScrollView::Configure(const std::vector<RaidEnemyData>& enemies, int32_t currentLevelIndex)
{
    // The old badges' scene objects are destroyed first, because clearing the list only drops the
    // references to them.
    for (const Ref<RaidLevelView>& view : m_raidLevelViews) {
        if (view)
            Destroy(Ref<Object>(&view->GetSceneObject()));
    }
    m_raidLevelViews.clear();
    for (size_t index = 0; index < enemies.size(); ++index) {
        const Ref<RaidLevelView> view = Instantiate(m_levelViewPrefab, m_levelViewsContainer);
        // Compares signed with unsigned by value, so an index of -1 matches no floor instead of
        // wrapping to a huge number.
        const bool isCurrent = std::cmp_equal(index, currentLevelIndex);
        view->SetIsCurrentLevel(isCurrent);
        view->Configure(enemies[index], static_cast<int32_t>(index) + 1);
        // Has to follow the badge's Configure, which decides what IsBossLevel returns. Regular
        // floors get their sprite only here.
        view->SetLevelSprite(isCurrent, view->IsBossLevel());
        m_raidLevelViews.push_back(view);
    }
    SetScrollPosition(static_cast<float>(currentLevelIndex));
}

// Recomputes the circle only when an anchor has moved since the last remembered positions;
// otherwise the earlier centre, radius and angles stay in force.
void RaidLevelScrollView::UpdateCircle()
{
    bool moved = false;
    const auto follow = [&moved](const Ref<Engine::Transform>& anchor, Vector2& remembered) {
        if (!anchor)
            return;
        const Vector3 position = anchor->Position();
        const Vector2 now{position.x, position.y};
        const Vector2 delta = now - remembered;
        // The squared length is compared, so the threshold is a move of 0.00001 units. A smaller
        // move leaves the remembered position alone, so slow drift adds up until it counts.
        if (delta.x * delta.x + delta.y * delta.y >= 1e-10f) {
            remembered = now;
            moved = true;
        }
    };
    follow(m_positionObjects.LeftTransform, m_positionObjects.LeftPos);
    follow(m_positionObjects.RightTransform, m_positionObjects.RightPos);
    follow(m_positionObjects.MiddleTransform, m_positionObjects.MiddlePos);
    if (!moved)
        return;
    // The circle through three points meets the perpendicular bisectors of two chords.
    const Vector2 a = m_positionObjects.LeftPos;
    const Vector2 b = m_positionObjects.MiddlePos;
    const Vector2 c = m_positionObjects.RightPos;
    const float dxAB = b.x - a.x;
    const float dxBC = c.x - b.x;
    m_radius = 0;
    m_centerPosition = {};
    if (dxAB != 0 && dxBC != 0) {
        const float slopeAB = (b.y - a.y) / dxAB;
        const float slopeBC = (c.y - b.y) / dxBC;
        // Anchors on one straight line give equal slopes: no circle passes through them and the
        // divisor below would be zero. Radius and centre then keep the zeros set above.
        if (slopeAB != slopeBC) {
            // With anchors (-1, 0), (0, 1) and (1, 0) the slopes are 1 and -1, which gives x = (0
            // + 1 - 1) / -4 = 0, then y = 0 and a radius of 1.
            const float x = (slopeAB * slopeBC * (a.y - c.y) + slopeBC * (a.x + b.x) - slopeAB * (b.x + c.x))
                            / (2 * (slopeBC - slopeAB));
            // A bisector's slope is -1 divided by its chord's slope, so a flat first chord cannot
            // be used and the second takes its place. The slopes differ here, so they cannot both
            // be zero.
            const float y = slopeAB != 0 ? -(x - (a.x + b.x) / 2) / slopeAB + (a.y + b.y) / 2
                                         : -(x - (b.x + c.x) / 2) / slopeBC + (b.y + c.y) / 2;
            m_centerPosition = {x, y};
            const Vector2 radius = a - m_centerPosition;
            m_radius = std::sqrt(radius.x * radius.x + radius.y * radius.y);
        }
    }
    const auto angle = [this](Vector2 point) {
        const float value = std::atan2(point.y - m_centerPosition.y, point.x - m_centerPosition.x);
        // Moves the negative half of atan2's range up by a full turn, so -pi/2 becomes 3pi/2 and
        // both end angles lie between 0 and 2pi.
        return value < 0 ? value + 2 * std::numbers::pi_v<float> : value;
    };
    m_startAngleRad = angle(a);
    m_endAngleRad = angle(c);
}

// Interpolates the angle, not the coordinates, so equal steps of t cover equal lengths of arc.
// With end angles pi and 0, t = 0.5 gives pi/2, the top of the circle. Depth comes from the
// container, as the circle is computed in x and y only.
Vector3 RaidLevelScrollView::ArcPosition(float t) const
{
    const float angle = m_startAngleRad + (m_endAngleRad - m_startAngleRad) * t;
    const float z = m_levelViewsContainer ? m_levelViewsContainer->Position().z : 0;
    return {m_centerPosition.x + m_radius * std::cos(angle), m_centerPosition.y + m_radius * std::sin(angle), z};
}

void RaidLevelScrollView::SetScrollPosition(float position)
{
    if (m_raidLevelViews.empty())
        return;
    UpdateCircle();
    const int count = static_cast<int>(m_raidLevelViews.size());
    for (int index = 0; index < count; ++index) {
        const Ref<RaidLevelView>& view = m_raidLevelViews[size_t(index)];
        if (!view)
            continue;
        const float diff = static_cast<float>(index) - position;
        int depth = 0;
        if (diff < 0) {
            view->GetTransform().SetSiblingIndex(index);
            depth = index;
        } else if (diff > 0) {
            // Each later floor goes in front of the ones handled before it, which reverses their
            // order. Five fresh badges alone in the container, at position 2, end up as siblings
            // 4, 3, 0, 1, 2: the current floor is last and nearer floors come after farther ones.
            view->GetTransform().SetAsFirstSibling();
            depth = count - 1 - index;
        } else {
            view->GetTransform().SetSiblingIndex(index);
        }
        // A raid with more floors than the overlap leaves room for stacks its deepest badges in the middle, behind the
        // current one, rather than crossing over to the wrong side.
        const float bound = std::max(0.f, 1 - m_levelOverlapOffsetAmount * static_cast<float>(depth));
        // Maps -1 to 1 onto the arc's 0 to 1. With five floors, position 3 and an overlap of 0.05,
        // floor 0 has bound 1 and lands at t = 0, floor 1 has bound 0.95 and lands at 0.025, and
        // the current floor sits at 0.5.
        view->GetTransform().SetPosition(ArcPosition((std::clamp(diff, -bound, bound) + 1) / 2));
        view->SetSelectedLevelOffset(diff);
    }
    m_currentScrollPosition = position;
}

} // namespace Tavro

#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "raid/api/records/MapRaidData.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Tavro {

class RaidCharacterScrollView;
class RaidMetadata;
class UILocalizedTextView;

/// One floor's badge on the arc: its number or the boss's mark, bright while it is the current floor.
class RaidLevelView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<RaidLevelView>& type);

    void Configure(const RaidEnemyData& enemy, int32_t level);
    void SetLevelSprite(bool isCurrentLevel, bool isBossLevel);
    /// Fades the badge by how far it stands from the current floor.
    void SetSelectedLevelOffset(float offset);
    bool IsBossLevel() const { return m_isBossLevel; }
    bool IsCurrentLevel() const { return m_isCurrentLevel; }
    void SetIsCurrentLevel(bool isCurrentLevel) { m_isCurrentLevel = isCurrentLevel; }

private:
    Ref<UILocalizedTextView> m_levelTextView;
    std::string m_bossText = "ID_RAID_BOSS";
    std::string m_levelFormatText = "ID_TITLE_LEVEL_REQUIREMENT_FORMATTER";
    Ref<Engine::Image> m_levelImage;
    Ref<Engine::Sprite> m_currentLevelSprite;
    Ref<Engine::Sprite> m_nextLevelSprite;
    Ref<Engine::Sprite> m_bossLevelSprite;
    Engine::Curve m_canvasOpacityCurve = Engine::Curve::Constant(0, 1, 1);
    Engine::Curve m_textAlphaCurve = Engine::Curve::Constant(0, 1, 1);
    bool m_shouldHideTextWhenUnselected = false;
    bool m_isBossLevel = false;
    bool m_isCurrentLevel = false;
};

/// A raid's floors as badges on an arc through three anchors: the floors before the current one gather at the left
/// end, those after it at the right, and the current one stands in the middle.
class RaidLevelScrollView final : public Nerin::UIView {
public:
    struct PositionObjects {
        static void Describe(TypeBuilder<PositionObjects>& type);

        Ref<Engine::Transform> LeftTransform;
        Ref<Engine::Transform> RightTransform;
        Ref<Engine::Transform> MiddleTransform;
        Vector2 LeftPos{};
        Vector2 RightPos{};
        Vector2 MiddlePos{};
    };

    static void Describe(TypeBuilder<RaidLevelScrollView>& type);

    void Configure(const std::vector<RaidEnemyData>& enemies, int32_t currentLevelIndex);
    void Configure(const MapRaidData& raidData, int32_t currentLevelIndex);
    void Configure(const RaidMetadata& raidMetadata, int32_t currentLevelIndex);
    void SetScrollPosition(float position);
    const std::vector<Ref<RaidLevelView>>& LevelViews() const { return m_raidLevelViews; }
    /// The point of the arc at t in [0, 1].
    Vector3 ArcPosition(float t) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateCircle();

    Ref<Engine::Transform> m_levelViewsContainer;
    Ref<RaidCharacterScrollView> m_characterScrollView;
    Ref<RaidLevelView> m_levelViewPrefab;
    PositionObjects m_positionObjects;
    float m_levelOverlapOffsetAmount = 0.05f;
    std::vector<Ref<RaidLevelView>> m_raidLevelViews;
    float m_radius = 0;
    Vector2 m_centerPosition{};
    float m_startAngleRad = 0;
    float m_endAngleRad = 0;
    float m_currentScrollPosition = 0;
};

} // namespace Tavro

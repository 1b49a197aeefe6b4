#pragma once

#include "engine/math/Color.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "raid/api/records/MapRaidData.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Tavro {

class RaidMetadata;
class UIViewFactory;

/// One floor in the row of floors: plain, beaten or the boss, joined to the next floor unless it is the last.
class RaidLevelSelectorButton final : public UIButton {
public:
    static void Describe(TypeBuilder<RaidLevelSelectorButton>& type);

    bool IsFinal() const { return m_isFinal; }
    void SetIsFinal(bool isFinal);
    bool IsDefeated() const { return m_isDefeated; }
    void SetIsDefeated(bool isDefeated);
    bool IsBoss() const { return m_isBoss; }
    void SetIsBoss(bool isBoss);
    bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool isSelected);
    /// Plays the stamp of a floor just beaten.
    void FloorCleared();

private:
    Ref<Engine::SceneObject> m_nextLevelConnector;
    Color m_selectedColor = Color::White();
    Color m_unselectedColor = Color::White();
    Ref<Engine::Image> m_tintableImageForSelection;
    Ref<Engine::SceneObject> m_normalStateObject;
    Ref<Engine::SceneObject> m_defeatedStateObject;
    Ref<Engine::SceneObject> m_bossStateObject;
    Ref<Engine::Animator> m_animator;
    Tarrow::AnimatorTriggerHandle m_floorClearedAnimationTrigger = "FloorCleared";
    bool m_isFinal = false;
    bool m_isDefeated = false;
    bool m_isBoss = false;
    bool m_isSelected = false;
};

/// A raid's floors as a row of buttons, the floors up to the current one beaten.
class RaidLevelsView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<RaidLevelsView>& type);

    /// Before the raid: no floor is beaten but the first counts as current.
    void Set(const MapRaidData& raidData);
    void Set(const RaidMetadata& raidMetadata, int32_t currentEnemyIndex);
    void GenerateLevelSelectors(const std::vector<RaidEnemyData>& enemies, int32_t currentEnemy);
    const std::vector<Ref<RaidLevelSelectorButton>>& LevelSelectorButtons() const { return m_levelSelectorButtons; }

private:
    Ref<Engine::Transform> m_levelSelectorRootRectTransform;
    Ref<UIViewFactory> m_viewFactory;
    std::vector<Ref<RaidLevelSelectorButton>> m_levelSelectorButtons;
};

} // namespace Tavro

#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "inventory/api/costs/Cost.h"
#include "map/api/regions/details/RegionDetails.h"
#include "ui/kit/driftel/DriftelScrollView.h"
#include "ui/lists/AnimatedDriftelCell.h"

#include <optional>
#include <utility>

namespace Engine {
class Image;
}
namespace Nerin {
class DriftelScroller;
class UIButton;
class UITextView;
} // namespace Nerin

namespace Tavro {

class IUIPrefabPool;
class ProgressBarUIView;
class RegionBadges;

/// One fortification level of a region as its list shows it, with the action that the level offers.
class RegionFortificationViewModel {
public:
    enum class ActionType : int32_t { None = 0, Fortify = 1, Repair = 2 };

    RegionFortificationViewModel(RegionBadge badge, std::optional<Cost> actionCost, ActionType action,
                                 int32_t currentLevel, int32_t maxLevel, bool isAffordable, bool isInteractable,
                                 std::optional<std::pair<int32_t, int32_t>> health);

    RegionBadge Badge;
    std::optional<Cost> ActionCost;
    ActionType Action = ActionType::None;
    int32_t CurrentLevel = 0;
    int32_t MaxLevel = 0;
    bool IsAffordable = false;
    bool IsInteractable = false;
    /// Current and maximum.
    std::optional<std::pair<int32_t, int32_t>> Health;
};

/// Shared by the fortification list and its cells.
struct MapRegionFortificationScrollContext {
    int SelectedIndex = -1;
    Callback<void(int)> OnCellSelected;
    Callback<void(RegionFortificationViewModel::ActionType)> OnCellActionTapped;
};

/// One level of the fortification list; its index is the level it shows.
class MapRegionFortificationCell final
    : public AnimatedDriftelCell<RegionFortificationViewModel, MapRegionFortificationScrollContext> {
public:
    static void Describe(TypeBuilder<MapRegionFortificationCell>& type);

    void Initialize() override;
    void UpdateContent(const RegionFortificationViewModel& viewModel) override;
    /// The level the region stands at, or the last one once it is at the top.
    bool IsCurrentLevel(int32_t level, int32_t maxLevel) const;

private:
    void OnCellTapped();
    void OnActionTapped();
    void ShowHealth(const RegionFortificationViewModel& viewModel, bool isCurrent);
    void ShowAction(const RegionFortificationViewModel& viewModel, bool isCurrent);
    void ShowCost(const RegionFortificationViewModel& viewModel);

    Ref<Nerin::UIButton> m_cellButton;
    Ref<Nerin::UIButton> m_actionButton;
    Ref<Engine::Image> m_actionButtonImage;
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<Engine::Image> m_iconImage;
    std::vector<Ref<Engine::Image>> m_tintableImages;
    Color m_inactiveColor{0.57F, 0.57F, 0.57F, 1};
    Ref<SceneObject> m_healthContainer;
    Ref<ProgressBarUIView> m_healthBar;
    Ref<Nerin::UITextView> m_healthRatioTextView;
    Ref<Sprite> m_repairSprite;
    Ref<Sprite> m_upgradeSprite;
    Ref<SceneObject> m_costIcon;
    Ref<Nerin::UITextView> m_costTextView;
    Ref<RegionBadges> m_regionBadges;
    RegionFortificationViewModel::ActionType m_actionType = RegionFortificationViewModel::ActionType::None;
};

/// A region's fortification levels, one cell each, snapping to the selected one.
class MapRegionFortificationScrollView final
    : public Nerin::DriftelScrollView<RegionFortificationViewModel, MapRegionFortificationScrollContext> {
public:
    static void Describe(TypeBuilder<MapRegionFortificationScrollView>& type);

    void UpdateData(std::vector<RegionFortificationViewModel> data);
    /// Ignores a negative index and the selected one; a later index than the last selects the last.
    void SelectCell(int index);
    void UpdateSelection(int index);
    void Initialize() override;

    Event<RegionFortificationViewModel::ActionType> OnActionDidTap;

protected:
    Ref<SceneObject> CellPrefab() const override;

private:
    void OnActionTapped(RegionFortificationViewModel::ActionType action) { OnActionDidTap(action); }

    Ref<Nerin::DriftelScroller> m_scroller;
    Ref<IUIPrefabPool> m_prefabPool;
};

} // namespace Tavro

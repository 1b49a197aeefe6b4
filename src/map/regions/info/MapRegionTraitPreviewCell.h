#pragma once

#include "ui/kit/UIView.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class LayoutGroup;
} // namespace Engine
namespace Nerin {
class UIButton;
class UITextView;
} // namespace Nerin

namespace Tavro {

struct RegionBadge;

/// A region trait with its quality, shown as acquired or not, and the button that upgrades it.
class MapRegionTraitPreviewCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<MapRegionTraitPreviewCell>& type);

    void SetFortificationLevel(int32_t level);
    std::string Action() const;
    void SetAction(std::string action);
    /// Nothing is written for a cost of 0.
    void SetCost(int32_t cost);

    void Prepare(const RegionBadge& badge, bool upgradeable, bool acquired, bool isInteractable);
    /// Bound to the action button in content.
    void Upgrade() { OnUpgradeTap(); }

    Event<> OnUpgradeTap;

private:
    void RebuildActionLayout();

    Ref<Nerin::UITextView> m_levelTextView;
    Ref<Nerin::UIButton> m_actionButton;
    Ref<Nerin::UITextView> m_actionTextView;
    Ref<Nerin::UITextView> m_costTextView;
    Ref<Nerin::UITextView> m_badgeTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<RectTransform> m_qualityRoot;
    Ref<Engine::LayoutGroup> m_layoutGroup;
    float m_bottomPaddingIfUpgradeable = -45;
    std::vector<Ref<SceneObject>> m_upgradeViews;
    Ref<Engine::Image> m_icon;
    Ref<Engine::Image> m_innerCircle;
};

} // namespace Tavro

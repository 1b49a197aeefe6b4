#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Tavro {

class DebugImageBounce;
class UIButton;

// Small staged versions of the menu, inventory, robot and region screens, which a tutorial step uses to point at one
// control at a time.

/// The menu with only the inventory in reach.
class FTUEMenuViewController final : public Component {
public:
    static void Describe(TypeBuilder<FTUEMenuViewController>& type);

    void ToggleInventoryBounceHighlight(bool isActive);

protected:
    void OnStart() override;

private:
    Ref<DebugImageBounce> m_inventoryBounceHighlight;
    Ref<UIButton> m_botsButton;
    Ref<UIButton> m_messagesButton;
    Ref<UIButton> m_tinkrelsButton;
    Ref<UIButton> m_shopButton;
    Ref<UIButton> m_settingsButton;
    Ref<UIButton> m_newsButton;
};

/// The inventory, pointing at its repair kit.
class FTUEInventoryViewController final : public Component {
public:
    static void Describe(TypeBuilder<FTUEInventoryViewController>& type);

    const Ref<UIButton>& RepairKitButton() const { return m_repairKitButton; }
    void ToggleBounce(bool isActive);

private:
    Ref<UIButton> m_repairKitButton;
    Ref<DebugImageBounce> m_bounceHighlight;
};

/// The robot picker for the repair kit, with the robot's health.
class FTUECharacterSelectViewController final : public Component {
public:
    static void Describe(TypeBuilder<FTUECharacterSelectViewController>& type);

    void HealBot();
    void ToggleCharacterSelectionBounce(bool isActive);
    void ToggleDismissBounce(bool isActive);

private:
    Ref<Image> m_healthImage;
    Ref<DebugImageBounce> m_characterBounceHighlight;
    Ref<DebugImageBounce> m_dismissBounceHighlight;
};

/// A region's details, whose collect button the tutorial switches on and off.
class FTUEMapRegionDetailsViewController final : public Component {
public:
    static void Describe(TypeBuilder<FTUEMapRegionDetailsViewController>& type);

    const Ref<UIButton>& CollectRewardsButton() const { return m_collectRewardsButton; }
    const Ref<DebugImageBounce>& CollectButtonBounceHighlight() const { return m_collectButtonBounceHighlight; }
    void OverrideCollectButtonState(bool isActive);

private:
    Ref<UIButton> m_collectRewardsButton;
    Color m_collectButtonActiveColor = Color::White();
    Color m_collectButtonInactiveColor = Color::Gray();
    Ref<DebugImageBounce> m_collectButtonBounceHighlight;
};

} // namespace Tavro

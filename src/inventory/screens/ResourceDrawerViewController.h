#pragma once

#include "core/api/state/GameState.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "foundation/tarrow/Timer.h"
#include "inventory/api/InventorySignals.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"
#include "widgets/items/ItemImageView.h"

#include <string>

namespace Di {
class Container;
}

namespace Nerin {
class UITextView;
}
namespace Engine {
class Animator;
class Image;
class ParticleSystem;
class RoundedImage;
} // namespace Engine

namespace Tavro {

struct DidCloseMapRegionDetailsUISignal;
struct DidShowMapRegionDetailsUISignal;

class IInventory;
class IPlayerGameMasterTemplates;
class UIButton;
class UIWindow;

/// One counter of the resource drawer, which counts up or down to a new amount and glows when it gets there.
class ResourceDrawerItemView final : public Nerin::UIView {
public:
    static constexpr float DEFAULT_LERP_SECONDS = 1;

    static void Describe(TypeBuilder<ResourceDrawerItemView>& type);

    /// With a progress pair (current, maximum), the bar shows their ratio.
    void Configure(ResourceDrawerItemType type, Color backgroundColor, bool isBar, int32_t amount, Ref<Sprite> icon,
                   std::optional<std::pair<float, float>> progress);
    void SetAmount(int32_t amount);
    void SetProgress(float progress);
    void LerpAmount(int32_t from, int32_t to);
    void LerpProgress(float from, float to);
    void Glow();

private:
    void OnUpdate() override;
    void StepAmount();
    void StepProgress();
    void StopTimingWhenBothEnded();

    Ref<Nerin::UITextView> m_amountText;
    Ref<Image> m_iconImage;
    Ref<Image> m_backgroundImage;
    Ref<Image> m_progressBarImage; ///< Its fill shows the progress.
    Ref<ParticleSystem> m_glowEffect;
    float m_amountLerpDurationSeconds = DEFAULT_LERP_SECONDS;

    /// Both animations' stopwatch: starting either restarts the timing of both.
    Tarrow::Timer m_timer{Tarrow::TimeScale::Unscaled};
    bool m_isLerpingAmount = false;
    int32_t m_amountFrom = 0;
    int32_t m_amountTo = 0;
    bool m_isLerpingProgress = false;
    float m_progressFrom = 0;
    float m_progressTo = 0;
};

/// The drawer of resource counters on the map: pure Quorite, filament and the player's XP, with the inventory's button.
/// A change slides it in, counts to the new amount and slides it out again; during a fight it holds the changes back.
class ResourceDrawerViewController final : public UIViewController,
                                           public ISignalListener<MapResourceRecordDidUpdateSignal>,
                                           public ISignalListener<QuoriteRecordDidUpdateSignal>,
                                           public ISignalListener<PlayerProgressionDidUpdateSignal>,
                                           public ISignalListener<GameStateDidChangeSignal>,
                                           public ISignalListener<DidShowMapRegionDetailsUISignal>,
                                           public ISignalListener<DidCloseMapRegionDetailsUISignal> {
public:
    /// One counter, in the order shown.
    struct DrawerItem {
        static void Describe(TypeBuilder<DrawerItem>& type);

        ResourceDrawerItemType ItemType = ResourceDrawerItemType::None;
        Color BackgroundColor = Color::Clear(); ///< Clear keeps the template's colours.
        bool IsBar = false;
    };

    static void Describe(TypeBuilder<ResourceDrawerViewController>& type);

    void UpdateQuorites(int32_t amount) { UpdateCounter(ResourceDrawerItemType::Quorite, amount); }
    void UpdateFilaments(int32_t amount) { UpdateCounter(ResourceDrawerItemType::Filament, amount); }
    /// What the inventory button does.
    void OpenInventory();

    void OnSignalFired(const MapResourceRecordDidUpdateSignal& signal) override;
    void OnSignalFired(const QuoriteRecordDidUpdateSignal& signal) override;
    void OnSignalFired(const PlayerProgressionDidUpdateSignal& signal) override;
    void OnSignalFired(const GameStateDidChangeSignal& signal) override;
    void OnSignalFired(const DidShowMapRegionDetailsUISignal& signal) override;
    void OnSignalFired(const DidCloseMapRegionDetailsUISignal& signal) override;

    bool IsShowing() const { return m_isShowing; }
    bool IsFrozen() const { return m_isFrozen; }
    /// A fight, or a region screen that keeps the drawer away, holds the changes back until it ends.
    bool IsHeldBack() const { return m_isFrozen || !m_hiddenForRegionID.empty(); }

private:
    void ConfigureViews() override;
    void ViewIsEnabled() override;
    void ViewIsDisabled() override;
    void ConfigureCounter(const DrawerItem& item, ResourceDrawerItemView& view);
    void UpdateCounter(ResourceDrawerItemType type, int32_t amount);
    void UpdateProgress(ResourceDrawerItemType type, float current, float maximum);
    void UpdateXpProgress(const PlayerProgressionDidUpdateSignal& signal);
    /// Shows what changed while the drawer was frozen or out of sight.
    void CatchUp();
    void ShowWithAutoHide();
    void HideDrawer();
    void StopAutoHide();
    Routine AutoHide();
    Ref<Sprite> IconOf(ResourceDrawerItemType type) const;

    std::vector<DrawerItem> m_drawerItems;
    Ref<ResourceDrawerItemView> m_itemViewTemplate;
    Ref<RectTransform> m_listRoot;
    Ref<RoundedImage> m_backgroundCorners;
    float m_cornerRadius = 24;
    Ref<UIButton> m_inventoryButton;
    Ref<Image> m_inventoryButtonImage;
    Ref<Animator> m_animator;
    std::string m_showTriggerName = "Show";
    std::string m_hideTriggerName = "Hide";
    float m_defaultHideDelaySeconds = 3;

    Ref<IInventory> m_inventory;
    Ref<ResourceDrawerIconAssetArchive> m_iconArchive;
    Ref<IPlayerGameMasterTemplates> m_playerTemplates;
    Ref<UIWindow> m_window; ///< The drawer lies in the map's own canvas; screens open in the window.
    Ref<Container> m_container;

    OrderedMap<ResourceDrawerItemType, Ref<ResourceDrawerItemView>> m_views;
    OrderedMap<ResourceDrawerItemType, int32_t> m_shownAmounts;
    OrderedMap<ResourceDrawerItemType, float> m_shownProgress;
    OrderedMap<ResourceDrawerItemType, int32_t> m_heldAmounts;
    bool m_isShowing = false;
    bool m_isFrozen = false;
    std::string m_hiddenForRegionID; ///< The region whose open screen keeps the drawer out of sight.
    bool m_showsWhenEnabled = false; ///< A change came while the drawer was out of sight.
    RoutineHandle m_autoHide;
};

} // namespace Tavro

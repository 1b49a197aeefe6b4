#pragma once

#include "engine/object/Event.h"
#include "map/api/regions/beacons/BeaconInfo.h"
#include "map/api/regions/beacons/BeaconUIData.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIViewController.h"

#include <optional>
#include <vector>

namespace Nerin {
class UITextView;
}

namespace Tavro {

class BeaconsManager;
class IInventory;
class IPlayerManager;
class UIButton;

/// One kind of beacon item on the replace screen: its name, what it does and how many the player holds.
class ActiveBeaconReplaceView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ActiveBeaconReplaceView>& type);

    void Prepare(const BeaconUIData& data);
    void SelectItem(bool selected);
    Corvane::SharedProtos::Item::ItemType BeaconType() const { return m_beaconType; }
    bool IsSelected() const { return m_isSelected; }

    /// Raised with the view once for each tap on its button.
    Event<ActiveBeaconReplaceView&> OnDidTapReplaceCell;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTapped() { OnDidTapReplaceCell(*this); }

    Ref<IInventory> m_inventory;
    Corvane::SharedProtos::Item::ItemType m_beaconType{};
    Ref<UIButton> m_button;
    Ref<Nerin::UITextView> m_beaconTitle;
    Ref<Nerin::UITextView> m_beaconDescription;
    Ref<Nerin::UITextView> m_beaconAmount;
    Ref<Nerin::UIView> m_selectedOutline;
    bool m_isSelected = false;
};

/// Offers the beacon item kinds for a standing beacon, one of which the player picks.
class ActiveBeaconReplaceModalViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<ActiveBeaconReplaceModalViewController>& type);

    void Prepare(BeaconInfo beaconInfo);
    /// What the detail screen sets before it configures the screen.
    void SetBeacon(BeaconInfo beaconInfo) { m_beaconInfo = std::move(beaconInfo); }
    void ConfigureViews() override;

    const std::optional<Corvane::SharedProtos::Item::ItemType>& CurrentReplaceType() const
    {
        return currentReplaceType;
    }

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void OnReplaceViewTapped(ActiveBeaconReplaceView& view);

    Ref<IPlayerManager> m_playerManager;
    Ref<BeaconsManager> m_beaconsManager;
    Ref<UIButton> m_useButton;
    std::vector<Ref<ActiveBeaconReplaceView>> m_beaconReplaceViews;
    std::vector<BeaconUIData> m_beaconReplacementData; ///< No more entries than views.
    Ref<ActiveBeaconReplaceView> currentlySelectedCell;
    std::optional<Corvane::SharedProtos::Item::ItemType> currentReplaceType;
    std::optional<BeaconInfo> m_beaconInfo;
};

} // namespace Tavro

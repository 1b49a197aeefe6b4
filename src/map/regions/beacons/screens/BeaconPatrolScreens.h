#pragma once

#include "core/api/util/Length.h"
#include "engine/object/Callback.h"
#include "map/api/regions/beacons/PlayerMapPatrolSummaryInfo.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class BeaconsManager;
class IBeaconTemplates;
class IInventory;
class IPlayerManager;
class UIButton;
class UIWindow;

/// Offers patrol mode with the beacons that the player holds of each size, or more beacons when there are none.
class BeaconPatrolStartViewController final : public UIViewController {
public:
    static constexpr const char* COUNT_FORMAT = "x{0}";

    static void Describe(TypeBuilder<BeaconPatrolStartViewController>& type);

    /// The callback runs when the screen closes in any other way than by starting a patrol or asking for more.
    void Prepare(Callback<void()> dismissCallback = {});
    bool HasNoBeacons() const { return m_noBeacons; }

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnStartTapped();
    void OnGetMoreTapped();

    Ref<IInventory> m_inventory;
    Ref<IPlayerManager> m_playerManager;
    Ref<BeaconsManager> m_beaconsManager;
    Ref<UIWindow> m_window;
    Ref<Nerin::UITextView> m_modalDescription;
    Ref<Nerin::UITextView> m_basicBeaconCount;
    Ref<Nerin::UITextView> m_mediumBeaconCount;
    Ref<Nerin::UITextView> m_largeBeaconCount;
    Ref<UIButton> m_startButton;
    Ref<UIButton> m_getMoreButton;
    std::string m_startDescriptionID = "ID_PATROL_START_DESCRIPTION";
    std::string m_noBeaconsDescriptionID = "ID_PATROL_START_GETMORE_DESCRIPTION";

    bool m_noBeacons = true;
    Callback<void()> m_dismissCallback;
    int32_t m_basicCount = 0;
    int32_t m_mediumCount = 0;
    int32_t m_largeCount = 0;
};

/// What a patrol achieved: the beacons placed, the distance walked, and the beacons left for the next.
class BeaconsPatrolSummaryViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<BeaconsPatrolSummaryViewController>& type);

    /// Also tells the server that the player has seen it.
    void Prepare(PlayerMapPatrolSummaryInfo summary);
    void BackDismiss() override;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

    Ref<Nerin::UITextView> m_beaconsPlacedCountTextView;
    Ref<Nerin::UITextView> m_distanceTraveledTextView;
    Ref<Nerin::UITextView> m_remainingBeaconsCountTextView;
    Length::Units m_distanceTraveledUnits = Length::Units::Miles;
    std::string m_distanceTraveledUnitsFormat = "0.#";
    Ref<UIButton> m_dismissButton;
    Ref<IPlayerManager> m_playerManager;
    Ref<IInventory> m_inventory;
    Ref<IBeaconTemplates> m_beaconTemplates;

    PlayerMapPatrolSummaryInfo m_summaryInfo;
};

} // namespace Tavro

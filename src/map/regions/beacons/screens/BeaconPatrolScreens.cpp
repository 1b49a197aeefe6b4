/*
 * Drives two pop-up screens around map patrol mode: one shown before a patrol, the other after it.
 * The start screen takes its beacon counts in Prepare and draws from that snapshot in
 * ConfigureViews, so Prepare has to run first. Its buttons lead either into patrol mode or to the
 * shop, and a stored callback reports any other way of closing. The summary screen is handed its
 * results in Prepare but reads the remaining beacons from the inventory when it draws.
 */
#include "map/regions/beacons/screens/BeaconPatrolScreens.h"

#include "account/api/player/IPlayerManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "map/api/regions/beacons/IBeaconTemplates.h"
#include "map/regions/beacons/BeaconsManager.h"
#include "protocol/item/Item.h"
#include "store/api/IStoreScreens.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

using Protos::Item::ItemType;

void BeaconPatrolStartViewController::Describe(TypeBuilder<BeaconPatrolStartViewController>& type)
{
    using Self = BeaconPatrolStartViewController;
    type.Field<&Self::m_modalDescription>()
        .Field<&Self::m_basicBeaconCount>()
        .Field<&Self::m_mediumBeaconCount>()
        .Field<&Self::m_largeBeaconCount>()
        .Field<&Self::m_startButton>()
        .Field<&Self::m_getMoreButton>()
        .Field<&Self::m_startDescriptionID>(Optional)
        .Field<&Self::m_noBeaconsDescriptionID>(Optional)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_beaconsManager)
        .Inject(&Self::m_window);
}

void BeaconPatrolStartViewController::Prepare(Callback<void()> dismissCallback)
{
    m_basicCount = m_inventory->GetItemAmount(ItemType::ITEM_BEACON_1);
    m_mediumCount = m_inventory->GetItemAmount(ItemType::ITEM_BEACON_2);
    m_largeCount = m_inventory->GetItemAmount(ItemType::ITEM_BEACON_3);
    m_dismissCallback = std::move(dismissCallback);
    // Any single beacon of any size is enough to offer a patrol: counts of 0, 1 and 0 add up to 1,
    // which is not below 1, so the flag is false.
    m_noBeacons = m_basicCount + m_mediumCount + m_largeCount < 1;
}

void BeaconPatrolStartViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_startButton->OnTap() += {this, &BeaconPatrolStartViewController::OnStartTapped};
    m_getMoreButton->OnTap() += {this, &BeaconPatrolStartViewController::OnGetMoreTapped};
}

void BeaconPatrolStartViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_startButton->OnTap().RemoveAllOf(*this);
    m_getMoreButton->OnTap().RemoveAllOf(*this);
    // Emptying the member before the call means the callback runs at most once, even if it leads
    // back here. The tap handlers clear it beforehand, and then nothing is called.
    if (const auto callback = std::exchange(m_dismissCallback, {}))
        callback();
}

void BeaconPatrolStartViewController::ConfigureViews()
{
    // Both buttons depend on the same flag in opposite ways, so exactly one of them is shown.
    m_startButton->SetHidden(m_noBeacons);
    m_getMoreButton->SetHidden(!m_noBeacons);
    m_modalDescription->SetText(Localized(m_noBeacons ? m_noBeaconsDescriptionID : m_startDescriptionID));
    m_basicBeaconCount->SetText(Text::Format(COUNT_FORMAT, m_basicCount));
    m_mediumBeaconCount->SetText(Text::Format(COUNT_FORMAT, m_mediumCount));
    m_largeBeaconCount->SetText(Text::Format(COUNT_FORMAT, m_largeCount));
}

void BeaconPatrolStartViewController::OnStartTapped()
{
    m_playerManager->SetMapPatrolEnabled(true);
    // Must come before Dismiss, because ViewWillUnload runs whatever callback is still stored and
    // would report a cancelled patrol.
    m_dismissCallback = {};
    Dismiss();
}

void BeaconPatrolStartViewController::OnGetMoreTapped()
{
    m_window->Present<IShopScreen>(true);
    m_dismissCallback = {};
    Dismiss();
}

void BeaconsPatrolSummaryViewController::Describe(TypeBuilder<BeaconsPatrolSummaryViewController>& type)
{
    using Self = BeaconsPatrolSummaryViewController;
    type.Field<&Self::m_beaconsPlacedCountTextView>()
        .Field<&Self::m_distanceTraveledTextView>()
        .Field<&Self::m_remainingBeaconsCountTextView>()
        .Field<&Self::m_distanceTraveledUnits>(Optional)
        .Field<&Self::m_distanceTraveledUnitsFormat>(Optional)
        .Field<&Self::m_dismissButton>()
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_beaconTemplates);
}

void BeaconsPatrolSummaryViewController::Prepare(PlayerMapPatrolSummaryInfo summary)
{
    m_summaryInfo = summary;
    // Marked as viewed while the screen is being prepared, so it does not matter how the player
    // later closes it.
    m_playerManager->SetMapPatrolSummaryViewed();
}

void BeaconsPatrolSummaryViewController::BackDismiss()
{
    // Going back works only while the dismiss button could itself be tapped; otherwise the request
    // is ignored.
    if (m_dismissButton->GetSceneObject().IsActiveInHierarchy() && m_dismissButton->IsInteractable())
        UIViewController::BackDismiss();
}

void BeaconsPatrolSummaryViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Registered with this screen as owner, which lets RemoveAllOf find the lambda on unload.
    m_dismissButton->OnTap() += {this, [this] { Dismiss(); }};
}

void BeaconsPatrolSummaryViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_dismissButton->OnTap().RemoveAllOf(*this);
}

void BeaconsPatrolSummaryViewController::ConfigureViews()
{
    m_beaconsPlacedCountTextView->SetText(std::to_string(m_summaryInfo.PlacedBeaconCount));
    const double distance = m_summaryInfo.TravelledDistance.GetUnits(m_distanceTraveledUnits);
    m_distanceTraveledTextView->SetText(Text::ToString(distance, m_distanceTraveledUnitsFormat));
    // Counts only the item type that the settings name for patrols, whereas the start screen adds
    // up three types.
    const auto item = m_beaconTemplates->Settings().MapPatrolModeBeaconItemType;
    m_remainingBeaconsCountTextView->SetText(std::to_string(m_inventory->GetItemAmount(item)));
}

} // namespace Tavro

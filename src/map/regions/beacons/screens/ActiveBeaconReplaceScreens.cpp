/*
 * Fills the cells of the replace screen and keeps one of them selected. A tap runs from a cell's
 * button through its event to the controller, which moves the outline, notes the cell's item type
 * and enables the use button. Cells listen to their buttons while enabled; the controller listens
 * to its cells between load and unload.
 */
#include "map/regions/beacons/screens/ActiveBeaconReplaceScreens.h"

#include "account/api/player/IPlayerManager.h"
#include "core/localization/StringExtensions.h"
#include "inventory/api/IInventory.h"
#include "map/regions/beacons/BeaconsManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void ActiveBeaconReplaceView::Describe(TypeBuilder<ActiveBeaconReplaceView>& type)
{
    using Self = ActiveBeaconReplaceView;
    type.Field<&Self::m_button>()
        .Field<&Self::m_beaconTitle>()
        .Field<&Self::m_beaconDescription>()
        .Field<&Self::m_beaconAmount>()
        .Field<&Self::m_selectedOutline>(Optional)
        .Inject(&Self::m_inventory);
}

void ActiveBeaconReplaceView::Prepare(const BeaconUIData& data)
{
    m_beaconTitle->SetText(Localized(data.TitleID));
    m_beaconDescription->SetText(Localized(data.DescriptionID));
    // The amount is read from the inventory once, at this point, so a later change shows only
    // after another Prepare.
    m_beaconAmount->SetText(std::to_string(m_inventory->GetItemAmount(data.Type)));
    m_beaconType = data.Type;
}

void ActiveBeaconReplaceView::SelectItem(bool selected)
{
    m_isSelected = selected;
    // The outline is optional, so the selection is also kept in a flag that does not depend on it.
    if (m_selectedOutline)
        m_selectedOutline->SetHidden(!selected);
}

void ActiveBeaconReplaceView::OnEnable()
{
    Nerin::UIView::OnEnable();
    // Added on each enabling and removed on disabling, so that a cell switched off and on again
    // raises its event once per tap, not twice.
    m_button->OnTap() += {this, &ActiveBeaconReplaceView::OnTapped};
}

void ActiveBeaconReplaceView::OnDisable()
{
    Nerin::UIView::OnDisable();
    // The button can be gone already while the scene is being torn down.
    if (m_button)
        m_button->OnTap().RemoveAllOf(*this);
}

void ActiveBeaconReplaceView::OnDestroy()
{
    if (m_button)
        m_button->OnTap().RemoveAllOf(*this);
    Nerin::UIView::OnDestroy();
}

void ActiveBeaconReplaceModalViewController::Describe(TypeBuilder<ActiveBeaconReplaceModalViewController>& type)
{
    using Self = ActiveBeaconReplaceModalViewController;
    type.Field<&Self::m_useButton>()
        .Field<&Self::m_beaconReplaceViews>()
        .Field<&Self::m_beaconReplacementData>(Optional)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_beaconsManager);
}

void ActiveBeaconReplaceModalViewController::Prepare(BeaconInfo beaconInfo)
{
    // The beacon is stored first, so that it is in place when the views are configured.
    SetBeacon(std::move(beaconInfo));
    ConfigureViews();
}

void ActiveBeaconReplaceModalViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    for (const Ref<ActiveBeaconReplaceView>& view : m_beaconReplaceViews) {
        if (view)
            view->OnDidTapReplaceCell += {this, &ActiveBeaconReplaceModalViewController::OnReplaceViewTapped};
    }
}

void ActiveBeaconReplaceModalViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    for (const Ref<ActiveBeaconReplaceView>& view : m_beaconReplaceViews) {
        if (view)
            view->OnDidTapReplaceCell.RemoveAllOf(*this);
    }
}

void ActiveBeaconReplaceModalViewController::ConfigureViews()
{
    // Nothing can be used until a cell has been tapped.
    m_useButton->SetInteractable(false);
    for (size_t i = 0; i < m_beaconReplacementData.size(); ++i) {
        // Entries and views are paired by index. An entry without a view is skipped: with three
        // entries and two views, the third is not shown.
        if (i < m_beaconReplaceViews.size() && m_beaconReplaceViews[i])
            m_beaconReplaceViews[i]->Prepare(m_beaconReplacementData[i]);
    }
}

void ActiveBeaconReplaceModalViewController::OnReplaceViewTapped(ActiveBeaconReplaceView& view)
{
    // The old cell is cleared before the new one is marked. In this order a second tap on the same
    // cell leaves it selected; the other way round it would end up without its outline.
    if (currentlySelectedCell)
        currentlySelectedCell->SelectItem(false);
    currentlySelectedCell = &view;
    view.SelectItem(true);
    currentReplaceType = view.BeaconType();
    m_useButton->SetInteractable(true);
}

} // namespace Tavro

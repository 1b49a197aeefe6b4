/*
 * Shows the gifts the player can send as a grid with one cell per place title, and reports the
 * chosen one. ConfigureViews requests the items once, and OnDisplayInfo caches them and builds the
 * cells from that cache. A tap goes through SelectGift to a postcard, whose event leads back to
 * ConfirmSelection, where listeners are told and the screen closes. The selection lives in
 * m_selectedGiftItem between the tap and the confirmation.
 */
#include "social/gifting/screens/GiftsModalViewController.h"

#include "assets/archives/IconArchives.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "social/api/gifting/IGiftingManager.h"
#include "social/gifting/screens/GiftCells.h"
#include "social/gifting/screens/GiftPostcardViewController.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIViewFactory.h"

#include <algorithm>

namespace Tavro {
namespace {

using Self = GiftsModalViewController;

/// An item without a POI gift has no title and matches only other such items.
std::optional<std::string> TitleOf(const GiftItem& item)
{
    return item.PoiGift ? std::optional(item.PoiGift->PoiTitle) : std::nullopt;
}

} // namespace

void GiftsModalViewController::Describe(TypeBuilder<GiftsModalViewController>& type)
{
    type.Field<&Self::m_confirmButton>(Optional)
        .Field<&Self::m_listRootRectTransform>()
        .Inject(&Self::m_giftingManager)
        .Inject(&Self::m_uiViewAssetArchive)
        .Inject(&Self::m_iconAssetArchive)
        .Method<&Self::ConfirmSelection>();
}

void GiftsModalViewController::Prepare(bool selectable, GiftsModalPresentLocation location)
{
    m_isSelectable = selectable;
    m_presentLocation = location;
}

void GiftsModalViewController::ConfigureViews()
{
    // The button is an optional field, so a layout without one is accepted.
    if (m_confirmButton)
        m_confirmButton->GetSceneObject().SetActive(false);
    if (m_generatedGifts)
        return;
    // Set before the request goes out, so another ConfigureViews call while the reply is pending
    // does not ask twice.
    m_generatedGifts = true;
    m_giftingManager->GetSendOnlyGiftsDisplayInfo({this, &Self::OnDisplayInfo});
}

void GiftsModalViewController::OnDisplayInfo(const GetSendOnlyGiftDisplayInfoResult& result)
{
    if (!result.GiftItems)
        return;
    for (const Ref<SendOnlyGiftGridCell>& cell : m_cells)
        if (cell)
            Destroy(Ref<Object>(&cell->GetSceneObject()));
    m_cells.clear();
    // Has to be filled before any AddCell call, because CountOfTitle counts in this cache.
    m_cachedGiftItems = *result.GiftItems;
    std::vector<std::string> titles;
    for (const GiftItem& item : m_cachedGiftItems) {
        // Only the first item of each title gets a cell: titles A, A, B give two cells, labelled
        // "A x2" and "B x1".
        if (item.Type != GiftItemType::PoiGift || std::ranges::count(titles, item.PoiGift->PoiTitle) > 0)
            continue;
        titles.push_back(item.PoiGift->PoiTitle);
        AddCell(item);
    }
    Relayout();
}

int32_t GiftsModalViewController::CountOfTitle(const GiftItem& item) const
{
    // The item itself is part of the cache, so a cell made from it shows a count of at least 1.
    return int32_t(std::ranges::count_if(m_cachedGiftItems,
                                         [&](const GiftItem& other) { return TitleOf(other) == TitleOf(item); }));
}

void GiftsModalViewController::AddCell(const GiftItem& item)
{
    if (!item.PoiGift)
        return;
    const Ref<SendOnlyGiftGridCell> cell = m_uiViewAssetArchive->Create<SendOnlyGiftGridCell>(m_listRootRectTransform);
    if (!cell)
        return;
    const std::string title = item.PoiGift->IsValid() ? item.PoiGift->PoiTitle : "???";
    cell->SetText(fmt::format("{0} x{1}", title, CountOfTitle(item)));
    cell->SetItem(item);
    // The cell is usable at once with its text; the icon follows when the task finishes.
    LoadIcon(this, cell);
    m_cells.push_back(cell);
    cell->OnTap() += {this, [this, item] { SelectGift(item); }};
}

Task<> GiftsModalViewController::LoadIcon(Ref<GiftsModalViewController> screen, Ref<SendOnlyGiftGridCell> cell)
{
    const Ref<Sprite> sprite = co_await screen->m_iconAssetArchive->GetAsync(c_giftName);
    // Tested again after the wait, as the screen may have closed or the cell been replaced before
    // the sprite arrived.
    if (screen && cell && sprite)
        cell->SetIcon(sprite);
}

void GiftsModalViewController::SelectGift(const GiftItem& item)
{
    // A tap on the gift already selected clears the selection and shows no postcard; a tap on a
    // different gift replaces it.
    if (m_selectedGiftItem == item)
        m_selectedGiftItem.reset();
    else
        m_selectedGiftItem = item;
    if (!m_selectedGiftItem)
        return;
    // Count and location are taken now and copied into the preparation, so the postcard shows the
    // values as they were at the tap.
    const int32_t count = CountOfTitle(item);
    const auto location = m_presentLocation;
    Present<GiftPostcardViewController>(true, {this, [this, item, count, location](GiftPostcardViewController& card) {
                                                   card.Prepare(item, count, true, location);
                                                   card.OnSendGiftFromProfile() += {this, &Self::ConfirmSelection};
                                               }});
}

void GiftsModalViewController::ConfirmSelection()
{
    // On a screen prepared as not selectable, a confirmation neither tells the listeners nor
    // closes the screen.
    if (!m_isSelectable || !m_selectedGiftItem)
        return;
    // Listeners run before Dismiss, while the screen and its selection are still in place.
    m_onSelectGift(*m_selectedGiftItem);
    Dismiss();
}

void GiftsModalViewController::OnSignalFired(const DidSendGiftSignal&)
{
    // The signal's content is not looked at: any sent gift closes the chooser.
    Dismiss();
}

} // namespace Tavro

/*
 * Declares a gift chooser that can be opened for browsing or for picking. Its caller sets the mode
 * with Prepare and subscribes to OnSelectGift; the chosen item arrives through that event, not as
 * a return value. Items, cells and the selection are kept apart, since several items can share one
 * cell.
 */
#pragma once

#include "engine/object/Event.h"
#include "engine/routine/Task.h"
#include "signals/ISignalListener.h"
#include "social/api/gifting/GiftingResults.h"
#include "social/api/gifting/GiftingSignals.h"
#include "ui/screens/UIViewController.h"

#include <optional>

namespace Engine {
class Transform;
}

namespace Tavro {

class IGiftingManager;
class InventoryItemIconAssetArchive;
class SendOnlyGiftGridCell;
class UIButton;
class UIViewFactory;

/// The gift chooser: one cell for each place whose gifts the player holds, with their count. A tap shows that gift's
/// postcard; the postcard's confirm hands the gift on to whoever asked for a choice.
class GiftsModalViewController final : public UIViewController,
                                       public IGiftsModalScreen,
                                       public ISignalListener<DidSendGiftSignal> {
public:
    // The key under which the icon archive is asked for the sprite; every cell uses the same one.
    static constexpr const char* c_giftName = "ID_GIFT";

    static void Describe(TypeBuilder<GiftsModalViewController>& type);

    void Prepare(bool selectable, GiftsModalPresentLocation location) override;
    Event<const GiftItem&>& OnSelectGift() override { return m_onSelectGift; }
    void ConfirmSelection();
    void OnSignalFired(const DidSendGiftSignal& signal) override;

    const std::vector<Ref<SendOnlyGiftGridCell>>& Cells() const { return m_cells; }
    const std::optional<GiftItem>& SelectedGiftItem() const { return m_selectedGiftItem; }
    void SelectGift(const GiftItem& item);

protected:
    void ConfigureViews() override;

private:
    void OnDisplayInfo(const GetSendOnlyGiftDisplayInfoResult& result);
    void AddCell(const GiftItem& item);
    int32_t CountOfTitle(const GiftItem& item) const;
    // Static, with references as parameters, so the running task holds its own handles to screen
    // and cell instead of relying on a bare this pointer.
    static Task<> LoadIcon(Ref<GiftsModalViewController> screen, Ref<SendOnlyGiftGridCell> cell);

    Ref<IGiftingManager> m_giftingManager;
    Ref<UIViewFactory> m_uiViewAssetArchive;
    Ref<InventoryItemIconAssetArchive> m_iconAssetArchive;
    Ref<UIButton> m_confirmButton;
    Ref<Engine::Transform> m_listRootRectTransform;
    std::vector<Ref<SendOnlyGiftGridCell>> m_cells;
    // The full list including duplicates, from which the counts are taken; m_cells has just one
    // entry per title.
    std::vector<GiftItem> m_cachedGiftItems;
    Event<const GiftItem&> m_onSelectGift;
    bool m_isSelectable = false;
    // Empty means that nothing is chosen, and ConfirmSelection then does nothing.
    std::optional<GiftItem> m_selectedGiftItem;
    // Never set back to false here, so one instance requests its gifts a single time.
    bool m_generatedGifts = false;
    GiftsModalPresentLocation m_presentLocation = GiftsModalPresentLocation::PlayerProfile;
};

} // namespace Tavro

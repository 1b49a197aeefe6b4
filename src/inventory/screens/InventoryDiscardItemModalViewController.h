/*
 * Declares a modal that holds a shared item record and the amount picked so far. Prepare hands
 * over the record, the button handlers change the amount, and ShowAmount brings the text and
 * buttons into line with it.
 */
#pragma once

#include "inventory/api/records/ItemInventoryRecord.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IInventory;
class UIButton;
class UILocalizedTextView;

/// Lets the player choose how many of one item to throw away, confirms, and has the inventory discard them.
class InventoryDiscardItemModalViewController final : public UIViewController {
public:
    static constexpr const char* CONFIRM_TITLE = "ID_TITLE_CONFIRM_DISCARD";
    static constexpr const char* CONFIRM_BODY_FORMAT = "ID_BODY_DISCARD_FORMATTER";

    static void Describe(TypeBuilder<InventoryDiscardItemModalViewController>& type);

    void Prepare(std::shared_ptr<IItemInventoryRecord> record);
    // Can be 0 after the player steps down from 1; the discard button is then not interactable.
    int32_t AmountToDiscard() const { return m_amount; }

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override { ShowAmount(); }

    void OnIncrease();
    void OnDecrease();
    void OnDiscard();
    void Discard();
    void ShowAmount();

    Ref<UIButton> m_discardButton;
    Ref<UIButton> m_cancelButton;
    Ref<UIButton> m_decreaseButton;
    Ref<UIButton> m_increaseButton;
    Ref<UILocalizedTextView> m_titleText;
    Ref<Nerin::UITextView> m_amountText;
    Ref<IInventory> m_inventory;

    // Null until Prepare; shared, so the record stays alive while the dialog holds it.
    std::shared_ptr<IItemInventoryRecord> m_record;
    // Set back to 1 at each load.
    int32_t m_amount = 1;
};

} // namespace Tavro

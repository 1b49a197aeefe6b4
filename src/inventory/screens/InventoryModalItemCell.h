/*
 * Ties one inventory record to the widgets of a picker entry, so that a tap on the button can be
 * traced back to the record through Record().
 */
#pragma once

#include "engine/routine/Task.h"
#include "inventory/api/records/ItemInventoryRecord.h"
#include "ui/controls/UIButton.h"

namespace Nerin {
class UITextView;
}
namespace Engine {
class Image;
}

namespace Tavro {

class InventoryItemIconAssetArchive;
class UILocalizedTextView;

/// One item of a picker: its icon, name, description and count, lit while it is chosen.
class InventoryModalItemCell final : public UIButton {
public:
    static void Describe(TypeBuilder<InventoryModalItemCell>& type);

    void ConfigureCell(std::shared_ptr<IItemInventoryRecord> record);
    void SetSelected(bool isSelected);
    bool IsSelected() const { return m_isSelected; }
    const std::shared_ptr<IItemInventoryRecord>& Record() const { return m_record; }

private:
    // Static, with the cell passed as a Ref, so that the code after the wait can test whether the
    // cell still exists.
    static Task<void> LoadIcon(Ref<InventoryModalItemCell> self, std::string name);

    Ref<Image> m_iconImage;
    Ref<UILocalizedTextView> m_nameText;
    Ref<Nerin::UITextView> m_descriptionText;
    Ref<Nerin::UITextView> m_countText;
    std::vector<Ref<SceneObject>> m_selectedObjects; ///< Shown only while chosen.
    // May be unset; the cell then loads no icon.
    Ref<InventoryItemIconAssetArchive> m_iconArchive;
    bool m_isSelected = false;
    // Null until ConfigureCell has run.
    std::shared_ptr<IItemInventoryRecord> m_record;
};

} // namespace Tavro

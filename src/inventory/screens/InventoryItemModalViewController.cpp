/*
 * Lists the inventory's items as cells, lets the player select one and hands it to a callback on
 * confirmation. The base class filters the records, builds the cells and tracks the selection,
 * calling OnSelectionChanged after each tap so that the derived dialogs can update their buttons.
 * The first dialog shows its confirm button only with a selection. The second swaps an enabled and
 * a disabled button and previews on a health bar what the selected item would restore.
 */
#include "inventory/screens/InventoryItemModalViewController.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "inventory/screens/InventoryModalItemCell.h"
#include "ui/controls/UIButton.h"
#include "ui/progress/UIProgressBarView_V2.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

void InventoryItemModalViewControllerBase::Describe(TypeBuilder<InventoryItemModalViewControllerBase>& type)
{
    using Self = InventoryItemModalViewControllerBase;
    type.Field<&Self::m_listRoot>()
        .Field<&Self::m_emptyListText>()
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_inventory)
        .Method<&Self::ConfirmSelection>();
}

// Without a filter everything passes. None is handled apart from the other categories: an item
// with no category passes only when there is no filter or the filter is None itself, and a None
// filter accepts nothing else.
bool InventoryItemModalViewControllerBase::Passes(const IItemInventoryRecord& record,
                                                  std::optional<ItemCategory> filter)
{
    if (!filter)
        return true;
    const ItemCategory category = record.ItemData().Category;
    if (*filter == ItemCategory::None)
        return category == ItemCategory::None;
    return category != ItemCategory::None && HasAll(*filter, category);
}

void InventoryItemModalViewControllerBase::SetEmptyListTextID(const std::string& key)
{
    m_emptyListText->SetText(key);
}

void InventoryItemModalViewControllerBase::SetItemCategoryFilter(ItemCategory filter)
{
    m_itemCategoryFilter = filter;
    // Before the first build the filter is just stored, and BuildList picks it up later; after
    // that, a change rebuilds the list at once.
    if (m_hasGeneratedCells)
        BuildList();
}

void InventoryItemModalViewControllerBase::BuildList()
{
    // The empty text is hidden at the start and shown again only if no cell was made, so a rebuild
    // cannot leave it over a filled list.
    m_emptyListText->GetSceneObject().SetActive(false);
    for (const Ref<InventoryModalItemCell>& cell : m_cells) {
        if (cell)
            Destroy(cell->GetSceneObject());
    }
    m_cells.clear();
    for (const auto& record : m_inventory->ItemRecords()) {
        if (!Passes(*record, m_itemCategoryFilter))
            continue;
        const Ref<InventoryModalItemCell> cell = m_viewFactory->Create<InventoryModalItemCell>(m_listRoot);
        // A cell that could not be created is left out, so OnItemTapped can use the entries of
        // m_cells without testing them.
        if (!cell)
            continue;
        cell->ConfigureCell(record);
        // The record is captured by value, so the handler shares ownership of it and does not
        // depend on the loop variable.
        cell->OnTap() += {this, [this, record] { OnItemTapped(record); }};
        m_cells.push_back(cell);
    }
    if (m_cells.empty())
        m_emptyListText->GetSceneObject().SetActive(true);
    m_hasGeneratedCells = true;
}

void InventoryItemModalViewControllerBase::OnItemTapped(const std::shared_ptr<IItemInventoryRecord>& record)
{
    // Tapping the selected item again clears the selection. Records are compared by pointer, so
    // two equal items in separate records are selected separately.
    m_selectedRecord = m_selectedRecord == record ? nullptr : record;
    // Called once m_selectedRecord has its new value, because the overrides read it through
    // SelectedRecord.
    OnSelectionChanged();
    for (const Ref<InventoryModalItemCell>& cell : m_cells)
        cell->SetSelected(m_selectedRecord && cell->Record() == m_selectedRecord);
}

// The record is passed on before the dialog is dismissed. With nothing selected, neither happens
// and the dialog stays open.
void InventoryItemModalViewControllerBase::ConfirmSelection()
{
    if (!m_selectedRecord)
        return;
    m_onSelectItem(m_selectedRecord);
    Dismiss();
}

// First generation.

void InventoryItemModalViewController::Describe(TypeBuilder<InventoryItemModalViewController>& type)
{
    type.Field<&InventoryItemModalViewController::m_confirmButton>();
}

void InventoryItemModalViewController::ConfigureViews()
{
    // The button starts hidden, as OnSelectionChanged runs only after a tap.
    m_confirmButton->GetSceneObject().SetActive(false);
    InventoryItemModalViewControllerBase::ConfigureViews();
}

void InventoryItemModalViewController::OnSelectionChanged()
{
    m_confirmButton->GetSceneObject().SetActive(SelectedRecord() != nullptr);
}

// Second generation.

void InventoryItemModalViewController_V2::Describe(TypeBuilder<InventoryItemModalViewController_V2>& type)
{
    using Self = InventoryItemModalViewController_V2;
    type.Field<&Self::m_useButton>().Field<&Self::m_disabledUseButton>().Field<&Self::m_healthBar>();
}

void InventoryItemModalViewController_V2::ViewWillLoad()
{
    InventoryItemModalViewControllerBase::ViewWillLoad();
    m_useButton->OnTap() += {this, &InventoryItemModalViewController_V2::ConfirmSelection};
}

void InventoryItemModalViewController_V2::ViewWillUnload()
{
    InventoryItemModalViewControllerBase::ViewWillUnload();
    m_useButton->OnTap().RemoveAllOf(*this);
}

void InventoryItemModalViewController_V2::ConfigureViews()
{
    m_useButton->GetSceneObject().SetActive(false);
    m_disabledUseButton->GetSceneObject().SetActive(true);
    InventoryItemModalViewControllerBase::ConfigureViews();
}

// Stores the values for later previews and draws the present state. With no ratio the bar is full;
// with no current health the first text is empty, and with no maximum the second is a bare slash.
// For 40 of 100 the texts are made from 40 and /100.
void InventoryItemModalViewController_V2::SetHealth(std::optional<float> healthRatio, std::optional<float> maxHealth,
                                                    std::optional<float> currentHealth)
{
    m_healthRatio = healthRatio;
    m_maxHealth = maxHealth;
    m_currentHealth = currentHealth;
    m_healthBar->SetProgress(healthRatio.value_or(1));
    m_healthBar->SetText(currentHealth ? Text::Format("{0}", *currentHealth) : std::string(),
                         maxHealth ? Text::Format("/{0}", *maxHealth) : std::string("/"));
}

void InventoryItemModalViewController_V2::OnSelectionChanged()
{
    const bool hasSelection = SelectedRecord() != nullptr;
    std::optional<float> preview;
    if (hasSelection && m_currentHealth) {
        // With 40 health of 100 and an item worth 30, the preview is (40 + 30) / 100 = 0.7.
        const float healed = *m_currentHealth + float(SelectedRecord()->ItemData().GetValue());
        if (m_maxHealth)
            preview = healed / *m_maxHealth;
    } else if (!hasSelection) {
        // No selection means a preview of 0. A selection without a known current or maximum health
        // leaves the preview empty, and it is then drawn as full.
        preview = 0;
    }
    m_healthBar->SetPreviewProgress(preview.value_or(1));
    // Exactly one of the two buttons is active at a time, matching the state ConfigureViews starts
    // with.
    m_useButton->GetSceneObject().SetActive(hasSelection);
    m_disabledUseButton->GetSceneObject().SetActive(!hasSelection);
}

} // namespace Tavro

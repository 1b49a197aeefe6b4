/*
 * Keeps the selected index of a carousel in step with its scroller. A tap, a request through the
 * context or a direct call goes to SelectCell, which records the index and then scrolls. A
 * selection reported by the scroller goes straight to UpdateSelection. Both routes meet in that
 * method, which drops an unchanged index, so listeners are not told twice of the same change.
 */
#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "ui/api/lists/StandardScrollViewContext.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/driftel/DriftelScrollView.h"
#include "ui/kit/driftel/DriftelScroller.h"

namespace Tavro {

/// A carousel whose selection follows the scroller's snapping and taps on cells.
template <class TItemData>
class UIScrollView : public Nerin::DriftelScrollView<TItemData, StandardScrollViewContext> {
public:
    static void Describe(TypeBuilder<UIScrollView>& type)
    {
        type.template Field<&UIScrollView::m_scroller>().template Field<&UIScrollView::m_prefab>();
    }

    UIScrollView() { RegisterType<UIScrollView>(); }

    const std::vector<TItemData>& Items() const { return this->m_itemsData; }
    int SelectedIndex() const { return this->m_context->SelectedIndex; }
    /// A default value while nothing is selected.
    TItemData SelectedItem() const { return HasItem(SelectedIndex()) ? At(Items(), SelectedIndex()) : TItemData{}; }

    void UpdateData(std::vector<TItemData> items)
    {
        // The contents come first, because the scroller's count is taken from them.
        this->UpdateContents(std::move(items));
        m_scroller->SetTotalCount(this->ItemCount());
    }

    /// Ignores an index that is selected already, or outside the list.
    void SelectCell(int index) { SelectCell(index, m_scroller->SnapDuration(), m_scroller->SnapEaseType()); }

    void SelectCell(int index, float scrollDurationSeconds, Tarrow::EaseType easeType)
    {
        if (!HasItem(index) || index == SelectedIndex())
            return;
        // Recorded before the scroll starts, so that a report of the same index from the scroller
        // finds nothing to change.
        UpdateSelection(index);
        m_scroller->ScrollTo(static_cast<float>(index), scrollDurationSeconds, easeType);
    }

    // Moves only the scroller; SelectedIndex changes when the scroller reports a new selection.
    void JumpTo(int index) { m_scroller->JumpTo(index); }

    Event<int> OnSelectionChanged;
    Event<float> OnScrollPositionChanged;

protected:
    Ref<SceneObject> CellPrefab() const override { return m_prefab; }

    void Initialize() override
    {
        this->m_context->OnCellSelected = {this, [this](int index) { SelectCell(index); }};
        m_scroller->OnValueChanged({this, &UIScrollView::OnScrollValueChanged});
        m_scroller->OnSelectionChanged({this, &UIScrollView::UpdateSelection});
    }

    void OnCellCreated(Nerin::DriftelCellBase& cell) override
    {
        // The index is read at the moment of the tap, not when the cell is created, so the tap
        // selects the item that the cell stands for by then.
        if (const Ref<UIButton> button = cell.GetComponent<UIButton>())
            button->OnTap() += {this, [this, tapped = Ref(&cell)] { SelectCell(tapped->Index); }};
    }

    Ref<Nerin::DriftelScroller> m_scroller;

private:
    bool HasItem(int index) const { return index >= 0 && index < this->ItemCount(); }

    void UpdateSelection(int index)
    {
        // Stores the new index and compares the former one with it: a change from 2 to 3 goes on
        // to refresh the cells and raise the event, while 3 to 3 stops here.
        if (std::exchange(this->m_context->SelectedIndex, index) == index)
            return;
        this->Refresh();
        OnSelectionChanged(index);
    }

    void OnScrollValueChanged(float position)
    {
        OnScrollPositionChanged(position);
        this->UpdatePosition(position);
    }

    Ref<SceneObject> m_prefab;
};

} // namespace Tavro

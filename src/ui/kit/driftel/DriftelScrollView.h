#pragma once

#include "ui/kit/driftel/DriftelCell.h"

namespace Nerin {

/// The half of DriftelScrollView that does not depend on the items' type.
class DriftelScrollViewBase : public Component {
public:
    static void Describe(TypeBuilder<DriftelScrollViewBase>& type);

protected:
    void OnStart() override { InitializeOnce(); }

    virtual Ref<SceneObject> CellPrefab() const = 0;
    /// Once, at the start or before the first cells are placed.
    virtual void Initialize() {}
    /// Places the cells again; Refresh also fills them again.
    virtual void Relayout() { UpdatePosition(m_currentPosition, false); }
    virtual void Refresh() { UpdatePosition(m_currentPosition, true); }
    /// The position counts items.
    virtual void UpdatePosition(float position) { UpdatePosition(position, false); }
    virtual void UpdatePosition(float position, bool forceRefresh);
    virtual void OnCellCreated(DriftelCellBase& /*cell*/) {}
    virtual void ResizePool(float firstPosition);
    virtual void UpdateCells(float firstPosition, int firstIndex, bool forceRefresh);

    /// The list's own object, unless content names another.
    Transform& CellContainer() const { return m_cellContainer ? *m_cellContainer : GetTransform(); }

    float m_cellInterval = 0.2f; ///< Between neighbours, on the track from 0 to 1.
    float m_scrollOffset = 0.5f; ///< Where on the track the item at the scroll position sits.
    bool m_loop = false;
    Ref<Transform> m_cellContainer;
    std::vector<Ref<DriftelCellBase>> m_pool;
    float m_currentPosition = 0;

private:
    virtual int ItemCount() const = 0;
    /// The cell on a new copy of the template, given its context. Logs an error if there is none.
    virtual Ref<DriftelCellBase> TakeCell(SceneObject& object) = 0;
    virtual void ShowItem(DriftelCellBase& cell, int index) = 0;

    void InitializeOnce();
    float Interval() const;

    bool m_initialized = false;
    bool m_hasUnusableCellPrefab = false; ///< Its copies have no cell: the list shows none.
};

/// Shows a long list with a few reused cells. It knows nothing of input: a scroller or the screen moves it.
template <class TItemData, class TContext = NullContext>
class DriftelScrollView : public DriftelScrollViewBase {
protected:
    using Cell = DriftelCell<TItemData, TContext>;

    virtual void UpdateContents(std::vector<TItemData> itemsSource)
    {
        m_itemsData = std::move(itemsSource);
        Refresh();
    }

    int ItemCount() const final { return static_cast<int>(m_itemsData.size()); }

    std::vector<TItemData> m_itemsData;
    const std::shared_ptr<TContext> m_context = std::make_shared<TContext>();

private:
    Ref<DriftelCellBase> TakeCell(SceneObject& object) final
    {
        const Ref<Cell> cell = object.GetComponent<Cell>();
        if (cell) {
            cell->SetContext(m_context);
        } else {
            LogError("DriftelCell<{}, {}> component not found in {}.", TypeOf<TItemData>().FullName(),
                     TypeOf<TContext>().FullName(), CellPrefab()->Name());
        }
        return cell;
    }

    void ShowItem(DriftelCellBase& cell, int index) final
    {
        static_cast<Cell&>(cell).UpdateContent(At(m_itemsData, index));
    }
};

} // namespace Nerin

#pragma once

#include "engine/ui/widgets/ScrollRect.h"

namespace Engine {

class RecyclingList;

/// The base of the cells of a RecyclingList.
class RecycledCell : public Component {
public:
    static void Describe(TypeBuilder<RecycledCell>& type);

    /// 0 until the list places the cell.
    int DataIndex() const { return m_dataIndex; }
    /// Its position in the list, which is the data index: the list does not loop.
    int CellIndex() const { return m_dataIndex; }
    bool IsShown() const { return m_isShown; }

    /// The list was asked to refresh its visible cells.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;

    Ref<RecycledCell> m_template;
    int m_dataIndex = 0;
    bool m_isShown = false;
};

/// What a RecyclingList shows.
class IRecyclingSource : public virtual Object {
public:
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    /// Along the list.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// A cell from ObtainCell, filled with that item. None leaves a gap.
    virtual Ref<RecycledCell> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

/// A scrolling list that keeps only the cells in view, and reuses those that leave it. It runs along the axis of
/// the ScrollRect on its object, which is added if missing.
class RecyclingList final : public Component {
public:
    static void Describe(TypeBuilder<RecyclingList>& type);

    const Ref<IRecyclingSource>& Source() const { return m_source; }
    /// The list reloads late in the frame.
    void SetSource(Ref<IRecyclingSource> source);
    /// Discards the cells and asks the source again, then shows the list that far along, from 0 to 1.
    /// An inactive list does so once it is active.
    void ReloadData(float fraction = 0);
    void RefreshShownCells();

    /// A free cell that was made from the template, or else a new copy.
    Ref<RecycledCell> ObtainCell(const Ref<RecycledCell>& cellTemplate);
    /// Destroys the free cells, for a source that makes each cell afresh.
    void ClearRecycledCells();
    /// Empty unless that item is in view.
    Ref<RecycledCell> CellAt(int dataIndex) const;
    int CellCount() const { return static_cast<int>(m_extents.size()); }
    float Spacing() const { return m_spacing; }
    /// Where that item starts along the content, after the list's padding and the spacing before it.
    float CellStart(int dataIndex);
    /// The first item that reaches into the view, as the list placed it; the item count when none does.
    int FirstInView();

    ScrollRect& GetScrollRect();
    /// From the start of the list.
    float ScrollPosition();
    void SetScrollPosition(float position);
    /// Brings an item to the start of the view, or as near as the list's end allows.
    void JumpTo(int dataIndex);

    Event<RecyclingList&, RecycledCell&> CellInstantiated;
    Event<RecycledCell&> CellVisibilityChanged;

private:
    /// Where an item lies along the content.
    struct Extent {
        float start = 0;
        float end = 0;
    };

    void OnAwake() override;
    void OnLateUpdate() override { Update(); }

    void OnViewportResized();
    Axis GetAxis();
    void Update();
    void Reload(float fraction);
    void ShowCellsInView();
    void Show(int dataIndex);
    void Place(RecycledCell& cell);
    void RecycleOutside(int first, int end);

    float m_spacing = 0;
    Insets m_padding;

    Ref<IRecyclingSource> m_source;
    Ref<ScrollRect> m_scrollRect;
    std::vector<Extent> m_extents;
    std::vector<Ref<RecycledCell>> m_shown;
    std::vector<Ref<RecycledCell>> m_free;
    int m_first = 0; ///< The items from here
    int m_end = 0;   ///< up to here have been asked for.
    std::optional<float> m_pendingReload;
    std::optional<float> m_viewportLength; ///< Along the axis, as last seen.
    bool m_isUpdating = false;
};

} // namespace Engine

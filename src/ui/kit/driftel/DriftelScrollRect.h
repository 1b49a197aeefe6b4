/*
 * Joins a list of equal cells to a scroller that counts in items. Requests to jump or scroll are
 * converted by DriftelGeometry and sent to the scroller; its value changes come back through
 * OnScrollerValueChanged, which converts them to a view position and moves the cells. Initialize
 * must run first, as it subscribes to the scroller and gives the context its direction and sizes.
 * Changes of content or layout measure the cells again and bring the scroller into line.
 */
#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "ui/kit/driftel/DriftelGeometry.h"
#include "ui/kit/driftel/DriftelScrollView.h"
#include "ui/kit/driftel/DriftelScroller.h"

namespace Nerin {

/// An ordinary scrolling list of equal cells, moved by the DriftelScroller on its object, which must not snap or wrap.
/// An alignment puts an item at the viewport's head (0), middle (0.5) or tail (1).
template <class TItemData, std::derived_from<IDriftelScrollRectContext> TContext = DriftelScrollRectContext>
class DriftelScrollRect : public DriftelScrollView<TItemData, TContext> {
    using Base = DriftelScrollView<TItemData, TContext>;

public:
    static void Describe(TypeBuilder<DriftelScrollRect>& type)
    {
        type.template Field<&DriftelScrollRect::m_reuseCellMarginCount>()
            .template Field<&DriftelScrollRect::m_paddingHead>()
            .template Field<&DriftelScrollRect::m_paddingTail>()
            .template Field<&DriftelScrollRect::m_spacing>();
    }

protected:
    // Each set of template arguments is a type of its own, so each registers itself when
    // constructed.
    DriftelScrollRect() { RegisterType<DriftelScrollRect>(); }

    /// Along the list.
    virtual float CellSize() const = 0;
    // An override governs dragging, the scrollbar and the view position, but ToScrollerPosition
    // still goes by the geometry alone.
    virtual bool Scrollable() const { return Geometry().IsScrollable(); }

    DriftelScroller& Scroller() const
    {
        // Looked up on first use and kept; the field is mutable so that const methods can fill it.
        // The object must carry a DriftelScroller, as the result is dereferenced.
        if (!m_cachedScroller)
            m_cachedScroller = this->template GetComponent<DriftelScroller>();
        return *m_cachedScroller;
    }

    void Initialize() override
    {
        Base::Initialize();
        // Unsupported settings are switched off before the scroller's changes are listened to.
        OnValidate();
        // Copied once, unlike the scroll size below, which is calculated afresh at each call.
        this->m_context->ScrollDirection = Scroller().GetScrollDirection();
        this->m_context->CalculateScrollSize = {this, [this] { return Geometry().ScrollSize(); }};
        Scroller().OnValueChanged({this, &DriftelScrollRect::OnScrollerValueChanged});
    }

    void UpdateContents(std::vector<TItemData> items) override
    {
        // The interval depends on sizes and margins, not on the number of items, so it can be set
        // before the base takes them. The scroller's total and range do depend on that number and
        // follow afterwards.
        AdjustCellIntervalAndScrollOffset();
        Base::UpdateContents(std::move(items));
        Scroller().SetTotalCount(this->ItemCount());
        RefreshScroller();
    }

    void Refresh() override
    {
        // Sizes or spacing may have changed while the items stayed the same, so the measures are
        // renewed before the base uses them.
        AdjustCellIntervalAndScrollOffset();
        RefreshScroller();
        Base::Refresh();
    }

    void Relayout() override
    {
        AdjustCellIntervalAndScrollOffset();
        RefreshScroller();
        Base::Relayout();
    }

    using Base::UpdatePosition;
    // Here the position is an item index, to be centred. It moves the scroller, not the cells
    // directly.
    void UpdatePosition(float position) override { Scroller().SetPosition(ToScrollerPosition(position, 0.5f)); }

    virtual void JumpTo(int itemIndex, float alignment = 0.5f)
    {
        Scroller().SetPosition(ToScrollerPosition(static_cast<float>(itemIndex), alignment));
    }

    virtual void ScrollTo(int index, float duration, float alignment = 0.5f, Callback<> onComplete = {})
    {
        Scroller().ScrollTo(ToScrollerPosition(static_cast<float>(index), alignment), duration, std::move(onComplete));
    }

    virtual void ScrollTo(int index, float duration, Tarrow::EaseType easing, float alignment = 0.5f,
                          Callback<> onComplete = {})
    {
        Scroller().ScrollTo(ToScrollerPosition(static_cast<float>(index), alignment), duration, easing,
                            std::move(onComplete));
    }

    /// Reports and switches off what content may not ask of this kind of list.
    virtual void OnValidate()
    {
        AdjustCellIntervalAndScrollOffset();
        // The exchange clears the flag and yields its old value, so the error is logged only if
        // looping was on.
        if (std::exchange(this->m_loop, false))
            LogError("Loop is not supported in DriftelScrollRect.");
        if (Scroller().SnapEnabled()) {
            Scroller().SetSnapEnabled(false);
            LogError("Snap is not supported in DriftelScrollRect.");
        }
        if (Scroller().GetScrollMovementType() == ScrollMovementType::Unrestricted) {
            Scroller().SetScrollMovementType(ScrollMovementType::Elastic);
            LogError("MovementType.Unrestricted is not supported in DriftelScrollRect.");
        }
    }

    void RefreshScroller()
    {
        const DriftelGeometry geometry = Geometry();
        Scroller().SetDraggable(Scrollable());
        // One viewport length in scroller units. ToScrollerPosition adds the head padding, so it
        // is subtracted first: 4 visible cells, a scroll range of 5.9 and ten items give 4 / 5.9 *
        // 9, about 6.1.
        Scroller().SetScrollSensitivity(
            geometry.ToScrollerPosition(geometry.ViewportLength() - geometry.PaddingHeadLength()));
        // The same view position can mean another scroller position once the item count or the
        // sizes change, so it is converted again.
        Scroller().SetPosition(geometry.ToScrollerPosition(this->m_currentPosition));
        if (const Ref<Scrollbar>& scrollbar = Scroller().GetScrollbar()) {
            scrollbar->GetSceneObject().SetActive(Scrollable());
            UpdateScrollbarSize(geometry.ViewportLength());
        }
    }

    void UpdateScrollbarSize(float viewportLength)
    {
        // The visible share of the content, such as 4 / 9.9 = 0.4. The lower bound of 1 avoids
        // dividing by zero when the list is empty. Callers must make sure that there is a
        // scrollbar.
        Scroller().GetScrollbar()->SetSize(Scrollable() ? viewportLength / std::max(Geometry().ContentLength(), 1.f)
                                                        : 1);
    }

    void AdjustCellIntervalAndScrollOffset()
    {
        const DriftelGeometry geometry = Geometry();
        this->m_cellInterval = geometry.CellInterval();
        this->m_scrollOffset = geometry.ScrollOffset();
    }

    float ToScrollViewPosition(float position) const { return Geometry().ToScrollViewPosition(position); }
    float ToScrollerPosition(float position) const { return Geometry().ToScrollerPosition(position); }
    float ToScrollerPosition(float position, float alignment) const
    {
        return Geometry().ToScrollerPosition(position, alignment);
    }

    float m_reuseCellMarginCount = 0; ///< Cells kept beyond each end of the viewport.
    float m_paddingHead = 0;
    float m_paddingTail = 0;
    float m_spacing = 0;

private:
    // Built from the current fields at each call, so no stale measure is kept; callers that need
    // several values hold one copy.
    DriftelGeometry Geometry() const
    {
        return {.itemCount = this->ItemCount(),
                .reuseMarginCount = m_reuseCellMarginCount,
                .viewportSize = Scroller().ViewportSize(),
                .cellSize = CellSize(),
                .spacing = m_spacing,
                .paddingHead = m_paddingHead,
                .paddingTail = m_paddingTail};
    }

    void OnScrollerValueChanged(float position)
    {
        AdjustCellIntervalAndScrollOffset();
        // The base's version is named explicitly, as this class's override would send the position
        // back to the scroller. A list that fits its viewport stays at 0.
        Base::UpdatePosition(Scrollable() ? ToScrollViewPosition(position) : 0);

        // How far the scroller is past either end, and not positive within the range: with ten
        // items, 9.5 and -0.5 both give 0.5.
        const float overstretch = std::max(position - static_cast<float>(this->ItemCount() - 1), -position);
        if (Scroller().GetScrollbar() && overstretch > 0) {
            const DriftelGeometry geometry = Geometry();
            // The head padding cancels out, leaving the viewport length less the overstretch in
            // cells. With 4 visible cells, a scroll range of 5.9 and ten items, 0.5 takes off 0.5
            // / 9 * 5.9 = 0.33, so the bar shrinks as the list is pulled past its end.
            UpdateScrollbarSize(geometry.ViewportLength() - geometry.PaddingHeadLength()
                                - geometry.ToScrollViewPosition(overstretch));
        }
    }

    mutable Ref<DriftelScroller> m_cachedScroller;
};

} // namespace Nerin

/*
 * Presents a flat run of items as a list of rows. UpdateContents cuts the items into groups, the
 * list beneath shows each group in a copy of the row template, and that row fills its own cells.
 * Initialize connects the shared context to this view's settings and then has the subclass supply
 * the cell template, from which Setup builds the row template.
 */
#pragma once

#include "foundation/tarrow/editor/Attributes.h"
#include "ui/kit/driftel/DriftelCellGroup.h"
#include "ui/kit/driftel/DriftelScrollRect.h"

namespace Nerin {

/// A scrolling grid. The list beneath it recycles whole rows; indexes given to it count single items.
template <class TItemData, class TContext = DriftelGridViewContext>
class DriftelGridView : public DriftelScrollRect<std::vector<TItemData>, TContext> {
    using Base = DriftelScrollRect<std::vector<TItemData>, TContext>;

public:
    // The row type that Setup uses unless it is given another.
    class DefaultCellGroup final : public DriftelCellGroup<TItemData, TContext> {};

    static void Describe(TypeBuilder<DriftelGridView>& type)
    {
        type.template Field<&DriftelGridView::m_startAxisSpacing>()
            .template Field<&DriftelGridView::m_startAxisCellCount>()
            .template Field<&DriftelGridView::m_gridCellSize>();
    }

    static Tarrow::MemberAttributes Attributes()
    {
        // Limits only what the editor accepts; GroupCount guards the value again when it is read.
        return Tarrow::MemberAttributes().Add("m_startAxisCellCount", Tarrow::MinValueAttribute{1});
    }

    // Counts single items, whereas the base's ItemCount counts rows.
    int DataCount() const { return m_dataCount; }

    virtual void UpdateContents(std::vector<TItemData> items)
    {
        m_dataCount = static_cast<int>(items.size());
        std::vector<std::vector<TItemData>> groups;
        for (TItemData& item : items) {
            // A new row starts when the last one is full: ten items in four columns become rows of
            // 4, 4 and 2. No items give no rows.
            if (groups.empty() || std::ssize(groups.back()) == GroupCount())
                groups.emplace_back();
            groups.back().push_back(std::move(item));
        }
        Base::UpdateContents(std::move(groups));
    }

protected:
    using Base::UpdateContents;

    DriftelGridView() { RegisterType<DriftelGridView>(); }

    /// Calls Setup with the template of one cell.
    virtual void SetupCellTemplate() = 0;

    template <class TGroup = DefaultCellGroup>
    void Setup(const DriftelCell<TItemData, TContext>& cellTemplate)
    {
        RegisterType<TGroup>();
        // The context must exist by now, and rows read this template when they are initialized.
        this->m_context->CellTemplate = cellTemplate.GetSceneObject();
        m_cellGroupTemplate = SceneObject::Create("CellGroup", this->CellContainer());
        // Switched off before the group component is added, since this object is a template and
        // not a row to be shown.
        m_cellGroupTemplate->SetActive(false);
        m_cellGroupTemplate->template AddComponent<TGroup>();
    }

    // Null until Setup has run.
    Ref<SceneObject> CellPrefab() const override { return m_cellGroupTemplate; }
    // The size along the list; the context's GetCellSize gives the other axis, across it.
    float CellSize() const override { return IsHorizontal() ? m_gridCellSize.x : m_gridCellSize.y; }

    void Initialize() override
    {
        // The base goes first, as its own setup does not need the row template, while
        // SetupCellTemplate goes last because it relies on the context.
        Base::Initialize();
        TContext& context = *this->m_context;
        context.GetGroupCount = {this, &DriftelGridView::GroupCount};
        // These callbacks read the fields at each call, so cells see later changes to spacing and
        // size.
        context.GetStartAxisSpacing = {this, [this] { return m_startAxisSpacing; }};
        context.GetCellSize = {this, [this] { return IsHorizontal() ? m_gridCellSize.y : m_gridCellSize.x; }};
        SetupCellTemplate();
    }

    // Integer division turns an item into its row: with four columns, item 9 is in row 2. Items of
    // one row therefore lead to the same position.
    void JumpTo(int itemIndex, float alignment = 0.5f) override { Base::JumpTo(itemIndex / GroupCount(), alignment); }

    void ScrollTo(int itemIndex, float duration, float alignment = 0.5f, Callback<> onComplete = {}) override
    {
        Base::ScrollTo(itemIndex / GroupCount(), duration, alignment, std::move(onComplete));
    }

    void ScrollTo(int itemIndex, float duration, Tarrow::EaseType easing, float alignment = 0.5f,
                  Callback<> onComplete = {}) override
    {
        Base::ScrollTo(itemIndex / GroupCount(), duration, easing, alignment, std::move(onComplete));
    }

    float m_startAxisSpacing = 0;
    int m_startAxisCellCount = 4;
    Vector2 m_gridCellSize{100, 100};

private:
    // At least 1, because JumpTo and ScrollTo divide by it.
    int GroupCount() const { return std::max(m_startAxisCellCount, 1); }
    bool IsHorizontal() const { return this->Scroller().GetScrollDirection() == ScrollDirection::Horizontal; }

    Ref<SceneObject> m_cellGroupTemplate;
    int m_dataCount = 0;
};

} // namespace Nerin

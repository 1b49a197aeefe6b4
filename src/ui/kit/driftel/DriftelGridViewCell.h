#pragma once

#include "ui/kit/driftel/DriftelScrollRectCell.h"

namespace Nerin {

/// What a row of a grid needs to make its cells.
struct IDriftelCellGroupContext {
    Ref<SceneObject> CellTemplate;
    Callback<int()> GetGroupCount;
};

/// What a cell of a grid needs to find its place across the list.
struct IDriftelGridViewContext {
    Callback<float()> GetStartAxisSpacing;
    Callback<float()> GetCellSize;
};

/// A grid with more to tell its cells derives its context from this.
struct DriftelGridViewContext : IDriftelScrollRectContext, IDriftelCellGroupContext, IDriftelGridViewContext {};

/// A cell of a DriftelGridView. The cells of a row are centred across the list.
template <class TItemData, std::derived_from<IDriftelGridViewContext> TContext = DriftelGridViewContext>
class DriftelGridViewCell : public DriftelScrollRectCell<TItemData, TContext> {
public:
    using DriftelScrollRectCell<TItemData, TContext>::UpdatePosition;

protected:
    void UpdatePosition(float /*normalizedPosition*/, float localPosition) override
    {
        const TContext& context = *this->m_context;
        const int count = std::max(context.GetGroupCount(), 1);
        const float fromMiddle = static_cast<float>(this->Index % count) - static_cast<float>(count - 1) / 2;
        const float offset = (context.GetCellSize() + context.GetStartAxisSpacing()) * fromMiddle;
        this->GetTransform().SetLocalPosition(this->IsHorizontal() ? Vector3{-localPosition, -offset, 0}
                                                                   : Vector3{offset, localPosition, 0});
    }
};

} // namespace Nerin

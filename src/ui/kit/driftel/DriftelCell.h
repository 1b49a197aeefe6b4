#pragma once

#include "engine/ui/RectTransform.h"

namespace Nerin {

/// For lists whose cells need to know nothing about them.
struct NullContext {};

/// What a list needs of a cell, whatever it shows.
class DriftelCellBase : public Component {
public:
    virtual bool IsVisible() const { return GetSceneObject().IsActiveSelf(); }
    /// Once, when the cell has been made and has its context.
    virtual void Initialize() {}
    virtual void SetVisible(bool isVisible) { GetSceneObject().SetActive(isVisible); }
    /// The cell places itself. The track runs from 0, at the top or the left, to 1.
    virtual void UpdatePosition(float position) = 0;

    /// Of the item that it shows.
    int Index = -1;

protected:
    /// Lays the rectangle, or the cell's own, out one frame after the routine is started.
    Routine RebuildLayout(Ref<RectTransform> rectTransform = nullptr);
};

/// A reusable cell of a DriftelScrollView. The context is shared by the list and all its cells.
template <class TItemData, class TContext = NullContext>
class DriftelCell : public DriftelCellBase {
public:
    virtual void SetContext(std::shared_ptr<TContext> context) { m_context = std::move(context); }
    virtual void UpdateContent(const TItemData& itemData) = 0;

protected:
    std::shared_ptr<TContext> m_context;
};

} // namespace Nerin

#pragma once

#include "ui/kit/driftel/DriftelCell.h"
#include "ui/kit/driftel/ScrollDirection.h"

namespace Nerin {

/// In the viewport's units.
struct DriftelScrollSize {
    float ScrollSize = 0;  ///< The length of the track.
    float ReuseMargin = 0; ///< How much of it is kept beyond each end.
};

/// What a scroll rect tells its cells. A list with more to tell derives its context from this.
struct IDriftelScrollRectContext {
    Nerin::ScrollDirection ScrollDirection = ScrollDirection::Vertical;
    Callback<DriftelScrollSize()> CalculateScrollSize;
};

struct DriftelScrollRectContext : IDriftelScrollRectContext {};

/// A cell of a DriftelScrollRect. It puts its pivot at its place along the list.
template <class TItemData, std::derived_from<IDriftelScrollRectContext> TContext = DriftelScrollRectContext>
class DriftelScrollRectCell : public DriftelCell<TItemData, TContext> {
public:
    void UpdatePosition(float position) override
    {
        const auto [size, margin] = this->m_context->CalculateScrollSize();
        const float span = size - 2 * margin;
        UpdatePosition(span != 0 ? (Math::Lerp(0, size, position) - margin) / span : 0,
                       Math::Lerp(size / 2, -size / 2, position));
    }

protected:
    bool IsHorizontal() const { return this->m_context->ScrollDirection == ScrollDirection::Horizontal; }

    virtual void UpdatePosition(float /*normalizedPosition*/, float localPosition)
    {
        this->GetTransform().SetLocalPosition(IsHorizontal() ? Vector3{-localPosition, 0, 0}
                                                             : Vector3{0, localPosition, 0});
    }
};

} // namespace Nerin

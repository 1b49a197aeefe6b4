#pragma once

#include "ui/lists/ScrollerCell.h"

namespace Tavro {

template <class TData>
class ScrollerCellViewBase;

/// A cell, or a row of them, that reports taps.
template <class TData>
class IScrollerCellTapHandler : public virtual Object {
public:
    Event<ScrollerCellViewBase<TData>&> OnCellTapped;
};

/// The base of the cells of a UIScrollViewBase. An override of Configure calls the base's first.
template <class TData>
class ScrollerCellViewBase : public ScrollerCell, public IScrollerCellTapHandler<TData> {
public:
    const TData& Data() const { return m_data; }
    virtual void Configure(const TData& item) { m_data = item; }

private:
    void RaiseTapped() final { this->OnCellTapped(*this); }

    TData m_data{};
};

} // namespace Tavro

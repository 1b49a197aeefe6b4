#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/RecyclingList.h"

namespace Tavro {

class UIButton;

class IScrollerCellVisibilityHandler : public virtual Object {
public:
    virtual void OnVisibilityChanged(bool isVisible) = 0;
};

/// The half of ScrollerCellViewBase that does not depend on the item's type.
class ScrollerCell : public RecycledCell, public virtual IScrollerCellVisibilityHandler {
public:
    static void Describe(TypeBuilder<ScrollerCell>& type);

    const Ref<UIButton>& GetButton() const { return m_button; }
    /// Empty until the cell has woken.
    const Ref<CanvasGroup>& GetCanvasGroup() const { return m_canvasGroup; }

    /// Transparent and deaf to input; the cell keeps its room.
    virtual bool Hidden() const;
    virtual void SetHidden(bool isHidden);

    // The setters call their hooks also when nothing changes, so that a recycled cell shows its new state.
    bool IsSelected() const { return m_isSelected; }
    void SetSelected(bool isSelected) { OnSetSelected(m_isSelected = isSelected); }
    bool IsSelectable() const { return m_isSelectable; }
    void SetSelectable(bool isSelectable) { OnSetSelectable(m_isSelectable = isSelectable); }

    void OnVisibilityChanged(bool /*isVisible*/) override {}

protected:
    void OnAwake() override;

    virtual void OnSetSelected(bool /*isSelected*/) {}
    virtual void OnSetSelectable(bool /*isSelectable*/) {}

private:
    virtual void RaiseTapped() = 0;

    Ref<CanvasGroup> m_canvasGroup;
    Ref<UIButton> m_button;
    bool m_isSelected = false;
    bool m_isSelectable = true;
};

} // namespace Tavro

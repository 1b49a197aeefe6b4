#pragma once

#include "engine/ui/widgets/Button.h"
#include "ui/kit/UIView.h"

namespace Nerin {

/// A view of a Button: the one named, or else the one on its object.
class UIButton : public UIView {
public:
    static void Describe(TypeBuilder<UIButton>& type);

    const Ref<Button>& GetButton() const;

    bool IsInteractable() const { return GetButton()->IsInteractable(); }
    void SetInteractable(bool isInteractable) { GetButton()->SetInteractable(isInteractable); }
    Event<>& OnTap() { return GetButton()->Clicked; }

private:
    mutable Ref<Button> m_button;
};

} // namespace Nerin

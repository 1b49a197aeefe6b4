/*
 * Declares a component that belongs on the same scene object as a UIButton and turns its tap into
 * a confirmed exit.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Nerin {
class UIViewController;
}

namespace Tavro {

class CombinerGameStateManager;
class UIButton;
class UIWindow;

/// Leaves the vivur fight from whichever screen carries it, once the player confirms.
class ExitCombinerButton final : public Component {
public:
    static void Describe(TypeBuilder<ExitCombinerButton>& type);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnTapped();
    void OnConfirmed();

    std::string m_confirmTitleText = "ID_TITLE_COMBINER_LEAVE_CONFIRM_MODAL";
    std::string m_confirmDescText = "ID_DESC_COMBINER_LEAVE_CONFIRM_MODAL";
    // May be null; confirming then still leaves the fight but dismisses no screen.
    Ref<Nerin::UIViewController> m_parentView;
    Ref<CombinerGameStateManager> m_combinerGameStateManager;
    Ref<UIWindow> m_uiWindow;
    // Found on the own scene object in OnAwake(), not set through Describe().
    Ref<UIButton> m_button;
};

} // namespace Tavro

#pragma once

#include "signals/ARSignals.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UIView;
}

namespace Tavro {

class IARHitTestController;
class IARMomentSystemService;
class UIButton;

/// The controls over an AR moment: aim at the floor, then enter; exit, reset and skip.
class ARMomentDebugBootstrapViewController final : public UIViewController,
                                                   public ISignalListener<ARDidDetectHitTestSignal> {
public:
    static void Describe(TypeBuilder<ARMomentDebugBootstrapViewController>& type);

    void Prepare(Callback<> onEnter, Callback<> onExit, Callback<> onReset, Callback<> onSkip);
    void OnSignalFired(const ARDidDetectHitTestSignal& signal) override;

protected:
    void ConfigureViews() override {}
    void ViewDidLoad() override;
    void ViewWillUnload() override;

private:
    void ResetCounter();
    void OnEnterTapped();
    void OnExitTapped();
    void OnResetTapped();
    void OnSkipTapped();

    Ref<UIButton> m_enterButton;
    Ref<UIButton> m_exitButton;
    Ref<UIButton> m_resetButton;
    Ref<UIButton> m_skipButton;
    Ref<Nerin::UIView> m_instructionObject;
    int m_enableAfterTapCount = 1;
    Ref<IARHitTestController> m_hitTestController;
    Callback<> m_onEnter;
    Callback<> m_onExit;
    Callback<> m_onReset;
    Callback<> m_onSkip;
    int m_tapCount = 0;
    bool m_isAccepted = false;
};

/// Lists the AR moments on offer; a tap starts one.
class ARMomentDebugSettingsViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<ARMomentDebugSettingsViewController>& type);

protected:
    void ConfigureViews() override;

private:
    Ref<UIButton> m_momentButtonTemplate;
    Ref<Transform> m_list;
    Ref<IARMomentSystemService> m_arMomentSystem;
};

} // namespace Tavro

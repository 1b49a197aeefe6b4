#pragma once

#include "ui/screens/UIViewController.h"

namespace Tavro {

class SignalBus;
class UIButton;

/// The fight's first screen: this phone hosts the shared room, or joins another's.
class CombinerHostOrJoinViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<CombinerHostOrJoinViewController>& type);

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}

private:
    void OnHost();
    void OnJoin();

    Ref<UIButton> m_hostButton;
    Ref<UIButton> m_joinButton;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro

#pragma once

#include "ui/screens/UIViewController.h"

namespace Tavro {

/// A screen of the boot sequence, which reports once when it has finished.
class BootstrapSegmentViewControllerBase : public UIViewController {
public:
    bool IsFinished() const { return m_isFinished; }
    void SetIsFinished(bool isFinished);
    void Prepare(Callback<> onFinishedCallback) { m_onFinished = std::move(onFinishedCallback); }

protected:
    virtual void OnFinished() {}

private:
    bool m_isFinished = false;
    Callback<> m_onFinished;
};

} // namespace Tavro

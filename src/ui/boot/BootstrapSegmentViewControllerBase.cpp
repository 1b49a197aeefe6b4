/*
 * Runs the hook and then the prepared callback when the flag turns from false to true.
 */
#include "ui/boot/BootstrapSegmentViewControllerBase.h"

namespace Tavro {

void BootstrapSegmentViewControllerBase::SetIsFinished(bool isFinished)
{
    // Setting true again does nothing.
    if (std::exchange(m_isFinished, isFinished) == isFinished || !isFinished)
        return;
    OnFinished();
    m_onFinished();
}

} // namespace Tavro

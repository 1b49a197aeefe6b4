/*
 * Passes the engine's focus callback on as an ApplicationFocusDidChangeSignal on the injected bus,
 * so that listeners need no component of their own to follow focus.
 */
#include "core/device/ApplicationFocusManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "signals/DeviceSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void ApplicationFocusManager::Describe(TypeBuilder<ApplicationFocusManager>& type)
{
    type.Inject(&ApplicationFocusManager::m_signalBus);
}

void ApplicationFocusManager::OnApplicationFocus(bool hasFocus)
{
    m_signalBus->Fire(ApplicationFocusDidChangeSignal{.IsFocused = hasFocus});
}

} // namespace Tavro

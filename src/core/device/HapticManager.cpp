/*
 * Switches the haptics port on or off and sends taps to it. The switch itself is held by the port:
 * the player's option sets it at start, and a debug signal can later override it without changing
 * the option.
 */
#include "core/device/HapticManager.h"

#include "core/options/GameOptions.h"
#include "engine/ports/Ports.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/DebugSignals.h"

namespace Tavro {

void HapticManager::Describe(TypeBuilder<HapticManager>& type)
{
    type.Inject(&HapticManager::m_options);
}

void HapticManager::OnStart()
{
    Ports::Get<IHaptics>().SetEnabled(m_options->CurrentOptions().UseHaptic);
}

void HapticManager::OnSignalFired(const DebugHapticStateDidChangeSignal& signal)
{
    Ports::Get<IHaptics>().SetEnabled(signal.HapticIsEnabled);
}

void HapticManager::Tap(HapticStrength hapticStrength)
{
    IHaptics& haptics = Ports::Get<IHaptics>();
    // A strength outside the enum, such as a number cast to it, plays as Default.
    if (haptics.IsEnabled())
        haptics.Play(IsDefined(hapticStrength) ? hapticStrength : HapticStrength::Default);
}

} // namespace Tavro

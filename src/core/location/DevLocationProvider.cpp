/*
 * Passes each read on to one of two injected providers, chosen by a single flag. Initialize sets
 * the flag from the stored options, and later debug signals change it; until Initialize runs, the
 * release provider answers.
 */
#include "core/location/DevLocationProvider.h"

#include "core/options/GameOptions.h"
#include "debug/api/location/ISimulatedLocationProvider.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/DebugSignals.h"

namespace Tavro {

using MovementType = DebugMovementType;

void DevLocationProvider::Describe(TypeBuilder<DevLocationProvider>& type)
{
    type.Inject(&DevLocationProvider::m_debugProvider)
        .Inject(&DevLocationProvider::m_releaseProvider)
        .Inject(&DevLocationProvider::m_gameOptions);
}

void DevLocationProvider::Initialize()
{
    m_isSimulated = m_gameOptions->CurrentOptions().VirtualJoystickEnabled;
    // The simulated provider is told the same choice, so that both start in step.
    m_debugProvider->SetCurMovementType(m_isSimulated ? MovementType::VirtualJoystick : MovementType::None);
}

ILocationProvider& DevLocationProvider::ActiveProvider() const
{
    return m_isSimulated ? *m_debugProvider : *m_releaseProvider;
}

void DevLocationProvider::SetGeoLocation(double latitude, double longitude)
{
    if (m_isSimulated)
        m_debugProvider->SetGeoLocation({latitude, longitude});
}

void DevLocationProvider::OnSignalFired(const DebugLocationProviderMethodDidChangeSignal& signal)
{
    // Any other movement type, not just None, goes back to the release provider.
    m_isSimulated = signal.MovementType == MovementType::VirtualJoystick;
}

} // namespace Tavro

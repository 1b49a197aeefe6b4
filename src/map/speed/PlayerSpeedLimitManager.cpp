/*
 * Turns the repeated mark in region updates into a signal sent only when its value changes; with
 * the option switched off or no message attached, the last state stays.
 */
#include "map/speed/PlayerSpeedLimitManager.h"

#include "core/options/GameOptions.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/map/MapObject.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void PlayerSpeedLimitManager::Describe(TypeBuilder<PlayerSpeedLimitManager>& type)
{
    type.Inject(&PlayerSpeedLimitManager::m_signalBus).Inject(&PlayerSpeedLimitManager::m_gameOptions);
}

void PlayerSpeedLimitManager::OnSignalFired(const MapRegionWillUpdateSignal& signal)
{
    if (!m_gameOptions->CurrentOptions().PlayerSpeedLimitControlEnabled || !signal.Proto)
        return;
    const bool isOver = signal.Proto->IsPlayerOverSpawnSpeedLimit;
    if (isOver == IsPlayerOverSpeedLimit)
        return;
    // Stored before firing, so that a listener reading the field sees the new state.
    IsPlayerOverSpeedLimit = isOver;
    m_signalBus->Fire(PlayerSpeedLimitStatusDidChangeSignal{isOver});
}

} // namespace Tavro

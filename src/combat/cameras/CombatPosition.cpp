/*
 * Passes a world position between scenes through one shared object: the updater overwrites it each
 * frame, and the positioner reads it once, at its start, so later changes do not move the
 * positioner.
 */
#include "combat/cameras/CombatPosition.h"

#include "account/api/ftue/IFTUEState.h"
#include "combat/api/CombatSignals.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "signals/SignalBus.h"

namespace Tavro {

void CombatPositionUpdater::Describe(TypeBuilder<CombatPositionUpdater>& type)
{
    type.Inject(&CombatPositionUpdater::m_combatPosition, Optional);
}

void CombatPositionUpdater::OnUpdate()
{
    if (m_combatPosition)
        m_combatPosition->Position = GetTransform().Position();
}

void CombatPositioner::Describe(TypeBuilder<CombatPositioner>& type)
{
    type.Inject(&CombatPositioner::m_combatPosition)
        .Inject(&CombatPositioner::m_signalBus)
        .Inject(&CombatPositioner::m_ftueManager, Optional);
}

void CombatPositioner::OnStart()
{
    // During an active FTUE the object keeps its own place, and no position signal is fired
    // either.
    if (m_ftueManager && m_ftueManager->FTUEIsActive())
        return;
    GetTransform().SetPosition(m_combatPosition->Position);
    m_signalBus->Fire(CombatPositionDidUpdateSignal{.Position = m_combatPosition->Position});
}

} // namespace Tavro

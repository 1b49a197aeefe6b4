/*
 * Turns the shield trigger's name into an animator hash on awake, after the base class's own
 * OnAwake, so that PlacementConfirmed can set the trigger by its hash.
 */
#include "ar/vivur/beacon/CombinerBeaconController.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombinerBeaconController::Describe(TypeBuilder<CombinerBeaconController>& type)
{
    type.Field<&CombinerBeaconController::m_doShieldFXAnimTriggerName>(Optional);
}

void CombinerBeaconController::OnAwake()
{
    ARBeaconController::OnAwake();
    m_doShieldFXAnimTriggerHash = AnimatorName(m_doShieldFXAnimTriggerName);
}

void CombinerBeaconController::PlacementConfirmed()
{
    BeaconAnimator().SetTrigger(m_doShieldFXAnimTriggerHash);
}

} // namespace Tavro

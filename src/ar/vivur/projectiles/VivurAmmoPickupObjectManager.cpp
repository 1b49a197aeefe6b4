/*
 * Marks an ammo pickup as collected as soon as a player's collect action starts, first in its
 * record and then on its scene instance.
 */
#include "ar/vivur/projectiles/VivurAmmoPickupObjectManager.h"

#include "ar/vivur/VivurCombatSignals.h"

namespace Tavro {

using Protos::Vivur::VivurCombatAction;

void VivurAmmoPickupObjectManager::Describe(TypeBuilder<VivurAmmoPickupObjectManager>& type)
{
    type.Inject(&VivurAmmoPickupObjectManager::m_pickupFactory);
}

void VivurAmmoPickupObjectManager::OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal)
{
    const VivurCombatPlayerAction& action = signal.Action;
    if (action.Type != VivurCombatAction::VIVUR_COMBAT_ACTION_COLLECT_AMMO_PICKUP || !action.CollectAmmoInfo)
        return;
    ObjectRecord* record = TryGetObjectRecord(action.CollectAmmoInfo->TargetAmmoPickup);
    // Only a record still at None may change, so a repeated action leaves a later status alone.
    if (!record || record->Status() != SpawnedObjectStatus::None)
        return;
    record->SetStatus(SpawnedObjectStatus::Collected);
    // Instances are made by a task, so the record can exist before its instance does.
    if (record->Instance())
        record->Instance()->OnCollected();
}

} // namespace Tavro

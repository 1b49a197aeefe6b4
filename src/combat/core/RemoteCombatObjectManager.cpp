/*
 * Starts a routine that waits for the combat manager's context, then goes once over the listed
 * scene objects and sets each one active or inactive by the kind of fight.
 */
#include "combat/core/RemoteCombatObjectManager.h"

#include "combat/api/core/ICombatManager.h"
#include "combat/api/session/ICombatContext.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void CombatObject::Describe(TypeBuilder<CombatObject>& type)
{
    type.Field<&CombatObject::ActivationTarget>().Field<&CombatObject::Object>(Optional);
}

void RemoteCombatObjectManager::Describe(TypeBuilder<RemoteCombatObjectManager>& type)
{
    type.Field<&RemoteCombatObjectManager::m_objects>(Optional).Inject(&RemoteCombatObjectManager::m_combatManager);
}

void RemoteCombatObjectManager::OnStart()
{
    m_routine = StartRoutine(ActivateObjects());
}

Routine RemoteCombatObjectManager::ActivateObjects()
{
    // The context may still be null at start, and the line after this loop dereferences it.
    while (!m_combatManager->Context())
        co_await NextFrame();
    const bool isRemote = m_combatManager->Context()->IsRemoteCombat();
    for (const CombatObject& entry : m_objects) {
        // A Standard entry in a remote fight compares false with true and is switched off.
        if (entry.Object)
            entry.Object->SetActive(entry.IsRemoteCombatObject() == isRemote);
    }
}

} // namespace Tavro

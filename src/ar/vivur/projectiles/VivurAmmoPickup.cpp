/*
 * Turns the overlap of a trigger with pickups into collection requests. The handler looks up a
 * pickup among the parents of each collider that has newly entered, and the pickup passes its
 * handle to the interaction manager and remembers that it was collected.
 */
#include "ar/vivur/projectiles/VivurAmmoPickup.h"

#include "ar/vivur/CombinerInteractionManager.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Tavro {

void VivurPickupBase::Describe(TypeBuilder<VivurPickupBase>& type)
{
    type.NoMembers();
}

void VivurAmmoPickup::Describe(TypeBuilder<VivurAmmoPickup>& type)
{
    type.Inject(&VivurAmmoPickup::m_interactionManager, Optional);
}

void VivurAmmoPickup::CollectPickup()
{
    // A pickup with several colliders can be reached more than once, so the flag lets only the
    // first call through.
    if (!m_ammoInfo || m_hasBeenCollected)
        return;
    if (m_interactionManager)
        m_interactionManager->CollectAmmoPickup(m_ammoInfo->Handle());
    m_hasBeenCollected = true;
}

void CombinerPickupCollectionHandler::Describe(TypeBuilder<CombinerPickupCollectionHandler>& type)
{
    type.Field<&CombinerPickupCollectionHandler::m_trigger>();
}

void CombinerPickupCollectionHandler::OnUpdate()
{
    if (!m_trigger || !m_trigger->IsActiveAndEnabled())
        return;
    Physics::Overlapping(*m_trigger, m_overlapping);
    for (Engine::Collider* collider : m_overlapping) {
        // A collider that was already inside at the last check is skipped, so staying in the
        // trigger does not collect again.
        if (std::find(m_previous.begin(), m_previous.end(), collider) != m_previous.end())
            continue;
        if (const Ref<VivurPickupBase> pickup = collider->GetComponentInParent<VivurPickupBase>())
            pickup->CollectPickup();
    }
    // This check's colliders become the next one's previous set, and the two vectors trade their
    // storage.
    std::swap(m_previous, m_overlapping);
}

} // namespace Tavro

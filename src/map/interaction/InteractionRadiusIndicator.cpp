/*
 * Scales its own transform so that a ring of radius 1 matches the interaction distance, converted
 * from metres to world units. The check runs on each update and on each settings signal.
 */
#include "map/interaction/InteractionRadiusIndicator.h"

#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "map/api/settings/IGlobalMapSettings.h"
#include "map/api/space/IMapManager.h"

namespace Tavro {

void InteractionRadiusIndicator::Describe(TypeBuilder<InteractionRadiusIndicator>& type)
{
    type.Inject(&InteractionRadiusIndicator::m_mapSettings).Inject(&InteractionRadiusIndicator::m_mapManager);
}

void InteractionRadiusIndicator::UpdateRadius()
{
    const float radius =
        static_cast<float>(m_mapSettings->MaxInteractionDistance().Meters()) * m_mapManager->MetersToWorldUnits();
    // A radius of zero or less keeps the last scale, and an unchanged one leaves the transform
    // alone.
    if (radius <= 0 || Math::Approximately(radius, m_currentInteractionRadius))
        return;
    GetTransform().SetLocalScale({radius, radius, radius});
    m_currentInteractionRadius = radius;
}

} // namespace Tavro

/*
 * Links taps and colliders to points of interest: a tap fires a signal with the region's ID, and a
 * collider is resolved through its MapPOILookTarget.
 */
#include "map/regions/poi/POISelectionHandler.h"

#include "map/regions/poi/MapRegionPOI.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void POISelectionHandler::Describe(TypeBuilder<POISelectionHandler>& type)
{
    type.Field<&POISelectionHandler::m_poi>().Inject(&POISelectionHandler::m_signalBus);
}

void POISelectionHandler::OnSelected(Vector3 /*selectionPosition*/)
{
    // A disabled handler or an unset m_poi drops the tap.
    if (IsEnabled() && m_poi)
        m_signalBus->Fire(DidSelectPOISignal{m_poi->RegionID()});
}

Ref<MapRegionPOI> MapRangedPointsOfInterest::GetTargetObject(const Ref<Transform>& other)
{
    if (!other)
        return nullptr;
    const Ref<MapPOILookTarget> target = other->GetComponent<MapPOILookTarget>();
    return target ? target->Parent() : nullptr;
}

} // namespace Tavro

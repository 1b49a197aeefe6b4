#pragma once

#include "map/components/MapRangedObjectTracker.h"
#include "robots/selection/SelectableObject.h"

namespace Tavro {

class MapRegionPOI;
class SignalBus;

/// Turns a tap on a region's point of interest into the selection of its region, while the component is enabled.
class POISelectionHandler final : public SelectionHandlerBase {
public:
    static void Describe(TypeBuilder<POISelectionHandler>& type);

    void OnSelected(Vector3 selectionPosition) override;

private:
    Ref<SignalBus> m_signalBus;
    Ref<MapRegionPOI> m_poi;
};

/// Sits on a point of interest's collider, so that a range tracker finds the point of interest it stands for.
class MapPOILookTarget final : public MapLookTarget<MapRegionPOI> {
public:
    static void Describe(TypeBuilder<MapPOILookTarget>& type) { type.NoMembers(); }
};

/// Keeps the points of interest whose colliders are inside its volume.
class MapRangedPointsOfInterest final : public MapRangedObjectTracker<MapRegionPOI> {
public:
    static void Describe(TypeBuilder<MapRangedPointsOfInterest>& type) { type.NoMembers(); }

    /// The point of interest that the collider's look target names; none without one.
    Ref<MapRegionPOI> GetTargetObject(const Ref<Transform>& other) override;
};

} // namespace Tavro

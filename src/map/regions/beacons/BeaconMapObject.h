#pragma once

#include "di/Factory.h"
#include "engine/math/Vector.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "map/api/regions/beacons/BeaconInfo.h"
#include "map/api/regions/details/RegionDetails.h"

namespace Tavro {

class BeaconVisuals;
class BeaconVisualsFactory;

/// One active beacon on the map, at the centre of its region. Loads the model of its kind, and goes when that model
/// has played its expiry.
class BeaconMapObject final : public Component {
public:
    static void Describe(TypeBuilder<BeaconMapObject>& type);

    /// Starts loading the model; returns at once.
    void Initialize(BeaconInfo info);
    RegionDecoratorType OccupiedRegionType() const { return m_occupiedRegionType; }
    void SetOccupiedRegionType(RegionDecoratorType type);
    /// At once without a model, or when asked; otherwise after the model's expiry.
    void Despawn(bool destroyImmediately);
    void Destroy();
    const Ref<BeaconVisuals>& Visuals() const { return m_visuals; }

private:
    void OnDestroy() override;
    static Task<> SpawnVisualsAsync(Ref<BeaconMapObject> self, BeaconInfo info);

    Ref<BeaconVisualsFactory> m_visualsFactory;
    Ref<BeaconVisuals> m_visuals;
    RegionDecoratorType m_occupiedRegionType = RegionDecoratorType::None;
};

/// Makes the map object of a beacon at a place in the world.
class BeaconMapObjectFactory : public IFactory<Ref<BeaconMapObject>(BeaconInfo, Vector3)> {};

class BeaconMapObjectFactoryImpl final : public BeaconMapObjectFactory {
public:
    static void Describe(TypeBuilder<BeaconMapObjectFactoryImpl>& type);

    Ref<BeaconMapObject> Create(BeaconInfo info, Vector3 position) override;

private:
    Ref<Container> m_container;
    Ref<Transform> m_parentTransform; ///< Where every beacon stands.
};

} // namespace Tavro

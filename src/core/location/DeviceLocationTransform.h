#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tavro {

class ILocationProvider;
class IMapManager;

/// Follows the player's position in the map scene's world.
class DeviceLocationTransform final : public Component {
public:
    static void Describe(TypeBuilder<DeviceLocationTransform>& type);

    /// None until there has been a location on a map with its view.
    const std::optional<Vector3>& WorldPosition() const { return m_worldPosition; }

private:
    void OnStart() override { Follow(); }
    void OnLateUpdate() override { Follow(); }

    void Follow();

    Ref<IMapManager> m_mapManager;
    Ref<ILocationProvider> m_locationProvider;
    std::optional<Vector3> m_worldPosition;
};

} // namespace Tavro

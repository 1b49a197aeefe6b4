#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "platform/plugin/entities/IGameEntityManager.h"

#include <map>

namespace Corvane::SharedProtos::Map {
struct ClientMapObjectProto;
}

namespace Corvane::SharedProtos::Prototype {
struct PropertyBag;
}

namespace VeltrixLabs::Tiles::Client {
class TileManager;
}

namespace Client::StarterKit {

using namespace Engine;
class CameraControls;

/// The sample world: the kit's tile map under a draggable camera, a marker on every game region that the
/// platform reports, and three platform requests tried on the way.
class WorldController final : public Component {
public:
    static constexpr int32_t RPC_TIMEOUT_MS = 10000;
    static constexpr int32_t RPC_RETRY_DELAY_MS = 1000;
    /// The map follows a point this far ahead of the camera along z.
    static constexpr float LOOK_AHEAD = 225;
    static constexpr float MAP_ROOT_SCALE = 2000;
    static constexpr float MARKER_LIFT = 0.00175f;
    static constexpr float MARKER_SCALE = 0.03125f;

    using MapObject = Corvane::SharedProtos::Map::ClientMapObjectProto;
    using PropertyBag = Corvane::SharedProtos::Prototype::PropertyBag;

    static void Describe(TypeBuilder<WorldController>& type);

    void UpdateCameraPosition();
    /// Pings the server, and so brings the settings along with the reply.
    void ForceSettingsDownload();
    void GetEntityKeys(const std::string& entityId);
    void SetEntityKeys(const std::string& entityId, const PropertyBag& propertyBag);
    static void PrintPropertyBag(const PropertyBag& propertyBag);
    void OnEntityUpdates(const std::vector<Veltrix::Quarnix::GameEntityUpdate<MapObject>>& entities);
    void AddEntity(const std::string& guid, const MapObject& mapObjectProto);
    void RemoveEntity(const std::string& guid);

    const Ref<VeltrixLabs::Tiles::Client::TileManager>& GetTileManager() const { return m_tileManager; }
    const std::map<std::string, Ref<SceneObject>>& PoiEntities() const { return m_poiEntities; }

    Ref<VeltrixLabs::Tiles::Client::TileManager> tileManagerPrefab;
    Ref<CameraControls> cameraControls;
    Ref<SceneObject> poiPrefab;

private:
    void OnStart() override;
    Vector3 CameraPosition() const;

    Ref<VeltrixLabs::Tiles::Client::TileManager> m_tileManager;
    std::map<std::string, Ref<SceneObject>> m_poiEntities;
};

} // namespace Client::StarterKit

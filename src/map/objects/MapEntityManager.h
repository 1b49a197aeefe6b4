#pragma once

#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Rect.h"
#include "engine/object/Ref.h"
#include "foundation/tarrow/Timer.h"
#include "protocol/map/MapObjectFwd.h"
#include "protocol/map/MapObjectRpcFwd.h"
#include "signals/ISignalListener.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavro {

class IMapManager;
class IRPCManager;
class MapSettings;
class SignalBus;
enum class MapRegionUpdateType : int32_t;
struct MapViewDidUpdateSignal;
struct PlayerAvatarDidEnterRegionSignal;
struct WorldOffsetDidUpdateSignal;

/// The client's store of the map objects near the player: it asks the server for them, keeps them by id, and
/// announces each one that becomes active (inside the visible square), changes while active, or stops being.
class MapEntityManager final : public IInitializable,
                               public ITickable,
                               public ISignalListener<MapViewDidUpdateSignal>,
                               public ISignalListener<WorldOffsetDidUpdateSignal>,
                               public ISignalListener<PlayerAvatarDidEnterRegionSignal> {
public:
    using ClientMapObjectProto = Corvane::SharedProtos::Map::ClientMapObjectProto;

    /// One object held: its newest message, and its bounds in world x and z.
    class MapObjectInfo {
    public:
        MapObjectInfo(std::shared_ptr<const ClientMapObjectProto> proto, Rect bounds)
            : Proto(std::move(proto))
            , Bounds(bounds)
        {
        }

        /// Empty without a message.
        std::string ID() const;

        std::shared_ptr<const ClientMapObjectProto> Proto;
        Rect Bounds;
        bool IsActive = false;
    };

    static void Describe(TypeBuilder<MapEntityManager>& type);

    MapEntityManager();

    void Initialize() override;
    void Tick() override;
    void OnSignalFired(const MapViewDidUpdateSignal& signal) override;
    void OnSignalFired(const WorldOffsetDidUpdateSignal& signal) override;
    void OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal) override;

    /// The stored message, only while the object is active.
    std::shared_ptr<const ClientMapObjectProto> TryGetActiveObject(const std::string& id) const;
    bool IsObjectActive(const std::string& id) const;
    /// Merges one object received from the server.
    void UpdateObject(const ClientMapObjectProto& proto);
    void UpdateObject(std::shared_ptr<const ClientMapObjectProto> proto);

    size_t HeldObjectCount() const { return m_activeObjects.size(); }

    int32_t ViewID = 0;

private:
    void QueryMapObjects();
    void OnMapObjects(const Corvane::SharedProtos::Map::MapQueryResponseProto& reply);
    void UpdateObjects();
    void SetActive(MapObjectInfo& info, bool isActive);
    void Dispatch(MapRegionUpdateType type, const std::shared_ptr<const ClientMapObjectProto>& proto);
    Rect BoundsOf(const ClientMapObjectProto& proto) const;
    Rect SquareAround(Vector2 centre, double side) const;

    Ref<IRPCManager> m_rpcManager;
    Ref<MapSettings> m_mapSettings;
    Ref<SignalBus> m_signalBus;
    Ref<IMapManager> m_mapManager;
    OrderedMap<std::string, MapObjectInfo> m_activeObjects;
    std::vector<std::string> m_objectRemovalList;
    Tarrow::Timer m_queryLimitTimer{Tarrow::TimeScale::Unscaled};
    Tarrow::Timer m_queryPollTimer{Tarrow::TimeScale::Unscaled};
    bool m_shouldQueryMapObjects = false;
    bool m_shouldUpdateObjects = false;
    Rect m_visibilityBounds;
    Rect m_cacheBounds;
};

} // namespace Tavro

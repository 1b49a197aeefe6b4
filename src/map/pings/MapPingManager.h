#pragma once

#include "di/Lifecycle.h"
#include "map/pings/PingInfo.h"

#include <vector>

namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
} // namespace Engine

namespace Tavro {

class IGlobalMapSettings;
class IMapManager;
class MapSettings;

/// Holds the pings on the map, grows them every frame and hands them to its listeners.
class MapPingManager final : public ITickable {
public:
    static void Describe(TypeBuilder<MapPingManager>& type);

    std::span<const PingInfo> Pings() const { return m_pings; }
    /// Dropped when the most pings are already there.
    void AddPing(PingType type, Vector3 origin, PingActivationType activationType);
    void AddPingListener(const Ref<IMapPingListener>& listener);
    void RemovePingListener(const Ref<IMapPingListener>& listener);

    void Tick() override;

private:
    void OnInjected() { m_pings.reserve(static_cast<size_t>(std::max(MaxActivePingCount(), 0))); }
    int MaxActivePingCount() const;
    void UpdatePings();

    Ref<MapSettings> m_mapSettings;
    Ref<IGlobalMapSettings> m_globalMapSettings;
    Ref<IMapManager> m_mapManager;
    std::vector<PingInfo> m_pings;
    std::vector<Ref<IMapPingListener>> m_mapPingListeners;
};

/// Tells every pingable map object once of each ping that reaches it.
class MapPingableManager final : public ILateTickable {
public:
    static void Describe(TypeBuilder<MapPingableManager>& type);

    void RegisterPingable(const Ref<IMapPingable>& pingable);
    void UnregisterPingable(const Ref<IMapPingable>& pingable);
    size_t PingableCount() const;

    void LateTick() override;

private:
    /// The pings that cover each pingable, kept with their storage from frame to frame.
    struct Overlaps {
        struct Entry {
            IMapPingable* pingable = nullptr;
            std::vector<PingInfo> pings;
        };
        std::vector<Entry> entries;
        size_t used = 0;

        /// Room for this many pingables, each overlapped by a few pings.
        void Reserve(size_t pingables);
        std::vector<PingInfo>& For(IMapPingable* pingable);
        bool Holds(IMapPingable* pingable, const PingInfo& ping) const;
        void Clear();
    };

    struct RegionPingables {
        std::string regionID;
        std::vector<Ref<IMapPingable>> pingables;
    };

    Ref<MapPingManager> m_pingManager;
    std::vector<RegionPingables> m_pingablesByRegion;
    Overlaps m_curOverlappingPings;
    Overlaps m_prevOverlappingPings;
};

/// Builds the flat quad on which the ground shader draws the pings, once.
class PingMeshProvider final : public virtual Object {
public:
    static void Describe(TypeBuilder<PingMeshProvider>& type);

    Ref<Mesh> GetMesh();

private:
    Ref<IMapManager> m_mapManager;
    Ref<MapSettings> m_mapSettings;
    Ref<Mesh> m_cachedMesh;
};

} // namespace Tavro

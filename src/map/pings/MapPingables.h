#pragma once

#include "di/Lifecycle.h"
#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"
#include "map/api/regions/spawner/MapRegionObjectInfo.h"
#include "map/pings/PingInfo.h"

#include <map>
#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Tavro {

class IGameStateManager;
class IMapManager;
class IPlayerAvatarInfo;
class ISceneStateManager;
class MapPingManager;
class MapPingableManager;
class MapSettings;
class PingMeshProvider;
class RegionStateManager;

/// A map object that hides until a ping finds it.
class IHiddenMapObject : public virtual Object {
public:
    virtual bool IsInitialized() const = 0;
    virtual void SetVisible(bool isVisible) = 0;
};

/// The base of the pingable components on map objects. They register with the pingables while their object is
/// spawned for a region.
class MapPingableBase : public Component, public IMapPingable, public IMapRegionObjectListener {
public:
    static void Describe(TypeBuilder<MapPingableBase>& type);

    const std::string& RegionID() const override { return m_regionID; }
    Vector3 Position() const override;
    void OnSpawned(const std::string& regionID) override;
    void OnDespawned() override;

private:
    std::string m_regionID;
    Ref<MapPingableManager> m_pingableManager;
};

/// Shows its hidden object when a response ping reaches it.
class HiddenMapPingable final : public MapPingableBase {
public:
    static void Describe(TypeBuilder<HiddenMapPingable>& type);

    void OnPinged(PingType type) override;
    /// Called after each reveal.
    void SetOnRevealed(Callback<void()> onRevealed) { m_onRevealed = std::move(onRevealed); }

private:
    void OnStart() override;

    Ref<IHiddenMapObject> m_mapObject;
    Callback<void()> m_onRevealed;
};

/// On a region's point of interest: answers a call ping with a response of its own once its region is known and
/// no longer only covered.
class POIMapPingable final : public MapPingableBase {
public:
    static void Describe(TypeBuilder<POIMapPingable>& type);

    void OnPinged(PingType type) override;

private:
    Ref<MapPingManager> m_pingManager;
    Ref<RegionStateManager> m_regionStateManager;
};

/// Hands the pings to the ground's material, as rows of (origin x, origin z, progress, radius) by kind, on a quad
/// that stands around the avatar.
class MapPingRenderer final : public Component, public IMapPingListener {
public:
    struct PingRenderingData {
        std::vector<Vector4> PingInfo;
        int PingCount = 0;
    };

    static void Describe(TypeBuilder<MapPingRenderer>& type);

    void OnPingsUpdated(std::span<const PingInfo> pings) override;
    const PingRenderingData& RenderingData(PingType type) const { return m_pingRenderingData.at(type); }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    Ref<MeshRenderer> m_renderer;
    std::string m_callPingPropertyName = "_CallPings";
    std::string m_callPingCountPropertyName = "_CallPingCount";
    std::string m_responsePingPropertyName = "_ResponsePings";
    std::string m_responsePingCountPropertyName = "_ResponsePingCount";
    Ref<MapSettings> m_mapSettings;
    Ref<MapPingManager> m_pingManager;
    Ref<PingMeshProvider> m_pingMeshProvider;
    Ref<Transform> m_playerPosition;
    std::map<PingType, PingRenderingData> m_pingRenderingData;
};

/// Pings around the avatar of a view of its own at a steady beat, for as long as its scene is active.
class MapAutoPinger final : public ITickable {
public:
    static void Describe(TypeBuilder<MapAutoPinger>& type);

    explicit MapAutoPinger(bool shouldUseInitialDelay)
        : m_hasDoneInitialDelay(!shouldUseInitialDelay)
    {
    }

    void Tick() override;

private:
    Ref<MapSettings> m_mapSettings;
    Ref<ISceneStateManager> m_sceneStateManager;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<MapPingManager> m_pingManager;
    Ref<IPlayerAvatarInfo> m_avatarInfo;
    Tarrow::Timer m_timer{Tarrow::TimeScale::Unscaled};
    bool m_hasDoneInitialDelay = false;
};

} // namespace Tavro

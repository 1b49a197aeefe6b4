#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "core/animation/PlayableAnimationBase.h"
#include "core/api/audio/TavroAudioEventName.h"
#include "core/state/GameStateObjectToggler.h"
#include "di/Factory.h"
#include "di/Pool.h"
#include "engine/object/Event.h"
#include "inventory/api/relics/IClientRelicSpawnTemplates.h"
#include "map/api/regions/geodes/IMapRegionGeode.h"
#include "map/api/regions/geodes/MapGeodeData.h"
#include "map/pings/MapPingables.h"
#include "map/regions/spawner/MapRegionObjectBase.h"
#include "map/regions/spawner/MapUnknownAnimationController.h"
#include "robots/selection/SelectableObject.h"

namespace Engine {
class Animator;
class Renderer;
} // namespace Engine

namespace Tavro {

class AudioAssetManager;
class GeodeVisuals;
class IInventory;
class RelicVisualsFactory;
class RigidbodyObserver;
class IMapRegionGeodesManager;
class SignalBus;

/// The model of a geode on the map: its unknown proxy until a ping reveals it, then the geode itself, which a tap
/// selects.
class GeodeVisualsBase : public Component {
public:
    static void Describe(TypeBuilder<GeodeVisualsBase>& type);

    void Initialize(const MapGeodeData& data) { m_mapGeodeData = data; }
    void SetHiddenModelActive(bool isActive);
    virtual void SetRevealedModelActive(bool isActive);
    virtual Ref<Engine::Animator> GetAnimator() = 0;
    virtual void SetRenderersActive(bool isActive);
    const Ref<SelectableObject>& Selectable() const { return m_selectable; }

    Event<Vector3>& OnSelected();
    Event<>& OnProxyDespawnEvent();

protected:
    void OnAwake() override;

    Ref<MapUnknownAnimationController> m_mapUnknownProxyAnimController;
    Ref<IMapRegionGeodesManager> m_geodesManager;
    Ref<SelectableObject> m_selectable;
    std::vector<Ref<Renderer>> m_renderers;
    MapGeodeData m_mapGeodeData;
};

/// A geode's own model.
class GeodeVisuals final : public GeodeVisualsBase {
public:
    static void Describe(TypeBuilder<GeodeVisuals>& type);

    void SetRevealedModelActive(bool isActive) override;
    Ref<Engine::Animator> GetAnimator() override { return m_animator; }

private:
    void OnAwake() override;

    Ref<Engine::Animator> m_animator;
    Ref<SceneObject> m_revealedObjectRoot;
};

/// One geode on the map. It loads its model, shows the proxy until a ping reveals it, turns a tap into
/// DidSelectGeodeSignal, and plays out its despawn.
class MapRegionGeode final : public MapRegionObjectBase<RegionObjectState>,
                             public IMapRegionGeode,
                             public IHiddenMapObject,
                             public IToggledRenderers {
public:
    static void Describe(TypeBuilder<MapRegionGeode>& type);

    const MapGeodeData& GeodeData() const override { return m_geodeData; }
    void SetGeodeData(MapGeodeData data) override { m_geodeData = std::move(data); }
    RegionObjectState State() const { return CurrentState(); }
    bool IsInitialized() const override { return bool(m_visuals); }
    const Ref<GeodeVisualsBase>& Visuals() const { return m_visuals; }

    /// Also makes it pingable in that region, through the listeners on its object.
    void OnSpawned(const std::string& regionID) override { MapRegionObjectBase::OnSpawned(regionID); }
    /// Tells its listeners that it left the map, and forgets its region.
    void OnDespawned() override { MapRegionObjectBase::OnDespawned(); }
    Ref<Transform> GeodeTransform() override { return Ref(&GetTransform()); }
    /// Nothing before its model is loaded.
    void SetRevealedModelActive(bool isActive) override;
    /// The animator of its loaded model, if any.
    Ref<Engine::Animator> Animator() const;
    /// What a ping that reaches the geode does.
    void SetVisible(bool isVisible) override;
    void SetRenderersActive(bool isActive) override;
    SceneNodeToggleType ToggleType() const override { return SceneNodeToggleType::Geode; }
    void Despawn() { SetState(RegionObjectState::Despawned); }

protected:
    void OnStateExit(RegionObjectState state) override;
    void OnStateEnter(RegionObjectState state) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnBodySettled();
    Task<> LoadVisuals();
    Task<Ref<GeodeVisualsBase>> LoadModel();
    Protos::Tinkrel::Tinkrel ShownTinkrel(const GeodeDisplayData& display) const;
    void OnProxyObjectDespawned();
    void OnSelected(Vector3 worldPoint);

    float m_despawnAnimSeconds = 1;
    TavroAudioEventName m_audioEventSpawnName = TavroAudioEventName::QuoriteSpawn;
    TavroAudioEventName m_audioEventCollectName = TavroAudioEventName::QuoriteCollect;
    Ref<RigidbodyObserver> m_rigidbodyObserver;
    Ref<class GeodeVisualsFactory> m_visualsFactory;
    Ref<RelicVisualsFactory> m_relicVisualsFactory;
    Ref<IInventory> m_inventory;
    Ref<SignalBus> m_signalBus;
    Ref<IClientRelicSpawnTemplates> m_clientRelicSpawnTemplates;
    Ref<AudioAssetManager> m_audioAssetManager;

    MapGeodeData m_geodeData;
    Ref<GeodeVisualsBase> m_visuals;
    std::optional<GeodeDisplayData> m_displayData;
    bool m_isLoading = false;
};

/// What the geode's playable animations are for.
enum class MapGeodeAnimationType : int32_t { None = 0, Popout = 1 };

/// Plays a trigger on the animator of a geode's model, when content wires it to play.
class MapGeodeAnimation final : public PlayableAnimationBase {
public:
    static void Describe(TypeBuilder<MapGeodeAnimation>& type);

    MapGeodeAnimationType Type = MapGeodeAnimationType::None;

private:
    Ref<Engine::Animator> GetAnimator() override;

    Ref<MapRegionGeode> m_geode;
};

/// Keeps geode objects for reuse: a spawn places one and gives it its data, a despawn tells it that it left.
template <class T>
class MapRegionGeodePool : public Di::Pool<T, MapGeodeData, Vector3> {
protected:
    void Reinitialize(T& geode, MapGeodeData data, Vector3 position) override
    {
        geode.GetTransform().SetPosition(position);
        const std::string regionID = data.RegionID;
        geode.SetGeodeData(std::move(data));
        geode.OnSpawned(regionID);
    }
    void OnDespawned(T& geode) override { geode.OnDespawned(); }
};

/// The geode model of each relic kind.
class RelicPrefabAssetArchive final : public BundledAssetArchiveBase<Protos::Relic::Relic, GeodeVisuals> {
public:
    static void Describe(TypeBuilder<RelicPrefabAssetArchive>& type) { type.NoMembers(); }
};

/// Loads the geode model of a relic kind under a parent.
class GeodeVisualsFactory : public IFactory<Task<Ref<GeodeVisuals>>(Protos::Relic::Relic, Ref<Transform>)> {};

class GeodeVisualsFactoryImpl final : public GeodeVisualsFactory {
public:
    static void Describe(TypeBuilder<GeodeVisualsFactoryImpl>& type);

    Task<Ref<GeodeVisuals>> Create(Protos::Relic::Relic relic, Ref<Transform> parent) override;

private:
    Ref<Container> m_container;
    Ref<IAsyncAssetArchive<Protos::Relic::Relic, GeodeVisuals>> m_archive;
};

/// Makes the geode object of a record at a place on the map.
class MapRegionGeodeFactory : public IFactory<Ref<MapRegionGeode>(MapGeodeData, Vector3)> {};

class MapRegionGeodeFactoryImpl final : public MapRegionGeodeFactory {
public:
    static void Describe(TypeBuilder<MapRegionGeodeFactoryImpl>& type);

    Ref<MapRegionGeode> Create(MapGeodeData data, Vector3 position) override;

private:
    Ref<Container> m_container;
    Ref<MapRegionGeode> m_mapGeodePrefab;
    Ref<Transform> m_geodeParentTransform;
};

} // namespace Tavro

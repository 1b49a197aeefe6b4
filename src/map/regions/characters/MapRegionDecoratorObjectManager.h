#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "di/Factory.h"
#include "engine/routine/Task.h"
#include "map/api/regions/details/RegionDetails.h"
#include "map/regions/spawner/MapRegionObjectManagerBase.h"

namespace Tavro {

class IPostFtueCombatCharacterManager;

/// A region's decoration, by the region's own message: a deposit on every region that raids may come to.
struct RegionDecoratorInfo {
    bool IsQuoriteDeposit() const;
    RegionDecoratorType Type() const;
    bool IsSpawnValid() const { return true; }
    VeltrixLabs::Client::LatLng SpawnLocation() const;
    const std::string& RegionID() const;
    /// Of the region's id: a region has one decorator at most.
    int32_t GetHashCode() const;
    MapRegionObjectKey ObjectKey() const { return {GetHashCode(), 0}; }

    std::shared_ptr<const Corvane::SharedProtos::Map::ClientMapObjectProto> m_mapObjectProto;
};

/// The look of a deposit; its template carries it all.
class MapRegionDecoratorVisuals final : public Component {
public:
    static void Describe(TypeBuilder<MapRegionDecoratorVisuals>& type) { type.NoMembers(); }
};

/// Loads the visuals of a kind of decoration under a parent; empty, with a warning, for a kind without a template.
class MapRegionDecoratorVisualsFactory
    : public IFactory<Task<Ref<MapRegionDecoratorVisuals>>(RegionDecoratorType, Ref<Transform>)> {};

class MapRegionDecoratorVisualsFactoryImpl final : public MapRegionDecoratorVisualsFactory {
public:
    static void Describe(TypeBuilder<MapRegionDecoratorVisualsFactoryImpl>& type);

    Task<Ref<MapRegionDecoratorVisuals>> Create(RegionDecoratorType type, Ref<Transform> parent) override;

private:
    Ref<Container> m_container;
    Ref<IAsyncAssetArchive<RegionDecoratorType, MapRegionDecoratorVisuals>> m_archive;
};

/// The visuals template of each kind of decoration.
class RegionDecoratorVisualsAssetArchive final
    : public BundledAssetArchiveBase<RegionDecoratorType, MapRegionDecoratorVisuals> {
public:
    static void Describe(TypeBuilder<RegionDecoratorVisualsAssetArchive>& type) { type.NoMembers(); }
};

/// One region's decoration on the map; its visuals arrive after it starts.
class MapRegionDecoratorObject final : public Component {
public:
    static void Describe(TypeBuilder<MapRegionDecoratorObject>& type);

    const RegionDecoratorInfo& DecoratorInfo() const { return m_decoratorInfo; }
    void SetDecoratorInfo(RegionDecoratorInfo info) { m_decoratorInfo = std::move(info); }
    const Ref<MapRegionDecoratorVisuals>& Visuals() const { return m_visuals; }
    /// At once.
    void Despawn();

private:
    void OnStart() override;
    Task<> LoadVisuals();

    RegionDecoratorInfo m_decoratorInfo;
    Ref<MapRegionDecoratorVisualsFactory> m_visualsFactory;
    Ref<MapRegionDecoratorVisuals> m_visuals;
};

/// Makes the decorator object of a region under the decorators' parent.
class MapRegionDecoratorObjectFactory : public IFactory<Ref<MapRegionDecoratorObject>(RegionDecoratorInfo)> {};

class MapRegionDecoratorObjectFactoryImpl final : public MapRegionDecoratorObjectFactory {
public:
    static void Describe(TypeBuilder<MapRegionDecoratorObjectFactoryImpl>& type);

    Ref<MapRegionDecoratorObject> Create(RegionDecoratorInfo info) override;

private:
    Ref<Container> m_container;
    Ref<MapRegionDecoratorObject> m_prefab;
    Ref<Transform> m_parentTransform;
};

/// Stands a deposit on every known region that raids may come to.
class MapRegionDecoratorObjectManager final
    : public MapRegionObjectManagerBase<RegionDecoratorInfo, MapRegionDecoratorObject> {
public:
    static void Describe(TypeBuilder<MapRegionDecoratorObjectManager>& type);

    uint32_t TickFrequency() const override { return m_mapSettings->RegionDecoratorUpdateFrequency(); }
    /// The region's decoration, if it has one.
    const RegionDecoratorInfo* TryGetRegionInfo(const std::string& regionId) const;

protected:
    RegionTarget SpawnArea() const override { return RegionTarget::AllRegions; }
    void GetInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto,
                 std::vector<RegionDecoratorInfo>& infoList) override;
    Ref<MapRegionDecoratorObject> Spawn(const RegionDecoratorInfo& info) override;
    void Despawn(MapRegionDecoratorObject& decorator, bool destroyImmediately) override;
    bool CanSpawnObjectForInfoType(const RegionDecoratorInfo& info) const override;

private:
    Ref<MapRegionDecoratorObjectFactory> m_decoratorFactory;
    Ref<IPostFtueCombatCharacterManager> m_postFtueCombatManager;
};

} // namespace Tavro

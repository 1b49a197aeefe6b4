/*
 * Places a decoration on regions eligible for raids and loads its look separately. The manager
 * keeps an info only for such regions, has the factory make the object from it and then moves the
 * object to the region's center. Once started, the object asks the visuals factory for its look,
 * which arrives later. Either may be gone by then, so lifetimes are checked again after the waits.
 */
#include "map/regions/characters/MapRegionDecoratorObjectManager.h"

#include "account/api/ftue/IPostFtueCombatCharacterManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "map/api/space/MapUtility.h"

namespace Tavro {

namespace Map = Protos::Map;

bool RegionDecoratorInfo::IsQuoriteDeposit() const
{
    if (!m_mapObjectProto)
        return false;
    const auto region = m_mapObjectProto->GameRegion();
    return region && region->IsEligibleForRaids;
}

RegionDecoratorType RegionDecoratorInfo::Type() const
{
    return IsQuoriteDeposit() ? RegionDecoratorType::QuoriteDeposit : RegionDecoratorType::None;
}

VeltrixLabs::Client::LatLng RegionDecoratorInfo::SpawnLocation() const
{
    // An info without a message yields a default location instead of failing.
    return m_mapObjectProto ? VertexProtoExtensions::ToLatLng(m_mapObjectProto->Center.Get())
                            : VeltrixLabs::Client::LatLng{};
}

const std::string& RegionDecoratorInfo::RegionID() const
{
    // Returned by reference, so the empty id has to outlive the call; a local string would leave
    // the caller with a dangling reference.
    static const std::string NONE;
    return m_mapObjectProto ? m_mapObjectProto->Id : NONE;
}

int32_t RegionDecoratorInfo::GetHashCode() const
{
    // Only the region id counts, so a newer message for the same region hashes the same even if
    // its other contents changed.
    return static_cast<int32_t>(std::hash<std::string>()(RegionID()));
}

void MapRegionDecoratorVisualsFactoryImpl::Describe(TypeBuilder<MapRegionDecoratorVisualsFactoryImpl>& type)
{
    type.Inject(&MapRegionDecoratorVisualsFactoryImpl::m_container)
        .Inject(&MapRegionDecoratorVisualsFactoryImpl::m_archive);
}

// The parent is taken by value because a coroutine keeps its own copy of such a parameter across
// the wait; a reference could outlive what it refers to.
Task<Ref<MapRegionDecoratorVisuals>> MapRegionDecoratorVisualsFactoryImpl::Create(RegionDecoratorType type,
                                                                                  Ref<Transform> parent)
{
    const Ref<MapRegionDecoratorVisuals> prefab = co_await m_archive->GetAsync(type);
    if (!prefab || !m_container) {
        LogWarning("Failed spawning {0} for type `{1}`", "MapRegionDecoratorVisuals", Engine::EnumName(type));
        co_return nullptr;
    }
    // Its decorator went while the template loaded; with no parent the look would stay at the scene's root.
    if (parent.TargetLifetime().HasEnded())
        co_return nullptr;
    co_return m_container->Instantiate(prefab, parent);
}

void MapRegionDecoratorObject::Describe(TypeBuilder<MapRegionDecoratorObject>& type)
{
    type.Inject(&MapRegionDecoratorObject::m_visualsFactory);
}

void MapRegionDecoratorObject::OnStart()
{
    // The load is not awaited, so the decoration stands without its look until the template has
    // arrived.
    LoadVisuals();
}

Task<> MapRegionDecoratorObject::LoadVisuals()
{
    // Every decoration shows a deposit for now, whatever its info says.
    const Ref<MapRegionDecoratorVisuals> visuals =
        co_await m_visualsFactory->Create(RegionDecoratorType::QuoriteDeposit, &GetTransform());
    // Empty when the template was not found or the parent had gone; the decoration then simply
    // stays without a look.
    if (!visuals)
        co_return;
    // The decoration may have gone during the wait. The look is then destroyed here, since it has
    // not been stored and nothing else in this class would remove it.
    if (!GetLifetime().IsAlive() || GetSceneObject().IsBeingDestroyed()) {
        Destroy(Ref<Object>(&visuals->GetSceneObject()));
        co_return;
    }
    m_visuals = visuals;
}

void MapRegionDecoratorObject::Despawn()
{
    // Destroys the whole scene object, not just this component.
    Destroy(Ref<Object>(&GetSceneObject()));
}

void MapRegionDecoratorObjectFactoryImpl::Describe(TypeBuilder<MapRegionDecoratorObjectFactoryImpl>& type)
{
    type.Inject(&MapRegionDecoratorObjectFactoryImpl::m_container)
        .Inject(&MapRegionDecoratorObjectFactoryImpl::m_prefab)
        .Inject(&MapRegionDecoratorObjectFactoryImpl::m_parentTransform, Optional);
}

Ref<MapRegionDecoratorObject> MapRegionDecoratorObjectFactoryImpl::Create(RegionDecoratorInfo info)
{
    const Ref<MapRegionDecoratorObject> decorator = m_container->Instantiate(m_prefab, m_parentTransform);
    // The info arrives only after instantiation, so code that runs while the object is being made
    // cannot rely on it.
    if (decorator)
        decorator->SetDecoratorInfo(std::move(info));
    return decorator;
}

void MapRegionDecoratorObjectManager::Describe(TypeBuilder<MapRegionDecoratorObjectManager>& type)
{
    type.Inject(&MapRegionDecoratorObjectManager::m_decoratorFactory)
        .Inject(&MapRegionDecoratorObjectManager::m_postFtueCombatManager, Optional);
}

void MapRegionDecoratorObjectManager::GetInfo(const Map::ClientMapObjectProto& proto,
                                              std::vector<RegionDecoratorInfo>& infoList)
{
    // The message is copied so that the info can outlive the reference passed in. The copy is made
    // before the check, because eligibility is asked of the info itself.
    RegionDecoratorInfo info{std::make_shared<const Map::ClientMapObjectProto>(proto)};
    if (info.IsQuoriteDeposit())
        infoList.push_back(std::move(info));
}

Ref<MapRegionDecoratorObject> MapRegionDecoratorObjectManager::Spawn(const RegionDecoratorInfo& info)
{
    const Ref<MapRegionDecoratorObject> decorator = m_decoratorFactory->Create(info);
    // The factory knows only the parent, so the world position is set here, once the object
    // exists.
    if (decorator)
        decorator->GetTransform().SetPosition(m_mapManager->GeoToWorldPosition(info.SpawnLocation()));
    return decorator;
}

void MapRegionDecoratorObjectManager::Despawn(MapRegionDecoratorObject& decorator, bool /*destroyImmediately*/)
{
    if (decorator.GetLifetime().IsAlive())
        decorator.Despawn();
}

bool MapRegionDecoratorObjectManager::CanSpawnObjectForInfoType(const RegionDecoratorInfo&) const
{
    // The same gate as for the enemies: decorations wait while the tutorials run, and without the
    // optional manager they are always allowed.
    return !m_postFtueCombatManager || !m_postFtueCombatManager->PostFtueCombatTutorialsAreActive();
}

const RegionDecoratorInfo* MapRegionDecoratorObjectManager::TryGetRegionInfo(const std::string& regionId) const
{
    const InfoMap* infos = TryGetRegionObjectInfo(regionId);
    if (!infos)
        return nullptr;
    // Returns on the first pass, which suffices because a region's message adds at most one info.
    // The pointer leads into the stored map, so use it at once instead of keeping it across
    // updates.
    for (const auto& [key, info] : *infos)
        return &info;
    return nullptr;
}

} // namespace Tavro

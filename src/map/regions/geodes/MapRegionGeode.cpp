#include "map/regions/geodes/MapRegionGeode.h"

#include "core/audio/AudioAssetManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

const AnimatorName SHOULD_SHOW_ON_MAP("ShouldShowOnMap");

} // namespace

void MapUnknownAnimationController::Describe(TypeBuilder<MapUnknownAnimationController>& type)
{
    type.Field<&MapUnknownAnimationController::m_animator>(Optional)
        .Field<&MapUnknownAnimationController::m_enableAnimationParameterName>()
        .Field<&MapUnknownAnimationController::m_inRangeParameterName>()
        .Method<&MapUnknownAnimationController::OnDespawnComplete>();
}

void MapUnknownAnimationController::SetEnabled(bool isEnabled)
{
    GetSceneObject().SetActive(isEnabled);
}

void MapUnknownAnimationController::EnableAnimation(bool enable, bool inRange)
{
    if (!m_animator || !m_animator->IsEnabled() || !m_animator->GetSceneObject().IsActiveInHierarchy())
        return;
    m_animator->SetBool(AnimatorName(m_enableAnimationParameterName), enable);
    m_animator->SetBool(AnimatorName(m_inRangeParameterName), inRange);
}

void MapUnknownAnimationController::OnDespawnComplete()
{
    OnDespawnCompleteHandler();
    GetSceneObject().SetActive(false);
}

void GeodeVisualsBase::Describe(TypeBuilder<GeodeVisualsBase>& type)
{
    type.Field<&GeodeVisualsBase::m_mapUnknownProxyAnimController>().Field<&GeodeVisualsBase::m_selectable>().Inject(
        &GeodeVisualsBase::m_geodesManager);
}

void GeodeVisualsBase::OnAwake()
{
    m_renderers = GetSceneObject().GetComponentsInChildren<Renderer>(true);
    m_selectable->SetIsSelectable(false);
    for (const Ref<Renderer>& renderer : m_renderers)
        renderer->SetEnabled(true);
}

void GeodeVisualsBase::SetHiddenModelActive(bool isActive)
{
    if (isActive)
        m_mapUnknownProxyAnimController->SetEnabled(true);
    m_mapUnknownProxyAnimController->EnableAnimation(
        isActive, m_geodesManager->ObjectIsWithinSpawnableRange(m_mapGeodeData.SpawnLocation));
}

void GeodeVisualsBase::SetRevealedModelActive(bool isActive)
{
    m_selectable->SetIsSelectable(isActive);
}

void GeodeVisualsBase::SetRenderersActive(bool isActive)
{
    for (const Ref<Renderer>& renderer : m_renderers) {
        if (renderer)
            renderer->SetEnabled(isActive);
    }
}

Event<Vector3>& GeodeVisualsBase::OnSelected()
{
    return m_selectable->OnObjectSelected;
}

Event<>& GeodeVisualsBase::OnProxyDespawnEvent()
{
    return m_mapUnknownProxyAnimController->OnDespawnCompleteHandler;
}

void GeodeVisuals::Describe(TypeBuilder<GeodeVisuals>& type)
{
    type.Field<&GeodeVisuals::m_animator>(Optional).Field<&GeodeVisuals::m_revealedObjectRoot>();
}

void GeodeVisuals::OnAwake()
{
    GeodeVisualsBase::OnAwake();
    m_revealedObjectRoot->SetActive(false);
}

void GeodeVisuals::SetRevealedModelActive(bool isActive)
{
    GeodeVisualsBase::SetRevealedModelActive(isActive);
    if (isActive)
        m_revealedObjectRoot->SetActive(true);
    if (m_animator && m_animator->GetSceneObject().IsActiveInHierarchy())
        m_animator->SetBool(SHOULD_SHOW_ON_MAP, isActive);
}

void MapRegionGeode::Describe(TypeBuilder<MapRegionGeode>& type)
{
    type.Field<&MapRegionGeode::m_despawnAnimSeconds>()
        .Field<&MapRegionGeode::m_audioEventSpawnName>()
        .Field<&MapRegionGeode::m_audioEventCollectName>()
        .Inject(&MapRegionGeode::m_visualsFactory)
        .Inject(&MapRegionGeode::m_signalBus)
        .Inject(&MapRegionGeode::m_clientRelicSpawnTemplates)
        .Inject(&MapRegionGeode::m_audioAssetManager, Optional);
}

void MapRegionGeode::OnStart()
{
    if (const ClientRelicSpawnData* row = m_clientRelicSpawnTemplates->TryGetClientRelic(m_geodeData.Relic))
        m_displayData = row->GeodeDisplayData;
    LoadVisuals();
}

Task<> MapRegionGeode::LoadVisuals()
{
    if (m_displayData && !m_displayData->UseOriginalDisplay()) {
        // A geode that shows a companion needs the companion's map model, which this map does not have.
        LogWarning("Failed spawning GeodeVisuals for relic `{}`", Engine::EnumName(m_displayData->Tinkrel));
        co_return;
    }
    const Ref<GeodeVisuals> visuals = co_await m_visualsFactory->Create(m_geodeData.Relic, &GetTransform());
    if (!visuals)
        co_return;
    m_visuals = visuals;
    m_visuals->Initialize(m_geodeData);
    m_visuals->OnProxyDespawnEvent() += {this, &MapRegionGeode::OnProxyObjectDespawned};
    m_visuals->OnSelected() += {this, &MapRegionGeode::OnSelected};
    SetState(RegionObjectState::Hidden);
}

void MapRegionGeode::OnDestroy()
{
    if (!m_visuals)
        return;
    m_visuals->OnProxyDespawnEvent().RemoveAllOf(*this);
    m_visuals->OnSelected().RemoveAllOf(*this);
}

void MapRegionGeode::SetState(RegionObjectState state)
{
    if (state == m_state)
        return;
    OnStateExit(m_state);
    m_state = state;
    OnStateEnter(state);
}

void MapRegionGeode::OnStateExit(RegionObjectState state)
{
    if (!m_visuals)
        return;
    if (state == RegionObjectState::Hidden)
        m_visuals->SetHiddenModelActive(false);
    else if (state == RegionObjectState::Revealed)
        m_visuals->SetRevealedModelActive(false);
}

void MapRegionGeode::OnStateEnter(RegionObjectState state)
{
    if (state == RegionObjectState::Hidden && m_visuals) {
        m_visuals->SetHiddenModelActive(true);
    } else if (state == RegionObjectState::Despawned) {
        m_regionID.clear();
        if (const Ref<MapPingableBase> pingable = GetComponent<MapPingableBase>())
            pingable->OnDespawned();
        Destroy(&GetSceneObject(), m_despawnAnimSeconds);
    }
}

void MapRegionGeode::OnSpawned(const std::string& regionID)
{
    m_regionID = regionID;
    if (const Ref<MapPingableBase> pingable = GetComponent<MapPingableBase>())
        pingable->OnSpawned(regionID);
}

void MapRegionGeode::SetVisible(bool isVisible)
{
    if (isVisible && m_state != RegionObjectState::Despawned)
        SetState(RegionObjectState::Revealed);
}

void MapRegionGeode::SetRenderersActive(bool isActive)
{
    OnStateEnter(isActive ? RegionObjectState::Revealed : RegionObjectState::Hidden);
}

void MapRegionGeode::OnProxyObjectDespawned()
{
    if (m_state != RegionObjectState::Revealed || !m_visuals)
        return;
    m_visuals->SetRevealedModelActive(true);
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(m_audioEventSpawnName, &GetSceneObject());
}

void MapRegionGeode::OnSelected(Vector3 /*worldPoint*/)
{
    m_signalBus->Fire(DidSelectGeodeSignal{m_geodeData});
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(m_audioEventCollectName, &GetSceneObject());
}

void GeodeVisualsFactoryImpl::Describe(TypeBuilder<GeodeVisualsFactoryImpl>& type)
{
    type.Inject(&GeodeVisualsFactoryImpl::m_container).Inject(&GeodeVisualsFactoryImpl::m_archive);
}

Task<Ref<GeodeVisuals>> GeodeVisualsFactoryImpl::Create(Protos::Relic::Relic relic, Ref<Transform> parent)
{
    const Ref<GeodeVisuals> prefab = co_await m_archive->GetAsync(relic);
    if (!prefab) {
        LogWarning("Failed spawning GeodeVisuals for relic `{}`", Engine::EnumName(relic));
        co_return nullptr;
    }
    co_return m_container->Instantiate(prefab, parent);
}

void MapRegionGeodeFactoryImpl::Describe(TypeBuilder<MapRegionGeodeFactoryImpl>& type)
{
    type.Inject(&MapRegionGeodeFactoryImpl::m_container)
        .Inject(&MapRegionGeodeFactoryImpl::m_mapGeodePrefab)
        .Inject(&MapRegionGeodeFactoryImpl::m_geodeParentTransform);
}

Ref<MapRegionGeode> MapRegionGeodeFactoryImpl::Create(MapGeodeData data, Vector3 position)
{
    const Ref<MapRegionGeode> geode =
        m_container->Instantiate(m_mapGeodePrefab, Placement{.parent = m_geodeParentTransform, .position = position});
    geode->SetGeodeData(data);
    geode->OnSpawned(data.RegionID);
    return geode;
}

} // namespace Tavro

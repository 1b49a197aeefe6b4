/*
 * Takes a geode on the map from its data to a model that a tap can select, and then off the map
 * again. The factory gives a new geode its data; OnStart loads a model, at once or after the body
 * settles, and the geode enters Hidden. SetVisible moves it to Revealed, which turns the proxy's
 * animation off, and the proxy's despawn event then brings up the real model and makes it
 * selectable. Listeners on the model are added after the load and removed in OnDestroy. m_visuals
 * stays null until a load succeeds, so the steps that touch the model check it first.
 */
#include "map/regions/geodes/MapRegionGeode.h"

#include "companions/api/TinkrelInventoryRecord.h"
#include "companions/api/TinkrelTemplate.h"
#include "core/audio/AudioAssetManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/api/IInventory.h"
#include "map/components/MapUtilityComponents.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "map/regions/geodes/RelicVisualsFactory.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

const AnimatorName SHOULD_SHOW_ON_MAP("ShouldShowOnMap");

} // namespace

void GeodeVisualsBase::Describe(TypeBuilder<GeodeVisualsBase>& type)
{
    type.Field<&GeodeVisualsBase::m_mapUnknownProxyAnimController>().Field<&GeodeVisualsBase::m_selectable>().Inject(
        &GeodeVisualsBase::m_geodesManager);
}

void GeodeVisualsBase::OnAwake()
{
    // The list is gathered once, so SetRenderersActive reaches just the renderers found at this
    // point.
    m_renderers = GetSceneObject().GetComponentsInChildren<Renderer>(true);
    // Taps stay off until SetRevealedModelActive(true), so the unknown proxy cannot be selected.
    m_selectable->SetIsSelectable(false);
    for (const Ref<Renderer>& renderer : m_renderers)
        renderer->SetEnabled(true);
}

void GeodeVisualsBase::SetHiddenModelActive(bool isActive)
{
    // The object is activated for showing but not deactivated for hiding: the proxy's end is
    // reported later through OnDespawnCompleteHandler, and the reveal waits for that event.
    if (isActive)
        m_mapUnknownProxyAnimController->GetSceneObject().SetActive(true);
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
        // The list dates from OnAwake, so an entry is tested before use in case its renderer has
        // gone since.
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
    // The root is activated before the animator is tested, because an animator below it would not
    // count as active in the hierarchy until then. Hiding leaves the root active, so the animator
    // can still play the model out.
    if (isActive)
        m_revealedObjectRoot->SetActive(true);
    if (m_animator && m_animator->GetSceneObject().IsActiveInHierarchy())
        m_animator->SetBool(SHOULD_SHOW_ON_MAP, isActive);
}

void MapRegionGeode::SetRevealedModelActive(bool isActive)
{
    if (m_visuals)
        m_visuals->SetRevealedModelActive(isActive);
}

void MapRegionGeode::Describe(TypeBuilder<MapRegionGeode>& type)
{
    type.Field<&MapRegionGeode::m_despawnAnimSeconds>()
        .Field<&MapRegionGeode::m_audioEventSpawnName>()
        .Field<&MapRegionGeode::m_audioEventCollectName>()
        .Field<&MapRegionGeode::m_rigidbodyObserver>(Optional)
        .Inject(&MapRegionGeode::m_visualsFactory)
        .Inject(&MapRegionGeode::m_relicVisualsFactory, Optional)
        .Inject(&MapRegionGeode::m_inventory, Optional)
        .Inject(&MapRegionGeode::m_signalBus)
        .Inject(&MapRegionGeode::m_clientRelicSpawnTemplates)
        .Inject(&MapRegionGeode::m_audioAssetManager, Optional);
}

void MapRegionGeode::OnStart()
{
    // A relic without a row leaves m_displayData empty, and LoadModel then falls back to the model
    // made for the relic itself.
    if (const ClientRelicSpawnData* row = m_clientRelicSpawnTemplates->TryGetClientRelic(m_geodeData.Relic))
        m_displayData = row->GeodeDisplayData;
    // A dropped geode shows itself only once its body has come to rest.
    if (m_rigidbodyObserver)
        m_rigidbodyObserver->OnSettledEvent += {this, &MapRegionGeode::OnBodySettled};
    else
        LoadVisuals();
}

void MapRegionGeode::OnBodySettled()
{
    // One settling is enough: the body may move and settle again, but the model is already on its
    // way.
    m_rigidbodyObserver->OnSettledEvent.RemoveAllOf(*this);
    LoadVisuals();
}

Task<> MapRegionGeode::LoadVisuals()
{
    // The exchange sets the flag and returns its old value, so the first call goes on and later
    // ones stop here. The flag is not cleared afterwards, so a failed load is not repeated.
    if (std::exchange(m_isLoading, true))
        co_return;
    const Ref<GeodeVisualsBase> visuals = co_await LoadModel();
    if (!visuals)
        co_return;
    m_visuals = visuals;
    // The data must be in place before the Hidden state is entered below, since showing the proxy
    // tests the range of its SpawnLocation.
    m_visuals->Initialize(m_geodeData);
    m_visuals->OnProxyDespawnEvent() += {this, &MapRegionGeode::OnProxyObjectDespawned};
    m_visuals->OnSelected() += {this, &MapRegionGeode::OnSelected};
    SetState(RegionObjectState::Hidden);
}

Task<Ref<GeodeVisualsBase>> MapRegionGeode::LoadModel()
{
    // Three cases follow: no display data or the original display uses the relic's model; other
    // display data uses a companion's look; and without the factory for such looks there is no
    // model at all.
    if (!m_displayData || m_displayData->UseOriginalDisplay())
        co_return co_await m_visualsFactory->Create(m_geodeData.Relic, &GetTransform());
    if (!m_relicVisualsFactory) {
        LogWarning("Failed spawning GeodeVisuals for relic `{}`", Engine::EnumName(m_displayData->Tinkrel));
        co_return nullptr;
    }
    co_return co_await m_relicVisualsFactory->Create(ShownTinkrel(*m_displayData), &GetTransform());
}

Protos::Tinkrel::Tinkrel MapRegionGeode::ShownTinkrel(const GeodeDisplayData& display) const
{
    // A companion the player owns shows in the look of its level.
    if (display.TinkrelType == Protos::Tinkrel::TinkrelV3Type::TINKRELV3_UNSET || !m_inventory)
        return display.Tinkrel;
    const std::optional<TinkrelV3RecordTemplate> data =
        m_inventory->GetTinkrelV3RecordTemplateData(display.TinkrelType);
    if (!data)
        return display.Tinkrel;
    // Levels count from 1 and the template's list from 0, so a record at level 3 asks for entry 2.
    // A level the template lacks gives null and falls back to the display's own look.
    const auto* level = data->Template.GetLevel(data->Record.Level - 1);
    return level ? level->AssetKey : display.Tinkrel;
}

void MapRegionGeode::OnDestroy()
{
    // The geode can be destroyed before its body ever settles, so this listener is removed here as
    // well as in OnBodySettled.
    if (m_rigidbodyObserver)
        m_rigidbodyObserver->OnSettledEvent.RemoveAllOf(*this);
    if (!m_visuals)
        return;
    m_visuals->OnProxyDespawnEvent().RemoveAllOf(*this);
    m_visuals->OnSelected().RemoveAllOf(*this);
}

void MapRegionGeode::OnStateExit(RegionObjectState state)
{
    if (!m_visuals)
        return;
    // Leaving Hidden only starts the proxy's exit. The real model is not shown here but in
    // OnProxyObjectDespawned, so the two do not overlap.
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
        // Listeners hear of the departure at once, while the object itself lasts
        // m_despawnAnimSeconds longer, 1 second by default, so that its exit can be seen.
        OnDespawned();
        Destroy(&GetSceneObject(), m_despawnAnimSeconds);
    }
}

Ref<Engine::Animator> MapRegionGeode::Animator() const
{
    return m_visuals ? m_visuals->GetAnimator() : nullptr;
}

void MapGeodeAnimation::Describe(TypeBuilder<MapGeodeAnimation>& type)
{
    type.Field<&MapGeodeAnimation::Type>().Field<&MapGeodeAnimation::m_geode>();
}

Ref<Engine::Animator> MapGeodeAnimation::GetAnimator()
{
    return m_geode ? m_geode->Animator() : nullptr;
}

void MapRegionGeode::SetVisible(bool isVisible)
{
    // A false value changes nothing, so a revealed geode is not hidden again by this call, and a
    // despawned one is not brought back while it waits to be destroyed.
    if (isVisible && CurrentState() != RegionObjectState::Despawned)
        SetState(RegionObjectState::Revealed);
}

void MapRegionGeode::SetRenderersActive(bool isActive)
{
    OnStateEnter(isActive ? RegionObjectState::Revealed : RegionObjectState::Hidden);
}

void MapRegionGeode::OnProxyObjectDespawned()
{
    // The proxy is also turned off when a hidden geode despawns, so its event can arrive in the
    // Despawned state; the model must not appear then.
    if (CurrentState() != RegionObjectState::Revealed || !m_visuals)
        return;
    m_visuals->SetRevealedModelActive(true);
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(m_audioEventSpawnName, &GetSceneObject());
}

void MapRegionGeode::OnSelected(Vector3 /*worldPoint*/)
{
    // The tap is only announced with the geode's data; collecting is left to whoever listens. The
    // sound goes with the tap and does not wait for a collect result.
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
    // The null result reaches LoadVisuals, which then leaves the geode without a model and
    // IsInitialized false.
    if (!prefab) {
        LogWarning("Failed spawning GeodeVisuals for relic `{}`", Engine::EnumName(relic));
        co_return nullptr;
    }
    // Its geode went while the template loaded; with no parent the model would stay at the scene's root.
    if (parent.TargetLifetime().HasEnded())
        co_return nullptr;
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
    // OnStart picks the model by the relic in this data, so it is set before the geode is handed
    // out. A copy is passed, which keeps data.RegionID usable on the next line.
    geode->SetGeodeData(data);
    geode->OnSpawned(data.RegionID);
    return geode;
}

} // namespace Tavro

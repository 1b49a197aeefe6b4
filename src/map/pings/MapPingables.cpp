/*
 * Holds the map objects that react to pings, the renderer that shows them and the source of
 * automatic ones. A pingable registers with MapPingableManager on spawn and then gets OnPinged for
 * each ping that reaches it. A point of interest answers a Call with a Response ping, and a
 * Response is what reveals a hidden object, so one Call can uncover things in two steps.
 * MapAutoPinger adds Response pings at the avatar directly. MapPingRenderer listens to
 * MapPingManager, packs the pings by type into fixed arrays and passes them to the material.
 */
#include "map/pings/MapPingables.h"

#include "core/api/scenes/ISceneStateManager.h"
#include "core/api/state/IGameStateManager.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/pings/MapPingManager.h"
#include "map/regions/state/RegionStateManager.h"
#include "map/settings/MapSettings.h"

namespace Tavro {

void MapPingableBase::Describe(TypeBuilder<MapPingableBase>& type)
{
    type.Inject(&MapPingableBase::m_pingableManager);
}

Vector3 MapPingableBase::Position() const
{
    return GetTransform().Position();
}

void MapPingableBase::OnSpawned(const std::string& regionID)
{
    // Set before registering, because RegisterPingable files the pingable under its region id at
    // that moment.
    m_regionID = regionID;
    m_pingableManager->RegisterPingable(this);
}

void MapPingableBase::OnDespawned()
{
    m_pingableManager->UnregisterPingable(this);
    m_regionID.clear();
}

void HiddenMapPingable::Describe(TypeBuilder<HiddenMapPingable>& type)
{
    type.NoMembers();
}

void HiddenMapPingable::OnStart()
{
    m_mapObject = GetComponent<IHiddenMapObject>();
}

void HiddenMapPingable::OnPinged(PingType type)
{
    if (type != PingType::Response)
        return;
    // The callback below runs even without a map object, and after the object has been made
    // visible.
    if (m_mapObject)
        m_mapObject->SetVisible(true);
    if (m_onRevealed)
        m_onRevealed();
}

void POIMapPingable::Describe(TypeBuilder<POIMapPingable>& type)
{
    type.Inject(&POIMapPingable::m_pingManager).Inject(&POIMapPingable::m_regionStateManager);
}

void POIMapPingable::OnPinged(PingType type)
{
    RegionState state = RegionState::None;
    // Only a Call is answered: the Response starts at this object's own position and can reach it
    // too, so answering that would set off ping after ping. TryGetRegionState must run before
    // state is compared, as it fills it in; a region without a known state gives no answer.
    if (type != PingType::Call || !m_regionStateManager->TryGetRegionState(RegionID(), state)
        || state == RegionState::Covered)
        return;
    m_pingManager->AddPing(PingType::Response, Position(), PingActivationType::Manual);
}

void MapPingRenderer::Describe(TypeBuilder<MapPingRenderer>& type)
{
    type.Field<&MapPingRenderer::m_renderer>()
        .Field<&MapPingRenderer::m_callPingPropertyName>(Optional)
        .Field<&MapPingRenderer::m_callPingCountPropertyName>(Optional)
        .Field<&MapPingRenderer::m_responsePingPropertyName>(Optional)
        .Field<&MapPingRenderer::m_responsePingCountPropertyName>(Optional)
        .Inject(&MapPingRenderer::m_mapSettings)
        .Inject(&MapPingRenderer::m_pingManager)
        .Inject(&MapPingRenderer::m_pingMeshProvider)
        .Inject(&MapPingRenderer::m_playerPosition);
}

void MapPingRenderer::OnAwake()
{
    GetTransform().SetPosition(Vector3::Zero());
    GetTransform().SetRotation(Quaternion::Identity());
    // Each type gets room for the full limit, since all live pings may be of one type. A negative
    // limit gives empty arrays.
    const size_t slots = static_cast<size_t>(std::max(m_mapSettings->MaxActivePingCount(), 0));
    // Both keys must exist from here on, because OnLateUpdate reads them with at(), which throws
    // for a missing one.
    for (const PingType type : {PingType::Call, PingType::Response})
        m_pingRenderingData[type] = {std::vector<Vector4>(slots, Vector4::Zero()), 0};
}

void MapPingRenderer::OnStart()
{
    GetTransform().SetParent(m_playerPosition, false);
    m_renderer->mesh = m_pingMeshProvider->GetMesh();
    m_pingManager->AddPingListener(this);
}

void MapPingRenderer::OnDestroy()
{
    if (m_pingManager)
        m_pingManager->RemovePingListener(this);
}

void MapPingRenderer::OnPingsUpdated(std::span<const PingInfo> pings)
{
    for (auto& [type, data] : m_pingRenderingData) {
        size_t written = 0;
        for (const PingInfo& ping : pings) {
            // Pings beyond the array's room are left out.
            if (ping.Type != type || written == data.PingInfo.size())
                continue;
            // The ground position is x and z, followed by the elapsed share and the radius in
            // world units.
            data.PingInfo[written++] = {ping.Origin.x, ping.Origin.z, ping.ElapsedPercent, ping.Radius};
        }
        // Clears what earlier updates left behind. With 4 slots and the pings Call, Response,
        // Call, the Call array fills slots 0 and 1, zeroes 2 and 3 and counts 2; the Response
        // array counts 1.
        std::fill(data.PingInfo.begin() + static_cast<std::ptrdiff_t>(written), data.PingInfo.end(), Vector4::Zero());
        data.PingCount = static_cast<int>(written);
    }
}

void MapPingRenderer::OnLateUpdate()
{
    // Without a material the packed data simply stays, and is sent in a later frame that has one.
    const Ref<Material> material = m_renderer->SharedMaterial();
    if (!material)
        return;
    const PingRenderingData& calls = m_pingRenderingData.at(PingType::Call);
    const PingRenderingData& responses = m_pingRenderingData.at(PingType::Response);
    material->SetVectorArray(m_callPingPropertyName, calls.PingInfo);
    material->SetFloat(m_callPingCountPropertyName, static_cast<float>(calls.PingCount));
    material->SetVectorArray(m_responsePingPropertyName, responses.PingInfo);
    material->SetFloat(m_responsePingCountPropertyName, static_cast<float>(responses.PingCount));
}

void MapAutoPinger::Describe(TypeBuilder<MapAutoPinger>& type)
{
    type.Inject(&MapAutoPinger::m_mapSettings)
        .Inject(&MapAutoPinger::m_sceneStateManager)
        .Inject(&MapAutoPinger::m_gameStateManager)
        .Inject(&MapAutoPinger::m_pingManager)
        .Inject(&MapAutoPinger::m_avatarInfo);
}

void MapAutoPinger::Tick()
{
    // The timer is not started before the scene is first active, so time spent until then does not
    // count.
    if (m_sceneStateManager->CurrentSceneState() != SceneState::Active)
        return;
    if (!m_timer.IsTiming())
        m_timer.Start();
    if (!m_hasDoneInitialDelay && m_timer.HasElapsed(m_mapSettings->AutoPingInitialDelay())) {
        m_hasDoneInitialDelay = true;
        return;
    }
    const GameState state = m_gameStateManager->CurrentState();
    if (state == GameState::Map || state == GameState::FTUEMap) {
        // Being Auto, the ping takes its end radius from the automatic distance and does not grow;
        // AddPing still drops it when the limit is reached.
        m_pingManager->AddPing(PingType::Response, m_avatarInfo->AvatarPosition(), PingActivationType::Auto);
        m_timer.Start();
    }
}

} // namespace Tavro

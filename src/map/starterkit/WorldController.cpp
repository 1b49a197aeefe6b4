/*
 * Builds the tile map at start, keeps it in step with the camera, and turns the platform's entity
 * updates into markers on the map. Pan events and the ping reply both lead to the same camera
 * update, which needs the tile manager to exist. Entity updates arrive in batches and are sorted
 * into adding or removing a marker. Requests are sent without waiting: their replies come back
 * through callbacks, and those for entity keys are only logged.
 */
#include "map/starterkit/WorldController.h"

#include "core/api/plugin/PluginSingleton.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/starterkit/CameraControls.h"
#include "map/tiles/kit/tiles/TileManager.h"
#include "platform/plugin/rpc/IRpcManager.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObject.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/prototype/PrototypingRpc.h"

namespace Client::StarterKit {

using Corvane::SharedProtos::Method;
using Veltrix::Quarnix::GameEventType;
using Veltrix::Quarnix::ResponseFuture;
using Veltrix::Quarnix::RpcException;
using namespace Corvane::SharedProtos::Prototype;
namespace PlatformMaps = Veltrix::Platform::Maps;

namespace {

/// The first game region that a process sees is tagged once.
struct FirstPoi {
    bool value = true;
};
// Shared by all controllers in the process, so a second controller does not tag a region again.
ProcessWide<FirstPoi> s_firstPoi;

constexpr std::string_view GREETING_KEY = "Hello";
constexpr std::string_view GREETING_VALUE = "World";

std::string DescribeResponse(const Veltrix::Quarnix::IActionResponse& response)
{
    return fmt::format("rpc {}, {}, {} bytes", response.RpcId(), response.RpcStatus(),
                       response.CodedInputStream().size());
}

} // namespace

void WorldController::Describe(TypeBuilder<WorldController>& type)
{
    type.Field<&WorldController::tileManagerPrefab>()
        .Field<&WorldController::cameraControls>()
        .Field<&WorldController::poiPrefab>();
}

void WorldController::OnStart()
{
    const Ref<Veltrix::Quarnix::IQuarnixPlugin> plugin = Tavro::PluginSingleton::Get();
    // Without an entity manager the map still starts, but no entity updates reach this controller.
    if (const auto entities = plugin->GameEntityManager())
        entities->ListenTo<MapObject>({this, &WorldController::OnEntityUpdates});

    const Ref<SceneObject> mapRoot = SceneObject::Create("MapRoot");
    // Everything below the root inherits this scale, so offsets and sizes given to the markers are
    // in much smaller local units.
    mapRoot->GetTransform().SetLocalScale(Vector3::One() * MAP_ROOT_SCALE);

    m_tileManager = Instantiate(tileManagerPrefab, Placement{.parent = &mapRoot->GetTransform()});
    m_tileManager->GetSceneObject().SetName(tileManagerPrefab->ObjectName());
    m_tileManager->Initialize(plugin->SettingsManager(), Tavro::PluginSingleton::GetPlatformTileStreamService(),
                              Tavro::PluginSingleton::GetPlatformMapViewManager());

    cameraControls->CameraPan += {this, &WorldController::UpdateCameraPosition};
    m_tileManager->RefreshMapOffset(CameraPosition());
    // The reply handler moves the camera point of the tile manager, so the ping goes out only once
    // that manager is created and initialized.
    ForceSettingsDownload();
}

Vector3 WorldController::CameraPosition() const
{
    return cameraControls->GetTransform().Position();
}

void WorldController::UpdateCameraPosition()
{
    // Only this call gets the point ahead: with the camera at z = 100 the tiles follow z = 325,
    // while the offset below is refreshed from the camera's real position.
    m_tileManager->UpdateCameraPosition(CameraPosition() + Vector3{0, 0, LOOK_AHEAD});
    // A true result drops the stored tap, so the next frame starts a new drag instead of measuring
    // its move from a pointer position taken before the refresh.
    if (m_tileManager->RefreshMapOffset(CameraPosition()))
        cameraControls->ResetLastTap();
}

void WorldController::ForceSettingsDownload()
{
    const Ref<Veltrix::Quarnix::IRpcManager> rpc = Tavro::PluginSingleton::Get()->RpcManager();
    const auto onPong = [this](const ResponseFuture& future) {
        try {
            // Read before anything else: a failed request throws here, so the camera update is
            // skipped and the error is logged instead.
            const auto& response = future.Value();
            UpdateCameraPosition();
            LogInfo("Pong: {}", DescribeResponse(response));
        } catch (const RpcException& error) {
            LogError("Rpc Ping failed {}", error.what());
        }
    };
    rpc->Send(rpc->CreateActionRequest<Veltrix::Platform::Protos::PlatformClientAction::PING>({}, {this, onPong}),
              RPC_TIMEOUT_MS, RPC_RETRY_DELAY_MS);
}

void WorldController::GetEntityKeys(const std::string& entityId)
{
    GetEntityKeysRequestProto request;
    request.SetEntityId(entityId);
    request.EntityType = GetEntityKeysRequestProto::Types::EntityType::STATIC;

    const Ref<Veltrix::Quarnix::IRpcManager> rpc = Tavro::PluginSingleton::Get()->RpcManager();
    const auto onKeys = [](const ResponseFuture& future) {
        try {
            const auto reply = GetEntityKeysResponseProto::Parse(future.Value().CodedInputStream());
            LogInfo("GET_ENTITY_KEYS: {}", EnumName(reply.Status));
            // A reply without data is printed as an empty bag.
            PrintPropertyBag(reply.Data.OrDefault());
        } catch (const RpcException& error) {
            LogError("GET_ENTITY_KEYS Failed:{}", error.what());
        }
    };
    rpc->Send(rpc->CreateActionRequest<Method::GET_ENTITY_KEYS>(std::move(request), {this, onKeys}), RPC_TIMEOUT_MS,
              RPC_RETRY_DELAY_MS);
}

void WorldController::SetEntityKeys(const std::string& entityId, const PropertyBag& propertyBag)
{
    SetEntityKeysRequestProto request;
    request.SetEntityId(entityId);
    request.EntityType = SetEntityKeysRequestProto::Types::EntityType::STATIC;
    // Copied into the request, so the caller's bag is left as it was.
    request.Data = propertyBag;

    const Ref<Veltrix::Quarnix::IRpcManager> rpc = Tavro::PluginSingleton::Get()->RpcManager();
    const auto onSet = [](const ResponseFuture& future) {
        try {
            const auto reply = SetEntityKeysResponseProto::Parse(future.Value().CodedInputStream());
            LogInfo("SET_ENTITY_KEYS: {}", EnumName(reply.Status));
            LogInfo("SET_ENTITY_KEYS: {}", fmt::join(reply.UpdatedKeys, ", "));
        } catch (const RpcException& error) {
            LogError("SET_ENTITY_KEYS Failed:{}", error.what());
        }
    };
    rpc->Send(rpc->CreateActionRequest<Method::SET_ENTITY_KEYS>(std::move(request), {this, onSet}), RPC_TIMEOUT_MS,
              RPC_RETRY_DELAY_MS);
}

void WorldController::PrintPropertyBag(const PropertyBag& propertyBag)
{
    std::string lines;
    // Keys and values are paired by index and the keys set the count: two keys with one value
    // print the second key with an empty value, and surplus values are not printed.
    for (size_t i = 0; i < propertyBag.Key.size(); ++i) {
        // The two lists come from the server, which may send fewer values than keys.
        const std::string_view value = i < propertyBag.Value.size() ? propertyBag.Value[i] : std::string_view();
        lines += fmt::format("Key: {}, Value: {}\n", propertyBag.Key[i], value);
    }
    LogInfo("{}", lines);
}

void WorldController::OnEntityUpdates(const std::vector<Veltrix::Quarnix::GameEntityUpdate<MapObject>>& entities)
{
    for (const auto& update : entities) {
        switch (update.UpdateType) {
        case GameEventType::Visible:
        // Both cases share one path because adding reuses a marker that already exists and just
        // places it again.
        case GameEventType::Updated:
            AddEntity(update.Guid, *update.Entity);
            break;
        case GameEventType::Deleted:
        case GameEventType::Hidden:
            RemoveEntity(update.Guid);
            break;
        default:
            LogInfo("Unknown update type: {} {}", EnumName(update.UpdateType), update.Guid);
        }
    }
}

void WorldController::AddEntity(const std::string& /*guid*/, const MapObject& mapObjectProto)
{
    // Other kinds of map object get neither a marker nor a request.
    if (mapObjectProto.MapObjectTypeCase() != MapObject::MapObjectTypeOneofCase::GameRegion)
        return;

    const std::string& id = mapObjectProto.Id;
    // The exchange reads the flag and clears it in one step, so later regions skip this block.
    if (std::exchange(s_firstPoi->value, false)) {
        PropertyBag greeting;
        greeting.Key.emplace_back(GREETING_KEY);
        greeting.Value.emplace_back(GREETING_VALUE);
        SetEntityKeys(id, greeting);
        GetEntityKeys(id);
    }
    GetEntityKeys(id);

    // The lookup inserts an empty entry for a new id, and the reference lets the new marker be
    // stored straight into it. A repeated update finds the marker there and creates no second one.
    Ref<SceneObject>& marker = m_poiEntities[id];
    if (!marker)
        marker = Instantiate(poiPrefab, Placement{.parent = &m_tileManager->GetTransform()});

    const auto centre = mapObjectProto.Center.OrDefault();
    const Vector3 position =
        m_tileManager->GetGameLocation(PlatformMaps::LatLng{centre.LatDegrees, centre.LngDegrees}).ToVector3();
    // The lift is in local units: the root's scale alone turns 0.00175 into 3.5.
    marker->GetTransform().SetLocalPosition(position + Vector3{0, MARKER_LIFT, 0});
    // Scaled from the prefab and not from the marker, so repeated updates do not compound. A
    // prefab scale of 1 gives 0.03125 each time.
    marker->GetTransform().SetLocalScale(poiPrefab->GetTransform().LocalScale() * MARKER_SCALE);
}

void WorldController::RemoveEntity(const std::string& guid)
{
    const auto found = m_poiEntities.find(guid);
    // A miss is normal, since entities that are not game regions are reported too but never get a
    // marker.
    if (found == m_poiEntities.end())
        return;
    // The object is destroyed first, because erasing the entry invalidates the iterator that leads
    // to it.
    Destroy(found->second);
    m_poiEntities.erase(found);
}

} // namespace Client::StarterKit

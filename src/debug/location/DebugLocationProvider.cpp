/*
 * Simulates the player's position by walking a stored location with keys, a random path or a
 * virtual joystick. Each active frame moves the location if the mode calls for it, stamps it with
 * the time and sends it to the plugin as debug info. The joystick moves it from outside the
 * update, through UpdateVirtualJoystick. A signal switches the mode while running, and the mode
 * None suspends the updates.
 */
#include "debug/location/DebugLocationProvider.h"

#include "core/api/permissions/IPermissionsProvider.h"
#include "core/api/plugin/PluginSingleton.h"
#include "core/api/util/GeoMath.h"
#include "core/options/GameOptions.h"
#include "debug/location/DebugTeleportManager.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "map/api/space/IMapManager.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "platform/plugin/rpc/IRpcManager.h"
#include "protocol/platform/DebugInfo.h"

namespace Tavro {

namespace {

/// The first key wins when both are held.
float KeyAxis(Key first, Key second)
{
    return Input::IsHeld(first) ? 1.f : Input::IsHeld(second) ? -1.f : 0.f;
}

} // namespace

void DebugLocationProvider::Describe(TypeBuilder<DebugLocationProvider>& type)
{
    type.Field<&DebugLocationProvider::m_headingSpeed>()
        .Field<&DebugLocationProvider::m_moveSpeed>()
        .Field<&DebugLocationProvider::m_movementType>()
        .Field<&DebugLocationProvider::m_respectPermissionsSettings>()
        .Inject(&DebugLocationProvider::m_mapManager, Optional)
        .Inject(&DebugLocationProvider::m_gameOptions)
        .Inject(&DebugLocationProvider::m_teleportManager)
        .Inject(&DebugLocationProvider::m_permissionsProvider, Optional);
}

void DebugLocationProvider::OnStart()
{
    m_curHeading = SharedRandom().Range(0.f, 360.f);
    m_location = m_teleportManager->SelectedLocation().second;
    m_locationTimestamp = Time::UtcNow();
    // The option overrides the movement type set on the component, so it has to be applied after
    // the fields are loaded.
    if (m_gameOptions->CurrentOptions().VirtualJoystickEnabled)
        m_movementType = MovementType::VirtualJoystick;
}

void DebugLocationProvider::OnUpdate()
{
    // In both cases the location and its timestamp stay as they were and nothing is sent to the
    // plugin.
    if (m_movementType == MovementType::None || IsHeldByPermission())
        return;
    // The virtual joystick has no branch here because its movement arrives separately, yet its
    // frames still refresh the timestamp and send the position.
    if (m_movementType == MovementType::WASD)
        StepByKeys();
    else if (m_movementType == MovementType::Randomized)
        StepAtRandom();

    m_locationTimestamp = Time::UtcNow();
    const Veltrix::Platform::Protos::DebugInfoProto info{.Latitude = m_location->Latitude,
                                                         .Longitude = m_location->Longitude};
    PluginSingleton::Get()->RpcManager()->SetDebugInfo(info);
}

bool DebugLocationProvider::IsHeldByPermission() const
{
    // Holding needs all four conditions: running in the editor, the setting switched on, a
    // provider present, and fine location not authorized. Without a provider, movement goes on.
    return SystemInfo::Current().isEditor && m_respectPermissionsSettings && m_permissionsProvider
           && !m_permissionsProvider->IsAuthorized(Permission::FineLocation);
}

void DebugLocationProvider::StepAtRandom()
{
    // The noise is stretched from 0..1 to -1..1 so that the path can turn both ways. A sample of
    // 0.75 with a heading speed of 10 turns by 5, and a sample of 0.5 keeps the heading.
    m_curHeading += m_headingSpeed * (2 * Math::PerlinNoise(Time::Now(), 0) - 1);
    if (m_moveSpeed > 0)
        m_location = GeoMath::GetOffsetLocation(*m_location, Length(m_moveSpeed * Time::DeltaTime()), m_curHeading);
}

void DebugLocationProvider::StepByKeys()
{
    if (const Ref<Camera> camera = Camera::Main()) {
        const Transform& view = camera->GetTransform();
        // KeyAxis gives 1 for A and the right vector is subtracted, so A moves left and D right.
        // Dropping the height keeps a tilted camera from steering into the ground, and normalizing
        // afterwards makes W with D no faster than W alone.
        MoveInWorld(
            (view.Forward() * KeyAxis(Key::W, Key::S) - view.Right() * KeyAxis(Key::A, Key::D)).WithY(0).Normalized());
    }
}

void DebugLocationProvider::UpdateVirtualJoystick(Vector2 value)
{
    // Input is ignored in the other modes. The value is not normalized, so a stick pushed halfway
    // moves at half speed.
    if (m_movementType == MovementType::VirtualJoystick)
        MoveInWorld(Vector3::FromXZ(value));
}

void DebugLocationProvider::MoveInWorld(Vector3 direction)
{
    const Vector3 offset = direction * (m_moveSpeed * Time::DeltaTime());
    // The offset is in world units, so the location is converted to a world position, shifted and
    // converted back. This needs the map manager: without one, keys and joystick leave the
    // location unchanged, whereas the random walk computes its step without the map.
    if (offset != Vector3::Zero() && m_location && m_mapManager)
        m_location = m_mapManager->WorldToGeoPosition(m_mapManager->GeoToWorldPosition(*m_location) + offset);
}

void DebugLocationProvider::OnSignalFired(const DebugLocationProviderMethodDidChangeSignal& signal)
{
    // Leaving None starts the simulation at the device's current position rather than at an old
    // stored one. The test has to come before the new mode is stored, since it depends on the
    // previous mode; a switch between two active modes keeps the simulated location.
    if (m_movementType == MovementType::None) {
        const Quarnix::Location device = PluginSingleton::Get()->DeviceManager()->CurrentLocation();
        m_location = LatLng{device.LatitudeDeg, device.LongitudeDeg};
    }
    m_movementType = signal.MovementType;
}

} // namespace Tavro

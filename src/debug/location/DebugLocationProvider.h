#pragma once

#include "debug/api/location/ISimulatedLocationProvider.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "signals/DebugSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class GameOptions;
class IDebugTeleportManager;
class IMapManager;
class IPermissionsProvider;

/// A simulated position that walks at random, or follows the keys or the on-screen joystick.
class DebugLocationProvider final : public Component,
                                    public ISimulatedLocationProvider,
                                    public ISignalListener<DebugLocationProviderMethodDidChangeSignal>,
                                    public ISignalListener<DebugTeleportLocationDidChangeSignal> {
public:
    using MovementType = DebugMovementType;

    static void Describe(TypeBuilder<DebugLocationProvider>& type);

    std::optional<LatLng> Location() const override { return m_location; }
    DateTime LocationTimestamp() const override { return m_locationTimestamp; }
    void SetGeoLocation(LatLng location) override { m_location = location; }

    MovementType CurMovementType() const { return m_movementType; }
    void SetCurMovementType(MovementType type) override { m_movementType = type; }
    /// One frame's move; each axis is from -1 to 1.
    void UpdateVirtualJoystick(Vector2 value);
    /// The map that turns moves in the world into places. The provider outlives the map's scene, whose screen hands
    /// the map over.
    void SetMapManager(Ref<IMapManager> mapManager) { m_mapManager = std::move(mapManager); }

    void OnSignalFired(const DebugLocationProviderMethodDidChangeSignal& signal) override;
    void OnSignalFired(const DebugTeleportLocationDidChangeSignal& signal) override { m_location = signal.LatLng; }

private:
    void OnStart() override;
    void OnUpdate() override;

    bool IsHeldByPermission() const;
    void StepAtRandom();
    void StepByKeys();
    void MoveInWorld(Vector3 direction);

    std::optional<LatLng> m_location;
    DateTime m_locationTimestamp;
    float m_headingSpeed = 1; ///< Radians per frame.
    float m_moveSpeed = 10;   ///< Metres or world units per second.
    MovementType m_movementType = MovementType::WASD;
    bool m_respectPermissionsSettings = true;
    float m_curHeading = 0;

    Ref<IMapManager> m_mapManager;
    Ref<GameOptions> m_gameOptions;
    Ref<IDebugTeleportManager> m_teleportManager;
    Ref<IPermissionsProvider> m_permissionsProvider;
};

} // namespace Tavro

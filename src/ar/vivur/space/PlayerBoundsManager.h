#pragma once

#include "di/Lifecycle.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <cstdint>
#include <optional>

namespace Engine {
class Renderer;
}

namespace Tavro {

class CombinerSceneCamera;
class SignalBus;
struct PlayerBoundsDidUpdateSignal;
struct VivurCombatSessionDidLogSignal;

enum class PlayerBoundsState : int32_t { None = 0, InBounds = 1, OutOfBounds = 2 };

/// Where the server lets the players stand, and whether the local player stands there. Only the floor counts.
class PlayerBoundsManager final : public ITickable, public ISignalListener<VivurCombatSessionDidLogSignal> {
public:
    static void Describe(TypeBuilder<PlayerBoundsManager>& type);

    /// None until the server first reports an attack out of bounds.
    const std::optional<Bounds>& PlayerBounds() const { return m_bounds; }
    PlayerBoundsState State() const { return m_state; }
    /// The camera's position on the floor.
    Vector3 PlayerPosition() const;

    void Tick() override;
    void OnSignalFired(const VivurCombatSessionDidLogSignal& signal) override;

private:
    std::optional<Bounds> m_bounds;
    PlayerBoundsState m_state = PlayerBoundsState::None;
    Ref<CombinerSceneCamera> m_playerCamera;
    Ref<SignalBus> m_signalBus;
};

/// Outlines the play area on the floor once the server has said where it lies.
class PlayspaceBounds final : public Component, public ISignalListener<PlayerBoundsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<PlayspaceBounds>& type);

    void OnSignalFired(const PlayerBoundsDidUpdateSignal& signal) override;

protected:
    void OnStart() override;

private:
    /// A flat outline, sized by its scale along x and z.
    Ref<Engine::Renderer> m_boundingBoxSprite;
};

} // namespace Tavro

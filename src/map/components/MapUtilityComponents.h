#pragma once

#include "engine/math/Quaternion.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <queue>
#include <vector>

namespace Engine {
class Body;
class Camera;
} // namespace Engine

namespace Tavro {

class IPlayerAvatarInfo;

/// Turns its object about the vertical to face the player's avatar.
class LookAtPlayerAvatar final : public Component {
public:
    static void Describe(TypeBuilder<LookAtPlayerAvatar>& type);

    bool IsEnabled = true;

private:
    void OnAwake() override { m_transform = &GetTransform(); }
    void OnUpdate() override;

    Ref<IPlayerAvatarInfo> m_avatarInfo;
    Ref<Transform> m_transform;
};

/// Tells once when a physics body below it comes to rest, and then may remove the body.
class RigidbodyObserver final : public Component {
public:
    static void Describe(TypeBuilder<RigidbodyObserver>& type);

    Event<> OnSettledEvent;
    bool HasRigidbody() const { return bool(m_rigidbody); }
    /// No body, or a body that sleeps.
    bool IsSettled() const;

private:
    void OnAwake() override;
    void OnUpdate() override;

    Ref<Body> m_rigidbody;
    bool m_shouldRemoveRigidbodyOnSleep = true;
    std::optional<bool> m_prevIsSettled;
};

} // namespace Tavro

/// Copies of templates, handed out again in turn: the pool of the endless-corridor demo.
class PoolManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PoolManager>& type);
    static Engine::Ref<PoolManager> Instance();

    void CreatePool(const Engine::Ref<Engine::SceneObject>& original, int size);
    void Reuse(uintptr_t key, Engine::Vector3 position, Engine::Quaternion rotation);

private:
    void OnAwake() override;

    std::map<uintptr_t, std::queue<Engine::Ref<Engine::SceneObject>>> pool;
    Engine::Ref<Engine::Camera> cam;
};

/// Moves forward for ever and lays tiles ahead of itself: the endless-corridor demo.
class Move final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Move>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void PlaceTile();

    float speed = 0;
    Engine::Vector3 forward = Engine::Vector3::Forward();
    std::vector<Engine::Ref<Engine::SceneObject>> Tiles;
    float zPos = 0;
    int starTiles = 2;
    uintptr_t prevRand = 0;
    uintptr_t num = 0;
};

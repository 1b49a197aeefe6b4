/*
 * Small scene behaviours that work frame by frame: one faces the avatar, one reports when a body
 * comes to rest, and Move lays a corridor of tiles ahead of itself. Move registers its templates
 * with PoolManager at start and later asks for copies by the template's address. PoolManager's
 * OnAwake must run before Move's OnStart, since Instance() returns what it stored.
 */
#include "map/components/MapUtilityComponents.h"

#include "engine/base/ProcessWide.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Body.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/avatar/PlayerAvatarInfo.h"

namespace Tavro {

void LookAtPlayerAvatar::Describe(TypeBuilder<LookAtPlayerAvatar>& type)
{
    type.Field<&LookAtPlayerAvatar::IsEnabled>(Engine::Optional).Inject(&LookAtPlayerAvatar::m_avatarInfo);
}

void LookAtPlayerAvatar::OnUpdate()
{
    if (!IsEnabled)
        return;
    // Taking the object's own height keeps the turn horizontal: from (0, 2, 0), an avatar at (3,
    // 0, 4) gives the target (3, 2, 4). A target equal to the own position has no direction and is
    // skipped.
    const Vector3 target = m_avatarInfo->AvatarPosition().WithY(m_transform->Position().y);
    if (target != m_transform->Position())
        m_transform->LookAt(target);
}

void RigidbodyObserver::Describe(TypeBuilder<RigidbodyObserver>& type)
{
    type.Field<&RigidbodyObserver::m_rigidbody>(Engine::Optional)
        .Field<&RigidbodyObserver::m_shouldRemoveRigidbodyOnSleep>(Engine::Optional);
}

void RigidbodyObserver::OnAwake()
{
    if (!m_rigidbody)
        m_rigidbody = GetComponentInChildren<Body>(true);
}

bool RigidbodyObserver::IsSettled() const
{
    // Nothing is simulated: a body sleeps once nobody moves it.
    return !m_rigidbody || m_rigidbody->velocity == Vector3::Zero();
}

void RigidbodyObserver::OnUpdate()
{
    const bool isSettled = IsSettled();
    // The empty optional equals neither value, so a body already at rest is reported on the first
    // update. Once the body is removed, IsSettled stays true and the event doesn't fire again; a
    // body that is kept can settle repeatedly.
    if (m_prevIsSettled == isSettled)
        return;
    if (isSettled) {
        if (m_rigidbody && m_shouldRemoveRigidbodyOnSleep) {
            Destroy(m_rigidbody);
            m_rigidbody = nullptr;
        }
        OnSettledEvent();
    }
    m_prevIsSettled = isSettled;
}

} // namespace Tavro

using Engine::Quaternion;
using Engine::Ref;
using Engine::SceneObject;
using Engine::TypeBuilder;
using Engine::Vector3;

namespace {

Engine::ProcessWide<Ref<PoolManager>> s_poolManager;

uintptr_t InstanceId(const Ref<SceneObject>& object)
{
    return reinterpret_cast<uintptr_t>(object.Get());
}

} // namespace

void PoolManager::Describe(TypeBuilder<PoolManager>& type)
{
    type.Field<&PoolManager::cam>(Engine::Optional);
}

Ref<PoolManager> PoolManager::Instance()
{
    return *s_poolManager;
}

void PoolManager::OnAwake()
{
    *s_poolManager = this;
}

void PoolManager::CreatePool(const Ref<SceneObject>& original, int size)
{
    const uintptr_t key = InstanceId(original);
    // The first call for a template fixes its number of copies; a later call with another size
    // changes nothing.
    if (pool.contains(key))
        return;
    std::queue<Ref<SceneObject>>& copies = pool[key];
    for (int i = 0; i < size; ++i) {
        Ref<SceneObject> copy = Engine::Instantiate(original);
        copy->SetActive(false);
        copies.push(std::move(copy));
    }
}

void PoolManager::Reuse(uintptr_t key, Vector3 position, Quaternion rotation)
{
    const auto found = pool.find(key);
    if (found == pool.end() || found->second.empty())
        return;
    // The copy used longest ago is taken and goes to the back of the queue, even if it is still on
    // show: copies A and B come out as A, B, A.
    Ref<SceneObject> object = found->second.front();
    found->second.pop();
    object->SetActive(true);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    found->second.push(std::move(object));
}

void Move::Describe(TypeBuilder<Move>& type)
{
    type.Field<&Move::speed>()
        .Field<&Move::forward>(Engine::Optional)
        .Field<&Move::Tiles>()
        .Field<&Move::zPos>(Engine::Optional)
        .Field<&Move::starTiles>(Engine::Optional);
}

void Move::OnStart()
{
    for (const Ref<SceneObject>& tile : Tiles)
        PoolManager::Instance()->CreatePool(tile, 2);
    for (int i = 0; i < starTiles; ++i)
        PlaceTile();
}

void Move::OnUpdate()
{
    // Keeps tiles laid about 100 units ahead, at most one per frame. With two start tiles from 0,
    // zPos is 100, so the next tile comes as soon as z passes 0.
    if (zPos < GetTransform().Position().z + 100)
        PlaceTile();
    GetTransform().SetPosition(GetTransform().Position() + forward * speed * Engine::Time::DeltaTime());
}

void Move::PlaceTile()
{
    if (Tiles.empty())
        return;
    uintptr_t pick = InstanceId(Engine::SharedRandom().Pick(Tiles));
    // With a single template no other pick exists: drawing again would never end.
    while (Tiles.size() > 1 && pick == prevRand)
        pick = InstanceId(Engine::SharedRandom().Pick(Tiles));
    num = std::exchange(prevRand, pick);
    PoolManager::Instance()->Reuse(pick, {0, 0, zPos}, Quaternion::Identity());
    zPos += 50;
}

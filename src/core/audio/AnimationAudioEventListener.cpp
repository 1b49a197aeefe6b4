/*
 * Hands the sound data of animation events to the AudioAssetManager, with a place to play it when
 * 3D is on. The base listener gives its own transform, while the multi-body one looks up a body by
 * the data's dynamic parameter. That lookup reads a map which OnAwake fills from the authored
 * list, so before OnAwake it finds no body.
 */
#include "core/audio/AnimationAudioEventListener.h"

#include "core/audio/AudioAssetManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Body.h"
#include "engine/scene/Transform.h"

namespace Tavro {

void AnimationAudioEventListener::Describe(TypeBuilder<AnimationAudioEventListener>& type)
{
    type.Inject(&AnimationAudioEventListener::m_audioAssetManager, Optional)
        .Field<&AnimationAudioEventListener::m_use3DAudioParameters>()
        .Method<&AnimationAudioEventListener::TriggerAudioEvent>();
}

void AnimationAudioEventListener::TriggerAudioEvent(SonvelAnimationAudioEventData data)
{
    if (m_audioAssetManager)
        m_audioAssetManager->PlayAudioEvent(data, m_use3DAudioParameters ? &GetTransform() : nullptr);
}

void MultiSpatialAnimationAudioEventListener::RigidBodyData::Describe(TypeBuilder<RigidBodyData>& type)
{
    type.Field<&RigidBodyData::m_key>().Field<&RigidBodyData::m_rigidBody>();
}

void MultiSpatialAnimationAudioEventListener::Describe(TypeBuilder<MultiSpatialAnimationAudioEventListener>& type)
{
    type.Field<&MultiSpatialAnimationAudioEventListener::m_rigidBodiesInfo>();
}

void MultiSpatialAnimationAudioEventListener::OnAwake()
{
    for (const auto& [key, body] : m_rigidBodiesInfo) {
        // try_emplace keeps the first entry of a key, so a second one is reported by throwing
        // instead of being lost unnoticed.
        if (!m_rigidbodies.try_emplace(key, body).second)
            throw ArgumentError("An item with the same key has already been added. Key: {}", key);
    }
}

Ref<Body> MultiSpatialAnimationAudioEventListener::TryGetTransformData(const SonvelAnimationAudioEventData& data) const
{
    const auto found = m_rigidbodies.find(data.DynamicParameter());
    // An empty key never gives a body, even if an entry was authored without one.
    return found == m_rigidbodies.end() || found->first.empty() ? nullptr : found->second;
}

void MultiSpatialAnimationAudioEventListener::TriggerAudioEvent(SonvelAnimationAudioEventData data)
{
    const Ref<Body> body = m_use3DAudioParameters ? TryGetTransformData(data) : nullptr;
    if (m_audioAssetManager)
        m_audioAssetManager->PlayAudioEvent(data, body ? &body->GetTransform() : nullptr, body);
}

} // namespace Tavro

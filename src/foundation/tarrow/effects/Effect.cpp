#include "foundation/tarrow/effects/Effect.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "foundation/tarrow/effects/EffectEmitters.h"

namespace Tarrow {

void Effect::Describe(TypeBuilder<Effect>& type)
{
    type.Field<&Effect::m_activationEvent>()
        .Field<&Effect::m_destructionEvent>()
        .Field<&Effect::m_lifetimeSeconds>()
        .Field<&Effect::m_guid>()
        .Method<&Effect::Play>()
        .Method<&Effect::Stop>();
}

MemberAttributes Effect::Attributes()
{
    return MemberAttributes().Add("m_lifetimeSeconds", MinValueAttribute{0});
}

void Effect::OnAwake()
{
    m_emitters = GetComponentsInChildren<EffectEmitterBase>();
    if (m_destructionEvent != DestructionEventType::Finished)
        return;
    MakeParticlesFinite();
    for (const Ref<EffectEmitterBase>& emitter : m_emitters)
        emitter->EmissionFinishedEvent += {this, &Effect::OnEmissionFinished};
}

void Effect::MakeParticlesFinite()
{
    for (const Ref<ParticleSystem>& particles : GetComponentsInChildren<ParticleSystem>()) {
        particles->loops = false;
        if (!particles->GetComponent<EffectEmitterBase>())
            m_emitters.push_back(particles->GetSceneObject().AddComponent<ParticleEffectEmitter>());
    }
}

void Effect::OnStart()
{
    if (m_activationEvent == ActivationEventType::Start)
        Play();
}

void Effect::OnUpdate()
{
    if (!m_destroyTimer.IsTiming() || !m_destroyTimer.HasElapsed(m_lifetimeSeconds))
        return;
    m_destroyTimer.Stop();
    Destroy(GetSceneObject());
}

void Effect::Play()
{
    m_isPlaying = true;
    if (m_destructionEvent == DestructionEventType::Timed)
        m_destroyTimer.Start();
    for (const Ref<EffectEmitterBase>& emitter : m_emitters)
        emitter->Play();
}

void Effect::Stop()
{
    if (!m_isPlaying)
        return;
    for (const Ref<EffectEmitterBase>& emitter : m_emitters)
        emitter->Stop();
    EndPlay();
}

void Effect::OnEmissionFinished()
{
    if (++m_finishedEmittersCount == m_emitters.size())
        EndPlay();
}

void Effect::EndPlay()
{
    m_isPlaying = false;
    if (m_destructionEvent == DestructionEventType::Finished)
        Destroy(GetSceneObject());
}

} // namespace Tarrow

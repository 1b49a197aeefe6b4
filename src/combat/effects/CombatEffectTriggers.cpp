/*
 * Spawns impact effects where projectiles meet something, and turns effects towards a combatant's
 * bone. The two triggers differ in how they find a contact, one by comparing overlapping volumes
 * at each physics step, the other by listening to particle collisions, but both end in the base's
 * TriggerEffect(), which holds the prefab and the spawn limit. The combatant decides the layers,
 * so that a projectile meets the other side. The aimer stands apart from this and only rotates its
 * own transform.
 */
#include "combat/effects/CombatEffectTriggers.h"

#include "assets/api/archives/IAssetArchive.h"
#include "combat/api/combatants/CombatantLayer.h"
#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/CombatPlayer.h"
#include "core/effects/EffectFactory.h"
#include "di/Container.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "foundation/tarrow/effects/Effect.h"

#include <algorithm>

namespace Tavro {

void CombatEffectTriggerBase::Describe(TypeBuilder<CombatEffectTriggerBase>& type)
{
    type.Field<&CombatEffectTriggerBase::m_effectID>()
        .Field<&CombatEffectTriggerBase::m_maxTriggeredEffectCount>(Optional)
        .Inject(&CombatEffectTriggerBase::m_effectFactory, Optional)
        .Inject(&CombatEffectTriggerBase::m_effectArchive, Optional)
        .AfterInject(&CombatEffectTriggerBase::OnInjected);
}

Tarrow::MemberAttributes CombatEffectTriggerBase::Attributes()
{
    // Ties the id to the list in CombatEffectTypeEnum, so that authoring tools can offer known ids
    // for the plain string.
    return Tarrow::MemberAttributes().Add("m_effectID", EnumAssetAttribute(TypeOf<CombatEffectTypeEnum>()));
}

void CombatEffectTriggerBase::OnInjected()
{
    // The prefab is looked up once, after injection; an id that the archive does not know leaves
    // it null, and TriggerEffect() then does nothing.
    if (m_effectArchive)
        m_prefab = m_effectArchive->TryGet(m_effectID).value_or(nullptr);
}

void CombatEffectTriggerBase::TriggerEffect(Vector3 triggerPosition)
{
    // A maximum of 0 or less switches the effect off, and with the default of 1 only the first
    // contact spawns it.
    if (!m_prefab || m_maxTriggeredEffectCount < 1 || m_triggeredEffectCount >= m_maxTriggeredEffectCount)
        return;
    // The count is never lowered, so the limit holds for the component's whole life and not for
    // effects alive at once.
    ++m_triggeredEffectCount;
    if (m_effectFactory)
        m_effectFactory->Create(m_prefab, triggerPosition, Quaternion::Identity(), nullptr);
}

void CombatEffectTrigger::Describe(TypeBuilder<CombatEffectTrigger>& type)
{
    type.Inject(&CombatEffectTrigger::m_combatant, Optional);
}

void CombatEffectTrigger::OnAwake()
{
    if (m_combatant)
        GetSceneObject().SetLayer(CombatantLayer::GetLayer(m_combatant->Player().IsNpc));
}

void CombatEffectTrigger::OnFixedUpdate()
{
    const Ref<Engine::Collider> own = GetComponent<Engine::Collider>();
    if (!own)
        return;
    Physics::Overlapping(*own, m_overlapping);
    // Volumes that were destroyed or have left are forgotten, so one that comes back counts as a
    // new contact.
    std::erase_if(m_inside, [&](const Ref<Engine::Collider>& inside) {
        return !inside || std::ranges::find(m_overlapping, inside.Get()) == m_overlapping.end();
    });
    const Vector3 position = GetTransform().Position();
    for (Engine::Collider* other : m_overlapping) {
        // A volume that stays inside triggers only on the step in which it entered, not on every
        // physics step.
        if (std::ranges::find(m_inside, other) != m_inside.end())
            continue;
        m_inside.emplace_back(other);
        // If two volumes enter in the same step and the maximum is 1, both are remembered but only
        // the first in the list spawns an effect.
        TriggerEffect(other->WorldBounds().ClosestPoint(position));
    }
}

void CombatEffectParticleTrigger::Describe(TypeBuilder<CombatEffectParticleTrigger>& type)
{
    type.Inject(&CombatEffectParticleTrigger::m_combatant, Optional);
}

void CombatEffectParticleTrigger::OnAwake()
{
    m_particleSystem = GetComponent<Engine::ParticleSystem>();
    if (!m_particleSystem)
        return;
    // This subscription is undone in OnDestroy(), since the particle system would otherwise keep a
    // handler to a destroyed component.
    m_particleSystem->OnParticleCollision += {this, &CombatEffectParticleTrigger::OnParticleCollision};
    if (m_combatant) {
        // The opponent's layer is added to the layers that the particle system already collides
        // with.
        m_particleSystem->collidesWith =
            m_particleSystem->collidesWith.With(CombatantLayer::GetOpponentLayer(m_combatant->Player().IsNpc));
    }
}

void CombatEffectParticleTrigger::OnDestroy()
{
    if (m_particleSystem)
        m_particleSystem->OnParticleCollision -= {this, &CombatEffectParticleTrigger::OnParticleCollision};
}

void CombatEffectParticleTrigger::OnParticleCollision(Engine::Collider& other)
{
    // One callback can stand for several particles hitting the same collider, so the contact
    // points are fetched and each is tried against the limit.
    m_particleSystem->GetCollisionEvents(other, m_collisionEvents);
    for (const Engine::ParticleCollisionEvent& event : m_collisionEvents)
        TriggerEffect(event.intersection);
}

void CombatEffectAimer::Describe(TypeBuilder<CombatEffectAimer>& type)
{
    type.Field<&CombatEffectAimer::m_aimEvent>(Optional)
        .Field<&CombatEffectAimer::m_target>(Optional)
        .Field<&CombatEffectAimer::m_bone>(Optional)
        .Inject(&CombatEffectAimer::m_combatant, Optional)
        .Inject(&CombatEffectAimer::m_combatantsManager, Optional);
}

void CombatEffectAimer::OnAwake()
{
    if (Engine::HasAny(m_aimEvent, AimEvent::OnAwake))
        Aim();
}

void CombatEffectAimer::OnUpdate()
{
    // The events are flags, so a value with both bits, 2 | 4 = 6, aims on waking and again every
    // frame.
    if (Engine::HasAny(m_aimEvent, AimEvent::OnUpdate))
        Aim();
}

void CombatEffectAimer::Aim()
{
    // The target stays null for AimTarget::None or when an injected object is absent, and the
    // effect then keeps its rotation.
    Ref<ICombatant> target;
    if (m_target == AimTarget::Self)
        target = m_combatant;
    else if (m_target == AimTarget::Opponent && m_combatant && m_combatantsManager)
        target = m_combatantsManager->GetOpponentCombatant(*m_combatant);
    Ref<Transform> bone;
    // The model and the bone are looked up anew on each call, and a missing one skips the turn.
    if (target && target->Model() && target->Model()->TryGetBoneTransform(m_bone, bone) && bone)
        GetTransform().LookAt(bone->Position());
}

} // namespace Tavro

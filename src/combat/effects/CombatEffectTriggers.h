#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "core/api/editor/EnumAsset.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "robots/models/CharacterModel.h"

#include <optional>
#include <vector>

namespace Engine {
class Collider;
class ParticleSystem;
struct ParticleCollisionEvent;
} // namespace Engine

namespace Tarrow {
class Effect;
class MemberAttributes;
} // namespace Tarrow

namespace Tavro {

class EffectFactory;
class ICombatant;
class ICombatantsManager;

/// The ids of the combat's impact effects, as authoring tools offer them.
class CombatEffectTypeEnum final : public EnumAsset {
public:
    static void Describe(TypeBuilder<CombatEffectTypeEnum>& type) { type.NoMembers(); }
};

/// Spawns the impact effect of its id where something meets it, up to a number of times in its life.
class CombatEffectTriggerBase : public Component {
public:
    static void Describe(TypeBuilder<CombatEffectTriggerBase>& type);
    static Tarrow::MemberAttributes Attributes();

    void TriggerEffect(Vector3 triggerPosition);
    int32_t TriggeredEffectCount() const { return m_triggeredEffectCount; }

private:
    void OnInjected();

    std::string m_effectID;
    int32_t m_maxTriggeredEffectCount = 1;
    Ref<EffectFactory> m_effectFactory;
    Ref<IAssetArchive<std::string, Tarrow::Effect>> m_effectArchive;
    Ref<Tarrow::Effect> m_prefab;
    int32_t m_triggeredEffectCount = 0;
};

/// On a projectile's volume: it joins its combatant's side, and spawns its effect at the nearest point of each other
/// volume that comes into it.
class CombatEffectTrigger final : public CombatEffectTriggerBase {
public:
    static void Describe(TypeBuilder<CombatEffectTrigger>& type);

private:
    void OnAwake() override;
    void OnFixedUpdate() override;

    Ref<ICombatant> m_combatant;
    std::vector<Engine::Collider*> m_overlapping;
    std::vector<Ref<Engine::Collider>> m_inside;
};

/// On a projectile's particles: they meet the other side's volumes, and its effect is spawned where each particle
/// meets one.
class CombatEffectParticleTrigger final : public CombatEffectTriggerBase {
public:
    static void Describe(TypeBuilder<CombatEffectParticleTrigger>& type);

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnParticleCollision(Engine::Collider& other);

    Ref<ICombatant> m_combatant;
    Ref<Engine::ParticleSystem> m_particleSystem;
    std::vector<Engine::ParticleCollisionEvent> m_collisionEvents;
};

/// Turns an effect towards a combatant's bone, once when it wakes or every frame.
class CombatEffectAimer final : public Component {
public:
    enum class AimEvent : int32_t { None = 0, OnAwake = 2, OnUpdate = 4 };
    enum class AimTarget : int32_t { None = 0, Opponent = 1, Self = 2 };

    static void Describe(TypeBuilder<CombatEffectAimer>& type);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void Aim();

    AimEvent m_aimEvent = AimEvent::OnAwake;
    AimTarget m_target = AimTarget::Opponent;
    CharacterBone::BoneType m_bone = CharacterBone::BoneType::Chest;
    Ref<ICombatant> m_combatant;
    Ref<ICombatantsManager> m_combatantsManager;
};

constexpr bool IsFlags(CombatEffectAimer::AimEvent)
{
    return true;
}

} // namespace Tavro

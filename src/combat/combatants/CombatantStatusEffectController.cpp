/*
 * Keeps the objects shown on a combatant in step with its status effects, one object per effect
 * type. Signals about changed stats, a spawned combatant or a spawned model lead to
 * UpdateStatusEffects, which compares the character's list with what is shown, and the factory
 * instantiates the template of a missing type. Effects requested locally sit in a set of their
 * own, so a character update does not remove them.
 */
#include "combat/combatants/CombatantStatusEffectController.h"

#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/CombatPlayer.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/api/RaidSignals.h"
#include "robots/models/CharacterModel.h"

#include <algorithm>

namespace Tavro {

void CombatStatusEffectFactoryImpl::Describe(TypeBuilder<CombatStatusEffectFactoryImpl>& type)
{
    type.Inject(&CombatStatusEffectFactoryImpl::m_container)
        .Inject(&CombatStatusEffectFactoryImpl::m_combatant)
        .Inject(&CombatStatusEffectFactoryImpl::m_statusEffectArchive, Optional);
}

Ref<SceneObject> CombatStatusEffectFactoryImpl::Create(CombatStatusEffectType type)
{
    // The archive is an optional injection: without it the result is null, just as for a type that
    // has no template.
    if (!m_statusEffectArchive)
        return nullptr;
    const Ref<SceneObject> prefab = m_statusEffectArchive->Get(type);
    if (!prefab)
        return nullptr;
    const Ref<CharacterModel>& model = m_combatant->Model();
    return m_container->Instantiate(prefab, model ? Ref<Transform>(&model->GetTransform()) : nullptr);
}

void CombatantStatusEffectController::Describe(TypeBuilder<CombatantStatusEffectController>& type)
{
    type.Inject(&CombatantStatusEffectController::m_combatant)
        .Inject(&CombatantStatusEffectController::m_statusEffectFactory);
}

void CombatantStatusEffectController::UpdateStatusEffects(const CombatSessionCharacter& character)
{
    const auto has = [&](CombatStatusEffectType type) {
        return std::ranges::any_of(character.StatusEffects,
                                   [type](const CombatStatusEffect& effect) { return effect.Type == type; });
    };
    // Removal comes first, then the additions. With A and B shown and a character that has B and
    // C, A is destroyed, B keeps its object and C gets a new one. AutoRevive in the local set
    // survives even an empty character list.
    for (auto shown = m_activeEffectObjects.begin(); shown != m_activeEffectObjects.end();) {
        if (has(shown->first) || m_localStatusEffects.contains(shown->first)) {
            ++shown;
            continue;
        }
        if (shown->second)
            Destroy(Ref<Object>(shown->second));
        // erase returns the next entry, so the loop must not advance again on this path.
        shown = m_activeEffectObjects.erase(shown);
    }
    for (const CombatStatusEffect& effect : character.StatusEffects)
        TryAddStatusEffect(effect.Type);
}

bool CombatantStatusEffectController::TryAddStatusEffect(CombatStatusEffectType type)
{
    if (m_activeEffectObjects.contains(type))
        return false;
    // Made before the model, the object would stand at the scene's root and outlive the combatant: it waits for it.
    if (!m_combatant->Model())
        return false;
    const Ref<SceneObject> shown = m_statusEffectFactory->Create(type);
    if (!shown)
        return false;
    // Recorded only on success, so a type that failed for want of a model or template is tried
    // again at the next update.
    m_activeEffectObjects.emplace(type, shown);
    return true;
}

void CombatantStatusEffectController::OnSignalFired(const CombatantStatsDidUpdateSignal& signal)
{
    if (signal.Player->Codename == m_combatant->Player().Codename)
        UpdateStatusEffects(signal.Player->Character);
}

void CombatantStatusEffectController::OnSignalFired(const CombatantDidSpawnSignal& signal)
{
    if (signal.Combatant == m_combatant)
        UpdateStatusEffects(m_combatant->Player().Character);
}

void CombatantStatusEffectController::OnSignalFired(const CombatantModelDidSpawnSignal& signal)
{
    if (signal.Combatant != m_combatant)
        return;
    // This covers only the character's own list; the local effects need the loop that follows.
    UpdateStatusEffects(m_combatant->Player().Character);
    for (const CombatStatusEffectType type : m_localStatusEffects)
        TryAddStatusEffect(type);
}

void CombatantStatusEffectController::OnSignalFired(const CombatRaidDidRequestAutoRevive&)
{
    if (m_combatant->Player().IsNpc)
        return;
    // Stored before the attempt to show it: if the model is not there yet, the attempt fails and
    // the model's spawn signal picks the type up from this set.
    m_localStatusEffects.insert(CombatStatusEffectType::AutoRevive);
    TryAddStatusEffect(CombatStatusEffectType::AutoRevive);
}

} // namespace Tavro

#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "combat/api/core/CombatStatusEffect.h"
#include "di/Factory.h"
#include "signals/ISignalListener.h"

#include <map>
#include <set>

namespace Tavro {

class ICombatant;
struct CombatRaidDidRequestAutoRevive;
struct CombatSessionCharacter;
struct CombatantDidSpawnSignal;
struct CombatantModelDidSpawnSignal;
struct CombatantStatsDidUpdateSignal;

/// Makes the visual object of a status effect on a combatant; nothing for a type without one.
class CombatStatusEffectFactory : public IFactory<Ref<SceneObject>(CombatStatusEffectType)> {};

/// Takes each type's template from the status-effect archive, and puts it under the combatant's model.
class CombatStatusEffectFactoryImpl final : public CombatStatusEffectFactory {
public:
    using Archive = IAssetArchive<CombatStatusEffectType, SceneObject>;

    static void Describe(TypeBuilder<CombatStatusEffectFactoryImpl>& type);

    Ref<SceneObject> Create(CombatStatusEffectType type) override;

private:
    Ref<Container> m_container;
    Ref<ICombatant> m_combatant;
    Ref<Archive> m_statusEffectArchive;
};

/// Shows one object on a combatant for each kind of status effect it has.
class CombatantStatusEffectController final : public virtual Object,
                                              public ISignalListener<CombatantStatsDidUpdateSignal>,
                                              public ISignalListener<CombatantDidSpawnSignal>,
                                              public ISignalListener<CombatRaidDidRequestAutoRevive>,
                                              public ISignalListener<CombatantModelDidSpawnSignal> {
public:
    static void Describe(TypeBuilder<CombatantStatusEffectController>& type);

    void UpdateStatusEffects(const CombatSessionCharacter& character);
    /// True when a new object was made.
    bool TryAddStatusEffect(CombatStatusEffectType type);
    bool IsShown(CombatStatusEffectType type) const { return m_activeEffectObjects.contains(type); }

    void OnSignalFired(const CombatantStatsDidUpdateSignal& signal) override;
    void OnSignalFired(const CombatantDidSpawnSignal& signal) override;
    void OnSignalFired(const CombatRaidDidRequestAutoRevive& signal) override;
    /// The effects that waited for the model are shown on it.
    void OnSignalFired(const CombatantModelDidSpawnSignal& signal) override;

private:
    Ref<ICombatant> m_combatant;
    Ref<CombatStatusEffectFactory> m_statusEffectFactory;
    std::map<CombatStatusEffectType, Ref<SceneObject>> m_activeEffectObjects;
    std::set<CombatStatusEffectType> m_localStatusEffects;
};

} // namespace Tavro

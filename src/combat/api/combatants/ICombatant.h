#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/routine/Task.h"

namespace Engine {
class Transform;
}

namespace Tavro {

class CharacterModel;
class CombatCharacterAnimationController;
class ICombatantSpawnSlot;
class ICombatantTinkrelsManager;
struct CombatPlayer;

/// The body of one combat player in the combat scene: its model, animation, companions and a copy of its record.
class ICombatant : public virtual Object {
public:
    virtual Engine::Transform& Transform() const = 0;
    /// Null until loaded.
    virtual const Ref<CharacterModel>& Model() const = 0;
    virtual const Ref<CombatCharacterAnimationController>& AnimationController() const = 0;
    virtual const CombatPlayer& Player() const = 0;
    virtual const Ref<ICombatantSpawnSlot>& SpawnSlot() const = 0;
    virtual const Ref<ICombatantTinkrelsManager>& TinkrelManager() const = 0;
    /// Its model has been asked for and has come, or failed to.
    virtual bool IsInitialized() const = 0;
    virtual Task<Ref<CharacterModel>> Setup(CombatPlayer player, Ref<ICombatantSpawnSlot> slot) = 0;
    virtual void Teardown() = 0;
};

/// The combatants of the combat scene, in spawn order.
class ICombatantsManager : public virtual Object {
public:
    virtual const std::vector<Ref<ICombatant>>& Combatants() const = 0;
    /// The first of that side.
    virtual bool TryGetCombatant(bool isNPC, Ref<ICombatant>& combatant) const = 0;
    /// The first of the other side; null when there is none.
    virtual Ref<ICombatant> GetOpponentCombatant(const ICombatant& combatant) const = 0;
    virtual bool TryGetCombatantForPlayer(const std::string& playerCodename, Ref<ICombatant>& combatant) const = 0;
    /// That player's combatant, spawned if it has none yet.
    virtual Ref<ICombatant> SpawnCombatant(const CombatPlayer& player) = 0;
};

} // namespace Tavro

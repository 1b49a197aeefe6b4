/*
 * Gives combat code a combatant per player without loading a model: a spawn creates a bare scene
 * object tied to the player's data, and lookups by side or codename search those spawned so far.
 * One vector owns the combatants and a second holds the references handed out; they grow together
 * and nothing is removed. A spawn with a codename already present returns the combatant that
 * exists.
 */
#pragma once

#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/CombatPlayer.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace Tavro {

/// A body for each player, with no model: the playback only looks them up.
class BodilessCombatant final : public ICombatant {
public:
    explicit BodilessCombatant(CombatPlayer player)
        : m_player(std::move(player))
    {
    }
    Engine::Transform& Transform() const override { return m_object->GetTransform(); }
    // Stays null, as do the controller, slot and tinkrels below: nothing sets these members, so
    // callers get a reference to an empty Ref.
    const Ref<CharacterModel>& Model() const override { return m_model; }
    const Ref<CombatCharacterAnimationController>& AnimationController() const override { return m_controller; }
    const CombatPlayer& Player() const override { return m_player; }
    const Ref<ICombatantSpawnSlot>& SpawnSlot() const override { return m_slot; }
    const Ref<ICombatantTinkrelsManager>& TinkrelManager() const override { return m_tinkrels; }
    bool IsInitialized() const override { return true; }
    // Ignores its arguments and yields null without waiting for anything, in keeping with
    // IsInitialized, which is true from the start.
    Task<Ref<CharacterModel>> Setup(CombatPlayer, Ref<ICombatantSpawnSlot>) override { co_return nullptr; }
    void Teardown() override {}

private:
    CombatPlayer m_player;
    Ref<SceneObject> m_object = SceneObject::Create("Combatant");
    Ref<CharacterModel> m_model;
    Ref<CombatCharacterAnimationController> m_controller;
    Ref<ICombatantSpawnSlot> m_slot;
    Ref<ICombatantTinkrelsManager> m_tinkrels;
};

class BodilessCombatants final : public ICombatantsManager {
public:
    const std::vector<Ref<ICombatant>>& Combatants() const override { return m_refs; }
    bool TryGetCombatant(bool isNPC, Ref<ICombatant>& combatant) const override
    {
        combatant = nullptr;
        for (const Ref<ICombatant>& each : m_refs) {
            // The first match wins, so with two players on one side the later one is not found
            // this way.
            if (each->Player().IsNpc == isNPC && !combatant)
                combatant = each;
        }
        return bool(combatant);
    }
    Ref<ICombatant> GetOpponentCombatant(const ICombatant& combatant) const override
    {
        Ref<ICombatant> opponent;
        // The result can be ignored because a failed lookup leaves opponent null.
        TryGetCombatant(!combatant.Player().IsNpc, opponent);
        return opponent;
    }
    bool TryGetCombatantForPlayer(const std::string& codename, Ref<ICombatant>& combatant) const override
    {
        combatant = nullptr;
        for (const Ref<ICombatant>& each : m_refs) {
            if (each->Player().Codename == codename)
                combatant = each;
        }
        return bool(combatant);
    }
    Ref<ICombatant> SpawnCombatant(const CombatPlayer& player) override
    {
        Ref<ICombatant> existing;
        if (TryGetCombatantForPlayer(player.Codename, existing))
            return existing;
        // Each combatant is allocated apart, so its address holds when the vector grows and the
        // references in m_refs stay good.
        m_owned.push_back(std::make_unique<BodilessCombatant>(player));
        m_refs.emplace_back(m_owned.back().get());
        return m_refs.back();
    }

private:
    // Declared before m_refs and so destroyed after it: the references go first.
    std::vector<std::unique_ptr<BodilessCombatant>> m_owned;
    std::vector<Ref<ICombatant>> m_refs;
};

} // namespace Tavro

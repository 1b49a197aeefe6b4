#pragma once

#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/CombatPlayer.h"
#include "di/Factory.h"
#include "di/Installer.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class CharacterFactory;
class CombatSessionManager;
class SignalBus;
struct CombatSessionPlayersDidUpdateSignal;

/// A combat player's body in the combat scene. It owns its model, keeps the player's latest record and announces
/// each change of it.
class Combatant final : public Component,
                        public ICombatant,
                        public ISignalListener<CombatSessionPlayersDidUpdateSignal> {
public:
    /// A new combatant under the combatants' parent, which starts loading its model at once.
    class Factory : public IFactory<Ref<Combatant>(CombatPlayer, Ref<ICombatantSpawnSlot>)> {};
    class FactoryImpl;

    static void Describe(TypeBuilder<Combatant>& type);

    Engine::Transform& Transform() const override { return GetTransform(); }
    const Ref<CharacterModel>& Model() const override { return m_model; }
    const Ref<CombatCharacterAnimationController>& AnimationController() const override
    {
        return m_animationController;
    }
    const CombatPlayer& Player() const override { return m_player; }
    const Ref<ICombatantSpawnSlot>& SpawnSlot() const override { return m_spawnSlot; }
    const Ref<ICombatantTinkrelsManager>& TinkrelManager() const override { return m_tinkrelManager; }
    bool IsInitialized() const override { return m_isInitialized; }
    Task<Ref<CharacterModel>> Setup(CombatPlayer player, Ref<ICombatantSpawnSlot> slot) override;
    void Teardown() override;

    void OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal) override;

private:
    static Task<Ref<CharacterModel>> Load(Ref<Combatant> self, Protos::Common::Character character);
    void ConfigureModel(const Ref<CharacterModel>& model);

    Ref<CharacterModel> m_model;
    Ref<CombatCharacterAnimationController> m_animationController;
    CombatPlayer m_player;
    Ref<ICombatantSpawnSlot> m_spawnSlot;
    bool m_isInitialized = false;
    Ref<ICombatantTinkrelsManager> m_tinkrelManager;
    Ref<SignalBus> m_signalBus;
    Ref<CharacterFactory> m_characterFactory;
    Ref<CombatSessionManager> m_combatSessionManager;
};

/// Makes each combatant from its template under the combatants' parent.
class Combatant::FactoryImpl final : public Combatant::Factory {
public:
    static void Describe(TypeBuilder<FactoryImpl>& type);

    Ref<Combatant> Create(CombatPlayer player, Ref<ICombatantSpawnSlot> slot) override;

private:
    Ref<Container> m_container;
    Ref<Combatant> m_prefab;
    Ref<Engine::Transform> m_parent;
};

/// On the combatant's template: binds the combatant, its companions and status effects, the factories of its
/// models, timelines and effects, and declares the combatant's signals.
class CombatantInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CombatantInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<Combatant> m_combatant;
};

} // namespace Tavro

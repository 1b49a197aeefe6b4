/*
 * Sets up a container in which whole fights can be played without a server, and builds the records
 * that drive them. The stage's constructor declares the signals, binds the services, makes the
 * arena, starts the container and then resolves the handles its users work with. Robots and
 * companions are prefabs with installers of their own, which bind the real controllers but take
 * the models from the bundles. After construction, Start opens the session, and records can then
 * be queued.
 */
#pragma once

#include "assets/archives/CombatArchives.h"
#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/combatants/CombatCharacterAnimationController.h"
#include "combat/combatants/Combatant.h"
#include "combat/combatants/CombatantSpawnSlot.h"
#include "combat/combatants/CombatantStatusEffectController.h"
#include "combat/combatants/CombatantTinkrel.h"
#include "combat/combatants/CombatantsManager.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/playback/CombatActionManager.h"
#include "combat/playback/actions/CombatActionList.h"
#include "combat/scene/CombatTimelines.h"
#include "combat/screens/CombatUI.h"
#include "combat/session/CombatSessionManager.h"
#include "combat/session/CombatUpdateQueue.h"
#include "combat/views/hud/StatusEffectView.h"
#include "companions/TinkrelGameMasterTemplates.h"
#include "core/effects/EffectFactory.h"
#include "core/effects/PrefabFactory.h"
#include "di/Container.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "protocol/combatv2/CombatV2.h"
#include "raid/api/RaidSignals.h"
#include "robots/models/CharacterFactory.h"
#include "robots/tinkrels/TinkrelFactory.h"
#include "sandbox/content/Authored.h"
#include "signals/CharacterSignals.h"
#include "signals/SignalBusInstaller.h"
#include "tests/combat/RecordingCombatManager.h"
#include "tests/support/MockPlayerManager.h"

namespace Tavro {

/// The robots' combat models straight from their bundle, by the robot's name, as the combat archive would give them.
class BundledCombatModels final : public CharacterFactory {
public:
    // Names the member the container fills in. Create instantiates through it and could not work
    // without it.
    static void Describe(TypeBuilder<BundledCombatModels>& type) { type.Inject(&BundledCombatModels::m_container); }

    Task<Ref<CharacterModel>> Create(Protos::Common::Character character, Ref<Transform> parent) override
    {
        // Only Skarra is told apart; any other character gets Kestrin's model. With the ending
        // added below, Skarra loads "SkarraCombat".
        const std::string name = character == Protos::Common::Character::CHARACTER_SKARRA ? "Skarra" : "Kestrin";
        // A model comes a frame after it was asked for at the soonest, as an archive's load does.
        co_await NextFrame();
        // Instantiated through the injected container and not the plain Instantiate, so the model
        // is set up with the bindings of the robot it belongs to.
        co_return m_container->Instantiate(
            BundleArchive::Find("characters/robots")->Load<CharacterModel>(name + "Combat"), parent);
    }

private:
    Ref<Container> m_container;
};

/// A companion's model straight from its bundle.
class BundledTinkrelModels final : public TinkrelFactory {
public:
    static void Describe(TypeBuilder<BundledTinkrelModels>& type) { type.Inject(&BundledTinkrelModels::m_container); }

    // The companion and its type are ignored: whichever is asked for, the model is "Spark". Unlike
    // the combat models, it is given without waiting a frame.
    Task<Ref<CharacterModel>> Create(std::optional<Protos::Tinkrel::Tinkrel>, Ref<Transform> parent,
                                     std::optional<Protos::Tinkrel::TinkrelV3Type>) override
    {
        co_return m_container->Instantiate(BundleArchive::Find("characters/tinkrels")->Load<CharacterModel>("Spark"),
                                           parent);
    }

private:
    Ref<Container> m_container;
};

/// The companion's own bindings, with its model taken from the bundle.
class BundledTinkrelInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<BundledTinkrelInstaller>& type) { type.NoMembers(); }

    void InstallBindings(Container& container) override
    {
        // The installer sits on the same object as the companion's components and binds those
        // instances, so no second companion is made.
        container.BindInstance(GetComponent<CombatantTinkrel>()).WithInterfaces().AsOwnClass().Eager();
        container.BindInstance(GetComponent<CombatantTinkrelAnimationController>())
            .WithInterfaces()
            .AsOwnClass()
            .Eager();
        // Bound under the factory's base type, which is how code that asks for a TinkrelFactory
        // comes to use the bundle.
        container.Bind<BundledTinkrelModels>().As<TinkrelFactory>();
        DeclareSignal<CombatantTinkrelModelDidSpawnSignal>(container);
    }
};

/// The combatant's own bindings, with its models taken from the bundle in place of the combat archive.
class BundledCombatantInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<BundledCombatantInstaller>& type)
    {
        // Lets the content set the field by name; the stage's combatant prefab points it at its
        // own object.
        type.Field<&BundledCombatantInstaller::m_combatant>();
    }

    void InstallBindings(Container& container) override
    {
        container.BindInstance(m_combatant).WithInterfaces().AsOwnClass().Eager();
        container.Bind<CombatantTinkrelsManager>().WithInterfaces().AsOwnClass();
        // Made together with the container and not at the first request, so it is in place when
        // the first records and signals arrive.
        container.Bind<CombatantStatusEffectController>().WithInterfaces().AsOwnClass().Eager();
        // This binding swaps the source of the models: whoever asks for a CharacterFactory in this
        // container gets the one that reads the bundle.
        container.Bind<BundledCombatModels>().As<CharacterFactory>();
        container.Bind<TimelineFactoryImpl>().As<TimelineFactory>();
        // The companion prefab that this factory needs is bound in the stage's container,
        // restricted to this factory type.
        container.Bind<CombatantTinkrel::FactoryImpl>().As<CombatantTinkrel::Factory>();
        container.Bind<CombatStatusEffectFactoryImpl>().As<CombatStatusEffectFactory>();
        container.Bind<PrefabFactory>();
        container.Bind<EffectFactory>();
        // CombatantStatsDidUpdateSignal is declared in the stage's container as well; the other
        // four are declared here alone.
        DeclareSignals<CombatantModelDidSpawnSignal, CombatantStatsDidUpdateSignal, CombatAnimationDidBeginSignal,
                       CombatAnimationDidEndSignal, CombatAnimationEventDidTriggerSignal>(container);
    }

private:
    Ref<Combatant> m_combatant;
};

/// The combat scene's playback and combatants over the robots' real combat models, each with its label, and the
/// fight's camera, in a root container: what a test or a benchmark plays fights on, writing the server's records
/// itself.
struct CombatStage {
    using State = Protos::CombatV2::CombatV2Proto_CombatState;
    using Action = Protos::CombatV2::CombatActionV2;
    using CombatRecordPtr = std::shared_ptr<Protos::CombatV2::CombatV2Proto>;

    /// The signal bus must be installed in the container, and the bundles open.
    explicit CombatStage(Container& container)
    {
        // The signals are declared before the services are bound and the arena is made, so they
        // are known to whatever subscribes while being set up.
        DeclareSignals<CombatSessionStateDidChangeSignal, CombatSessionPlayersDidUpdateSignal,
                       CombatSessionDidStartSignal, CombatSessionDidEndSignal, CombatSessionDidLogSignal,
                       CombatDidSkipIntroSignal, CombatantStatsDidUpdateSignal, CombatantDidSpawnSignal,
                       CombatRaidWillStartFloorSignal, CombatRaidDidRequestAutoRevive,
                       CombatBackgroundCharacterIntroDidTriggerSignal, AnimationDidBeginSignal, AnimationDidEndSignal,
                       AnimationEventDidTriggerSignal>(container);
        // The container gets a Ref to a member of this struct, here and for the combat manager
        // below. The stage must therefore not be moved, and must outlive everything that uses
        // them.
        container.BindInstance<IPlayerManager>(Ref(&player));
        container.Bind<CombatGameMasterTemplates>().WithInterfaces();
        container.Bind<TinkrelGameMasterTemplates>().WithInterfaces();
        container.Bind<CombatSessionManager>().WithInterfaces();
        container.Bind<CombatUpdateQueue>();
        container.BindInstance<ICombatManager>(Ref(&combatManager));
        container.Bind<CombatReactionAnimationHelper>();
        container.Bind<CombatUI>();
        container.Bind<CombatActionList>().WithInterfaces().AsOwnClass();
        container.Bind<CombatActionManager>(CombatActionSettings{}).WithInterfaces().AsOwnClass();
        // The two names are those by which timeline tracks are told apart by side. The binding is
        // repeated in each sub-container, so a robot's timelines are handled within its own.
        container.Bind<CombatTimelineProcessor>(std::string("NPC"), std::string("Player")).CopiedIntoSubContainers();
        container.BindValue(CombatantTimelineBindings{});
        container.BindInstance(Content::Parse<CombatStatusEffectAssetArchive>(STATUS_EFFECTS)).InterfacesOnly();
        container.BindInstance(Content::Parse<CombatEffectPrefabAssetArchive>(HIT_EFFECTS)).InterfacesOnly();
        // The arena has to exist before the next bindings, which take the camera and the spawn
        // manager out of it.
        arena = Instantiate(Content::Parse<SceneObject>(ARENA));
        camera = arena->GetComponentInChildren<Engine::Camera>();
        container.BindInstance(camera);
        container.BindInstance(arena->GetComponentInChildren<CombatantSpawnManager>()).WithInterfaces().AsOwnClass();
        // The prefab is visible to the factory alone. Bound openly, it could be handed to code
        // that asks for a Combatant and means a living one.
        container.BindInstance(Content::Parse<Combatant>(COMBATANT)).OnlyFor<Combatant::FactoryImpl>();
        // Tells the factory where to put new combatants. A Transform bound without the restriction
        // would answer unrelated requests for one.
        container.BindInstance(Ref<Transform>(&arena->GetTransform())).OnlyFor<Combatant::FactoryImpl>();
        container.Bind<Combatant::FactoryImpl>().As<Combatant::Factory>();
        // Bound here although the factory itself is bound in each combatant's container, so that
        // one parsed prefab serves both robots.
        container.BindInstance(Content::Parse<CombatantTinkrel>(COMPANION)).OnlyFor<CombatantTinkrel::FactoryImpl>();
        container.BindCopyOf(Content::Parse<CombatantsManager>(R"({"CombatantsManager": {}})"))
            .WithInterfaces()
            .AsOwnClass();
        // Comes after the last binding and before the first Resolve, so the handles below are
        // taken from a container that is fully set up.
        container.Start();
        sessions = container.Resolve<CombatSessionManager>();
        playback = container.Resolve<CombatActionManager>();
        list = container.Resolve<CombatActionList>();
        queue = container.Resolve<CombatUpdateQueue>();
        combatants = container.Resolve<CombatantsManager>();
    }

    // The side follows from the codename alone: "npc" is the enemy and any other name a player.
    // The maximum is fixed at 100, so 40 health shows as 0.4, and a health of 150 lies above the
    // maximum.
    static Protos::CombatV2::CombatPlayerV2Proto Player(const std::string& codename, int32_t health, int32_t armor = 0)
    {
        using Stat = Protos::CombatV2::CombatStatV2;
        Protos::CombatV2::CombatPlayerV2Proto player{.Codename = codename, .IsNpc = codename == "npc"};
        // The stats are keyed by the enum's number, as the record holds them, and the whole map is
        // replaced at once.
        player.Character.Mutable().CombatStats = {{int32_t(Stat::COMBAT_STAT_CURRENT_HEALTH), health},
                                                  {int32_t(Stat::COMBAT_STAT_MAX_HEALTH), 100},
                                                  {int32_t(Stat::COMBAT_STAT_ARMOR), armor}};
        return player;
    }

    // Each call makes a new record holding both sides without armor, so a test may change or erase
    // entries without touching earlier records. The combat id stays the same, which makes them
    // records of one fight.
    static CombatRecordPtr Message(State state, const std::string& active, int32_t adaHealth = 100,
                                   int32_t npcHealth = 100)
    {
        auto record = std::make_shared<Protos::CombatV2::CombatV2Proto>();
        record->CombatId = "combat-1";
        record->CombatType = Protos::CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_STANDARD;
        record->CombatState = state;
        record->ActivePlayer = active;
        record->Players["ada"] = Player("ada", adaHealth);
        record->Players["npc"] = Player("npc", npcHealth);
        return record;
    }

    /// A step; a card step plays a basic attack on the other side.
    static Protos::CombatV2::CombatLogEntryV2Proto Step(const std::string& codename, Action action, int64_t id,
                                                        int32_t health = 100)
    {
        // The player here is a copy of its own, apart from the record's Players and without armor.
        // A test that needs the two to agree has to set both.
        Protos::CombatV2::CombatLogEntryV2Proto entry{
            .CombatPlayer = Player(codename, health), .CombatAction = action, .Id = id};
        // Playing and discarding both name a card, so both get one. A join or an upkeep has none.
        if (action == Action::COMBAT_ACTION_USE_CARD || action == Action::COMBAT_ACTION_DISCARD_CARD) {
            auto& card = entry.CombatCard.Mutable();
            card.CombatCard = Protos::CombatV2::CombatCardV2::COMBAT_CARD_ATTACK;
            card.PlayerAction = Protos::CombatV2::CombatCardActionV2::COMBAT_CARD_ACTION_BASIC_ATTACK;
            card.Behaviors.emplace_back().SetAttackBehavior(
                {.DamageMultiplier = 1, .Target = Protos::CombatV2::CombatTargetV2::COMBAT_TARGET_OPPONENT});
        }
        return entry;
    }

    // The first record holds both sides at 100 health and no log entries; the robots come in with
    // the join steps that are queued later.
    void Start() const
    {
        sessions->StartSession(Message(State::START_COMBAT, "ada"), Protos::Common::Character::CHARACTER_KESTRIN,
                               Protos::Common::Character::CHARACTER_SKARRA);
    }

    // The player's slot is at the origin, turned half round, and the enemy's is 5 away along z
    // without a turn. Only the player's slot has a place for a companion. Tests rely on the slot's
    // name and on this distance.
    static constexpr std::string_view ARENA = R"({"CombatantSpawnManager": {}, "children": {
        "PlayerSlot": {"rotation": [0, 180, 0], "CombatantSpawnSlot": {"m_slotType": "Player"},
                       "children": {"TinkrelSlot": {"CombatantTinkrelSlot": {}}}},
        "NPCSlot": {"position": [0, 0, 5], "CombatantSpawnSlot": {"m_slotType": "NPC"}},
        "Camera": {"position": [2, 3, -9], "rotation": [15, -10, 0], "Camera": {"fieldOfView": 45}}}})";
    // The "." makes the installer's field refer to the object it sits on. The label is taken from
    // the real scene, so its authored offset and child paths are those of the game.
    static constexpr std::string_view COMBATANT =
        R"({"ObjectContext": {}, "BundledCombatantInstaller": {"m_combatant": "."}, "Combatant": {},
        "children": {"Label": {"from": "@scenes/combat-scene/CombatantLabel"}}})";
    static constexpr std::string_view COMPANION = R"({"ObjectContext": {}, "BundledTinkrelInstaller": {},
        "CombatantTinkrel": {}, "CombatantTinkrelAnimationController": {}})";
    // The name is what tests search for, and the timed end after 0.5 seconds is what makes the
    // impacts go away by themselves.
    static constexpr std::string_view HIT_EFFECTS = R"({"$type": "CombatEffectPrefabAssetArchive",
        "m_assets": [{"ID": "Impact", "Prefab": {"name": "Impact", "Effect": {"m_destructionEvent": "Timed", "m_lifetimeSeconds": 0.5}}}]})";
    // The ID is the key of the status, the name is what its object is called: armor puts a
    // "Shield(Clone)" on the robot and an auto-revive a "Halo(Clone)".
    static constexpr std::string_view STATUS_EFFECTS = R"({"$type": "CombatStatusEffectAssetArchive", "m_assets": [
        {"ID": "Armor", "Asset": {"name": "Shield"}}, {"ID": "Corrode", "Asset": {"name": "Rust"}},
        {"ID": "AutoRevive", "Asset": {"name": "Halo"}}]})";

    // NiceMock lets calls without an expectation pass quietly. Members are destroyed in reverse
    // order, so the two managers, declared first, outlast the handles below them.
    testing::NiceMock<MockPlayerManager> player;
    RecordingCombatManager combatManager;
    Ref<SceneObject> arena;
    Ref<Engine::Camera> camera;
    Ref<CombatSessionManager> sessions;
    Ref<CombatActionManager> playback;
    Ref<CombatActionList> list;
    Ref<CombatUpdateQueue> queue;
    Ref<CombatantsManager> combatants;
};

} // namespace Tavro

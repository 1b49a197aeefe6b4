/*
 * Runs the manager of the team-mates' background robots against a real combat session, with a
 * lobby and a model factory that the test controls. The fixture puts four players in the lobby,
 * one of them the local player, and binds everything before the container starts. A test then
 * sends combat messages into the session, and the manager answers by taking or freeing slots.
 * Models arrive separately, when the factory releases them, so slot bookkeeping and living models
 * can be checked apart. Removed models need frames to go, so a test runs some before it counts.
 */
#include "combat/combatants/CombatantSpawnSlot.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/session/CombatSessionManager.h"
#include "engine/base/Enum.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/matchmaking/Matchmaking.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "raid/background/RaidBackgroundCharacterManager.h"
#include "raid/matchmaking/Lobby.h"
#include "raid/matchmaking/MatchmakingResults.h"
#include "robots/models/CharacterFactory.h"
#include "robots/models/CharacterModel.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/SignalTest.h"

#include <deque>

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using State = CombatV2::CombatV2Proto_CombatState;
using Character = Protos::Common::Character;

/// Three background slots whose order is not their place in the scene, and two slots for the opening's copies.
constexpr std::string_view SLOTS = R"({"CombatantSpawnManager": {}, "children": {
    "Back2": {"CombatantSpawnSlot": {"m_slotType": "Background", "m_order": 2}},
    "Back0": {"CombatantSpawnSlot": {"m_slotType": "Background", "m_order": 0}},
    "Back1": {"CombatantSpawnSlot": {"m_slotType": "Background", "m_order": 1}},
    "Intro0": {"CombatantSpawnSlot": {"m_slotType": "BackgroundIntro", "m_order": 0}},
    "Intro1": {"CombatantSpawnSlot": {"m_slotType": "BackgroundIntro", "m_order": 1}}}})";

/// Models that arrive when the test releases them, in the order asked for.
class HeldCharacterFactory final : public CharacterFactory {
public:
    static void Describe(TypeBuilder<HeldCharacterFactory>& type) { type.Inject(&HeldCharacterFactory::m_container); }

    // The requested robot is ignored, since the tests count models and do not look at their kind.
    // The call returns a task at once, and the model is made when the queued source is completed.
    Task<Ref<CharacterModel>> Create(Character, Ref<Transform> parent) override
    {
        m_waiting.emplace_back();
        return Deliver(this, m_waiting.back().ToTask(), parent);
    }

    void ReleaseAll()
    {
        // The source is copied and taken off the queue before it is completed. If the completion
        // leads to another request, that one joins a consistent queue and is released by the same
        // loop.
        while (!m_waiting.empty()) {
            const TaskSource<bool> source = m_waiting.front();
            m_waiting.pop_front();
            source.SetResult(true);
        }
    }

private:
    // A static coroutine that takes its arguments by value: they are kept in its frame while it
    // waits, whereas a reference or a plain this could dangle by the time the model is released.
    static Task<Ref<CharacterModel>> Deliver(Ref<HeldCharacterFactory> self, Task<bool> released, Ref<Transform> parent)
    {
        co_await released;
        // The factory may be gone by the time the wait ends; the request then yields no model
        // instead of reaching for the container.
        if (!self)
            co_return nullptr;
        co_return self->m_container->Instantiate(Content::Parse<CharacterModel>(R"({"CharacterModel": {}})"), parent);
    }

    Ref<Container> m_container;
    std::deque<TaskSource<bool>> m_waiting;
};

/// The lobby of the raid, with every member's robot.
class LobbyOfTheRaid final : public IMatchmakingManager {
public:
    static void Describe(TypeBuilder<LobbyOfTheRaid>& type) { type.NoMembers(); }

    std::shared_ptr<ILobby> CurrentLobby() const override { return lobby; }
    bool IsLobbyOwner() const override { return false; }
    // Neither this nor the next method calls its callback, so code that waits for an answer from
    // this lobby gets none.
    void LeaveLobby(Callback<void(const LeaveLobbyResult&)>) override {}
    void SetLobbyCharacter(Character, LobbyCallback<SetLobbyCharacterResult>) override {}

    std::shared_ptr<ILobby> lobby;
};

CombatV2::CombatPlayerV2Proto Player(const std::string& codename, bool isNpc, int32_t health)
{
    CombatV2::CombatPlayerV2Proto player{.Codename = codename, .IsNpc = isNpc};
    // Combat stats are a map from the enum's number to a value. Current health is the one entry
    // set, so a maximum has to come from the combat template.
    player.Character.Mutable().CombatStats = {
        {static_cast<int32_t>(CombatV2::CombatStatV2::COMBAT_STAT_CURRENT_HEALTH), health}};
    return player;
}

class RaidBackgroundCharactersTest : public SignalTest {
protected:
    void SetUp() override
    {
        Declare<CombatSessionDidStartSignal, CombatSessionDidLogSignal, CombatSessionPlayersDidUpdateSignal,
                CombatSessionStateDidChangeSignal, CombatBackgroundCharacterIntroDidTriggerSignal,
                CombatSessionDidEndSignal>();
        // This makes ada the local player, the lobby member who is not given a background robot.
        ON_CALL(m_player, Codename()).WillByDefault(testing::ReturnRefOfCopy(std::string("ada")));
        Protos::Matchmaking::LobbyProto lobby;
        for (const auto& [name, character] : {std::pair{"ada", Character::CHARACTER_KESTRIN},
                                              {"wren", Character::CHARACTER_SKARRA},
                                              {"osk", Character::CHARACTER_BRENNIC},
                                              {"pim", Character::CHARACTER_IRISA}})
            lobby.Players.push_back({.Name = name, .CharacterLoadout = {{.Character = character, .Health = 50}}});
        // The lobby is filled before the container starts, so the manager finds its members
        // however early it asks.
        m_lobby.lobby = std::make_shared<Lobby>(lobby);
        m_slots = Instantiate(Content::Parse<CombatantSpawnManager>(SLOTS));
        Container& container = GetContainer();
        container.BindInstance<IPlayerManager>(m_player);
        container.Bind<CombatGameMasterTemplates>().WithInterfaces();
        container.Bind<CombatSessionManager>().WithInterfaces();
        container.BindInstance<IMatchmakingManager>(Ref(&m_lobby));
        container.BindInstance<ICombatantSpawnSlotsManager>(m_slots);
        container.Bind<HeldCharacterFactory>().As<CharacterFactory>();
        container.BindValue(uint32_t(30));
        container.Bind<RaidBackgroundCharacterManager>().WithInterfaces().AsOwnClass();
        StartContainer();
        // The templates are added once the container can resolve them, and before a session
        // starts. Each has a maximum of 100, so the lobby's health of 50 is a robot at half
        // health, not a fainted one.
        const auto templates = Resolve<CombatGameMasterTemplates>();
        for (const Character robot : {Character::CHARACTER_KESTRIN, Character::CHARACTER_SKARRA,
                                      Character::CHARACTER_BRENNIC, Character::CHARACTER_IRISA})
            templates->AddOrUpdateCharacter(std::string("COMBAT_") + std::string(EnumName(robot)),
                                            {.Character = robot, .MaxHealth = 100});
        m_sessions = Resolve<CombatSessionManager>();
        m_manager = Resolve<RaidBackgroundCharacterManager>();
        // The manager asks for models through the base type. The cast gives the test the held
        // type, whose release method the base does not offer.
        m_factory = Resolve<CharacterFactory>().As<HeldCharacterFactory>();
    }

    /// The raid's fight as the server sends it to ada, against the boss; the shared log carries Osk's health, when
    /// given. The team-mates come from the lobby.
    static std::shared_ptr<CombatV2::CombatV2Proto> Message(State state, std::optional<int32_t> oskHealth = {})
    {
        auto message = std::make_shared<CombatV2::CombatV2Proto>();
        message->CombatId = "raid-1";
        message->CombatType = CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_RAID;
        message->CombatState = state;
        message->Players["ada"] = Player("ada", false, 50);
        message->Players["boss"] = Player("boss", true, 300);
        if (oskHealth)
            message->SharedCombatLog.push_back({.CombatPlayer = Player("osk", false, *oskHealth),
                                                .CombatAction = CombatV2::CombatActionV2::COMBAT_ACTION_USE_CARD,
                                                .Id = ++s_logId});
        return message;
    }

    void Enter(State state) { m_sessions->SetState(*Message(state)); }

    // Static, so the ids keep rising across messages and a later log entry never repeats an
    // earlier id. In the first test Osk's fall and revival are thus two separate entries.
    static inline int64_t s_logId = 0;

    // Gives -1 both for a player who is not placed and for one placed without a slot, which no
    // real slot order here equals.
    int32_t SlotOrderOf(const std::string& codename) const
    {
        const auto* metadata = m_manager->SpawnedCharacters().TryGet(codename);
        return metadata && (*metadata)->SpawnSlot ? (*metadata)->SpawnSlot->Order() : -1;
    }

    static size_t LiveModels()
    {
        size_t count = 0;
        // A model that is marked for destruction can still be found in the scene, so it is left
        // out of the count.
        for (const Ref<CharacterModel>& model : Scenes::FindComponents<CharacterModel>(true))
            count += !model->GetSceneObject().IsBeingDestroyed();
        return count;
    }

    testing::NiceMock<MockPlayerManager> m_player;
    LobbyOfTheRaid m_lobby;
    Ref<CombatantSpawnManager> m_slots;
    Ref<CombatSessionManager> m_sessions;
    Ref<RaidBackgroundCharacterManager> m_manager;
    Ref<HeldCharacterFactory> m_factory;
};

TEST_F(RaidBackgroundCharactersTest, TeamMatesTakeTheSlotsByOrderAndAFaintedOneLeavesAndIsNotPlacedAgain)
{
    // The slots stand in the scene as 2, 0, 1, and the lobby lists wren, osk and pim after ada.
    // The expected 0, 1, 2 shows that the slot's order field decides, not its place among the
    // children.
    m_sessions->StartSession(Message(State::START_COMBAT), Character::CHARACTER_KESTRIN, {});
    EXPECT_EQ(SlotOrderOf("wren"), 0);
    EXPECT_EQ(SlotOrderOf("osk"), 1);
    EXPECT_EQ(SlotOrderOf("pim"), 2);
    EXPECT_FALSE(m_manager->SpawnedCharacters().TryGet("ada"));
    EXPECT_EQ(m_manager->FreeSlotCount(), 0);
    // Placed in the opening: they stand still until it ends. Only two of them fit the opening's slots.
    for (const auto& [codename, metadata] : m_manager->SpawnedCharacters())
        EXPECT_FALSE(metadata->InitialAnimationID) << codename;
    EXPECT_EQ(m_manager->SpawnedIntroCharacters().size(), 2u);
    m_factory->ReleaseAll();
    RunFrames(2);
    // Three team-mates and two copies for the opening make five models, and none exists before the
    // release.
    EXPECT_EQ(LiveModels(), 5u);

    Enter(State::UPKEEP);
    Enter(State::PICK_MOVE);
    RunFrames(2);
    EXPECT_TRUE(m_manager->SpawnedIntroCharacters().empty());
    EXPECT_EQ(LiveModels(), 3u) << "the opening's copies are gone";

    // Osk faints: the robot leaves and its slot is free, but Osk is not placed again while fainted.
    m_sessions->SetPlayerStates(Message(State::PICK_MOVE, 0));
    RunFrames(2);
    EXPECT_FALSE(m_manager->SpawnedCharacters().TryGet("osk"));
    EXPECT_EQ(m_manager->FreeSlotCount(), 1);
    // The tick is called by hand to give the manager its chance to fill the free slot. The count
    // of 1 afterwards shows that it passed Osk over.
    m_manager->ScheduledTick();
    EXPECT_EQ(m_manager->FreeSlotCount(), 1);
    EXPECT_EQ(LiveModels(), 2u);

    // Revived, Osk comes back into the free slot and plays its entrance as soon as its model is there.
    m_sessions->SetPlayerStates(Message(State::PICK_MOVE, 20));
    m_manager->ScheduledTick();
    // The slot is taken although the new model is still held by the factory, as nothing is
    // released after the revival. The entrance animation is therefore still noted in the metadata
    // and can be read below.
    EXPECT_EQ(SlotOrderOf("osk"), 1);
    const auto* osk = m_manager->SpawnedCharacters().TryGet("osk");
    ASSERT_TRUE(osk);
    EXPECT_EQ((*osk)->InitialAnimationID, CombatAnimationID(CombatAnimationType::Spawn));
}

TEST_F(RaidBackgroundCharactersTest, AModelThatArrivesAfterTheFightEndedIsDestroyed)
{
    m_sessions->StartSession(Message(State::START_COMBAT), Character::CHARACTER_KESTRIN, {});
    // Five model requests are still waiting when the fight ends, so the slots have to be freed
    // without any model to remove.
    Enter(State::END_COMBAT);
    EXPECT_TRUE(m_manager->SpawnedCharacters().empty());
    EXPECT_EQ(m_manager->FreeSlotCount(), 3);
    m_factory->ReleaseAll();
    RunFrames(2);
    // Only the opening's two copies, which the fight's end leaves to the first turn, are still standing.
    EXPECT_EQ(LiveModels(), 2u);
}

} // namespace
} // namespace Tavro

/*
 * Shows the other players' robots in the background of a raid fight and animates them from the
 * session's signals. Free slots wait in a queue: FillFreeSlots takes one for each living remote
 * player it can place, and ClearSlot puts it back. A second set of the same robots stands on intro
 * slots until the first move is picked. Models load asynchronously, so a metadata record exists
 * before its model and controller do, and the handlers must cope with both being null.
 */
#include "raid/background/RaidBackgroundCharacterManager.h"

#include "combat/api/combatants/ICombatCharacterAnimationController.h"
#include "combat/api/combatants/ICombatantSpawnSlot.h"
#include "combat/api/core/CombatCard.h"
#include "combat/api/session/CombatSessionLog.h"
#include "combat/api/session/ICombatSession.h"
#include "combat/api/session/ICombatSessionManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "raid/api/matchmaking/LobbyPlayer.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/models/CharacterFactory.h"
#include "robots/models/CharacterModel.h"

namespace Tavro {

using Self = RaidBackgroundCharacterManager;
using CombatState = Protos::CombatV2::CombatV2Proto_CombatState;
using CombatAction = Protos::CombatV2::CombatActionV2;

namespace {

// Serves both to start the animation and to recognise its end in OnDespawnFinished, so the two
// can't drift apart.
const CombatAnimationID DESPAWN(CombatAnimationType::Despawn);

// Without a controller, as while the model is still loading, the animation is dropped and not
// played later.
void Trigger(const BackgroundCharacterMetadata& metadata, const CombatAnimationID& id)
{
    if (metadata.AnimationController)
        metadata.AnimationController->TryTriggerAnimation(id);
}

} // namespace

// A null slot counts as order 0. Orders 2 and 5 give -1, 5 and 2 give 1, and equal orders give 0.
int SpawnSlotComparer::operator()(const Ref<ICombatantSpawnSlot>& first, const Ref<ICombatantSpawnSlot>& second) const
{
    const int32_t left = first ? first->Order() : 0;
    const int32_t right = second ? second->Order() : 0;
    return left < right ? -1 : (left > right ? 1 : 0);
}

void RaidBackgroundCharacterManager::Describe(TypeBuilder<RaidBackgroundCharacterManager>& type)
{
    type.Inject(&Self::m_tickFrequency)
        .Inject(&Self::m_spawnSlotsManager)
        .Inject(&Self::m_matchmakingManager)
        .Inject(&Self::m_combatSessionManager)
        .Inject(&Self::m_characterFactory);
}

RaidBackgroundCharacterManager::RaidBackgroundCharacterManager()
    : m_spawnSlotsQueue(0, SpawnSlotComparer{})
{
}

void RaidBackgroundCharacterManager::Initialize()
{
    const std::vector<Ref<ICombatantSpawnSlot>>* slots = nullptr;
    if (m_spawnSlotsManager->TryGetSlots(SlotType::Background, slots) && slots) {
        for (const Ref<ICombatantSpawnSlot>& slot : *slots)
            m_spawnSlotsQueue.Push(slot);
    }
    // The session may not exist yet; then nothing is placed, and the session's start signal tries
    // again.
    PlaceFirstCharacters();
}

// Called from Initialize and from the session's start, whichever finds robots to place first. The
// flag is set only once at least one robot has a record, so an empty attempt can be repeated
// without placing the intro robots twice.
void RaidBackgroundCharacterManager::PlaceFirstCharacters()
{
    if (m_isInitialized)
        return;
    FillFreeSlots();
    int32_t index = 0;
    for (const auto& [codename, metadata] : m_spawnedCharacterMetadata) {
        Ref<ICombatantSpawnSlot> introSlot;
        // With four robots and three intro slots, indexes 0 to 2 succeed and index 3 ends the
        // loop, so the fourth robot gets no intro.
        if (!m_spawnSlotsManager->TryGetSlot(SlotType::BackgroundIntro, index++, introSlot) || !introSlot)
            break;
        // A record of its own, because the intro robot has its own model and slot. It gets no
        // initial animation and waits for the intro signal.
        auto intro = std::make_shared<BackgroundCharacterMetadata>();
        intro->Character = metadata->Character;
        intro->IsActive = true;
        intro->SpawnSlot = introSlot;
        m_spawnedIntroMetadata.push_back(intro);
        Spawn(intro);
    }
    m_isInitialized = !m_spawnedCharacterMetadata.empty();
}

// Picks up players whom an earlier pass had to skip, and players for whom a slot has since come
// free.
void RaidBackgroundCharacterManager::ScheduledTick()
{
    if (m_spawnSlotsQueue.Count() > 0)
        FillFreeSlots();
}

void RaidBackgroundCharacterManager::FillFreeSlots()
{
    const Ref<ICombatSession> session = m_combatSessionManager->Session();
    if (!session)
        return;
    for (const auto& [codename, player] : session->RemotePlayers()) {
        if (m_spawnSlotsQueue.Count() == 0)
            return;
        // Skips fainted players and keeps to one robot for each code name.
        if (player.Character.Stats.Health < 1 || m_spawnedCharacterMetadata.contains(codename))
            continue;
        // The session knows the player's stats, but the robot to show comes from the lobby. A
        // player missing there, or without a loadout, is passed over and looked at again on a
        // later tick.
        const std::shared_ptr<ILobby> lobby = m_matchmakingManager->CurrentLobby();
        LobbyPlayer member;
        if (!lobby || !lobby->TryGetPlayer(codename, member) || !member.Loadout)
            continue;
        auto metadata = std::make_shared<BackgroundCharacterMetadata>();
        metadata->Character = member.Loadout->Character();
        // The health kept here is what later player updates are compared with.
        metadata->Stats = player.Character.Stats;
        metadata->SpawnSlot = m_spawnSlotsQueue.Top();
        metadata->IsActive = true;
        // During the opening the robots stand still until it hands over to the first upkeep.
        if (session->State() != CombatState::START_COMBAT)
            metadata->InitialAnimationID = CombatAnimationID(CombatAnimationType::Spawn);
        // Recorded before the model has loaded, so that the next tick doesn't place the same
        // player again.
        m_spawnedCharacterMetadata[codename] = metadata;
        Spawn(metadata);
        // Removes the slot read by Top above; nothing may be pushed to the queue between the two,
        // or a different slot could go.
        m_spawnSlotsQueue.Pop();
    }
}

// Starts the loading and doesn't wait for it; the result reaches the others through the shared
// metadata.
void RaidBackgroundCharacterManager::Spawn(const std::shared_ptr<BackgroundCharacterMetadata>& metadata)
{
    SpawnAsync(this, metadata);
}

// Both parameters are taken by value so that the coroutine holds them across the wait; a reference
// could dangle by the time the model arrives.
Task<> RaidBackgroundCharacterManager::SpawnAsync(Ref<RaidBackgroundCharacterManager> self,
                                                  std::shared_ptr<BackgroundCharacterMetadata> metadata)
{
    const Ref<Transform> parent = metadata->SpawnSlot ? Ref<Transform>(&metadata->SpawnSlot->Transform()) : nullptr;
    const Ref<CharacterModel> model = co_await self->m_characterFactory->Create(metadata->Character, parent);
    if (!model)
        co_return;
    metadata->Model = model;
    metadata->AnimationController = model->GetComponentInChildren<ICombatCharacterAnimationController>(true);
    // ClearSlot may have run during the wait. It had no model to destroy then, so the late one is
    // destroyed here; the slot has already gone back to the queue.
    if (!metadata->IsActive || !self) {
        Destroy(Ref<Object>(&model->GetSceneObject()));
        metadata->Model = nullptr;
        metadata->AnimationController = nullptr;
        co_return;
    }
    // The first animation is kept in the metadata until now because it needs the loaded model's
    // controller.
    if (metadata->AnimationController && metadata->InitialAnimationID)
        metadata->AnimationController->TryTriggerAnimation(*metadata->InitialAnimationID);
}

void RaidBackgroundCharacterManager::OnSignalFired(const CombatSessionDidStartSignal&)
{
    PlaceFirstCharacters();
}

void RaidBackgroundCharacterManager::OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal)
{
    if (!signal.Session)
        return;
    for (const auto& [codename, player] : signal.Session->RemotePlayers()) {
        const std::shared_ptr<BackgroundCharacterMetadata>* found = m_spawnedCharacterMetadata.TryGet(codename);
        if (!found)
            continue;
        // Holds its own pointer because RemoveCharacter below erases the map entry that found
        // points into.
        const std::shared_ptr<BackgroundCharacterMetadata> metadata = *found;
        const int32_t health = player.Character.Stats.Health;
        // With 40 stored, an update to 25 stores 25 and plays the damage, a second update with 25
        // stops here, and one with 0 removes the robot.
        if (health == metadata->Stats.Health)
            continue;
        if (health < 1) {
            RemoveCharacter(codename, true);
            continue;
        }
        metadata->Stats = player.Character.Stats;
        Trigger(*metadata, CombatAnimationID(CombatAnimationType::FullDamage));
    }
}

void RaidBackgroundCharacterManager::OnSignalFired(const CombatSessionDidLogSignal& signal)
{
    for (const CombatSessionLog& log : signal.SharedLogs) {
        const std::string codename = log.Player.Codename;
        const std::shared_ptr<BackgroundCharacterMetadata>* found = m_spawnedCharacterMetadata.TryGet(codename);
        if (!found || !(*found)->AnimationController)
            continue;
        const std::shared_ptr<BackgroundCharacterMetadata> metadata = *found;
        switch (log.Action) {
        case CombatAction::COMBAT_ACTION_USE_CARD:
        case CombatAction::COMBAT_ACTION_USE_ULTIMATE_ABILITY:
            // The card's own action picks the animation; a log without a card plays none.
            if (log.Card)
                Trigger(*metadata, CombatAnimationID(log.Card->RawProto.PlayerAction));
            break;
        case CombatAction::COMBAT_ACTION_LEAVE_COMBAT:
        case CombatAction::COMBAT_ACTION_FAINT:
            // The robot bows out first; then it is removed, which plays the despawn once more and frees the slot.
            OnDespawnFinished(metadata, {this, [this, codename] { RemoveCharacter(codename, true); }});
            // Triggered after the handler is registered, so that an end reported at once is not
            // missed.
            Trigger(*metadata, DESPAWN);
            break;
        default:
            break;
        }
    }
}

void RaidBackgroundCharacterManager::OnSignalFired(const CombatSessionStateDidChangeSignal& signal)
{
    switch (signal.CurrentState) {
    case CombatState::START_COMBAT:
        // Rewinds the count so that the intro signals begin with the first robot.
        m_backgroundIntroIndex = 0;
        break;
    case CombatState::PICK_MOVE:
        // The intro slots did not come from the queue, so these robots are destroyed directly;
        // ClearSlot would offer their slots to background robots.
        for (const std::shared_ptr<BackgroundCharacterMetadata>& intro : m_spawnedIntroMetadata) {
            if (intro->Model)
                Destroy(Ref<Object>(&intro->Model->GetSceneObject()));
        }
        m_spawnedIntroMetadata.clear();
        break;
    case CombatState::END_COMBAT:
    case CombatState::LEAVE_COMBAT:
        // Clears at once, with no despawn animation. RemoveCharacter won't do here, since it
        // erases from the map that this loop walks.
        for (const auto& [codename, metadata] : m_spawnedCharacterMetadata)
            ClearSlot(*metadata);
        m_spawnedCharacterMetadata.clear();
        break;
    case CombatState::UPKEEP:
        // Only the first upkeep after the opening plays the spawn, for robots that FillFreeSlots
        // placed without an initial animation. Later upkeeps leave the robots alone.
        if (signal.PreviousState != CombatState::START_COMBAT)
            break;
        for (const auto& [codename, metadata] : m_spawnedCharacterMetadata) {
            if (metadata->IsActive)
                Trigger(*metadata, CombatAnimationID(CombatAnimationType::Spawn));
        }
        break;
    default:
        break;
    }
}

// Each signal introduces the next robot in the order of placement. With two intro robots, the
// third signal does nothing.
void RaidBackgroundCharacterManager::OnSignalFired(const CombatBackgroundCharacterIntroDidTriggerSignal&)
{
    if (m_backgroundIntroIndex < 0 || std::cmp_greater_equal(m_backgroundIntroIndex, m_spawnedIntroMetadata.size()))
        return;
    Trigger(*m_spawnedIntroMetadata[size_t(m_backgroundIntroIndex)], CombatAnimationID(CombatAnimationType::Intro));
    ++m_backgroundIntroIndex;
}

// The record leaves the map at once, but with animation the slot stays taken until the despawn has
// ended. A code name that is no longer in the map is ignored, so a removal that comes late from a
// log does no harm after a health update has removed the robot.
void RaidBackgroundCharacterManager::RemoveCharacter(const std::string& codename, bool animate)
{
    const std::shared_ptr<BackgroundCharacterMetadata>* found = m_spawnedCharacterMetadata.TryGet(codename);
    if (!found)
        return;
    // Copied before the erase, which would otherwise leave found dangling and could free the
    // record.
    const std::shared_ptr<BackgroundCharacterMetadata> metadata = *found;
    m_spawnedCharacterMetadata.erase(codename);
    // Without a controller no end would be reported and the slot would stay taken, so it is
    // cleared right away.
    if (!animate || !metadata->AnimationController) {
        ClearSlot(*metadata);
        return;
    }
    // The callback holds the metadata, which the map no longer keeps alive.
    OnDespawnFinished(metadata, {this, [this, metadata] { ClearSlot(*metadata); }});
    Trigger(*metadata, DESPAWN);
}

// Must run once at most for each record, since each call pushes the slot and a second would let
// two robots share it. Clearing IsActive tells a SpawnAsync still waiting to discard its model.
void RaidBackgroundCharacterManager::ClearSlot(BackgroundCharacterMetadata& metadata)
{
    m_spawnSlotsQueue.Push(metadata.SpawnSlot);
    if (metadata.Model)
        Destroy(Ref<Object>(&metadata.Model->GetSceneObject()));
    metadata.Model = nullptr;
    metadata.AnimationController = nullptr;
    metadata.IsActive = false;
}

// Runs the callback once, at the first despawn end that the controller reports, then unsubscribes.
// Without a controller the callback is not called, so both callers check for one beforehand.
void RaidBackgroundCharacterManager::OnDespawnFinished(const std::shared_ptr<BackgroundCharacterMetadata>& metadata,
                                                       Callback<> then)
{
    const Ref<ICombatCharacterAnimationController> controller = metadata->AnimationController;
    if (!controller)
        return;
    // The list m_despawnHandlers owns the handler, and its own function refers to it only weakly;
    // a strong pointer there would keep it alive for good.
    auto handler = std::make_shared<DespawnHandler>();
    *handler = DespawnHandler{
        this, [this, controller, weak = std::weak_ptr<DespawnHandler>(handler), then](const CombatAnimationID& id) {
            // The controller reports the end of other animations too; those leave the handler
            // subscribed.
            if (id != DESPAWN)
                return;
            // Copied to the stack because unsubscribing can destroy this function together with
            // what it captured.
            const Callback<> next = then;
            if (const auto self = weak.lock()) {
                if (controller)
                    controller->AnimationFinished() -= *self;
                std::erase(m_despawnHandlers, self);
            }
            // Comes last, since the callback may destroy the model that the controller belongs to
            // or register a new handler.
            next();
        }};
    controller->AnimationFinished() += *handler;
    m_despawnHandlers.push_back(std::move(handler));
}

} // namespace Tavro

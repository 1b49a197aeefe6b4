/*
 * Composes combat messages on the client and passes them through the session manager and the
 * update queue. SpawnCharacters clears the old fight, makes two fighters, starts a session at the
 * first move and announces both as joined. TriggerCard then resolves a card id, from the templates
 * or from the added animations, and Enqueue wraps it in a message with one log entry. Both paths
 * use m_player and m_npc, so SpawnCharacters has to run before a card is triggered, and a test
 * animation has to be added before its id can be played.
 */
#include "debug/combat/DebugCombatManager.h"

#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/CombatCardData.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "combat/api/session/CombatSessionLog.h"
#include "combat/api/session/ICombatSessionManager.h"
#include "combat/combatants/CombatCharacterAnimationController.h"
#include "combat/session/CombatUpdateQueue.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/api/RaidSignals.h"
#include "signals/SignalBus.h"

#include <fmt/format.h>

namespace Tavro {

namespace {

namespace CombatV2 = Protos::CombatV2;
using State = CombatV2::CombatV2Proto_CombatState;
using Action = CombatV2::CombatActionV2;

/// The name both fighters carry; each codename adds its side.
constexpr const char* DEBUG_FIGHTER_NAME = "DEBUG";
// Shared by SpawnCharacters and Enqueue, so each played message names the session that was
// started.
constexpr const char* DEBUG_COMBAT_ID = "debug-combat";

} // namespace

void DebugCombatAnimationTestMetdata::Describe(TypeBuilder<DebugCombatAnimationTestMetdata>& type)
{
    type.Field<&DebugCombatAnimationTestMetdata::m_animationName>()
        .Field<&DebugCombatAnimationTestMetdata::m_animationType>()
        .Field<&DebugCombatAnimationTestMetdata::m_resetTime>(Optional);
}

DebugCombatAnimationTestMetdata::DebugCombatAnimationTestMetdata(std::string name, CombatAnimationType type,
                                                                 int32_t resetTime)
    : m_animationName(std::move(name))
    , m_animationType(type)
    , m_resetTime(resetTime)
{
}

// Differs from the constructor above in the type of its second argument, which decides the kind of
// CombatAnimationID that TriggerCard later branches on.
DebugCombatAnimationTestMetdata::DebugCombatAnimationTestMetdata(std::string name, CombatV2::CombatCardActionV2 action,
                                                                 int32_t resetTime)
    : m_animationName(std::move(name))
    , m_animationType(action)
    , m_resetTime(resetTime)
{
}

void DebugCombatManager::Describe(TypeBuilder<DebugCombatManager>& type)
{
    type.Inject(&DebugCombatManager::m_combatTemplates)
        .Inject(&DebugCombatManager::m_combatSessionManager)
        .Inject(&DebugCombatManager::m_signalBus)
        .Inject(&DebugCombatManager::m_updateQueue);
}

DebugCombatManager::CardProto DebugCombatManager::CardProtoOf(const CombatCardData& data)
{
    CardProto proto{.CombatCard = data.Card, .PlayerAction = data.PlayerAction, .OpponentAction = data.OpponentAction};
    auto& display = proto.CombatCardDisplay.Mutable();
    display.Name = data.Display.NameID;
    display.BehaviorDescription.Mutable().TemplateId = data.Display.BehaviorDescription();
    for (const CombatCardBehavior& behavior : data.Behaviors) {
        // Only attacks are copied: a card with one attack and one behavior of another kind gets a
        // single entry in the message.
        if (!behavior.AttackBehavior)
            continue;
        const CombatCardAttackBehavior& attack = *behavior.AttackBehavior;
        CombatV2::CardAttackBehaviorV2Proto message{.DamageMultiplier = attack.Multiplier, .Target = attack.Target};
        // One of the two: an attack by a stat has no fixed damage.
        if (attack.Stat != CombatV2::CombatStatV2{})
            message.SetStat(attack.Stat);
        else
            message.SetDamage(attack.Damage);
        proto.Behaviors.emplace_back().SetAttackBehavior(std::move(message));
    }
    return proto;
}

DebugCombatManager::PlayerProto DebugCombatManager::MakeFighter(bool isNPC)
{
    // Gives "DEBUG (NPC)" or "DEBUG (Player)". The codename is the key in a message's Players, so
    // with equal names the second fighter would overwrite the first.
    PlayerProto fighter{.Codename = fmt::format("{} ({})", DEBUG_FIGHTER_NAME, isNPC ? "NPC" : "Player"),
                        .IsNpc = isNPC};
    auto& character = fighter.Character.Mutable();
    character.CombatCharacterDisplay.Mutable().DisplayName = DEBUG_FIGHTER_NAME;
    character.CombatDeck.Mutable();
    character.MultiTurnBehaviors.Mutable();
    return fighter;
}

void DebugCombatManager::SpawnCharacters(Protos::Common::Character player, Protos::Common::Character npc)
{
    // Takes away the previous pair and ends its session before m_player and m_npc are replaced.
    Clear();
    m_player = MakeFighter(false);
    m_npc = MakeFighter(true);
    std::vector<CombatSessionLog> logs;
    // Builds one join entry for each fighter, the player's first, each holding its own copy of the
    // fighter.
    for (const PlayerProto* fighter : {&m_player, &m_npc})
        logs.emplace_back(CombatV2::CombatLogEntryV2Proto{.CombatPlayer = *fighter,
                                                          .CombatAction = Action::COMBAT_ACTION_JOIN_COMBAT});
    auto message = std::make_shared<CombatV2::CombatV2Proto>();
    message->CombatId = DEBUG_COMBAT_ID;
    message->CombatState = State::PICK_MOVE;
    message->Players[m_player.Codename] = m_player;
    message->Players[m_npc.Codename] = m_npc;
    // The chosen robots are passed beside the message because MakeFighter does not write them into
    // the fighters.
    m_combatSessionManager->StartSession(message, player, npc);
    // A session starts as if the server were yet to send its first record; this one is already at the first move,
    // so the first card played is a move, with both fighters' numbers before it.
    m_combatSessionManager->SetState(*message);
    const std::vector<CombatSessionLog> noSharedLogs;
    // The joins are announced last, once the session has been started and stands at PICK_MOVE.
    m_signalBus->Fire(CombatSessionDidLogSignal{.Logs = logs, .SharedLogs = noSharedLogs});
}

void DebugCombatManager::Clear()
{
    // The combatants manager takes its fighters away before a new floor.
    m_signalBus->Fire(CombatRaidWillStartFloorSignal{});
    // Sent whether or not a fight is open, since SpawnCharacters calls Clear before its first
    // fight too.
    m_signalBus->Fire<CombatSessionDidEndSignal>();
}

void DebugCombatManager::AddAnimationAsCard(CombatCardV2 card, CardProto proto,
                                            DebugCombatAnimationTestMetdata metadata)
{
    // Both maps are filled under the same id because TriggerCard needs an entry in each; adding an
    // id again replaces its earlier entries.
    appendedAnimationDictionary[card] = std::move(proto);
    appendedMetadataDictionary[card] = std::move(metadata);
}

bool DebugCombatManager::TryGetCardProto(CombatCardV2 card, CardProto& proto) const
{
    // On failure the caller's proto is left as it was.
    const CombatCardData* data = m_combatTemplates->TryGetCard(card);
    if (!data)
        return false;
    proto = CardProtoOf(*data);
    return true;
}

const DebugCombatAnimationTestMetdata* DebugCombatManager::GetTestAnimationMetaData(CombatCardV2 card) const
{
    return appendedMetadataDictionary.TryGet(card);
}

void DebugCombatManager::TriggerCard(CombatCardV2 card, bool isNPC)
{
    CardProto proto;
    // Templates come first, so an added animation is reached only if its id has no template. The
    // view controller ensures that its ids match no enumerated card.
    if (TryGetCardProto(card, proto)) {
        Enqueue(State::PICK_MOVE, Action::COMBAT_ACTION_USE_CARD, isNPC, proto);
        return;
    }
    const CardProto* added = appendedAnimationDictionary.TryGet(card);
    const DebugCombatAnimationTestMetdata* metadata = appendedMetadataDictionary.TryGet(card);
    if (!added || !metadata)
        return;
    // A card action is played as a used card. One of the client's own animations goes out under
    // DEBUG_ANIMATION_TEST with no combat action, because its PlayerAction holds a cast animation
    // number and not an action to carry out.
    if (metadata->AnimationType().IsCardAction)
        Enqueue(State::PICK_MOVE, Action::COMBAT_ACTION_USE_CARD, isNPC, *added);
    else
        Enqueue(State::DEBUG_ANIMATION_TEST, Action::COMBAT_ACTION_UNSET, isNPC, *added);
}

void DebugCombatManager::Enqueue(State state, Action action, bool isNPC, const CardProto& card)
{
    // Each play gets a message of its own, whose pointer is moved into the queue at the end, so
    // nothing here changes it afterwards.
    auto message = std::make_shared<CombatV2::CombatV2Proto>();
    message->CombatId = DEBUG_COMBAT_ID;
    message->CombatState = state;
    // Both fighters stand in every message, so that the session keeps them as the playback applies it.
    message->Players[m_player.Codename] = m_player;
    message->Players[m_npc.Codename] = m_npc;
    // The single log entry names who acts: for isNPC it holds the fighter "DEBUG (NPC)", otherwise
    // "DEBUG (Player)".
    message->CombatLog.push_back({.CombatPlayer = GetPlayer(isNPC), .CombatAction = action, .CombatCard = card});
    m_updateQueue->Enqueue(std::move(message));
}

void DebugCombatManager::OnSignalFired(const CombatantModelDidSpawnSignal& signal)
{
    // Skips the entrance of a newly spawned model; a signal without a combatant, or a combatant
    // without an animation controller, is passed over.
    if (signal.Combatant && signal.Combatant->AnimationController())
        signal.Combatant->AnimationController()->SkipIntro();
}

} // namespace Tavro

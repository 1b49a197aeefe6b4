#pragma once

#include "combat/api/playback/CombatAnimationID.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/common/CharacterFwd.h"
#include "signals/ISignalListener.h"

#include <string>

namespace Tavro {

class ICombatSessionManager;
class CombatUpdateQueue;
class ICombatGameMasterTemplates;
class SignalBus;
struct CombatCardData;
struct CombatantModelDidSpawnSignal;

/// An animation that the combat tool offers as if it were a card: a card's action, or one of the client's own
/// animations, which then holds for `ResetTime` seconds before the robot returns to idle.
struct DebugCombatAnimationTestMetdata {
    static void Describe(TypeBuilder<DebugCombatAnimationTestMetdata>& type);

    DebugCombatAnimationTestMetdata() = default;
    DebugCombatAnimationTestMetdata(std::string name, CombatAnimationType type, int32_t resetTime = 0);
    DebugCombatAnimationTestMetdata(std::string name, Protos::CombatV2::CombatCardActionV2 action,
                                    int32_t resetTime = 0);

    const std::string& ActionName() const { return m_animationName; }
    const CombatAnimationID& AnimationType() const { return m_animationType; }
    int32_t ResetTime() const { return m_resetTime; }

    std::string m_animationName;
    CombatAnimationID m_animationType;
    int32_t m_resetTime = 0; ///< Seconds.
};

/// Plays combat without a server: it writes the messages that the server would send for two chosen robots and for
/// the cards that either side plays, and hands them to the combat playback's queue.
class DebugCombatManager final : public virtual Object, public ISignalListener<CombatantModelDidSpawnSignal> {
public:
    using CombatCardV2 = Protos::CombatV2::CombatCardV2;
    using CardProto = Protos::CombatV2::CombatCardV2Proto;
    using PlayerProto = Protos::CombatV2::CombatPlayerV2Proto;

    static void Describe(TypeBuilder<DebugCombatManager>& type);

    /// The card message of a card's template, as the server would write it.
    static CardProto CardProtoOf(const CombatCardData& data);

    /// Starts a session of the two robots, which the playback spawns.
    void SpawnCharacters(Protos::Common::Character player, Protos::Common::Character npc);
    /// Takes both robots away and ends the session.
    void Clear();
    /// The opponent plays it when `isNPC`; an id that is neither a card of the templates nor an added animation does
    /// nothing.
    void TriggerCard(CombatCardV2 card, bool isNPC);
    void AddAnimationAsCard(CombatCardV2 card, CardProto proto, DebugCombatAnimationTestMetdata metadata);
    /// False when the templates lack the card.
    bool TryGetCardProto(CombatCardV2 card, CardProto& proto) const;
    const PlayerProto& GetPlayer(bool isNPC) const { return isNPC ? m_npc : m_player; }
    /// None for a card that is not an added animation.
    const DebugCombatAnimationTestMetdata* GetTestAnimationMetaData(CombatCardV2 card) const;
    const OrderedMap<CombatCardV2, CardProto>& AppendedAnimations() const { return appendedAnimationDictionary; }
    const OrderedMap<CombatCardV2, DebugCombatAnimationTestMetdata>& AppendedMetdatas() const
    {
        return appendedMetadataDictionary;
    }

    void OnSignalFired(const CombatantModelDidSpawnSignal& signal) override;

private:
    static PlayerProto MakeFighter(bool isNPC);
    void Enqueue(Protos::CombatV2::CombatV2Proto_CombatState state, Protos::CombatV2::CombatActionV2 action, bool isNPC,
                 const CardProto& card);

    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<ICombatSessionManager> m_combatSessionManager;
    Ref<SignalBus> m_signalBus;
    Ref<CombatUpdateQueue> m_updateQueue;
    PlayerProto m_player;
    PlayerProto m_npc;
    OrderedMap<CombatCardV2, CardProto> appendedAnimationDictionary;
    OrderedMap<CombatCardV2, DebugCombatAnimationTestMetdata> appendedMetadataDictionary;
};

} // namespace Tavro

#pragma once

#include "engine/base/Namespaces.h"
#include "protocol/combatv2/CombatV2Fwd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Tavro {

/// The combat animations that no card names.
enum class CombatAnimationType : int32_t {
    None = 0,
    Intro = 1,
    Idle = 2,
    Spawn = 3,
    Despawn = 4,
    Emote = 5,
    FullDamage = 6,
    FullBlock = 7,
    Defeat = 8,
    Victory = 9,
    Draw = 10,
    RaidIntro = 11,
    IncomingZeroAttack = 12,
};

/// A moment of a combat animation that the playback waits for.
enum class CombatantActionEventType : int32_t {
    None = 0,
    AttackHit = 1,
    BuffApplied = 2,
    ForceActionCompletion = 3,
    BackgroundIntroTrigger = 4,
};

/// The key of one animation of a combat model: a card's action, or one of the client's own. Two keys are equal when
/// their type and card action are, whichever of the two they name.
struct CombatAnimationID {
    using CardActionType = Corvane::SharedProtos::CombatV2::CombatCardActionV2;

    static void Describe(TypeBuilder<CombatAnimationID>& type);

    CombatAnimationID() = default;
    CombatAnimationID(CombatAnimationType type)
        : AnimationType(type)
    {
    }
    CombatAnimationID(CardActionType cardAction)
        : IsCardAction(true)
        , CardAction(cardAction)
    {
    }

    bool operator==(const CombatAnimationID& other) const
    {
        return AnimationType == other.AnimationType && CardAction == other.CardAction;
    }
    bool Equals(const CombatAnimationID& other) const { return *this == other; }
    int32_t GetHashCode() const;
    /// The card action's name for a card's animation, else the type's.
    std::string ToString() const;

    bool IsCardAction = false;
    CombatAnimationType AnimationType = CombatAnimationType::None;
    CardActionType CardAction{};
};

} // namespace Tavro

template <>
struct std::hash<Tavro::CombatAnimationID> {
    size_t operator()(const Tavro::CombatAnimationID& id) const { return size_t(uint32_t(id.GetHashCode())); }
};

/*
 * Gives read-only access to the combat settings: character and card records in maps keyed by
 * template id, with look-ups by other keys beside them. CombatSessionCharacter starts from such a
 * character record when it is built without a combat message.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "protocol/common/CharacterFwd.h"

#include <optional>
#include <string>

namespace Tavro {

// A declaration is enough, since cards appear here only behind references and pointers; code that
// reads a card's members needs the full type.
struct CombatCardData;

/// A robot's base values in combat.
struct CombatCharacter {
    std::string CombatTemplateId;
    Protos::Common::Character Character{};
    std::string DisplayName;
    Protos::Common::Alignment Alignment{};
    Protos::Common::AlternateMode AlternateMode{};
    // Excludes what mods add; CombatSessionCharacter sums that on top.
    int32_t MaxHealth = 0;
    int32_t BaseEnergy = 0;
    std::string DeckTemplateId;
    int32_t BaseAttack = 0;
    int32_t BaseDefend = 0;
    int32_t BaseArmor = 0;
    int32_t BaseEnergyGain = 0;
    std::string UltimateCombatCard;
    int32_t Difficulty = 0;
    int32_t UltimateCurrentCooldown = 0;
};

/// Combat characters and cards, by template id. A look-up by anything else finds the first that arrived.
class ICombatGameMasterTemplates : public virtual Object {
public:
    virtual const OrderedMap<std::string, CombatCharacter>& Characters() const = 0;
    virtual const OrderedMap<std::string, CombatCardData>& Cards() const = 0;
    // Returns a copy, so the caller's record doesn't depend on the stored one, and an empty
    // optional stands for no match. The TryGet forms copy nothing and give a pointer instead.
    virtual std::optional<CombatCharacter> GetCharacter(Protos::Common::Character character) const = 0;
    virtual const CombatCharacter* TryGetCharacter(const std::string& templateID) const = 0;
    virtual const CombatCharacter* TryGetCharacter(Protos::Common::Character character) const = 0;
    virtual const CombatCardData* TryGetCard(Protos::CombatV2::CombatCardV2 card) const = 0;
    virtual const CombatCardData* TryGetCard(const std::string& cardTemplateId) const = 0;
};

} // namespace Tavro

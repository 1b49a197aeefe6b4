/*
 * Builds a snapshot of a fighting character, in full from a combat message or in outline from a
 * template and health figures. Status effects are gathered from the whole message because they
 * come from several of its fields.
 */
#include "combat/api/core/CombatSessionCharacter.h"

#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "engine/math/Math.h"

namespace Tavro {

CombatSessionCharacter::CombatSessionCharacter(const Protos::CombatV2::CombatCharacterV2Proto& proto)
    : DisplayName(proto.CombatCharacterDisplay.OrDefault().DisplayName)
    , AlternateMode(proto.AlternateMode)
    , Alignment(proto.CombatCharacterDisplay.OrDefault().Alignment)
    , Deck(proto.CombatDeck.OrDefault())
    , Stats(proto.CombatStats)
    , StatusEffects(CombatCharacterExtensions::GetStatusEffects(proto))
{
    // Without a card the ultimate stays unset, which makes IsUltimateReady false whatever the
    // cooldown.
    if (proto.UltimateCombatCard)
        UltimateCard = CombatCard(*proto.UltimateCombatCard);
}

// The delta raises the template's maximum: 100 with a delta of 20 gives 120. Current health is
// rounded, 87.6 to 88, and isn't capped at that maximum.
CombatSessionCharacter::CombatSessionCharacter(const CombatCharacter& combatTemplate, float health,
                                               int32_t moddedMaxHealthDelta)
    : DisplayName(combatTemplate.DisplayName)
    , AlternateMode(combatTemplate.AlternateMode)
    , Alignment(combatTemplate.Alignment)
    , Stats(Engine::Math::RoundToInt(health), combatTemplate.MaxHealth + moddedMaxHealthDelta)
{
}

} // namespace Tavro

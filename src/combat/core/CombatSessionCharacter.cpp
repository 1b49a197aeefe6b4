/*
 * Builds a robot's combat state either from a combat message, which fills the deck, stats, status
 * effects and ultimate, or from a template with a loadout, which leaves those empty apart from
 * health.
 */
#include "combat/core/CombatSessionCharacter.h"

#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "engine/math/Math.h"
#include "robots/loadout/CharacterLoadout.h"

namespace Tavro {

CombatSessionCharacter::CombatSessionCharacter(const Protos::CombatV2::CombatCharacterV2Proto& proto)
    : DisplayName(proto.CombatCharacterDisplay.OrDefault().DisplayName)
    , AlternateMode(proto.AlternateMode)
    , Alignment(proto.CombatCharacterDisplay.OrDefault().Alignment)
    , Deck(proto.CombatDeck.OrDefault())
    , Stats(proto.CombatStats)
    , StatusEffects(CombatCharacterExtensions::GetStatusEffects(proto))
{
    // Without this card the optional stays empty, and IsUltimateReady() is false whatever the
    // charge.
    if (proto.UltimateCombatCard)
        UltimateCard = CombatCard(*proto.UltimateCombatCard);
}

// The loadout's delta shifts the template's maximum: 1000 with a delta of 150 gives 1150.
CombatSessionCharacter::CombatSessionCharacter(const CombatCharacter& combatTemplate, const ICharacterLoadout& loadout)
    : DisplayName(combatTemplate.DisplayName)
    , AlternateMode(combatTemplate.AlternateMode)
    , Alignment(combatTemplate.Alignment)
    , Stats(Engine::Math::RoundToInt(loadout.Health()), combatTemplate.MaxHealth + loadout.ModdedMaxHealthDelta())
{
}

} // namespace Tavro

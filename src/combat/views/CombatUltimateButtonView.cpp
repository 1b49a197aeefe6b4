/*
 * Keeps the icon in step with one side's ultimate card, with m_isNpc choosing the side. A spawning
 * combatant and an update of the session's players both end in ShowUltimateOf.
 */
#include "combat/views/CombatUltimateButtonView.h"

#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/CombatPlayer.h"
#include "combat/api/session/ICombatSession.h"
#include "engine/reflect/TypeBuilder.h"
#include "widgets/cards/CombatCardIconImageView.h"

namespace Tavro {

void CombatUltimateButtonView::Describe(TypeBuilder<CombatUltimateButtonView>& type)
{
    type.Field<&CombatUltimateButtonView::m_iconImageView>().Field<&CombatUltimateButtonView::m_isNpc>();
}

void CombatUltimateButtonView::OnSignalFired(const CombatantDidSpawnSignal& signal)
{
    // The combatant is tested first, so the signal is not asked for side or character without one.
    if (signal.Combatant && signal.IsNpc() == m_isNpc)
        ShowUltimateOf(*signal.Character());
}

void CombatUltimateButtonView::OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal)
{
    if (!signal.Session)
        return;
    // Index 0 asks for one player of the chosen side; an empty result leaves the icon alone.
    const std::optional<CombatPlayer> player =
        m_isNpc ? signal.Session->GetNpcPlayer(0) : signal.Session->GetNonNPCPlayer(0);
    if (player)
        ShowUltimateOf(player->Character);
}

void CombatUltimateButtonView::ShowUltimateOf(const CombatSessionCharacter& character)
{
    if (character.UltimateCard && character.UltimateCard->Display)
        m_iconImageView->SetImage(*character.UltimateCard->Display);
}

} // namespace Tavro

#include "combat/screens/CombatInfoViewController.h"

#include "combat/views/hud/CombatantStatsView.h"
#include "combat/views/hud/CombatantStatusEffectsView.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombatInfoViewController::CombatantViewCollection::Describe(TypeBuilder<CombatantViewCollection>& type)
{
    type.Field<&CombatantViewCollection::StatsView>(Optional).Field<&CombatantViewCollection::StatusEffectsView>(
        Optional);
}

void CombatInfoViewController::Describe(TypeBuilder<CombatInfoViewController>& type)
{
    type.Field<&CombatInfoViewController::m_playerViews>().Field<&CombatInfoViewController::m_npcViews>();
}

void CombatInfoViewController::BackDismiss()
{
    OnBackDismiss()();
}

} // namespace Tavro

/*
 * Registers the three view references with the reflection system; none is marked Optional, so a
 * layout is expected to supply them all.
 */
#include "combat/views/CombatCardInterfaceView.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/choice/ChoiceInterfaceView.h"
#include "widgets/cards/CombatCardView.h"

namespace Tavro {

void CombatCardInterfaceView::Describe(TypeBuilder<CombatCardInterfaceView>& type)
{
    type.Field<&CombatCardInterfaceView::m_choiceView>()
        .Field<&CombatCardInterfaceView::m_currentCardView>()
        .Field<&CombatCardInterfaceView::m_nextCardView>();
}

} // namespace Tavro

#include "combat/views/CombatCardInterfaceView.h"

#include "combat/views/CombatCardView.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/choice/ChoiceInterfaceView.h"

namespace Tavro {

void CombatCardInterfaceView::Describe(TypeBuilder<CombatCardInterfaceView>& type)
{
    type.Field<&CombatCardInterfaceView::m_choiceView>()
        .Field<&CombatCardInterfaceView::m_currentCardView>()
        .Field<&CombatCardInterfaceView::m_nextCardView>();
}

} // namespace Tavro

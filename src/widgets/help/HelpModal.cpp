/*
 * Turns a tap into a signal that carries the topic and the addendum, and listens to the button
 * only while enabled.
 */
#include "widgets/help/HelpModal.h"

#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

void HelpModal::Describe(TypeBuilder<HelpModal>& type)
{
    type.Field<&HelpModal::m_uiButton>()
        .Field<&HelpModal::m_infoType>(Optional)
        .Field<&HelpModal::m_infoAddendum>(Optional)
        .Inject(&HelpModal::m_signalBus, Optional);
}

void HelpModal::OnEnable()
{
    m_uiButton->OnTap() += {this, &HelpModal::HandleTutorialModal};
}

void HelpModal::OnDisable()
{
    m_uiButton->OnTap().RemoveAllOf(*this);
}

void HelpModal::HandleTutorialModal()
{
    // Both values are read at the tap, so changes made after OnEnable count. Without a bus the tap
    // does nothing.
    if (m_signalBus)
        m_signalBus->Fire(PlayerDidClickHelpButtonSignal{m_infoType, m_infoAddendum});
}

} // namespace Tavro

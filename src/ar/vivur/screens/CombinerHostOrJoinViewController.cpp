#include "ar/vivur/screens/CombinerHostOrJoinViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "signals/CombinerSignals.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

void CombinerHostOrJoinViewController::Describe(TypeBuilder<CombinerHostOrJoinViewController>& type)
{
    using Self = CombinerHostOrJoinViewController;
    type.Field<&Self::m_hostButton>().Field<&Self::m_joinButton>().Inject(&Self::m_signalBus);
}

void CombinerHostOrJoinViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_hostButton->OnTap() += {this, &CombinerHostOrJoinViewController::OnHost};
    m_joinButton->OnTap() += {this, &CombinerHostOrJoinViewController::OnJoin};
}

void CombinerHostOrJoinViewController::ViewWillUnload()
{
    m_hostButton->OnTap() -= {this, &CombinerHostOrJoinViewController::OnHost};
    m_joinButton->OnTap() -= {this, &CombinerHostOrJoinViewController::OnJoin};
}

void CombinerHostOrJoinViewController::OnHost()
{
    m_signalBus->Fire<CombinerPlayerDidBecomeHostSignal>();
}

void CombinerHostOrJoinViewController::OnJoin()
{
    m_signalBus->Fire<CombinerPlayerDidBecomePeerSignal>();
}

} // namespace Tavro

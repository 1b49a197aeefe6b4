/*
 * Gathers the email, the support id and the push token from two signals that may come in either
 * order, and starts the support service when none is missing. The service then stays until the
 * application quits. A request to show help before that is logged and otherwise ignored.
 */
#include "core/support/HelpshiftHelper.h"

#include "account/api/player/IPlayerManager.h"
#include "core/support/HelpshiftConfig.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/DeviceSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/UISignals.h"

namespace Tavro {

void HelpshiftHelper::Describe(TypeBuilder<HelpshiftHelper>& type)
{
    type.Field<&HelpshiftHelper::m_devTestConfig>(Optional)
        .Field<&HelpshiftHelper::m_devConfig>(Optional)
        .Field<&HelpshiftHelper::m_relConfig>()
        .Inject(&HelpshiftHelper::m_player);
}

void HelpshiftHelper::OnSignalFired(const LoginDidSucceedSignal&)
{
    m_userEmail = m_player->UserEmail();
    m_helpshiftUserID = m_player->HelpshiftUserID();
    TryInitialize();
}

void HelpshiftHelper::OnSignalFired(const PushTokenReceivedSignal& signal)
{
    m_pushToken = signal.PushToken;
    TryInitialize();
}

void HelpshiftHelper::TryInitialize()
{
    // An empty string stands for a value that has not come yet. Once the service exists, later
    // signals still update the stored values but do not start it again.
    if (m_helpshiftService || m_userEmail.empty() || m_helpshiftUserID.empty() || m_pushToken.empty())
        return;

    // The address and the id are the player's login, and stay out of the log.
    LogInfo("Helpshift: Init");
    // Init goes first, because the calls after it throw while the SDK is not set.
    m_helpshiftService.emplace().Init(*m_relConfig);
    m_helpshiftService->RegisterDeviceToken(m_pushToken);
    LogInfo("Helpshift: Login");
    m_helpshiftService->Login(m_helpshiftUserID, m_userEmail);
}

void HelpshiftHelper::OnSignalFired(const ShowHelpshiftSignal&)
{
    LogInfo("Helpshift: Show");
    if (m_helpshiftService)
        m_helpshiftService->ShowFaqs(true, {});
}

void HelpshiftHelper::OnApplicationQuit()
{
    if (m_helpshiftService)
        m_helpshiftService->OnApplicationQuit();
    // From here on a request to show help does nothing.
    m_helpshiftService.reset();
}

} // namespace Tavro

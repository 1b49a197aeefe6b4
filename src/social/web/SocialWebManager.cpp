/*
 * Creates a web view runner when settings arrive, opens it on request and destroys it on disposal.
 * The runner reference is the state: while it is set, further settings are ignored, and while it
 * is null, Open does nothing. Disposal clears it, so the next settings signal can create a new
 * runner.
 */
#include "social/web/SocialWebManager.h"

#include "account/api/player/IPlayerManager.h"
#include "core/api/rpc/IRPCManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/social/web/SocialWebViewRunner.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "social/api/settings/IGlobalTollakSettings.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

using Veltrix::Platform::SocialWebview::SocialWebViewRunner;

void SocialWebViewRunnerFactoryImpl::Describe(TypeBuilder<SocialWebViewRunnerFactoryImpl>& type)
{
    type.Inject(&SocialWebViewRunnerFactoryImpl::m_template).Inject(&SocialWebViewRunnerFactoryImpl::m_container);
}

Ref<SocialWebViewRunner> SocialWebViewRunnerFactoryImpl::Create(Ref<Transform> parentTransform)
{
    // Instantiating through the container lets the new runner receive its injected dependencies.
    return m_container->Instantiate(m_template, parentTransform);
}

void SocialWebManager::Describe(TypeBuilder<SocialWebManager>& type)
{
    // A container without the player, the screens or the device makes no runner, and opens nothing.
    type.Inject(&SocialWebManager::m_playerManager, Optional)
        .Inject(&SocialWebManager::m_uiWindow, Optional)
        .Inject(&SocialWebManager::m_rpcManager)
        .Inject(&SocialWebManager::m_webViewFactory)
        .Inject(&SocialWebManager::m_deviceManager, Optional);
}

void SocialWebManager::OnSignalFired(const GlobalTollakSettingsDidUpdateSignal& signal)
{
    // An existing runner keeps the client and addresses it was created with. The window and the
    // device manager are optional injections, so both are checked before Initialize uses them.
    if (!m_socialWebViewRunner && signal.Settings && m_uiWindow && m_deviceManager)
        Initialize(*signal.Settings);
}

void SocialWebManager::Initialize(const IGlobalTollakSettings& settings)
{
    m_socialWebViewRunner = m_webViewFactory->Create(&m_uiWindow->GetTransform());
    m_socialWebViewRunner->Initialize(m_rpcManager->BaseManager(), m_deviceManager, settings.ClientId(), c_appID,
                                      nullptr, {}, settings.BackendUrl(), settings.FrontendUrl());
}

void SocialWebManager::Open(const std::string& initialRoute)
{
    // A request made too early is dropped, not queued; the caller has to ask again.
    if (m_playerManager && m_playerManager->IsLoggedIn() && m_socialWebViewRunner)
        m_socialWebViewRunner->OpenSocialWebview({}, {}, {}, initialRoute);
}

void SocialWebManager::Dispose()
{
    if (!m_socialWebViewRunner)
        return;
    // The web view is closed while its runner still exists, and the reference is cleared last. A
    // second call then returns at once.
    m_socialWebViewRunner->CloseWebview();
    Destroy(&m_socialWebViewRunner->GetSceneObject());
    m_socialWebViewRunner = nullptr;
}

} // namespace Tavro

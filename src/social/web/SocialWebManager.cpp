#include "social/web/SocialWebManager.h"

#include "account/api/player/IPlayerManager.h"
#include "core/api/rpc/IRPCManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Image.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/social/web/SocialWebViewRunner.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "social/api/settings/IGlobalTollakSettings.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

using Veltrix::Platform::SocialWebview::SocialWebViewRunner;
using Veltrix::Platform::SocialWebview::Internal::InputEventService;

namespace {

/// Above the screens of every window and the scene transition, below the toasts.
constexpr int BLOCKER_ORDER = 95;

} // namespace

Ref<SocialWebViewRunner> SocialWebViewRunnerFactory::Create(const Ref<Transform>& parentTransform) const
{
    const Ref<SceneObject> object = SceneObject::Create("SocialWebViewRunner", parentTransform);
    // The cover that takes the game's touches while the page is open: a canvas of its own over every screen (the
    // window holds none), with an image to hit, or taps would reach the screens behind it.
    const Ref<SceneObject> blocker = SceneObject::Create("InputBlocker", &object->GetTransform());
    blocker->AddComponent<Canvas>()->SetSortingOrder(BLOCKER_ORDER);
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    blocker->SetActive(false);
    object->AddComponent<InputEventService>()->SetInputBlocker(blocker);
    return object->AddComponent<SocialWebViewRunner>();
}

void SocialWebManager::Describe(TypeBuilder<SocialWebManager>& type)
{
    // A container without the player, the screens or the device makes no runner, and opens nothing.
    type.Inject(&SocialWebManager::m_playerManager, Optional)
        .Inject(&SocialWebManager::m_uiWindow, Optional)
        .Inject(&SocialWebManager::m_rpcManager)
        .Inject(&SocialWebManager::m_deviceManager, Optional);
}

void SocialWebManager::OnSignalFired(const GlobalTollakSettingsDidUpdateSignal& signal)
{
    if (!m_socialWebViewRunner && signal.Settings && m_uiWindow && m_deviceManager)
        Initialize(*signal.Settings);
}

void SocialWebManager::Initialize(const IGlobalTollakSettings& settings)
{
    m_socialWebViewRunner = m_webViewFactory.Create(&m_uiWindow->GetTransform());
    m_socialWebViewRunner->Initialize(m_rpcManager->BaseManager(), m_deviceManager, settings.ClientId(), c_appID,
                                      nullptr, {}, settings.BackendUrl(), settings.FrontendUrl());
}

void SocialWebManager::Open(const std::string& initialRoute)
{
    if (m_playerManager && m_playerManager->IsLoggedIn() && m_socialWebViewRunner)
        m_socialWebViewRunner->OpenSocialWebview({}, {}, {}, initialRoute);
}

void SocialWebManager::Dispose()
{
    if (!m_socialWebViewRunner)
        return;
    m_socialWebViewRunner->CloseWebview();
    Destroy(&m_socialWebViewRunner->GetSceneObject());
    m_socialWebViewRunner = nullptr;
}

} // namespace Tavro

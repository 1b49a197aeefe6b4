#pragma once

#include "di/Factory.h"
#include "di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "engine/scene/Transform.h"
#include "signals/ISignalListener.h"
#include "social/api/ISocialWebManager.h"

namespace Veltrix::Platform::SocialWebview {
class SocialWebViewRunner;
}
namespace Veltrix::Quarnix {
class IDeviceManager;
}

namespace Tavro {

class IPlayerManager;
class IRPCManager;
class UIWindow;
struct GlobalTollakSettingsDidUpdateSignal;
struct LogoutSignal;
class IGlobalTollakSettings;

/// Makes the web view runner of the companion application under a parent.
class SocialWebViewRunnerFactory
    : public IFactory<Ref<Veltrix::Platform::SocialWebview::SocialWebViewRunner>(Ref<Transform>)> {};

/// Makes the runner from its authored template, injected by the container.
class SocialWebViewRunnerFactoryImpl final : public SocialWebViewRunnerFactory {
public:
    static void Describe(TypeBuilder<SocialWebViewRunnerFactoryImpl>& type);

    Ref<Veltrix::Platform::SocialWebview::SocialWebViewRunner> Create(Ref<Transform> parentTransform) override;

private:
    Ref<Veltrix::Platform::SocialWebview::SocialWebViewRunner> m_template;
    Ref<Container> m_container;
};

/// Owns the runner of the companion social application: made when its settings come, opened while a player is
/// signed in, and ended at logout.
class SocialWebManager final : public ISocialWebManager,
                               public Di::IDisposable,
                               public ISignalListener<GlobalTollakSettingsDidUpdateSignal>,
                               public ISignalListener<LogoutSignal> {
public:
    /// The game's name as the web application knows it.
    static constexpr const char* c_appID = "CRVN";

    static void Describe(TypeBuilder<SocialWebManager>& type);

    void Initialize(const IGlobalTollakSettings& settings) override;
    void Open(const std::string& initialRoute) override;
    void Dispose() override;
    void OnSignalFired(const GlobalTollakSettingsDidUpdateSignal& signal) override;
    void OnSignalFired(const LogoutSignal&) override { Dispose(); }

    const Ref<Veltrix::Platform::SocialWebview::SocialWebViewRunner>& Runner() const { return m_socialWebViewRunner; }

private:
    Ref<SocialWebViewRunnerFactory> m_webViewFactory;
    Ref<IPlayerManager> m_playerManager;
    Ref<UIWindow> m_uiWindow;
    Ref<IRPCManager> m_rpcManager;
    Ref<Veltrix::Quarnix::IDeviceManager> m_deviceManager;
    Ref<Veltrix::Platform::SocialWebview::SocialWebViewRunner> m_socialWebViewRunner;
};

} // namespace Tavro

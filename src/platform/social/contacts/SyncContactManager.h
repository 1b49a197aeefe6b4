#pragma once

#include "engine/scene/Component.h"
#include "platform/social/core/ServiceLocator.h"

#include <memory>

namespace Veltrix::Quarnix {
class IDeviceManager;
class IRpcManager;
} // namespace Veltrix::Quarnix

namespace Veltrix::Platform::CrossGameSocial {
class ClientSettingsService;
class ICrossGameSocialService;
} // namespace Veltrix::Platform::CrossGameSocial

namespace Veltrix::Platform::CrossGameSocial::Internal {

class INativeRequestService;
class LocalizationManager;
class SyncContactHelperService;

/// Repeats the contact sync at start-up once the server's interval has passed since the last full one, then asks its
/// owner to destroy it. It never makes the first sync: the import screen does.
class SyncContactManager final : public Component {
public:
    static void Describe(TypeBuilder<SyncContactManager>& type);

    SyncContactManager();
    ~SyncContactManager() override;

    void Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
                    Callback<> onDestroy);
    void TryPeriodicRefreshContacts();

    /// Whether a sync is due after intervalMs, from the time the last full sync stored.
    static bool ShouldRefresh(int64_t intervalMs);

private:
    void OnUpdate() override;
    void OnPermission(bool granted);
    void Refresh();

    Ref<LocalizationManager> m_localizationManager;
    std::shared_ptr<INativeRequestService> m_nativeRequestService;
    ServiceLocator m_serviceLocator;
    std::shared_ptr<ClientSettingsService> m_clientSettingsService;
    std::shared_ptr<ICrossGameSocialService> m_crossGameSocialService;
    std::unique_ptr<SyncContactHelperService> m_syncContactHelperService;
    Callback<> m_onDestroy;
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal

#pragma once

#include "di/Installer.h"

namespace Tavro {

class AgeGateManager;
class LocalPushNotificationArchive;
class LocalPushNotificationDataStore;
class VXAuthenticationService;

/// Binds the account's services of the whole run: sign-in, the age gate, the terms, the safety reminder and the local
/// notifications. The authored ones come from the root's content, which names them to the root installer.
class AccountInstaller final : public IInstaller {
public:
    struct Authored {
        Ref<VXAuthenticationService> authService;
        Ref<AgeGateManager> ageGateManager;
        Ref<LocalPushNotificationDataStore> localPushNotificationDataStore;
        Ref<LocalPushNotificationArchive> localPushNotificationArchive;
    };

    explicit AccountInstaller(Authored authored)
        : m_authored(std::move(authored))
    {
    }

    void InstallBindings(Container& container) override;

private:
    void BindLocalPushNotifications(Container& container) const;

    Authored m_authored;
};

} // namespace Tavro

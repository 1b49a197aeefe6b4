#pragma once

#include "di/Installer.h"

namespace Tavro {

class AgeGateManager;
class FTUEManager;
class LocalPushNotificationArchive;
class LocalPushNotificationDataStore;
class PostFtueCombatCharacterManager;
class VXAuthenticationService;

/// Binds the account's services of the whole run: sign-in, the age gate, the first-time tutorials, the terms, the
/// safety reminder, the local notifications and the tutorial fights after the first-time tutorials. The authored
/// ones come from the root's content, which names them to the root installer.
class AccountInstaller final : public IInstaller {
public:
    struct Authored {
        Ref<VXAuthenticationService> authService;
        Ref<AgeGateManager> ageGateManager;
        Ref<FTUEManager> ftueManager;
        Ref<LocalPushNotificationDataStore> localPushNotificationDataStore;
        Ref<LocalPushNotificationArchive> localPushNotificationArchive;
        /// Optional.
        Ref<PostFtueCombatCharacterManager> postFtueCombatCharacterManager;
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

#pragma once

#include "di/Lifecycle.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace Veltrix::Platform::CrossGameSocial {
class AddressBookManager;
class IClientSettingsService;
class ICrossGameSocialService;
namespace Internal {
class SyncContactManager;
}
} // namespace Veltrix::Platform::CrossGameSocial

namespace Veltrix::Quarnix {
class IDeviceManager;
class IRpcManager;
} // namespace Veltrix::Quarnix

namespace Tavro {

class IGlobalGameFeatureGateSettings;

/// The game's door to the address book: whether the import may be offered, the import flow, the start-up contact
/// sync, and whether the player's contacts include new accounts.
class IAddressBookService : public virtual Object {
public:
    /// A has-contacts check finished, with its answer.
    Event<bool> HasContactsRefreshed;

    virtual bool AddressBookImportEnabled() const = 0;
    virtual bool CanShowNotification() const = 0;
    virtual bool FeatureFlagInitialized() const = 0;
    virtual bool HaveSeenOnboarding() const = 0;
    virtual bool HasContactsWithNewAccounts() const = 0;
};

class AddressBookService final : public Component, public IAddressBookService, public Di::IInitializable {
public:
    static void Describe(TypeBuilder<AddressBookService>& type);

    /// The app key of this game in the family's catalogue.
    static constexpr const char* CallingAppKey = "cv";

    AddressBookService();
    ~AddressBookService() override;

    /// Not for a minor's account, and only while both the platform's flag and the game's gate allow it.
    bool AddressBookImportEnabled() const override;
    bool AddressBookImportEnabledInGame() const;
    bool CanShowNotification() const override { return m_canShowNotification; }
    void SetCanShowNotification(bool canShow) { m_canShowNotification = canShow; }
    bool FeatureFlagInitialized() const override { return m_featureFlagInitialized; }
    void SetFeatureFlagInitialized(bool initialized) { m_featureFlagInitialized = initialized; }
    bool HaveSeenOnboarding() const override { return false; }
    bool HasContactsWithNewAccounts() const override { return m_hasContactsWithNewAccounts; }

    /// Starts the import flow, or starts the open one's again.
    void OpenAddressBook();

    const Ref<Veltrix::Platform::CrossGameSocial::AddressBookManager>& Manager() const { return m_addressBookManager; }
    const Ref<Veltrix::Platform::CrossGameSocial::Internal::SyncContactManager>& SyncManager() const
    {
        return m_syncContactBookManager;
    }

private:
    void Initialize() override;
    void SetUp();
    void CheckContacts();
    void StartPeriodicSync();

    bool m_canShowNotification = false;
    bool m_featureFlagInitialized = false;
    bool m_hasContactsWithNewAccounts = false;
    bool m_platformFeatureIsEnabled = false;
    Ref<Veltrix::Quarnix::IRpcManager> m_rpcManager;
    Ref<Veltrix::Quarnix::IDeviceManager> m_deviceManager;
    Ref<Veltrix::Platform::CrossGameSocial::AddressBookManager> m_addressBookManager;
    Ref<Veltrix::Platform::CrossGameSocial::Internal::SyncContactManager> m_syncContactBookManager;

    Ref<Veltrix::Platform::CrossGameSocial::AddressBookManager> m_addressBookManagerPrefab;
    Ref<Veltrix::Platform::CrossGameSocial::Internal::SyncContactManager> m_syncContactManagerPrefab;
    Ref<Veltrix::Platform::CrossGameSocial::ICrossGameSocialService> m_crossGameSocialService;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    Ref<Veltrix::Platform::CrossGameSocial::IClientSettingsService> m_clientSettingsService;
};

} // namespace Tavro

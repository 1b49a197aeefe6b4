/*
 * Declares the component behind IAddressBookService, which keeps the answers fetched at start-up
 * and the managers now at work. The getters return stored state and send no request, so before the
 * replies come they give the defaults below.
 */
#pragma once

#include "di/Lifecycle.h"
#include "engine/scene/Component.h"
#include "social/api/addressbook/IAddressBookService.h"

namespace Veltrix::Platform::CrossGameSocial {
// Declared only by name, since this header just holds references to these types; the source file
// includes the managers' full headers.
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

class AddressBookService final : public Component, public IAddressBookService, public Di::IInitializable {
public:
    static void Describe(TypeBuilder<AddressBookService>& type);

    /// The app key of this game in the family's catalogue.
    static constexpr const char* CallingAppKey = "cv";

    // Defined in the source file, where the manager types held below are complete.
    AddressBookService();
    ~AddressBookService() override;

    /// Not for a minor's account, and only while both the platform's flag and the game's gate allow it.
    bool AddressBookImportEnabled() const override;
    // The game's gate alone: true here does not mean that the import may be offered, as the
    // account and the platform's flag are not looked at.
    bool AddressBookImportEnabledInGame() const;
    bool CanShowNotification() const override { return m_canShowNotification; }
    void SetCanShowNotification(bool canShow) { m_canShowNotification = canShow; }
    bool FeatureFlagInitialized() const override { return m_featureFlagInitialized; }
    void SetFeatureFlagInitialized(bool initialized) { m_featureFlagInitialized = initialized; }
    bool HaveSeenOnboarding() const override { return false; }
    bool HasContactsWithNewAccounts() const override { return m_hasContactsWithNewAccounts; }

    void OpenAddressBook() override;

    // Null until OpenAddressBook creates the manager, and null again once its flow has ended.
    const Ref<Veltrix::Platform::CrossGameSocial::AddressBookManager>& Manager() const { return m_addressBookManager; }
    // Null while no sync is running.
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
    // The last successful answer of CheckContacts; a failed check leaves it as it was.
    bool m_hasContactsWithNewAccounts = false;
    // Starts as false, so the import stays refused until the platform's reply says otherwise.
    bool m_platformFeatureIsEnabled = false;
    // Both plugin managers are set in SetUp, before anything there uses them.
    Ref<Veltrix::Quarnix::IRpcManager> m_rpcManager;
    Ref<Veltrix::Quarnix::IDeviceManager> m_deviceManager;
    Ref<Veltrix::Platform::CrossGameSocial::AddressBookManager> m_addressBookManager;
    Ref<Veltrix::Platform::CrossGameSocial::Internal::SyncContactManager> m_syncContactBookManager;

    Ref<Veltrix::Platform::CrossGameSocial::AddressBookManager> m_addressBookManagerPrefab;
    Ref<Veltrix::Platform::CrossGameSocial::Internal::SyncContactManager> m_syncContactManagerPrefab;
    Ref<Veltrix::Platform::CrossGameSocial::ICrossGameSocialService> m_crossGameSocialService;
    // May be null, which AddressBookImportEnabledInGame reads as an open gate.
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    Ref<Veltrix::Platform::CrossGameSocial::IClientSettingsService> m_clientSettingsService;
};

} // namespace Tavro

/*
 * Decides whether the address book import may be offered, and runs the import flow and the contact
 * sync through managers instantiated from prefabs. Initialize asks the platform for its flag, and
 * SetUp then fetches the plugin's managers, checks the contacts and tries the sync. That order
 * matters, because the sync reads the flag that the first reply stores. Each manager is created on
 * demand under this component's transform and is destroyed by the callback handed to its
 * Initialize.
 */
#include "social/addressbook/AddressBookService.h"

#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/api/plugin/AuthSingleton.h"
#include "core/api/plugin/PluginSingleton.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/promises/Promise.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "platform/social/contacts/AddressBookManager.h"
#include "platform/social/contacts/SyncContactManager.h"
#include "platform/social/core/IClientSettingsService.h"
#include "platform/social/core/ICrossGameSocialService.h"

namespace Tavro {

using namespace Veltrix::Platform::Promises;
using Veltrix::Platform::CrossGameSocial::AddressBookManager;
using Veltrix::Platform::CrossGameSocial::FeatureType;
using Veltrix::Platform::CrossGameSocial::Internal::SyncContactManager;

void AddressBookService::Describe(TypeBuilder<AddressBookService>& type)
{
    // Nothing else in this class assigns these five members, so a new prefab or service has to be
    // registered here as well.
    type.Field<&AddressBookService::m_addressBookManagerPrefab>()
        .Field<&AddressBookService::m_syncContactManagerPrefab>()
        .Inject(&AddressBookService::m_crossGameSocialService)
        .Inject(&AddressBookService::m_featureGateSettings)
        .Inject(&AddressBookService::m_clientSettingsService);
}

AddressBookService::AddressBookService() = default;
AddressBookService::~AddressBookService() = default;

bool AddressBookService::AddressBookImportEnabled() const
{
    // Without an auth service the answer is no, since nothing can then tell whether the account is
    // a minor's. The result is worked out anew on each call, so it follows a change of account or
    // gate.
    const Ref<Veltrix::Platform::Auth::IAuthService> auth = AuthSingleton::Get();
    return auth && !auth->IsMinor() && m_platformFeatureIsEnabled && AddressBookImportEnabledInGame();
}

bool AddressBookService::AddressBookImportEnabledInGame() const
{
    // Missing gate settings count as allowed; only settings that are present and report the
    // address book as disabled turn this to false.
    return !m_featureGateSettings || !m_featureGateSettings->IsAddressBookDisabled();
}

void AddressBookService::Initialize()
{
    // Set-up runs whatever the flag's answer: a failure leaves the import switched off.
    m_clientSettingsService->AreFeaturesEnabled({FeatureType::ADDRESS_BOOK_IMPORT}, false)
        .OnSucceeded({this, [this](bool enabled) { m_platformFeatureIsEnabled = enabled; }})
        .OnCompleted({this, &AddressBookService::SetUp})
        .Dispose();
}

void AddressBookService::SetUp()
{
    const Ref<Veltrix::Quarnix::IQuarnixPlugin> plugin = PluginSingleton::Get();
    // Without a plugin both members become null, and the managers created later are handed those
    // nulls.
    m_rpcManager = plugin ? plugin->RpcManager() : nullptr;
    m_deviceManager = plugin ? plugin->DeviceManager() : nullptr;
    CheckContacts();
    StartPeriodicSync();
}

void AddressBookService::CheckContacts()
{
    m_crossGameSocialService->HasContactsWithNewAccounts()
        .OnSucceeded({this,
                      [this](bool hasNew) {
                          // Stored before the event is raised, so a listener that reads
                          // HasContactsWithNewAccounts gets the same answer as its argument.
                          m_hasContactsWithNewAccounts = hasNew;
                          HasContactsRefreshed(hasNew);
                          if (!hasNew)
                              m_canShowNotification = true;
                      }})
        .Dispose();
}

void AddressBookService::StartPeriodicSync()
{
    // The contacts leave the phone only where the import itself would be offered.
    if (m_syncContactBookManager || !AddressBookImportEnabled())
        return;
    // The guard above keeps this to one sync manager at a time.
    const Ref<SyncContactManager> manager = Instantiate(m_syncContactManagerPrefab, Ref<Transform>(&GetTransform()));
    m_syncContactBookManager = manager;
    // The lambda captures its own manager, so it destroys the one it was made for, whatever the
    // field holds by then.
    manager->Initialize(m_rpcManager, m_deviceManager, {this, [this, manager] {
                                                            Destroy(&manager->GetSceneObject());
                                                            // Cleared only if it still refers to this manager; a
                                                            // newer one stays in place.
                                                            if (m_syncContactBookManager == manager)
                                                                m_syncContactBookManager = nullptr;
                                                        }});
    manager->TryPeriodicRefreshContacts();
}

void AddressBookService::OpenAddressBook()
{
    if (!AddressBookImportEnabled())
        return;
    // A manager that is still open is reused, so a second call restarts the flow on it and makes
    // no second object.
    if (!m_addressBookManager) {
        const Ref<AddressBookManager> manager =
            Instantiate(m_addressBookManagerPrefab, Ref<Transform>(&GetTransform()));
        m_addressBookManager = manager;
        manager->Initialize(m_rpcManager, m_deviceManager, CallingAppKey,
                            {this,
                             [this, manager] {
                                 Destroy(&manager->GetSceneObject());
                                 if (m_addressBookManager == manager)
                                     m_addressBookManager = nullptr;
                             }},
                            nullptr, "", "");
    }
    m_addressBookManager->StartAbiOnboardingFlow();
}

} // namespace Tavro

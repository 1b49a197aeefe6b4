/*
 * Binds the social, gifting and web view services to their interfaces and declares the social
 * signals on the same container. Services that need something beyond plain construction come from
 * small factories, run by the container through lambdas. The client settings resolve the
 * cross-game service through its interface, so both bindings have to be present by the time the
 * settings are made.
 */
#include "social/SocialSystemInstaller.h"

#include "core/api/plugin/PluginSingleton.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/social/core/ClientSettingsService.h"
#include "platform/social/core/CrossGameSocialService.h"
#include "platform/social/web/SocialWebViewRunner.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "signals/SignalBusInstaller.h"
#include "social/VXSocialService.h"
#include "social/addressbook/AddressBookService.h"
#include "social/api/SocialSignals.h"
#include "social/api/gifting/GiftingSignals.h"
#include "social/gifting/GiftingManager.h"
#include "social/gifting/VXGiftingService.h"
#include "social/settings/SocialSettings.h"
#include "social/web/SocialWebManager.h"

namespace Tavro {

namespace {

using Veltrix::Platform::CrossGameSocial::ClientSettingsService;
using Veltrix::Platform::CrossGameSocial::CrossGameSocialService;
using Veltrix::Platform::CrossGameSocial::IClientSettingsService;
using Veltrix::Platform::CrossGameSocial::ICrossGameSocialService;

/// The game's one cross-game social service, over the plugin's RPC manager.
class CrossGameSocialServiceFactory {
public:
    explicit CrossGameSocialServiceFactory(Ref<Veltrix::Quarnix::IRpcManager> rpcManager)
        : m_rpcManager(std::move(rpcManager))
    {
    }

    std::unique_ptr<CrossGameSocialService> Create() const
    {
        return std::make_unique<CrossGameSocialService>(m_rpcManager);
    }

private:
    Ref<Veltrix::Quarnix::IRpcManager> m_rpcManager;
};

/// The game's client settings, over its cross-game social service and with no country code.
class ClientSettingsServiceFactory {
public:
    explicit ClientSettingsServiceFactory(Ref<ICrossGameSocialService> crossGameSocialService)
        : m_crossGameSocialService(std::move(crossGameSocialService))
    {
    }

    std::unique_ptr<ClientSettingsService> Create() const
    {
        // Construction alone leaves the settings without their service; Initialize hands it over
        // before the container receives the object.
        auto service = std::make_unique<ClientSettingsService>();
        service->Initialize(m_crossGameSocialService, "");
        return service;
    }

private:
    Ref<ICrossGameSocialService> m_crossGameSocialService;
};

} // namespace

// Only the address book prefab may be left unset, which is why InstallBindings tests that field
// alone.
void SocialSystemInstaller::Describe(TypeBuilder<SocialSystemInstaller>& type)
{
    type.Field<&SocialSystemInstaller::m_socialSettings>()
        .Field<&SocialSystemInstaller::m_socialWebViewRunnerPrefab>()
        .Field<&SocialSystemInstaller::m_addressBookServicePrefab>(Optional);
}

void SocialSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<VXSocialService>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<GiftingManager>().WithInterfaces().AsOwnClass().Eager();
    // Visible to GiftingManager alone; other classes reach gifting through the manager's binding.
    container.Bind<VXGiftingService>().WithInterfaces().AsOwnClass().Eager().OnlyFor<GiftingManager>();
    container.BindInstance(m_socialSettings).InterfacesOnly().Eager().Queued();
    container.Bind<SocialWebManager>().WithInterfaces().AsOwnClass().Eager();
    container.BindInstance(m_socialWebViewRunnerPrefab);
    container.Bind<SocialWebViewRunnerFactoryImpl>().As<SocialWebViewRunnerFactory>().OnlyFor<SocialWebManager>();
    // The plugin is read inside the lambda, when the container makes the service, and not while
    // the bindings are being installed.
    container.Bind<CrossGameSocialService>().As<ICrossGameSocialService>().From(
        [](Container&) { return CrossGameSocialServiceFactory(PluginSingleton::Get()->RpcManager()).Create(); });
    // Without a prefab there is no address book binding at all, so a class that wants the service
    // must cope with its absence. The lambda captures this installer and reads the prefab and
    // transform later, so the installer must still exist when the service is made.
    if (m_addressBookServicePrefab)
        container.Bind<AddressBookService>().WithInterfaces().AsOwnClass().Eager().From([this](Container& owner) {
            return owner.Instantiate(m_addressBookServicePrefab, Ref<Transform>(&GetTransform()));
        });
    // Resolves from the container that is passed in, so the lambda needs no capture of the
    // installer.
    container.Bind<ClientSettingsService>().As<IClientSettingsService>().From([](Container& owner) {
        return ClientSettingsServiceFactory(owner.Resolve<ICrossGameSocialService>()).Create();
    });
    // Declared during installation because the bus reads its declarations once, when it is made.
    // The list covers the five signals that VXSocialService fires: friend code, friends list,
    // invite accepted, invite declined and inbox.
    DeclareSignals<FriendCodeDidUpdateSignal, DidAcceptFriendInviteSignal, DidDeclineFriendInviteSignal,
                   FriendsListDidUpdateSignal, DidOpenGiftSignal, DidSendGiftSignal, InboxDidUpdateSignal,
                   CodenameDidChangeSignal, CodenameChangeDidFailSignal, ProfilePictureChangeDidFailSignal,
                   ProfilePictureDidChangeSignal, BirthdateDidChangeSignal, BirthdateChangeDidFailSignal,
                   DidFriendInviteSendSignal, GlobalTollakSettingsDidUpdateSignal>(container);
}

} // namespace Tavro

#include "account/AccountInstaller.h"

#include "account/agegate/AgeGateManager.h"
#include "account/messages/UINotificationBannerViewController.h"
#include "account/notifications/AndroidLocalPushNotificationHandler.h"
#include "account/notifications/EditorLocalPushNotificationHandler.h"
#include "account/notifications/LocalPushNotificationArchive.h"
#include "account/notifications/LocalPushNotificationDataStore.h"
#include "account/safety/SafetyReminderManager.h"
#include "account/signin/VXAuthenticationService.h"
#include "account/terms/PrivacyPolicyAndTOSManager.h"
#include "di/Container.h"
#include "engine/ports/SystemInfo.h"

namespace Tavro {

void AccountInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_authored.authService).WithInterfaces();
    container.BindInstance(m_authored.ageGateManager);
    container.Bind<PrivacyPolicyAndTOSManager>().WithInterfaces().Eager();
    container.Bind<SafetyReminderManager>().WithInterfaces().Eager();
    BindLocalPushNotifications(container);
    // The banner stands among the UI's permanent screens, bound by its own class there; the features queue their
    // toasts in it by its interface alone, which binding all of its interfaces would not give.
    container.Bind<UINotificationBannerViewController>().As<INotificationBanner>().From(
        [](Container& owner) { return owner.Resolve<UINotificationBannerViewController>(); });
}

void AccountInstaller::BindLocalPushNotifications(Container& container) const
{
    container.Bind<LocalPushNotificationManager>().WithInterfaces().Eager();
    // The authoring tool has no phone to post notifications on.
    if (SystemInfo::Current().isEditor)
        container.Bind<EditorLocalPushNotificationHandler>().WithInterfaces().OnlyFor<LocalPushNotificationManager>();
    else
        container.Bind<AndroidLocalPushNotificationHandler>().WithInterfaces().OnlyFor<LocalPushNotificationManager>();
    container.BindInstance(m_authored.localPushNotificationDataStore).WithInterfaces();
    container.BindInstance(m_authored.localPushNotificationArchive);
}

} // namespace Tavro

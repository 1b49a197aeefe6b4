#include "social/SocialSystemInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "signals/SignalBusInstaller.h"
#include "signals/SocialSignals.h"
#include "social/VXSocialService.h"
#include "social/settings/SocialSettings.h"

namespace Tavro {

void SocialSystemInstaller::Describe(TypeBuilder<SocialSystemInstaller>& type)
{
    type.Field<&SocialSystemInstaller::m_socialSettings>();
}

void SocialSystemInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_socialSettings).InterfacesOnly().Eager().Queued();
    container.Bind<VXSocialService>().WithInterfaces();
    DeclareSignals<FriendCodeDidUpdateSignal, DidAcceptFriendInviteSignal, DidDeclineFriendInviteSignal,
                   FriendsListDidUpdateSignal, DidOpenGiftSignal, DidSendGiftSignal, InboxDidUpdateSignal,
                   CodenameDidChangeSignal, CodenameChangeDidFailSignal, ProfilePictureChangeDidFailSignal,
                   ProfilePictureDidChangeSignal, BirthdateDidChangeSignal, BirthdateChangeDidFailSignal,
                   DidFriendInviteSendSignal, GlobalTollakSettingsDidUpdateSignal>(container);
}

} // namespace Tavro

#include "social/guilds/GuildsSystemInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBusInstaller.h"
#include "social/api/guilds/GuildSignals.h"
#include "social/guilds/GuildProfilePictureAssetArchive.h"
#include "social/guilds/GuildsManager.h"
#include "social/guilds/GuildsSettings.h"
#include "social/guilds/VXGuildsService.h"

namespace Tavro {

void GuildsSystemInstaller::Describe(TypeBuilder<GuildsSystemInstaller>& type)
{
    type.Field<&GuildsSystemInstaller::m_guildSettings>();
}

void GuildsSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<VXGuildsService>().Eager();
    container.Bind<GuildsManager>().WithInterfaces().Eager();
    container.BindInstance(m_guildSettings).AsOwnClass().Eager().Queued();
    // With the guilds, not the game's archives: it opens its bundle as it is made, from the guilds' portraits.
    container.Bind<GuildProfilePictureAssetArchive>().WithInterfaces().Eager();
    DeclareSignals<GuildPictureDidChangeSignal, GuildInviteDidSendSignal>(container);
}

} // namespace Tavro

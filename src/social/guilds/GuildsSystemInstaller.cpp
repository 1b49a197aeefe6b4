/*
 * Tells the container how to make the guild service, manager and settings, and declares the two
 * signals that the guild screen listens to.
 */
#include "social/guilds/GuildsSystemInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBusInstaller.h"
#include "social/api/guilds/GuildSignals.h"
#include "social/guilds/GuildsManager.h"
#include "social/guilds/GuildsSettings.h"
#include "social/guilds/VXGuildsService.h"

namespace Tavro {

void GuildsSystemInstaller::Describe(TypeBuilder<GuildsSystemInstaller>& type)
{
    type.Field<&GuildsSystemInstaller::m_guildsManager>().Field<&GuildsSystemInstaller::m_guildSettings>();
}

void GuildsSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<VXGuildsService>().Eager();
    // The lambda reads m_guildsManager only when the container calls it, so the installer must
    // still exist then. The new manager goes under the installer's own transform.
    container.Bind<GuildsManager>().WithInterfaces().Eager().From(
        [this](Container& owner) { return owner.Instantiate(m_guildsManager, Ref<Transform>(&GetTransform())); });
    container.BindInstance(m_guildSettings).AsOwnClass().Eager().Queued();
    DeclareSignals<GuildPictureDidChangeSignal, GuildInviteDidSendSignal>(container);
}

} // namespace Tavro

/*
 * Registers the fields of the guild settings asset under fixed names, so that authored values can
 * fill them.
 */
#include "social/guilds/GuildsSettings.h"

#include "engine/reflect/Fields.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void GuildsSettings::Describe(TypeBuilder<GuildsSettings>& type)
{
    // Each field is Optional, so an asset that leaves one out keeps the default from the class:
    // without MaxGuildMembers, m_maxGuildMembers stays 30.
    type.Field<&GuildsSettings::m_maxGuildMembers>("MaxGuildMembers", Optional)
        .Field<&GuildsSettings::m_guildMembersOnlineFactor>("GuildMembersOnlineFactor", Optional)
        .Field<&GuildsSettings::m_testGuildMembers>("TestGuildMembers", Optional)
        .Field<&GuildsSettings::m_playerGuildMemberType>("PlayerGuildMemberType", Optional)
        .Field<&GuildsSettings::m_inAGuild>("InAGuild", Optional)
        .Field<&GuildsSettings::m_testGuildInvites>("TestGuildInvites", Optional)
        .Field<&GuildsSettings::m_testCurrentGuild>("TestCurrentGuild", Optional);
}

} // namespace Tavro

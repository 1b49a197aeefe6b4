#pragma once

#include "engine/scene/Asset.h"
#include "social/api/guilds/GuildData.h"

#include <vector>

namespace Tavro {

enum class GuildsMemberType : int32_t { None = 0, Member = 1, Moderator = 2, Prime = 3 };

/// The authored guild settings. The limits that count come from the guild template; the screen reads only the share
/// of members it counts as online.
class GuildsSettings final : public Asset {
public:
    static void Describe(TypeBuilder<GuildsSettings>& type);

    int32_t MaxGuildMembers() const { return m_maxGuildMembers; }
    float GuildMembersOnlineFactor() const { return m_guildMembersOnlineFactor; }

private:
    int32_t m_maxGuildMembers = 30;
    float m_guildMembersOnlineFactor = 0.5f;
    // What a layout may set to try the screens out.
    std::vector<GuildMemberData> m_testGuildMembers;
    GuildsMemberType m_playerGuildMemberType = GuildsMemberType::None;
    bool m_inAGuild = false;
    std::vector<GuildData> m_testGuildInvites;
    GuildData m_testCurrentGuild;
};

} // namespace Tavro

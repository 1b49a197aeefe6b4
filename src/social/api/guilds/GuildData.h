#pragma once

#include "engine/base/DateTime.h"
#include "engine/reflect/Type.h"
#include "protocol/Protos.h"
#include "protocol/common/Guild.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

/// One member of a guild, or one player whom it invited. The default record stands for none.
struct GuildMemberData {
    static void Describe(TypeBuilder<GuildMemberData>& type);

    GuildMemberData() = default;
    explicit GuildMemberData(const Protos::Common::ClientGuildMemberProto& member);
    explicit GuildMemberData(const Protos::Common::ClientGuildMemberInviteProto& invite);
    bool operator==(const GuildMemberData&) const = default;

    std::string ID;
    DateTime JoinTime;
    DateTime InvitedTime;
    std::string MemberName;
    int32_t Level = 0;
    Protos::Common::GuildRole Role{};
    Protos::Player::AvatarPortrait Portrait{};
};

/// A guild as the server last described it, or the name, description and portrait of a guild to create or change.
struct GuildData {
    static void Describe(TypeBuilder<GuildData>& type);

    /// An unnamed guild, as authored data starts one.
    GuildData() = default;
    /// What a guild request sends; it has no member list at all.
    GuildData(std::string name, std::string description, Protos::Guild::GuildPortrait portrait);
    explicit GuildData(const Protos::Common::ClientGuildProto& proto);

    std::string ID;
    std::string Name;
    std::string Description;
    Protos::Guild::GuildPortrait Portrait = Protos::Guild::GuildPortrait::GUILD_PORTRAIT_DEFAULT;
    int64_t Points = 0;
    /// No message tells a guild's level.
    int32_t Level = 1;
    std::string ChatGroupID;
    std::optional<std::vector<GuildMemberData>> GuildMemberData;
    std::vector<Tavro::GuildMemberData> GuildMemberInvitesData;
};

/// An invitation into a guild, as the inbox carried it.
struct GuildInviteInfo {
    const std::string& InvitedGuildName() const { return GuildData.Name; }

    std::string GuildId;
    Protos::Common::ClientGuildProto GuildData;
    DateTime InviteCreationTime;
};

} // namespace Tavro

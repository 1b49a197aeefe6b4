/*
 * Converts guild messages of the protocol into the client's own guild and member records. An
 * optional avatar is read through OrDefault, so a message without one yields the default portrait,
 * and millisecond Unix times become UTC times.
 */
#include "social/guilds/GuildData.h"

#include "core/util/TimeUtility.h"
#include "protocol/guild/GuildAvatar.h"
#include "protocol/player/Avatar.h"

namespace Tavro {

GuildMemberData::GuildMemberData(const Protos::Common::ClientGuildMemberProto& member)
    : ID(member.MemberId)
    , JoinTime(TimeUtility::ToUTCTimeFromUnixMS(member.JoinTimeMs))
    , MemberName(member.PlayerCodename)
    , Level(member.PlayerLevel)
    , Role(member.Role)
    , Portrait(member.PlayerAvatar.OrDefault().Portrait)
{
}

// An invited player is not a member yet: ID, JoinTime and Role are not set from the message, and
// InvitedTime is filled instead.
GuildMemberData::GuildMemberData(const Protos::Common::ClientGuildMemberInviteProto& invite)
    : InvitedTime(TimeUtility::ToUTCTimeFromUnixMS(invite.InviteSendTime))
    , MemberName(invite.PlayerCodename)
    , Level(invite.PlayerLevel)
    , Portrait(invite.PlayerAvatar.OrDefault().Portrait)
{
}

GuildData::GuildData(std::string name, std::string description, Protos::Guild::GuildPortrait portrait)
    : Name(std::move(name))
    , Description(std::move(description))
    , Portrait(portrait)
{
}

GuildData::GuildData(const Protos::Common::ClientGuildProto& proto)
    : ID(proto.Id)
    , Name(proto.Name)
    , Description(proto.Description)
    , Portrait(proto.Avatar.OrDefault().Portrait)
    , Points(proto.GuildPoints)
    , ChatGroupID(proto.ChatGroupId)
    , GuildMemberData(std::vector<Tavro::GuildMemberData>())
{
    // The initializer has already put an empty vector in place, so the arrow has a list to append
    // to, and an empty roster gives an empty list, not a missing one.
    for (const auto& member : proto.Roster)
        GuildMemberData->emplace_back(member);
    for (const auto& invite : proto.Invites)
        GuildMemberInvitesData.emplace_back(invite);
}

} // namespace Tavro

/*
 * Builds the guild records from the server's messages and lists their fields for reflection. A
 * guild message makes one member record per roster entry and one per invite, each kind through its
 * own constructor, which decides the fields that are filled. An absent avatar is read as a default
 * one, and a bad time costs only that time, not the record.
 */
#include "social/api/guilds/GuildData.h"

#include "core/api/util/TimeUtility.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/guild/GuildAvatar.h"
#include "protocol/player/Avatar.h"

namespace Tavro {

namespace {

/// A time from the server, or none for one that no date can hold: a member is not lost for a bad date.
DateTime TimeOf(int64_t unixMilliseconds, const std::string& codename)
{
    // Only the range error is caught, so another kind of failure still reaches the caller. The
    // codename serves the log line alone.
    try {
        return TimeUtility::ToUTCTimeFromUnixMS(unixMilliseconds);
    } catch (const Engine::OutOfRangeError&) {
        LogWarning("The guild member {} has a time out of range: {}", codename, unixMilliseconds);
        return {};
    }
}

} // namespace

void GuildMemberData::Describe(TypeBuilder<GuildMemberData>& type)
{
    type.Field<&GuildMemberData::ID>(Optional)
        .Field<&GuildMemberData::JoinTime>(Optional)
        .Field<&GuildMemberData::InvitedTime>(Optional)
        .Field<&GuildMemberData::MemberName>(Optional)
        .Field<&GuildMemberData::Level>(Optional)
        .Field<&GuildMemberData::Role>(Optional)
        .Field<&GuildMemberData::Portrait>(Optional);
}

void GuildData::Describe(TypeBuilder<GuildData>& type)
{
    type.Field<&GuildData::ID>(Optional)
        .Field<&GuildData::Name>(Optional)
        .Field<&GuildData::Description>(Optional)
        .Field<&GuildData::Portrait>(Optional)
        .Field<&GuildData::Points>(Optional)
        .Field<&GuildData::Level>(Optional)
        .Field<&GuildData::ChatGroupID>(Optional)
        .Field<&GuildData::GuildMemberData>(Optional)
        .Field<&GuildData::GuildMemberInvitesData>(Optional);
}

GuildMemberData::GuildMemberData(const Protos::Common::ClientGuildMemberProto& member)
    : ID(member.MemberId)
    , JoinTime(TimeOf(member.JoinTimeMs, member.PlayerCodename))
    , MemberName(member.PlayerCodename)
    , Level(member.PlayerLevel)
    , Role(member.Role)
    , Portrait(member.PlayerAvatar.OrDefault().Portrait)
{
}

// An invite brings no member ID, join time or role, so these keep their defaults and the name is
// the only field that identifies the player.
GuildMemberData::GuildMemberData(const Protos::Common::ClientGuildMemberInviteProto& invite)
    : InvitedTime(TimeOf(invite.InviteSendTime, invite.PlayerCodename))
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

// Level is not taken from the message and stays 1. The member list is engaged before the loops,
// since the first one reaches through the optional; a guild with an empty roster thus has a list
// of 0 members, unlike one made for a request, which has no list.
GuildData::GuildData(const Protos::Common::ClientGuildProto& proto)
    : ID(proto.Id)
    , Name(proto.Name)
    , Description(proto.Description)
    , Portrait(proto.Avatar.OrDefault().Portrait)
    , Points(proto.GuildPoints)
    , ChatGroupID(proto.ChatGroupId)
    , GuildMemberData(std::vector<Tavro::GuildMemberData>())
{
    for (const auto& member : proto.Roster)
        GuildMemberData->emplace_back(member);
    for (const auto& invite : proto.Invites)
        GuildMemberInvitesData.emplace_back(invite);
}

} // namespace Tavro

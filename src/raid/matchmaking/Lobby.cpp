/*
 * Turns a lobby reply into the objects the screens read: Lobby converts its proto once, at
 * construction, into players, times and emote entries, and LobbyFriend takes its data from one of
 * those players. Lookups and the start check then work on the converted values.
 */
#include "raid/matchmaking/Lobby.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "protocol/social/ClientSocial.h"
#include "raid/matchmaking/LobbyFriend.h"
#include "robots/loadout/CharacterLoadout.h"

#include <fmt/format.h>

namespace Tavro {

std::string LobbyID::ToString() const
{
    // No separator goes between the values: 4, 0 and 7 give "407".
    return fmt::format("{}", fmt::join(Values, ""));
}

LobbyPlayer::LobbyPlayer(const Protos::Matchmaking::PlayerLobbyProfileProto& proto)
    : Name(proto.Name)
    , Summary(proto.PlayerSummary.OrDefault())
    , Loadout(std::make_shared<CharacterLoadout>(proto.CharacterLoadout.OrDefault()))
    , IsReady(proto.IsReady)
{
}

LobbyFriend::LobbyFriend(const LobbyPlayer& player)
    : m_publicData(player.Summary)
    // A member always has a buddy: one without a loadout stands with no robot chosen.
    , m_buddyCharacter(Tavro::BuddyCharacter{
          .Character = player.Loadout ? player.Loadout->Character() : Protos::Common::Character{}, .Exists = true})
    , m_codename(player.Name)
{
}

Lobby::Lobby(Protos::Matchmaking::LobbyProto proto)
    : m_proto(std::move(proto))
    , m_lobbyID{m_proto.LobbyId}
    , m_playerJoinEndTime(TimeUtility::ServerUnixTimeToUTC(m_proto.PlayerJoinEndMs))
{
    for (const auto& player : m_proto.Players)
        m_players.emplace_back(player);
    // Zero in the reply means that no start is set; the time then stays empty and ShouldStart
    // returns false.
    if (m_proto.EventStartMs != 0)
        m_eventStartTime = TimeUtility::ServerUnixTimeToUTC(m_proto.EventStartMs);
    for (const auto& entry : m_proto.SharedEmoteLog)
        m_sharedEmoteLog.emplace_back(entry);
}

bool Lobby::ShouldStart() const
{
    // The exact start moment counts: a 12:00:00 start is due at 12:00:00.
    return m_eventStartTime && !(ServerTime::UTCNow() < *m_eventStartTime);
}

int64_t Lobby::LastEmoteLogEntryID() const
{
    return m_sharedEmoteLog.empty() ? 0 : m_sharedEmoteLog.back().ID();
}

bool Lobby::TryGetPlayer(const std::string& codename, LobbyPlayer& player) const
{
    for (const LobbyPlayer& member : m_players) {
        if (member.Name == codename) {
            player = member;
            return true;
        }
    }
    // On a miss the output is cleared, so a reused LobbyPlayer keeps no former member.
    player = {};
    return false;
}

} // namespace Tavro

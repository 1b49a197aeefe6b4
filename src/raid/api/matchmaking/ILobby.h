#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tavro {

class EmoteLogEntry;
struct LobbyPlayer;

/// A raid lobby's identifier, also the code of a private lobby: a few small numbers.
struct LobbyID {
    bool operator==(const LobbyID&) const = default;
    /// The numbers one after the other: 4, 0 and 7 give "407".
    std::string ToString() const;

    std::vector<int32_t> Values;
};

/// A raid lobby as the server last sent it. Lobbies are replaced, not edited.
class ILobby {
public:
    virtual ~ILobby() = default;

    virtual const struct LobbyID& LobbyID() const = 0;
    /// The raid's point of interest.
    virtual const std::string& POIID() const = 0;
    /// In the server's order.
    virtual const std::vector<LobbyPlayer>& Players() const = 0;
    /// Code names of the players invited.
    virtual const std::vector<std::string>& RemotePlayerInvites() const = 0;
    virtual DateTime PlayerJoinEndTime() const = 0;
    virtual std::optional<DateTime> EventStartTime() const = 0;
    /// The start time has come on the server's clock.
    virtual bool ShouldStart() const = 0;
    virtual const std::string& OwnerCodename() const = 0;
    virtual int32_t MaxPlayers() const = 0;
    virtual bool IsPrivate() const = 0;
    virtual const std::vector<EmoteLogEntry>& SharedEmoteLog() const = 0;
    /// The last entry's, whatever came before it; 0 for an empty log.
    virtual int64_t LastEmoteLogEntryID() const = 0;
    /// The first member of exactly that code name; false and an empty member when there is none.
    virtual bool TryGetPlayer(const std::string& codename, LobbyPlayer& player) const = 0;
};

} // namespace Tavro

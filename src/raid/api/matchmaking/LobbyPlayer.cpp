/*
 * Builds a lobby member from a name, loadout and portrait; IsReady keeps its default, false.
 */
#include "raid/api/matchmaking/LobbyPlayer.h"

namespace Tavro {

LobbyPlayer::LobbyPlayer(std::string name, std::shared_ptr<CharacterLoadout> loadout,
                         Protos::Player::AvatarPortrait portrait)
    : Name(std::move(name))
    , Summary(portrait)
    , Loadout(std::move(loadout))
{
}

} // namespace Tavro

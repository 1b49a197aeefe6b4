/*
 * Declares the screen that MapPreRaidViewController::JoinAs presents for a private join, instead
 * of starting a join itself. JoinAs first sets the parent controller and then calls Prepare with
 * the chosen robot, the point of interest and the raid, which is how the screen learns what the
 * typed code is for.
 */
#pragma once

#include "foundation/tarrow/collections/CircularQueue.h"
#include "map/api/space/MapObjectInfo.h"
#include "protocol/common/Character.h"
#include "raid/api/matchmaking/MatchmakingResultsFwd.h"
#include "raid/api/records/MapRaidData.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class MatchmakingManager;
class PrivateLobbyCodeCell;
class UIButton;

/// The keypad on which a player types a private lobby's code of three values and joins that lobby.
class JoinPrivateLobbyViewController final : public UIViewController {
public:
    static constexpr int c_lobbyIDLength = 3;

    static void Describe(TypeBuilder<JoinPrivateLobbyViewController>& type);

    void Prepare(Protos::Common::Character playerCharacter, const MapObjectInfo& poiInfo, const MapRaidData& raidData);
    void OnCodeCellTapped(int32_t value);
    void OnJoinLobbyTapped();

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    // Takes the same JoinLobbyResult that the public and create joins of MapPreRaidViewController
    // end with.
    void OnJoined(const JoinLobbyResult& result);

    std::vector<Ref<PrivateLobbyCodeCell>> m_codeDisplayCells;
    std::vector<Ref<PrivateLobbyCodeCell>> m_codeEntryCells;
    Ref<UIButton> m_enterLobbyButton;
    std::string m_lobbyNotFoundAlertTitleID = "ID_PRIVATE_LOBBY_NOT_FOUND_TITLE";
    std::string m_lobbyNotFoundAlertDescID = "ID_PRIVATE_LOBBY_NOT_FOUND_DESC";
    Ref<MatchmakingManager> m_matchmakingManager;
    // Holds two empty values until Prepare supplies the raid's point of interest.
    MapObjectInfo m_poiInfo{{}, {}};
    MapRaidData m_raidData;
    Protos::Common::Character m_playerCharacter{};
    // Built with c_lobbyIDLength, so the queue's size and the length of the code change together.
    Tarrow::CircularQueue<int32_t> m_lobbyIDValues{c_lobbyIDLength};
};

} // namespace Tavro

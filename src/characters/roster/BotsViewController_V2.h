#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/graphics/Sprite.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "signals/ISignalListener.h"
#include "signals/UISignals.h"
#include "ui/screens/UIViewController.h"
#include "widgets/loadout/LoadoutViewController_V2.h"

namespace Engine {
class Sprite;
}

namespace Tavro {

class BotFocusedBotInfoCell_V2;
class ICharacterLoadoutManager;
class IMatchmakingManager;
class ICharacterSettings;
class INarrativeSettings;
class UIViewFactory;
struct RosterEntry;

/// A faction's emblem.
struct AlignmentIcon {
    static void Describe(TypeBuilder<AlignmentIcon>& type);

    CharacterAlignment Alignment = CharacterAlignment::Unset;
    Ref<Sprite> Sprite;
};

/// Whether a closing screen is exactly the story chat, after which the rosters rebuild.
bool IsStoryChat(const Nerin::UIViewController& screen);

/// Opens a story thread's chat over the window.
void PresentStoryChat(UIViewController& roster, int64_t threadID);

/// The player's robots, owned ones first in the order they arrived and then those still to unlock; an owned one
/// opens its loadout, and its button makes it the buddy.
class BotsViewController_V2 final : public UIViewController,
                                    public IBotRosterScreen,
                                    public ISignalListener<ViewControllerWillUnloadSignal> {
public:
    static void Describe(TypeBuilder<BotsViewController_V2>& type);

    /// The function is given only inside a raid lobby.
    void Prepare(LobbyStartTimeFunc getLobbyStartTimeFunc) override;

    bool IsRaidLobby() const { return static_cast<bool>(m_getLobbyStartTimeFunc); }
    void OnBotDidTap(Protos::Common::Character character);
    void OnActivateDidTap(Protos::Common::Character character);
    void OnThreadDidTap(int64_t threadID) { PresentStoryChat(*this, threadID); }

    const std::vector<Ref<BotFocusedBotInfoCell_V2>>& Cells() const { return m_cells; }

    void OnSignalFired(const ViewControllerWillUnloadSignal& signal) override;

private:
    void ViewWillLoad() override;
    void ConfigureViews() override { GenerateBotCells(); }
    void GenerateBotCells();
    void ResetBotCells();
    void MakeBotFocusedCell(const RosterEntry& entry);

    Ref<Transform> m_listRootRectTransform;
    std::vector<AlignmentIcon> m_alignmentIcons;
    OrderedMap<CharacterAlignment, AlignmentIcon> m_cachedAlignmentIcons;
    Ref<INarrativeSettings> m_narrativeSettings;
    Ref<UIViewFactory> m_viewFactory;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IMatchmakingManager> m_matchmakingManager;
    Ref<ICharacterSettings> m_characterSettings;
    LobbyStartTimeFunc m_getLobbyStartTimeFunc;
    std::vector<Ref<BotFocusedBotInfoCell_V2>> m_cells;
};

} // namespace Tavro

/*
 * Runs the newer roster screen, where a cell can open a robot's loadout or make the robot the
 * buddy directly. It also holds the chat helpers and the icon type that both rosters share.
 * Prepare decides the mode: a start-time function marks a raid lobby, is passed on to the loadout
 * screen, and makes a buddy choice also count for the lobby. The list is rebuilt from scratch on
 * each configuration and after a story chat closes.
 */
#include "characters/roster/BotsViewController_V2.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/models/ICharacterSettings.h"
#include "characters/roster/BotFocusedBotInfoCell_V2.h"
#include "characters/roster/RosterEntries.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/chat/IChatScreen.h"
#include "missions/api/narrative/INarrativeSettings.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/kit/UIWindow.h"
#include "ui/screens/UIViewFactory.h"

namespace Tavro {

bool IsStoryChat(const Nerin::UIViewController& screen)
{
    // The pointer form of dynamic_cast gives null instead of throwing when the screen is something
    // else; whatever implements IChatScreen counts.
    return dynamic_cast<const IChatScreen*>(&screen) != nullptr;
}

void PresentStoryChat(UIViewController& roster, int64_t threadID)
{
    // Without a window there is nothing to present from, and the tap is dropped.
    if (const Ref<Nerin::UIWindow>& window = roster.Window())
        window->PresentFrom<IChatScreen>(roster, true,
                                         {&roster, [threadID](IChatScreen& chat) { chat.Prepare(threadID, false); }});
}

void AlignmentIcon::Describe(TypeBuilder<AlignmentIcon>& type)
{
    type.Field<&AlignmentIcon::Alignment>().Field<&AlignmentIcon::Sprite>();
}

void BotsViewController_V2::Describe(TypeBuilder<BotsViewController_V2>& type)
{
    using Self = BotsViewController_V2;
    type.Field<&Self::m_listRootRectTransform>()
        .Field<&Self::m_alignmentIcons>()
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_narrativeSettings)
        .Inject(&Self::m_contactTemplates)
        .Inject(&Self::m_loadoutManager)
        // Lobbies belong to the game's root; a roster shown without it serves none.
        .Inject(&Self::m_matchmakingManager, Optional)
        .Inject(&Self::m_characterSettings)
        .Method<&Self::OnBotDidTap>()
        .Method<&Self::OnActivateDidTap>()
        .Method<&Self::OnThreadDidTap>();
}

void BotsViewController_V2::Prepare(LobbyStartTimeFunc getLobbyStartTimeFunc)
{
    // The stored function is also the flag that IsRaidLobby reads, so preparing with an empty one
    // puts the roster back into its ordinary mode.
    m_getLobbyStartTimeFunc = std::move(getLobbyStartTimeFunc);
}

void BotsViewController_V2::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Has to precede the first GenerateBotCells, since a robot without a cached icon gets no cell.
    m_cachedAlignmentIcons = CacheAlignmentIcons(m_alignmentIcons);
}

void BotsViewController_V2::GenerateBotCells()
{
    ResetBotCells();
    for (const RosterEntry& entry :
         RosterEntries(*m_loadoutManager, *m_narrativeSettings, *m_contactTemplates, *m_characterSettings))
        MakeBotFocusedCell(entry);
}

void BotsViewController_V2::ResetBotCells()
{
    // Goes by the tree under the list root rather than by m_cells, so cells that were not recorded
    // are destroyed too.
    for (const Ref<BotFocusedBotInfoCell_V2>& cell :
         m_listRootRectTransform->GetComponentsInChildren<BotFocusedBotInfoCell_V2>(true))
        Destroy(cell->GetSceneObject());
    // The destroyed cells must also leave the list, or Cells() would go on handing them out.
    m_cells.clear();
}

void BotsViewController_V2::MakeBotFocusedCell(const RosterEntry& entry)
{
    const Ref<BotFocusedBotInfoCell_V2> cell = MakeRosterCell<BotFocusedBotInfoCell_V2>(
        *m_viewFactory, m_listRootRectTransform, m_cachedAlignmentIcons, *m_loadoutManager, entry);
    if (!cell)
        return;
    // Locked robots stay in the list but get neither handler, so they can be neither opened nor
    // made the buddy from here.
    if (entry.IsUnlocked) {
        cell->OnBotTap += {this, &BotsViewController_V2::OnBotDidTap};
        cell->OnActivateTap += {this, &BotsViewController_V2::OnActivateDidTap};
    }
    m_cells.push_back(cell);
}

void BotsViewController_V2::OnBotDidTap(Protos::Common::Character character)
{
    if (!m_window)
        return;
    // Copied into a local so that the callback carries its own function and does not read the
    // member when it runs.
    const LobbyStartTimeFunc startTime = m_getLobbyStartTimeFunc;
    m_window->PresentFrom<BotLoadoutViewController_V2>(
        *this, true, {this, [character, startTime](BotLoadoutViewController_V2& loadout) {
                          loadout.Prepare(character, startTime);
                      }});
}

void BotsViewController_V2::OnSignalFired(const ViewControllerWillUnloadSignal& signal)
{
    // The controller may be null, and screens other than a chat close without touching the list.
    if (signal.ViewController && IsStoryChat(*signal.ViewController))
        GenerateBotCells();
}

void BotsViewController_V2::OnActivateDidTap(Protos::Common::Character character)
{
    // The buddy changes in either mode. In a raid lobby the same robot is also set as the lobby's
    // character, provided the optional matchmaking service exists.
    m_loadoutManager->SetBuddyCharacter(character, {});
    if (IsRaidLobby() && m_matchmakingManager)
        m_matchmakingManager->SetLobbyCharacter(character, {});
}

} // namespace Tavro

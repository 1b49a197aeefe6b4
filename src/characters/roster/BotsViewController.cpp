/*
 * Runs the older roster screen: it builds a cell for each robot that RosterEntries lists and has
 * an alignment icon, and opens other screens from their taps. The whole list is thrown away and
 * rebuilt whenever the views are configured, a tab is selected or a story chat closes, so cells
 * hold no state worth keeping. The alignment icons have to be cached before the first build. The
 * switch button opens a picker, and the choice goes straight to the loadout manager.
 */
#include "characters/roster/BotsViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/models/ICharacterSettings.h"
#include "characters/roster/BotFocusedBotInfoCell.h"
#include "characters/roster/RosterEntries.h"
#include "characters/screens/BotLoadoutViewController.h"
#include "characters/screens/CharacterSelectViewController.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/chat/IContactCells.h"
#include "missions/api/narrative/ContactDataDetails.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/api/narrative/INarrativeSettings.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIViewFactory.h"

namespace Tavro {

void BotsViewController::Describe(TypeBuilder<BotsViewController>& type)
{
    using Self = BotsViewController;
    type.Field<&Self::m_listRootRectTransform>()
        .Field<&Self::m_switchBotsButton>()
        .Field<&Self::m_alignmentIcons>()
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_narrativeManager, Optional)
        .Inject(&Self::m_narrativeSettings)
        .Inject(&Self::m_contactTemplates)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_characterSettings)
        .Method<&Self::OnBotDidTap>()
        .Method<&Self::OnSwitchBotsDidTap>()
        .Method<&Self::OnThreadDidTap>()
        .Method<&Self::OnTabDidSelect>();
}

void BotsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Must be filled before GenerateBotCells runs, because MakeRosterCell gives no cell to a robot
    // whose alignment is missing from this map.
    m_cachedAlignmentIcons = CacheAlignmentIcons(m_alignmentIcons);
    m_switchBotsButton->OnTap() += {this, &BotsViewController::OnSwitchBotsDidTap};
}

void BotsViewController::ViewWillUnload()
{
    // The button may already be destroyed by the time the screen unloads.
    if (m_switchBotsButton)
        m_switchBotsButton->OnTap().RemoveAllOf(*this);
    UIViewController::ViewWillUnload();
}

void BotsViewController::GenerateBotCells()
{
    // Clearing first keeps a rebuild from listing the same robots twice.
    ResetBotCells();
    for (const RosterEntry& entry :
         RosterEntries(*m_loadoutManager, *m_narrativeSettings, *m_contactTemplates, *m_characterSettings))
        MakeBotFocusedCell(entry);
    Relayout();
}

void BotsViewController::ResetBotCells()
{
    // Searches the tree under the list root instead of m_cells, so a cell that was never recorded
    // there is removed as well.
    for (const Ref<BotFocusedBotInfoCell>& cell :
         m_listRootRectTransform->GetComponentsInChildren<BotFocusedBotInfoCell>(true))
        Destroy(cell->GetSceneObject());
    // Rows from MakeCommsFocusedCell are not added to m_cells, so only this search finds them. The
    // interface is cast to Component to reach the scene object.
    for (const Ref<IContactCell>& cell : m_listRootRectTransform->GetComponentsInChildren<IContactCell>(true))
        Destroy(cell.As<Component>()->GetSceneObject());
    m_cells.clear();
}

void BotsViewController::MakeBotFocusedCell(const RosterEntry& entry)
{
    const Ref<BotFocusedBotInfoCell> cell = MakeRosterCell<BotFocusedBotInfoCell>(
        *m_viewFactory, m_listRootRectTransform, m_cachedAlignmentIcons, *m_loadoutManager, entry);
    // There is no cell when the alignment has no icon or the factory creates none; the robot is
    // then skipped and the rest of the list still builds.
    if (!cell)
        return;
    // A locked robot's cell gets no handler, so tapping it opens nothing.
    if (entry.IsUnlocked)
        cell->OnBotTap += {this, &BotsViewController::OnBotDidTap};
    m_cells.push_back(cell);
}

Ref<Nerin::UIView> BotsViewController::MakeCommsFocusedCell(const ContactDataDetails& details)
{
    // Shared by both cell types, which meet in IContactCell. It captures details by reference,
    // which holds only because it is called before this method returns.
    const auto hook = [this, &details](const Ref<IContactCell>& cell) -> Ref<Nerin::UIView> {
        if (!cell)
            return nullptr;
        cell->Prepare(details);
        cell->OnBotTap() += {this, &BotsViewController::OnBotDidTap};
        cell->OnThreadTap() += {this, &BotsViewController::OnThreadDidTap};
        return cell.As<Nerin::UIView>();
    };
    // Only the type of cell depends on the contact; preparation and tap handlers are the same for
    // both.
    if (details.Character() == m_narrativeSettings->DailyMissionCharacter())
        return hook(m_viewFactory->Create<IMissionThreadCell>(m_listRootRectTransform));
    return hook(m_viewFactory->Create<ICommsFocusedBotInfoCell>(m_listRootRectTransform));
}

void BotsViewController::OnBotDidTap(Protos::Common::Character character)
{
    Present<BotLoadoutViewController>(
        true, {this, [character](BotLoadoutViewController& loadout) { loadout.Prepare(character); }});
}

void BotsViewController::OnSwitchBotsDidTap()
{
    // Read at the tap and captured by value, so the filter compares against the buddy of that
    // moment even if it changes while the picker is open.
    const Protos::Common::Character buddy = m_loadoutManager->BuddyCharacter().Character;
    Present<CharacterSelectViewController>(
        true,
        {this, [this, buddy](CharacterSelectViewController& picker) {
             // The filter leaves the current buddy out of the choice: with robots A, B and C and B
             // as buddy, the picker offers A and C.
             picker.Prepare(
                 {this, [buddy](const ICharacterLoadout& loadout) { return loadout.Character() != buddy; }},
                 {this, [this](Protos::Common::Character chosen) { m_loadoutManager->SetBuddyCharacter(chosen, {}); }},
                 {}, "");
         }});
}

void BotsViewController::OnTabDidSelect(int /*index*/)
{
    GenerateBotCells();
}

void BotsViewController::OnSignalFired(const ViewControllerWillUnloadSignal& signal)
{
    // The signal comes for other closing screens too and its controller may be null; only a chat
    // leads to a rebuild.
    if (signal.ViewController && IsStoryChat(*signal.ViewController))
        GenerateBotCells();
}

} // namespace Tavro

#pragma once

#include "characters/roster/BotsViewController_V2.h"
#include "signals/ISignalListener.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"

namespace Nerin {
class UIView;
}

namespace Tavro {

class BotFocusedBotInfoCell;
class ContactDataDetails;
class INarrativeManager;
struct RosterEntry;

/// The player's robots with a button that switches the buddy: owned ones first in the order they arrived, then
/// those still to unlock. An owned one opens its older loadout screen.
class BotsViewController final : public UIViewController, public ISignalListener<ViewControllerWillUnloadSignal> {
public:
    static void Describe(TypeBuilder<BotsViewController>& type);

    void OnBotDidTap(Protos::Common::Character character);
    void OnSwitchBotsDidTap();
    void OnThreadDidTap(int64_t threadID) { PresentStoryChat(*this, threadID); }
    /// A tab of the layout rebuilds the list.
    void OnTabDidSelect(int index);
    /// A row of the contact's threads under the list: the daily-mission contact's missions, or another contact's
    /// story threads. The list that the screen builds holds none.
    Ref<Nerin::UIView> MakeCommsFocusedCell(const ContactDataDetails& details);

    const std::vector<Ref<BotFocusedBotInfoCell>>& Cells() const { return m_cells; }

    void OnSignalFired(const ViewControllerWillUnloadSignal& signal) override;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override { GenerateBotCells(); }
    void GenerateBotCells();
    void ResetBotCells();
    void MakeBotFocusedCell(const RosterEntry& entry);

    Ref<Transform> m_listRootRectTransform;
    Ref<UIButton> m_switchBotsButton;
    std::vector<AlignmentIcon> m_alignmentIcons;
    OrderedMap<CharacterAlignment, AlignmentIcon> m_cachedAlignmentIcons;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<INarrativeSettings> m_narrativeSettings;
    Ref<UIViewFactory> m_viewFactory;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<ICharacterSettings> m_characterSettings;
    std::vector<Ref<BotFocusedBotInfoCell>> m_cells;
};

} // namespace Tavro

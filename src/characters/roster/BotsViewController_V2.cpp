#include "characters/roster/BotsViewController_V2.h"

#include "characters/loadout/CharacterLoadout.h"
#include "characters/loadout/ICharacterLoadoutManager.h"
#include "characters/models/ICharacterSettings.h"
#include "characters/roster/BotFocusedBotInfoCell_V2.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/narrative/NarrativeSettings.h"
#include "ui/kit/UIWindow.h"
#include "ui/screens/UIViewFactory.h"

namespace Tavro {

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
        .Inject(&Self::m_characterSettings)
        .Method<&Self::OnBotDidTap>()
        .Method<&Self::OnActivateDidTap>();
}

void BotsViewController_V2::Prepare(LobbyStartTimeFunc getLobbyStartTimeFunc)
{
    m_getLobbyStartTimeFunc = std::move(getLobbyStartTimeFunc);
}

void BotsViewController_V2::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // A later icon of the same alignment replaces an earlier one.
    m_cachedAlignmentIcons.clear();
    for (const AlignmentIcon& icon : m_alignmentIcons)
        m_cachedAlignmentIcons.insert_or_assign(icon.Alignment, icon);
}

void BotsViewController_V2::GenerateBotCells()
{
    ResetBotCells();
    for (const std::shared_ptr<ICharacterLoadout>& loadout : m_loadoutManager->Loadouts()) {
        if (loadout->Character() == m_narrativeSettings->DailyMissionCharacter())
            continue;
        if (const ContactCharacterData* data = m_contactTemplates->TryGetContactCharacterData(loadout->Character()))
            MakeBotFocusedCell(*data, true);
    }
    GenerateLockedBotCells();
}

void BotsViewController_V2::ResetBotCells()
{
    for (const Ref<BotFocusedBotInfoCell_V2>& cell :
         m_listRootRectTransform->GetComponentsInChildren<BotFocusedBotInfoCell_V2>(true))
        Destroy(cell->GetSceneObject());
    m_cells.clear();
}

void BotsViewController_V2::GenerateLockedBotCells()
{
    for (const BotUnlockData& unlock : m_characterSettings->BotUnlockData()) {
        if (std::shared_ptr<ICharacterLoadout> owned;
            m_loadoutManager->TryGetCharacterLoadout(unlock.m_character, owned))
            continue;
        if (const ContactCharacterData* data = m_contactTemplates->TryGetContactCharacterData(unlock.m_character))
            MakeBotFocusedCell(*data, false);
    }
}

void BotsViewController_V2::MakeBotFocusedCell(const ContactCharacterData& characterData, bool isUnlocked)
{
    const AlignmentIcon* icon = m_cachedAlignmentIcons.TryGet(characterData.Alignment);
    if (!icon)
        return;
    const Ref<BotFocusedBotInfoCell_V2> cell = m_viewFactory->Create<BotFocusedBotInfoCell_V2>(m_listRootRectTransform);
    if (!cell)
        return;
    const bool isEquipped = characterData.Character == m_loadoutManager->BuddyCharacter().Character;
    cell->Prepare(characterData, icon->Sprite, isUnlocked, isEquipped);
    if (isUnlocked) {
        cell->OnBotTap += {this, &BotsViewController_V2::OnBotDidTap};
        cell->OnActivateTap += {this, &BotsViewController_V2::OnActivateDidTap};
    }
    m_cells.push_back(cell);
}

void BotsViewController_V2::OnBotDidTap(Protos::Common::Character character)
{
    if (!m_window)
        return;
    const LobbyStartTimeFunc startTime = m_getLobbyStartTimeFunc;
    m_window->Present<BotLoadoutViewController_V2>(true,
                                                   {this, [character, startTime](BotLoadoutViewController_V2& loadout) {
                                                        loadout.Prepare(character, startTime);
                                                    }});
}

void BotsViewController_V2::OnActivateDidTap(Protos::Common::Character character)
{
    m_loadoutManager->SetBuddyCharacter(character, {});
}

} // namespace Tavro

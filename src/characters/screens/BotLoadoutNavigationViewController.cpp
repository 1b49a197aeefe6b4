/*
 * Switches between the loadout pages of one character and, on the overview page, shows whether
 * that character is the current buddy. Prepare stores the navigation data and the character, which
 * the tap handlers and ConfigureViews read afterwards. An icon tap opens another page from the
 * parent and then dismisses it, while the equip tap asks the loadout manager for a new buddy. A
 * successful reply and a template update both end in ConfigureViews, which works out the bar again
 * from the stored data.
 */
#include "characters/screens/BotLoadoutNavigationViewController.h"

#include "characters/abilities/SpecialAbilitiesLoadoutViewController_V2.h"
#include "characters/abilities/UltLoadoutViewController_V2.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "companions/api/ITinkrelLoadoutScreen.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "robots/loadout/LoadoutResults.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/UIWindow.h"
#include "ui/navigation/IconViewController.h"
#include "widgets/loadout/LoadoutViewController_V2.h"

namespace Tavro {

namespace {

/// Opens the page of the same robot, then closes the page that asked.
template <class Page>
void PresentSibling(Nerin::UIWindow& window, UIViewController& owner, Protos::Common::Character character,
                    Ref<UIViewController> parent)
{
    // The page opens as the one it replaces was, so it keeps the scene's services.
    const UIViewController& presenter = parent ? *parent : owner;
    // Character and parent are captured by value, so neither callback reads the bar's own fields
    // when it runs.
    window.PresentFrom<Page>(presenter, true, {&owner, [character](Page& page) { page.Prepare(character, {}); }},
                             {&owner, [parent] {
                                  // Without a parent the bar itself was the presenter, and there
                                  // is nothing to dismiss.
                                  if (parent)
                                      parent->Dismiss();
                              }});
}

} // namespace

void BotLoadoutNavigationViewController::Describe(TypeBuilder<BotLoadoutNavigationViewController>& type)
{
    using Self = BotLoadoutNavigationViewController;
    // Of the bound fields only the flag is not optional. A bar can leave the containers, button
    // and names unbound, so their uses are null checked.
    type.Field<&Self::m_isBotOverview>()
        .Field<&Self::m_equippedBotContainer>(Optional)
        .Field<&Self::m_nonEquippedBotContainer>(Optional)
        .Field<&Self::m_equipBotButton>(Optional)
        .Field<&Self::m_equippedBotName>(Optional)
        .Field<&Self::m_nonEquippedBotName>(Optional)
        .Inject(&Self::m_loadoutManager)
        // Lobbies belong to the game's root; a roster shown without it serves none.
        .Inject(&Self::m_matchmakingManager, Optional)
        .Inject(&Self::m_contactTemplates);
}

// The character data has to be looked up before ConfigureViews runs, since that method does
// nothing without it.
void BotLoadoutNavigationViewController::Prepare(NavigationUIData data, Protos::Common::Character character)
{
    m_data = std::move(data);
    m_signalBus->Fire(NotificationsShouldHideSignal{});
    m_character = character;
    m_characterData = m_contactTemplates->GetContactCharacterData(character);
    // Reads the index from m_data because the parameter has already been moved from.
    m_iconViewController->SetActiveIcon(m_data.MenuIndex);
    ConfigureViews();
}

void BotLoadoutNavigationViewController::ConfigureViews()
{
    // Leaves the bar as it stands. A later template update looks the character up again and comes
    // back here.
    if (!m_characterData)
        return;
    const auto show = [](const Ref<SceneObject>& object, bool isShown) {
        if (object)
            object->SetActive(isShown);
    };
    if (!m_isBotOverview) {
        show(m_equippedBotContainer, false);
        show(m_nonEquippedBotContainer, false);
        SetNavigationHeader();
        return;
    }
    show(m_menuNameContainer, false);
    // The buddy is asked for on each run, not cached, so running this again after a change of
    // buddy swaps the two containers.
    const bool isEquipped = m_loadoutManager->BuddyCharacter().Character == m_character;
    show(m_equippedBotContainer, isEquipped);
    show(m_nonEquippedBotContainer, !isEquipped);
    if (const Ref<Nerin::UITextView>& name = isEquipped ? m_equippedBotName : m_nonEquippedBotName)
        name->SetText(Localized(m_characterData->Name));
}

void BotLoadoutNavigationViewController::ViewWillLoad()
{
    // Only the overview reacts to the equip button. Unloading removes the handler whatever the
    // flag says.
    if (m_isBotOverview && m_equipBotButton)
        m_equipBotButton->OnTap() += {this, &BotLoadoutNavigationViewController::OnEquipBotTap};
    BaseNavigationViewController::ViewWillLoad();
}

void BotLoadoutNavigationViewController::ViewWillUnload()
{
    if (m_equipBotButton)
        m_equipBotButton->OnTap().RemoveAllOf(*this);
    if (m_iconViewController)
        m_iconViewController->OnDidTapNavigationIcon.RemoveAllOf(*this);
    BaseNavigationViewController::ViewWillUnload();
}

void BotLoadoutNavigationViewController::OnDidTapNavigationIcon(int index)
{
    // Pages are presented through the window, so a tap without one is dropped.
    if (!m_window)
        return;
    // Switching pages replaces the page, and leaves the raid lobby's start time behind.
    switch (BotLoadoutSubMenu(index)) {
    case BotLoadoutSubMenu::Overview:
        PresentSibling<BotLoadoutViewController_V2>(*m_window, *this, m_character, m_data.Parent);
        break;
    case BotLoadoutSubMenu::Ultimate:
        PresentSibling<UltLoadoutViewController_V2>(*m_window, *this, m_character, m_data.Parent);
        break;
    case BotLoadoutSubMenu::Tinkrels:
        PresentSibling<ITinkrelLoadoutScreen>(*m_window, *this, m_character, m_data.Parent);
        break;
    case BotLoadoutSubMenu::Specials:
        PresentSibling<SpecialAbilitiesLoadoutViewController_V2>(*m_window, *this, m_character, m_data.Parent);
        break;
    // The index is cast without a range check; a value that names none of the four pages ends here
    // and changes nothing.
    default:
        break;
    }
}

void BotLoadoutNavigationViewController::OnEquipBotTap()
{
    // The lobby is told only when the parent is a loadout page in a raid lobby and matchmaking was
    // injected. This comes on top of the buddy change below, not instead of it.
    if (const auto owner = m_data.Parent.As<LoadoutViewController_V2>();
        owner && owner->isRaidlobby() && m_matchmakingManager)
        m_matchmakingManager->SetLobbyCharacter(m_character, {});
    m_loadoutManager->SetBuddyCharacter(m_character, {this, &BotLoadoutNavigationViewController::OnBuddyCharacterSet});
}

void BotLoadoutNavigationViewController::OnBuddyCharacterSet(const SetBuddyCharacterResult& result)
{
    // Containers swap only once the manager reports success. After a failure the bar keeps showing
    // the earlier state.
    if (result.Status == SetBuddyCharacterResultStatus::Success) {
        ConfigureViews();
        return;
    }
    LogError("Error Equipping Lumari {}!", result.BuddyCharacter.Character);
}

void BotLoadoutNavigationViewController::OnSignalFired(
    const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal)
{
    // If the new templates give no data for the character, ConfigureViews returns early and the
    // old name stays visible.
    m_characterData = signal.Template->GetContactCharacterData(m_character);
    ConfigureViews();
}

} // namespace Tavro

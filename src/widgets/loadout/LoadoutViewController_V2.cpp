/*
 * Holds what a robot's loadout pages share: the robot, its contact data, the lobby's start-time
 * function and the two bars. Prepare stores the robot, and ConfigureViews passes it on, so Prepare
 * has to come first for the bars to show the right one. Loading the page also asks the manager for
 * fresh loadouts.
 */
#include "widgets/loadout/LoadoutViewController_V2.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/screens/IBotLoadoutNavigation.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "characters/api/templates/ICharacterModItemTemplates.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/navigation/BaseNavigationViewController.h"

namespace Tavro {

void LoadoutViewController_V2::Describe(TypeBuilder<LoadoutViewController_V2>& type)
{
    using Self = LoadoutViewController_V2;
    type.Field<&Self::m_menuName>()
        .Field<&Self::m_menuDescripton>()
        .Field<&Self::m_menuIndex>()
        .Field<&Self::m_navigationViewController>(Optional)
        .Field<&Self::m_headerViewController>(Optional)
        .Inject(&Self::m_progressionManager)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_contactTemplates)
        .Inject(&Self::m_loadoutTemplates)
        .Inject(&Self::m_modItemTemplates)
        .Inject(&Self::m_inventory);
}

void LoadoutViewController_V2::Prepare(Protos::Common::Character character, LobbyStartTimeFunc getLobbyStartTimeFunc)
{
    m_signalBus->Fire(NotificationsShouldHideSignal{});
    m_character = character;
    // Looked up together with the robot, so that the two stay in step. An override of Prepare that
    // skips this base leaves both at their earlier values.
    m_characterData = m_contactTemplates->GetContactCharacterData(character);
    // Whether this function is set is what isRaidlobby tests, so an empty one marks a page opened
    // outside a raid lobby.
    m_getLobbyStartTimeFunc = std::move(getLobbyStartTimeFunc);
}

void LoadoutViewController_V2::ConfigureViews()
{
    // The menu name, description and index are reflected fields, so each page can supply its own
    // without overriding this method.
    NavigationUIData data{
        .Parent = this, .MenuIndex = int(m_menuIndex), .MenuName = m_menuName, .MenuDescription = m_menuDescripton};
    // Each bar is optional and is prepared independently of the other.
    if (m_navigationViewController)
        m_navigationViewController->Prepare(std::move(data), m_character);
    if (m_headerViewController)
        m_headerViewController->Prepare(m_menuIndex, m_character);
}

void LoadoutViewController_V2::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_loadoutManager->RefreshLoadouts({});
}

} // namespace Tavro

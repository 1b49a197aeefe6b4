#pragma once

#include "characters/api/screens/IBotScreens.h"
#include "inventory/api/screens/ILoadoutHeader.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "ui/screens/UIViewController.h"

#include <optional>

namespace Tavro {

class IBotLoadoutNavigation;
class ICharacterLoadoutGameMasterTemplates;
class ICharacterLoadoutManager;
class ICharacterModItemTemplates;
class IInventory;
class IPlayerProgressionManager;

/// The base of a robot's loadout pages: the overview, the ultimate, the companions and the specials. Each carries the
/// navigation bar between them and the header bar.
class LoadoutViewController_V2 : public UIViewController {
public:
    static void Describe(TypeBuilder<LoadoutViewController_V2>& type);

    /// The start-time function is given only inside a raid lobby.
    virtual void Prepare(Protos::Common::Character character, LobbyStartTimeFunc getLobbyStartTimeFunc);

    bool isRaidlobby() const { return static_cast<bool>(m_getLobbyStartTimeFunc); }
    Protos::Common::Character Character() const { return m_character; }
    BotLoadoutSubMenu MenuIndex() const { return m_menuIndex; }

protected:
    void ViewDidLoad() override;
    void ConfigureViews() override;

    Protos::Common::Character m_character{};
    std::optional<ContactCharacterData> m_characterData;
    LobbyStartTimeFunc m_getLobbyStartTimeFunc;
    std::optional<DateTime> m_startTime;
    Callback<void(Protos::Common::Character)> m_onLoadoutChanged;

    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<ICharacterModItemTemplates> m_modItemTemplates;
    Ref<IInventory> m_inventory;

    std::string m_menuName;
    std::string m_menuDescripton;
    BotLoadoutSubMenu m_menuIndex = BotLoadoutSubMenu::Overview;
    Ref<IBotLoadoutNavigation> m_navigationViewController;
    Ref<ILoadoutHeader> m_headerViewController;
};

} // namespace Tavro

/*
 * Declares a navigation bar whose look follows from a page flag, the character handed to Prepare
 * and the template data found for it. The lifecycle overrides are private, so they are reached
 * through the base class.
 */
#pragma once

#include "characters/api/screens/IBotLoadoutNavigation.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "ui/navigation/BaseNavigationViewController.h"

#include <optional>

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICharacterLoadoutManager;
class IMatchmakingManager;
class UIButton;
struct SetBuddyCharacterResult;

/// The bar between a robot's loadout pages. On the overview it names the robot and offers to make it the buddy; on
/// the other pages it names the page.
class BotLoadoutNavigationViewController final
    : public BaseNavigationViewController,
      public IBotLoadoutNavigation,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>> {
public:
    static void Describe(TypeBuilder<BotLoadoutNavigationViewController>& type);

    // Takes the data by value and keeps it; the tap handlers later use its parent to present from
    // and to dismiss.
    void Prepare(NavigationUIData data, Protos::Common::Character character) override;

    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal) override;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnDidTapNavigationIcon(int index) override;
    void OnEquipBotTap();
    void OnBuddyCharacterSet(const SetBuddyCharacterResult& result);

    // Read when the view loads, to decide on the equip handler, and again at each ConfigureViews.
    bool m_isBotOverview = false;
    Ref<SceneObject> m_equippedBotContainer;
    Ref<SceneObject> m_nonEquippedBotContainer;
    Ref<UIButton> m_equipBotButton;
    Ref<Nerin::UITextView> m_equippedBotName;
    Ref<Nerin::UITextView> m_nonEquippedBotName;
    Protos::Common::Character m_character{};
    // Empty until a lookup succeeds; ConfigureViews changes nothing while it is.
    std::optional<ContactCharacterData> m_characterData;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    // Optional injection: when null, equipping skips the lobby and still sets the buddy.
    Ref<IMatchmakingManager> m_matchmakingManager;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
};

} // namespace Tavro

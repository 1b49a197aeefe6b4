/*
 * Declares a header controller that is driven from two sides: Prepare sets what to show, and three
 * signals keep it current. Its state is the character, its contact data and the page, with the
 * Tinkrel cards kept between two callbacks and the open tooltip kept for closing. The references
 * to views and services are filled from outside through Describe, and several of them may stay
 * null.
 */
#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/api/screens/ILoadoutHeader.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "protocol/common/Character.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "store/api/ShopSignals.h"
#include "ui/screens/UIViewController.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

#include <optional>

namespace Nerin {
class UITextView;
}

namespace Engine {
class RectTransform;
}

namespace Tavro {

class BotLoadoutPreviewIconView_V2;
class ICharacterLoadout;
class ICharacterLoadoutManager;
class IInventory;
class UITooltipViewController;
class IShopManager;
class SignalBus;
class UIButton;
// A forward declaration is enough for the return type of Amounts, which is only declared here;
// code that defines or calls it needs the full type.
struct UpgradeResourceAmounts;

/// The header bar of the robot and companion loadout screens: the upgrade points (as Cydraulic tokens) and pure
/// Quorite, with a button for the robot's details on the overview page and, on the other pages, the loadout's preview
/// with the section of the page picked out.
class HeaderViewController final
    : public UIViewController,
      public ILoadoutHeader,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>>,
      public ISignalListener<ShopBalancesDidUpdateSignal>,
      public ISignalListener<QuoriteRecordDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<HeaderViewController>& type);

    void Prepare(BotLoadoutSubMenu index, Corvane::SharedProtos::Common::Character character) override;

    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal) override;
    void OnSignalFired(const ShopBalancesDidUpdateSignal& signal) override;
    void OnSignalFired(const QuoriteRecordDidUpdateSignal& signal) override;

    // Returned by reference to the member, so the result must not be kept longer than the
    // controller. Entries can be null.
    const std::vector<Ref<BotLoadoutPreviewIconView_V2>>& PreviewIcons() const { return m_previewIcons; }
    // Null while no tooltip is being tracked, which includes the time after an unload, even if the
    // tooltip itself is still on screen.
    const Ref<UITooltipViewController>& OpenTooltip() const { return m_tooltip; }

private:
    void ConfigureViews() override { Configure(); }
    void Configure();
    UpgradeResourceAmounts Amounts() const;
    static void ShowIfPresent(const Ref<SceneObject>& object, bool isShown);
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void FillPreviewIcons();
    void OnTinkrelCards(const IDynamicStringTemplateManager::TinkrelCards& cards);
    void OnDeckDetails(const std::optional<CharacterLoadoutCombatDeckDetail>& deck);
    // Reads m_tinkrelCards as well as its arguments, so the Tinkrel cards must have arrived before
    // it is called.
    std::optional<CharacterLoadoutCombatCardSlotViewModel>
    ViewModelOf(const CharacterLoadoutCombatCardSlot& slot, const CharacterLoadoutCombatDeckDetail& deck) const;
    void OnPreviewIconTapped(const std::optional<CharacterLoadoutCombatCardSlotViewModel>& viewModel,
                             const Ref<RectTransform>& anchor);
    void CloseTooltip();
    void OnTooltipClosed();

    Ref<UIButton> m_robotInfoButton;
    Ref<SceneObject> m_loadoutPreviewContainer;
    Ref<Nerin::UITextView> m_cydraulicText;
    Ref<Nerin::UITextView> m_quoriteText;
    Ref<SceneObject> m_ultimateSectionFade;
    Ref<SceneObject> m_specialsSectionFade;
    Ref<SceneObject> m_tinkrelsSetionFade;
    // Slot icons come first, in the order of the loadout's slots; an extra icon at the end is the
    // ultimate's.
    std::vector<Ref<BotLoadoutPreviewIconView_V2>> m_previewIcons;

    Ref<SignalBus> m_signalBus;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<IShopManager> m_shopManager;
    Ref<IInventory> m_inventory;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<ICharacterLoadoutCombatCardSlotGameMasterTemplates> m_combatCardSlotTemplates;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;

    Corvane::SharedProtos::Common::Character m_character{};
    // Empty until Prepare or a template signal finds data for m_character. While it is empty,
    // Configure does nothing.
    std::optional<ContactCharacterData> m_contactData;
    BotLoadoutSubMenu m_index = BotLoadoutSubMenu::Overview;
    // Holds the last Tinkrel cards received, copied because they are needed again in the later
    // deck callback.
    IDynamicStringTemplateManager::TinkrelCards m_tinkrelCards;
    // Set only while this controller listens to the tooltip's close event; the handler is removed
    // whenever this is cleared.
    Ref<UITooltipViewController> m_tooltip;
};

} // namespace Tavro

/*
 * Shows one boost core and lets the player either equip it or destroy it. Configure stores the
 * item, fills the texts and picks the mode by whether it was given a destroy callback;
 * ConfigureViews then adds the icon and the fragment's uses. The equip button leads to the buddy's
 * loadout screen, and the destroy button to an alert whose confirmation runs the stored callback
 * and closes this screen.
 */
#include "characters/boostcores/CharacterModItemDetailsViewController.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/player/IPlayerManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "characters/sockets/CharacterSocketRankHeader.h"
#include "core/localization/DynamicStringTemplateHelpers.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "robots/loadout/LoadoutResults.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/views/UIPipsView.h"
#include "widgets/items/BoostCoreUIView.h"

namespace Tavro {

namespace {

constexpr const char* DESTROY_TITLE = "ID_MODAL_TITLE_DESTROY_EQUIPPED_MOD_ITEM";
constexpr const char* DESTROY_DESCRIPTION = "ID_MODAL_DESCRIPTION_DANGEROUS_ACTION";

} // namespace

void CharacterModItemDetailsViewController::Describe(TypeBuilder<CharacterModItemDetailsViewController>& type)
{
    using Self = CharacterModItemDetailsViewController;
    // The Optional string ids have defaults in the class. Of the injected services only the
    // loadout manager is required, and EquipDidTap uses it without a null check; the code tests
    // the others before use.
    type.Field<&Self::m_itemNameTextView>()
        .Field<&Self::m_itemDescriptionTextView>()
        .Field<&Self::m_itemContainerRootRectTransform>()
        .Field<&Self::m_helperTextView>()
        .Field<&Self::m_pipsView>()
        .Field<&Self::m_fragmentUsesTextView>()
        .Field<&Self::m_equipButton>()
        .Field<&Self::m_destroyButton>()
        .Field<&Self::m_helperTextStringId>(Optional)
        .Field<&Self::m_fragmentUsesStringId>(Optional)
        .Field<&Self::m_characterSocketRankHeader>(Optional)
        .Inject(&Self::m_modItemTemplates, Optional)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_player, Optional)
        .Inject(&Self::m_viewFactory, Optional);
}

void CharacterModItemDetailsViewController::Configure(std::shared_ptr<CharacterModItem> item,
                                                      Ref<BotItemSlotView> slotView,
                                                      Callback<> itemDestroyConfirmCallback)
{
    // Stored first, because ItemTemplate below reads m_modItem.
    m_modItem = std::move(item);
    if (m_characterSocketRankHeader) {
        // The header belongs to a slot, so it is hidden when the core is opened from the
        // inventory.
        m_characterSocketRankHeader->GetSceneObject().SetActive(bool(slotView));
        if (slotView)
            m_characterSocketRankHeader->Initialize(slotView);
    }
    // Without a template the texts stay as they are. A template found here also means that
    // m_modItem is not null, which the dereference below relies on.
    if (const CharacterModItemTemplate* found = ItemTemplate()) {
        const std::string name = Localized(found->Display.Name);
        m_itemNameTextView->SetText(found->Display.Name);
        m_itemDescriptionTextView->SetText(
            DynamicStringTemplateHelpers::ParseDynamicStringDescription(*m_modItem, found->Display.Description));
        m_helperTextView->SetText(Localized(m_helperTextStringId, {name}));
    }
    // The callback alone decides the mode. Both branches only hide views, so the buttons and the
    // helper text are expected to start out active. The helper text goes with the destroy mode and
    // is hidden along with that button.
    if (itemDestroyConfirmCallback) {
        m_confirmCallback = std::move(itemDestroyConfirmCallback);
        m_equipButton->GetSceneObject().SetActive(false);
    } else {
        m_destroyButton->GetSceneObject().SetActive(false);
        m_helperTextView->GetSceneObject().SetActive(false);
    }
}

void CharacterModItemDetailsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Each handler added here is removed in ViewWillUnload, so a new tap action needs a line in
    // both.
    m_equipButton->OnTap() += {this, &CharacterModItemDetailsViewController::EquipDidTap};
    m_destroyButton->OnTap() += {this, &CharacterModItemDetailsViewController::DestroyDidTap};
}

void CharacterModItemDetailsViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_equipButton->OnTap().RemoveAllOf(*this);
    m_destroyButton->OnTap().RemoveAllOf(*this);
}

void CharacterModItemDetailsViewController::ConfigureViews()
{
    // Nothing below can run without an item, and the tutorial is not completed for an empty
    // screen.
    if (!m_modItem)
        return;
    if (m_viewFactory) {
        if (const Ref<BoostCoreUIView> view = m_viewFactory->Create<BoostCoreUIView>(m_itemContainerRootRectTransform))
            view->Prepare(*m_modItem);
    }
    // A core with a limit on its uses is treated as a fragment here; a limit of 0 means it has
    // none.
    const bool isFragment = m_modItem->Durability.MaxUses > 0;
    // The whole row around the pips is switched, so that its other contents go too when the core
    // is no fragment.
    if (const Ref<Transform> row = m_pipsView->GetSceneObject().GetTransform().Parent())
        row->GetSceneObject().SetActive(isFragment);
    if (isFragment) {
        m_fragmentUsesTextView->SetText(Localized(m_fragmentUsesStringId, {std::to_string(m_modItem->UsesLeft())}));
        // The first number is the uses spent, not those left: a fragment used 2 times out of 5
        // passes 2 and 5, while the text above shows UsesLeft.
        m_pipsView->GeneratePips(m_modItem->Durability.TimesUsed, m_modItem->Durability.MaxUses);
    }
    // Showing the item is enough to complete the tutorial, with no tap needed. The red dot
    // providers read the same two tutorial types.
    if (m_player)
        m_player->CompleteTutorial(isFragment ? PlayerTutorialType::BoostCoreFragment : PlayerTutorialType::BoostCore);
}

const CharacterModItemTemplate* CharacterModItemDetailsViewController::ItemTemplate() const
{
    // Null when there is no item, no template service or no template for the id; callers have to
    // check.
    return m_modItem && m_modItemTemplates ? m_modItemTemplates->TryGetTemplate(m_modItem->TemplateId) : nullptr;
}

void CharacterModItemDetailsViewController::EquipDidTap()
{
    // The lambda captures the buddy by value, as this local is gone once the method returns.
    const auto buddy = m_loadoutManager->BuddyCharacter().Character;
    Present<BotLoadoutViewController_V2>(
        true, {this, [buddy](BotLoadoutViewController_V2& screen) { screen.Prepare(buddy, {}); }});
}

void CharacterModItemDetailsViewController::DestroyDidTap()
{
    // The alert's title names the core, so without a template no alert opens and nothing can be
    // destroyed.
    const CharacterModItemTemplate* found = ItemTemplate();
    if (!found)
        return;
    Present<AlertModalViewController>(
        true, AlertModalViewController::With({
                  .Title = Localized(DESTROY_TITLE, {Localized(found->Display.Name)}),
                  .Description = Localized(DESTROY_DESCRIPTION),
                  .IsDangerous = true,
                  .Callback = {this, &CharacterModItemDetailsViewController::OnDestroyConfirmed},
              }));
}

void CharacterModItemDetailsViewController::OnDestroyConfirmed()
{
    // The callback does the destroying, as this class only asks for confirmation. It runs before
    // the screen is dismissed, and with none set the screen just closes.
    if (m_confirmCallback)
        m_confirmCallback();
    Dismiss();
}

} // namespace Tavro

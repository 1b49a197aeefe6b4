/*
 * Fills a loadout screen's header for one character and one page. Prepare stores the character,
 * contact data and page, then Configure refreshes the amounts and chooses between the info button
 * and the loadout preview. The preview is filled by a chain of callbacks: the Tinkrel cards arrive
 * first, then the deck details, and each loadout slot is turned into a view model for the icon at
 * the same index. Tapping an icon presents a tooltip, of which the header tracks one at a time.
 * Template signals run Configure again, while balance and Quorite signals touch just the amounts.
 */
#include "inventory/screens/HeaderViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "companions/api/TinkrelCombatCardDetails.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/screens/UpgradeResourceAmounts.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "store/api/IShopManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/UIWindow.h"
#include "widgets/cards/BotLoadoutPreviewIconView_V2.h"
#include "widgets/tooltips/UITooltipViewController.h"

namespace Tavro {

void HeaderViewController::Describe(TypeBuilder<HeaderViewController>& type)
{
    using Self = HeaderViewController;
    // Fields and services marked Optional may be null and are tested before use in this class. The
    // signal bus, contact templates and inventory are used without a test, so they must be
    // present.
    type.Field<&Self::m_robotInfoButton>(Optional)
        .Field<&Self::m_loadoutPreviewContainer>(Optional)
        .Field<&Self::m_cydraulicText>(Optional)
        .Field<&Self::m_quoriteText>(Optional)
        .Field<&Self::m_ultimateSectionFade>(Optional)
        .Field<&Self::m_specialsSectionFade>(Optional)
        .Field<&Self::m_tinkrelsSetionFade>(Optional)
        .Field<&Self::m_previewIcons>()
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_contactTemplates)
        .Inject(&Self::m_shopManager, Optional)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_loadoutManager, Optional)
        .Inject(&Self::m_combatCardSlotTemplates, Optional)
        .Inject(&Self::m_dynamicStringTemplateManager, Optional);
}

void HeaderViewController::Prepare(BotLoadoutSubMenu index, Corvane::SharedProtos::Common::Character character)
{
    m_signalBus->Fire<NotificationsShouldHideSignal>();
    m_character = character;
    // The character, contact data and page must all be set before Configure, which reads the three
    // of them.
    m_contactData = m_contactTemplates->GetContactCharacterData(character);
    m_index = index;
    Configure();
}

UpgradeResourceAmounts HeaderViewController::Amounts() const
{
    return {m_cydraulicText, m_quoriteText};
}

void HeaderViewController::Configure()
{
    // Without contact data for the character nothing is changed, not even the amounts; a later
    // template signal can supply the data and run this again.
    if (!m_contactData)
        return;
    Amounts().Refresh(m_shopManager.Get(), *m_inventory);

    const bool isOverview = m_index == BotLoadoutSubMenu::Overview;
    if (m_robotInfoButton)
        m_robotInfoButton->GetSceneObject().SetActive(isOverview);
    ShowIfPresent(m_loadoutPreviewContainer, !isOverview);
    // The overview page has no preview, so neither the icons nor the section fades are updated for
    // it.
    if (isOverview)
        return;

    ICharacterLoadoutManager::LoadoutPtr loadout;
    // The loadout is fetched here just to learn whether there is one. OnDeckDetails fetches it
    // again, because it runs from a callback and needs the loadout as it is then.
    if (m_loadoutManager && m_loadoutManager->TryGetCharacterLoadout(m_character, loadout))
        FillPreviewIcons();
    ShowIfPresent(m_tinkrelsSetionFade, m_index == BotLoadoutSubMenu::Tinkrels);
    ShowIfPresent(m_specialsSectionFade, m_index == BotLoadoutSubMenu::Specials);
    ShowIfPresent(m_ultimateSectionFade, m_index == BotLoadoutSubMenu::Ultimate);
}

void HeaderViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    for (const Ref<BotLoadoutPreviewIconView_V2>& icon : m_previewIcons) {
        // Handlers are added at load and removed in ViewWillUnload; the two must stay paired, or a
        // reloaded view would answer each tap more than once.
        if (icon)
            icon->OnDidTapIcon += {this, &HeaderViewController::OnPreviewIconTapped};
    }
}

void HeaderViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    for (const Ref<BotLoadoutPreviewIconView_V2>& icon : m_previewIcons) {
        if (icon)
            icon->OnDidTapIcon.RemoveAllOf(*this);
    }
    // An open tooltip stays until the player taps it away; only its handler goes.
    if (m_tooltip)
        m_tooltip->OnDidTapClose.RemoveAllOf(*this);
    m_tooltip = nullptr;
}

// The preview of the equipped cards.

void HeaderViewController::FillPreviewIcons()
{
    // The Tinkrel cards are requested before the deck because ViewModelOf looks them up while the
    // deck is being drawn. Swapping the two requests would draw replaced slots from an empty or
    // older set of cards.
    if (m_dynamicStringTemplateManager)
        m_dynamicStringTemplateManager->GetInventoryTinkrelCombatCardDetails(
            {this, &HeaderViewController::OnTinkrelCards});
}

void HeaderViewController::OnTinkrelCards(const IDynamicStringTemplateManager::TinkrelCards& cards)
{
    m_tinkrelCards = cards;
    // The manager needs no test here, since this callback is handed out only by FillPreviewIcons
    // after its own test.
    m_dynamicStringTemplateManager->GetCharacterLoadoutCombatDeckDetails(m_character, true,
                                                                         {this, &HeaderViewController::OnDeckDetails});
}

void HeaderViewController::OnDeckDetails(const std::optional<CharacterLoadoutCombatDeckDetail>& deck)
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // The cache answers for one robot at a time; another's deck is not this header's.
    if (!deck || deck->Character != m_character || !m_loadoutManager
        || !m_loadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    const auto& slots = loadout->CombatCardSlots();
    // The last icon belongs to the ultimate only when there are more icons than slots. With 4
    // slots and 5 icons, icons 0 to 3 take the slots and icon 4 the ultimate; with 4 icons, the
    // last one is slot 3's and the ultimate is not drawn.
    if (loadout->UltimateAbilitySlot() && m_previewIcons.size() > slots.size() && m_previewIcons.back())
        m_previewIcons.back()->ConfigureData(
            {m_character, {}, deck->UltimateCard.value_or(CombatCard()), std::nullopt, {}});
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto viewModel = ViewModelOf(slots[i], *deck);
        // Slots and icons are matched by index. A slot with no view model, no icon or a null icon
        // is skipped, and the others keep their places.
        if (viewModel && i < m_previewIcons.size() && m_previewIcons[i])
            m_previewIcons[i]->ConfigureData(*viewModel);
    }
}

// Chooses the card for one slot: an equipped Tinkrel's card if its details are known, otherwise
// the deck's own card. Returns nothing when the slot has no template, as the view model cannot be
// built without one.
std::optional<CharacterLoadoutCombatCardSlotViewModel>
HeaderViewController::ViewModelOf(const CharacterLoadoutCombatCardSlot& slot,
                                  const CharacterLoadoutCombatDeckDetail& deck) const
{
    const CharacterLoadoutCombatCardSlotTemplate* slotTemplate =
        m_combatCardSlotTemplates ? m_combatCardSlotTemplates->TryGetTemplate(slot.CombatCardSlot) : nullptr;
    if (!slotTemplate)
        return std::nullopt;
    if (const auto& tinkrel = slot.Replacement.EquippedTinkrel) {
        // A Tinkrel whose details are not found falls through to the deck's card, so the slot is
        // still filled. A Tinkrel card is given no next level.
        if (const TinkrelCombatCardDetails* details = m_tinkrelCards.TryGet(tinkrel->TinkrelType))
            return CharacterLoadoutCombatCardSlotViewModel(m_character, slot, details->CombatCard, std::nullopt,
                                                           *slotTemplate);
    }
    const CombatCard* current = deck.TryGetCombatCard(slot.CombatCardSlot);
    // The next level is looked up through the current card's slot identity. If the card, its
    // identity or the next level's card is missing, the view model gets no next card; a missing
    // current card becomes an empty one.
    const CombatCard* next =
        current && current->SlotIdentity() ? deck.TryGetCombatCard(current->SlotIdentity()->NextLevelSlot()) : nullptr;
    return CharacterLoadoutCombatCardSlotViewModel(m_character, slot, current ? *current : CombatCard(),
                                                   next ? std::optional(*next) : std::nullopt, *slotTemplate);
}

// The tooltip of a tapped card.

void HeaderViewController::OnPreviewIconTapped(const std::optional<CharacterLoadoutCombatCardSlotViewModel>& viewModel,
                                               const Ref<RectTransform>& anchor)
{
    if (!viewModel || !Window())
        return;
    // The earlier tooltip is closed before the new one replaces it in m_tooltip; afterwards there
    // would be no reference left to dismiss it by.
    CloseTooltip();
    // The lambda captures the view model and anchor by value, as the references passed to this
    // method need not outlive the call.
    m_tooltip = Window()->Present<UITooltipViewController>(
        true, {this, [viewModel, anchor](UITooltipViewController& tooltip) { tooltip.Prepare(*viewModel, anchor); }});
    if (m_tooltip)
        m_tooltip->OnDidTapClose += {this, &HeaderViewController::OnTooltipClosed};
}

void HeaderViewController::CloseTooltip()
{
    if (!m_tooltip)
        return;
    m_tooltip->OnDidTapClose.RemoveAllOf(*this);
    m_tooltip->Dismiss();
    m_tooltip = nullptr;
}

// Answers the tooltip's own close event, so it lets go of the tooltip without dismissing it,
// unlike CloseTooltip.
void HeaderViewController::OnTooltipClosed()
{
    if (m_tooltip)
        m_tooltip->OnDidTapClose.RemoveAllOf(*this);
    m_tooltip = nullptr;
}

void HeaderViewController::ShowIfPresent(const Ref<SceneObject>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

void HeaderViewController::OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal)
{
    // A signal without a template keeps the contact data already held, and the header is still
    // configured again.
    if (signal.Template)
        m_contactData = signal.Template->GetContactCharacterData(m_character);
    Configure();
}

void HeaderViewController::OnSignalFired(const ShopBalancesDidUpdateSignal& signal)
{
    Amounts().OnBalances(signal);
}

void HeaderViewController::OnSignalFired(const QuoriteRecordDidUpdateSignal& signal)
{
    Amounts().OnQuorite(signal);
}

} // namespace Tavro

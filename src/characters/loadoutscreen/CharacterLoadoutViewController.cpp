/*
 * Shows a robot's combat card slots and keeps them in step with its loadout. Prepare and the
 * update signal both store a loadout and enter UpdateSlots, which discards slot views that no
 * longer fit, then requests the companion cards and, from that callback, the deck. With both
 * answers in hand, OnDeckDetails picks a card for each slot, gets a view from ViewFor and requests
 * a relayout. OnLateUpdate carries that relayout out over the following frames. The list of slot
 * views is shared by all these steps and starts with the views already placed under the two
 * containers.
 */
#include "characters/loadoutscreen/CharacterLoadoutViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/templates/ICharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "characters/cardslots/CharacterLoadoutCombatCardSlotDetailsViewController.h"
#include "characters/cardslots/CharacterLoadoutCombatCardSlotView.h"
#include "characters/roster/BotHealthBar.h"
#include "companions/api/TinkrelCombatCardDetails.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"

namespace Tavro {

void CharacterLoadoutViewController::Describe(TypeBuilder<CharacterLoadoutViewController>& type)
{
    using Self = CharacterLoadoutViewController;
    // The health bar and the contact templates are the two optional members, which is why
    // ConfigureHeader tests both; the other members are used without a null check.
    type.Field<&Self::m_botNameTextView>()
        .Field<&Self::m_botHealthBar>(Optional)
        .Field<&Self::m_basicSlotParentTransform>()
        .Field<&Self::m_specialSlotParentTransform>()
        .Inject(&Self::m_loadoutTemplates)
        .Inject(&Self::m_combatCardSlotGameMasterTemplates)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_contactTemplates, Optional)
        .Inject(&Self::m_dynamicStringTemplateManager)
        .Inject(&Self::m_viewFactory);
}

void CharacterLoadoutViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    for (Transform* parent : {m_basicSlotParentTransform.Get(), m_specialSlotParentTransform.Get()})
        for (const auto& view : parent->GetComponentsInChildren<CharacterLoadoutCombatCardSlotView>())
            m_cardSlotViews.push_back(view);
}

void CharacterLoadoutViewController::Prepare(Protos::Common::Character character)
{
    // Stored before anything else, because update signals and deck answers are later compared with
    // it.
    m_character = character;
    if (const CharacterLoadoutTemplate* found = m_loadoutTemplates->TryGetLoadout(character))
        m_loadoutTemplate = *found;
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // Without a loadout the method stops here, since UpdateSlots leads to ViewsMatchSlots, which
    // dereferences m_loadout.
    if (!m_loadoutManager->TryGetCharacterLoadout(character, loadout))
        return;
    m_loadout = loadout;
    ConfigureHeader();
    UpdateSlots();
}

void CharacterLoadoutViewController::ConfigureHeader()
{
    if (m_loadout && m_botHealthBar)
        m_botHealthBar->ConfigureViews(m_loadoutTemplate, m_loadout);
    // Absent contact templates and an unknown character both come out as null here, and the name
    // text then keeps its present content.
    if (const ContactCharacterData* contact =
            m_contactTemplates ? m_contactTemplates->TryGetContactCharacterData(m_character) : nullptr)
        m_botNameTextView->SetText(contact->Name);
}

void CharacterLoadoutViewController::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // The signal can concern another robot or carry no loadout; neither may replace the one on
    // show.
    if (!signal.Loadout || signal.Loadout->Character() != m_character)
        return;
    m_loadout = signal.Loadout;
    UpdateSlots();
}

bool CharacterLoadoutViewController::ViewsMatchSlots() const
{
    const auto& slots = m_loadout->CombatCardSlots();
    // Equal counts matter as well as matching types: two slots shown by three views would pass the
    // type test below and leave a view too many.
    if (slots.size() != m_cardSlotViews.size())
        return false;
    return std::ranges::all_of(slots, [&](const CharacterLoadoutCombatCardSlot& slot) {
        return std::ranges::any_of(m_cardSlotViews, [&](const Ref<CharacterLoadoutCombatCardSlotView>& view) {
            return view && view->SlotType() == slot.CombatCardSlot;
        });
    });
}

void CharacterLoadoutViewController::UpdateSlots()
{
    // Views are kept or dropped as a group. With three views for four slots, all three are
    // destroyed and ViewFor later creates four.
    if (!ViewsMatchSlots()) {
        for (const Ref<CharacterLoadoutCombatCardSlotView>& view : m_cardSlotViews)
            if (view)
                Destroy(&view->GetSceneObject());
        // Destroyed views must leave the list too, or the next size comparison would count them.
        m_cardSlotViews.clear();
    }
    m_dynamicStringTemplateManager->GetInventoryTinkrelCombatCardDetails(
        {this, &CharacterLoadoutViewController::OnTinkrelCards});
}

void CharacterLoadoutViewController::OnTinkrelCards(const IDynamicStringTemplateManager::TinkrelCards& tinkrelCards)
{
    // The lambda holds its own copy of the companion cards, because the parameter is only a
    // reference and the deck answer may come after this call has ended.
    m_dynamicStringTemplateManager->GetCharacterLoadoutCombatDeckDetails(
        m_character, true, {this, [this, tinkrelCards](const std::optional<CharacterLoadoutCombatDeckDetail>& deck) {
                                OnDeckDetails(tinkrelCards, deck);
                            }});
}

Ref<CharacterLoadoutCombatCardSlotView>
CharacterLoadoutViewController::ViewFor(const CharacterLoadoutCombatCardSlot& slot,
                                        const CharacterLoadoutCombatCardSlotTemplate& slotTemplate)
{
    for (const Ref<CharacterLoadoutCombatCardSlotView>& view : m_cardSlotViews) {
        if (view && view->SlotType() == slot.CombatCardSlot) {
            // OnDeckDetails adds a tap handler on each pass. Without this, a view refreshed three
            // times would open the details three times on one tap.
            view->OnTap().Clear();
            return view;
        }
    }
    // Slots whose template allows a replacement go under the basic container, the others under the
    // special one.
    const auto& parent = slotTemplate.IsReplacementEnabled ? m_basicSlotParentTransform : m_specialSlotParentTransform;
    const Ref<CharacterLoadoutCombatCardSlotView> view =
        m_viewFactory->Create<CharacterLoadoutCombatCardSlotView>(parent);
    if (view)
        m_cardSlotViews.push_back(view);
    return view;
}

void CharacterLoadoutViewController::OnDeckDetails(const IDynamicStringTemplateManager::TinkrelCards& tinkrelCards,
                                                   const std::optional<CharacterLoadoutCombatDeckDetail>& deck)
{
    // The answer may arrive after Prepare has switched to another robot, so a deck for a different
    // character is dropped.
    if (!deck || deck->Character != m_character || !m_loadout)
        return;
    for (const CharacterLoadoutCombatCardSlot& slot : m_loadout->CombatCardSlots()) {
        const CharacterLoadoutCombatCardSlotTemplate* slotTemplate =
            m_combatCardSlotGameMasterTemplates->TryGetTemplate(slot.CombatCardSlot);
        if (!slotTemplate)
            continue;
        std::optional<CharacterLoadoutCombatCardSlotViewModel> model;
        const auto& tinkrel = slot.Replacement.EquippedTinkrel;
        // An equipped companion's card takes precedence over the deck's own. If no details are
        // known for that companion, the slot falls back to the deck card in the next branch.
        if (const TinkrelCombatCardDetails* details = tinkrel ? tinkrelCards.TryGet(tinkrel->TinkrelType) : nullptr) {
            model.emplace(m_character, slot, details->CombatCard, std::nullopt, *slotTemplate);
        } else if (const CombatCard* card = deck->TryGetCombatCard(slot.CombatCardSlot)) {
            // The card of the next level is looked up in the same deck; when there is none, the
            // model carries no next card. Companion cards never carry one.
            const CombatCard* next = deck->TryGetCombatCard(card->SlotIdentity()->NextLevelSlot());
            model.emplace(m_character, slot, *card, next ? std::optional(*next) : std::nullopt, *slotTemplate);
        }
        if (!model)
            continue;
        const Ref<CharacterLoadoutCombatCardSlotView> view = ViewFor(slot, *slotTemplate);
        if (!view)
            continue;
        view->ConfigureData(*model);
        // The model is copied into the handler, as the local one ends with this iteration while
        // the tap comes later.
        view->OnTap() += {this, [this, model = *model] { OpenSlotDetails(model); }};
    }
    m_forceLayoutUpdate = true;
}

void CharacterLoadoutViewController::OpenSlotDetails(CharacterLoadoutCombatCardSlotViewModel model)
{
    Present<CharacterLoadoutCombatCardSlotDetailsViewController>(
        true,
        {this, [model](CharacterLoadoutCombatCardSlotDetailsViewController& details) { details.Prepare(model); }});
}

void CharacterLoadoutViewController::OnLateUpdate()
{
    // One request gives two frames of layout: the counter is set to 2, drops to 1 in this frame
    // and to 0 in the next, and the third frame returns early. A new request in between starts
    // again from 2.
    if (m_forceLayoutUpdate) {
        m_forceLayoutUpdate = false;
        m_forceLayoutUpdateFrameCounter = FORCED_LAYOUT_FRAMES;
    }
    if (m_forceLayoutUpdateFrameCounter < 1)
        return;
    --m_forceLayoutUpdateFrameCounter;
    Relayout();
    // The parent is laid out second, after this controller's own pass.
    if (const Ref<Nerin::UIViewController> parent = ParentViewController())
        parent->Relayout();
}

} // namespace Tavro

/*
 * Redraws one socket each time ConfigureSlot is called: it stores the slot data, looks up the
 * slot's template, then takes the item path or the empty path, and the empty path may go on to the
 * lock. Icons come from coroutines that test their targets again once the archive has answered.
 * Breaking runs beside this: PlayBreakingAnimation keeps a callback, and
 * OnBreakingAnimationDidFinish spends it unless ConfigureSlot has dropped it first.
 */
#include "characters/screens/BotItemSlotView.h"

#include "assets/archives/IconArchives.h"
#include "characters/api/mods/CharacterModItem.h"
#include "characters/api/templates/CharacterModItemSlotTemplate.h"
#include "characters/api/templates/ICharacterModItemRestrictionTemplates.h"
#include "characters/api/templates/ICharacterModItemSlotTemplates.h"
#include "characters/api/templates/ICharacterModItemTemplates.h"
#include "characters/boostcores/BoostCoreArchives.h"
#include "core/localization/StringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/views/UIPipsView.h"
#include "widgets/items/BoostCoreUIView.h"

namespace Tavro {

// Object references marked Optional are tested for null before use; the others may be dereferenced
// untested, so a layout has to supply them. The finish method is registered because the animation
// calls it.
void BotItemSlotView::Describe(TypeBuilder<BotItemSlotView>& type)
{
    using Self = BotItemSlotView;
    type.Field<&Self::m_selectedParticles>(Optional)
        .Field<&Self::m_plusSceneNode>()
        .Field<&Self::m_lockSceneNode>()
        .Field<&Self::m_itemContainerSceneNode>()
        .Field<&Self::m_itemContainerRootRectTransform>()
        .Field<&Self::m_nameTextView>()
        .Field<&Self::m_slotRankTextView>()
        .Field<&Self::m_equippedRankIcon>()
        .Field<&Self::m_slotRankIcon>()
        .Field<&Self::m_costSceneNodes>(Optional)
        .Field<&Self::m_pipsView>()
        .Field<&Self::m_costTextView>()
        .Field<&Self::m_animator>(Optional)
        .Field<&Self::m_emptySlotImage>()
        .Field<&Self::m_slotIconArchive>(Optional)
        .Field<&Self::m_rankIconAssetArchive>(Optional)
        .Field<&Self::m_breakingAnimationTriggerName>(Optional)
        .Field<&Self::m_resetAnimationTriggerName>(Optional)
        .Field<&Self::m_slotViewStringId>(Optional)
        .Inject(&Self::m_modItemTemplates, Optional)
        .Inject(&Self::m_modItemSlotTemplates, Optional)
        .Inject(&Self::m_modItemRestrictionTemplates, Optional)
        .Inject(&Self::m_viewFactory, Optional)
        .Method<&Self::OnBreakingAnimationDidFinish>();
}

BotItemSlotView::Restriction BotItemSlotView::SlotRestriction() const
{
    return m_slotTemplate ? m_slotTemplate->SlotRestriction : Restriction::CHARACTER_MOD_ITEM_SLOT_RESTRICTION_UNSET;
}

// One view can be given another slot later, so disabled input, animation state and a waiting
// callback are cleared before the new slot is drawn.
void BotItemSlotView::ConfigureSlot(Protos::Common::Character character, CharacterModItemSlot slot,
                                    CharacterLoadoutTemplate::ModItemSlot loadoutSlotTemplate)
{
    m_character = character;
    m_slot = std::move(slot);
    m_loadoutSlotTemplate = std::move(loadoutSlotTemplate);
    m_slotTemplate = m_modItemSlotTemplates ? m_modItemSlotTemplates->TryGetTemplate(m_slot.TemplateID) : nullptr;
    // Has to precede ShowEmpty, whose lock step may turn input off again; placed after it, a
    // locked socket would take taps.
    SetInteractable(true);
    if (m_animator)
        m_animator->SetTrigger(m_resetAnimationTriggerName);
    // Dropped without being called, so a finish event that still arrives for the earlier slot
    // finds nothing to run.
    m_breakingAnimationCallback = {};

    // Null when the slot template, the restriction source or its entry is absent; the name is then
    // cleared instead of staying from the previous slot.
    const CharacterModItemRestrictionTemplate* restriction =
        m_slotTemplate && m_modItemRestrictionTemplates
            ? m_modItemRestrictionTemplates->TryGetRestrictionInfo(m_slotTemplate->SlotRestriction)
            : nullptr;
    m_nameTextView->SetText(restriction ? restriction->DisplayName : std::string());
    m_slotRankTextView->SetText(Localized(m_slotViewStringId));
    m_slotRankTextView->GetSceneObject().SetActive(true);
    if (m_rankIconAssetArchive) [[maybe_unused]]
        const auto loading = ShowRankIcon(Ref(this), m_slotRankIcon, m_slot.Level);
    if (m_slot.HasItem())
        ShowItem();
    else
        ShowEmpty();
}

// Dereferences the slot's item, so it may run only when HasItem() holds, as ConfigureSlot checks.
void BotItemSlotView::ShowItem()
{
    for (const Ref<SceneObject>& node : m_costSceneNodes)
        if (node)
            node->SetActive(false);
    m_plusSceneNode->SetActive(false);
    m_lockSceneNode->SetActive(false);
    m_itemContainerSceneNode->SetActive(true);
    // Created once and prepared again for later items, so reconfiguring does not pile up child
    // views.
    if (!m_boostCoreView && m_viewFactory)
        m_boostCoreView = m_viewFactory->Create<BoostCoreUIView>(m_itemContainerRootRectTransform);
    const CharacterModItem& item = *m_slot.Item;
    if (m_boostCoreView)
        m_boostCoreView->Prepare(item, SlotRestriction());
    m_pipsView->GetSceneObject().SetActive(item.IsFragment);
    if (item.IsFragment)
        m_pipsView->GeneratePips(item.Durability.TimesUsed, item.Durability.MaxUses);
    const CharacterModItemTemplate* itemTemplate =
        m_modItemTemplates ? m_modItemTemplates->TryGetTemplate(item.TemplateId) : nullptr;
    // The archive that gave the socket's icon by slot level is asked here by item rarity: a level
    // 3 socket holding a core of rarity 1 asks for 3 and then for 1.
    if (itemTemplate && m_rankIconAssetArchive) [[maybe_unused]]
        const auto loading = ShowRankIcon(Ref(this), m_equippedRankIcon, int32_t(itemTemplate->Rarity));
}

void BotItemSlotView::ShowEmpty()
{
    m_pipsView->GetSceneObject().SetActive(false);
    const auto& costItems = m_loadoutSlotTemplate.ActivationCost.CostItems;
    if (!costItems.empty())
        m_costTextView->SetText(std::to_string(costItems.front().Amount));
    // Draws an open socket first; ApplyUnlockCondition may then swap the plus for the lock, so it
    // must come after these lines.
    m_plusSceneNode->SetActive(true);
    for (const Ref<SceneObject>& node : m_costSceneNodes)
        if (node)
            node->SetActive(false);
    m_itemContainerSceneNode->SetActive(false);
    m_lockSceneNode->SetActive(false);
    m_equippedRankIcon->GetSceneObject().SetActive(false);
    // Without a template there is no unlock rule and no restriction to draw, so the socket stays
    // open with its plus.
    if (!m_slotTemplate)
        return;
    // With no conditions the socket counts as open and its unlock time is not consulted.
    if (!m_slotTemplate->UnlockConditions.empty())
        ApplyUnlockCondition();
    if (m_slotIconArchive) [[maybe_unused]]
        const auto loading = ShowEmptySlotIcon(Ref(this), m_slotTemplate->SlotRestriction);
}

void BotItemSlotView::ApplyUnlockCondition()
{
    // The condition's own values are not read: the server's unlock time says whether it is met.
    if (m_slot.IsUnlocked()) {
        SetInteractable(true);
        m_lockSceneNode->SetActive(false);
        return;
    }
    SetInteractable(false);
    m_lockSceneNode->SetActive(true);
    for (const Ref<SceneObject>& node : m_costSceneNodes)
        if (node)
            node->SetActive(false);
    m_plusSceneNode->SetActive(false);
}

// Static, with the view and image passed as Refs: parameters are copied into the coroutine frame
// and so remain available after the suspension.
Task<void> BotItemSlotView::ShowRankIcon(Ref<BotItemSlotView> self, Ref<Image> image, int32_t rank)
{
    const Ref<Sprite> sprite = co_await self->m_rankIconAssetArchive->GetAsync(rank);
    if (!self || !image || !sprite)
        co_return;
    // Shown only once a sprite has arrived; this also brings back the equipped icon that ShowEmpty
    // hid.
    image->GetSceneObject().SetActive(true);
    image->SetOverrideSprite(sprite);
}

Task<void> BotItemSlotView::ShowEmptySlotIcon(Ref<BotItemSlotView> self, Restriction restriction)
{
    const Ref<Sprite> sprite = co_await self->m_slotIconArchive->GetAsync(restriction);
    // The slot is read again because the view may have been given a core while the sprite was
    // loading; the empty icon would then be drawn over an occupied socket.
    if (!self || !self->m_emptySlotImage || !sprite || self->m_slot.HasItem())
        co_return;
    self->m_emptySlotImage->GetSceneObject().SetActive(true);
    self->m_emptySlotImage->SetOverrideSprite(sprite);
}

void BotItemSlotView::PlaySelectedAnimation()
{
    if (m_selectedParticles)
        m_selectedParticles->Play();
}

void BotItemSlotView::PlayBreakingAnimation(Callback<> callback)
{
    if (m_animator) {
        // Withdraws the reset that ConfigureSlot requested, so that a trigger still pending does
        // not compete with the break.
        m_animator->ResetTrigger(m_resetAnimationTriggerName);
        m_animator->SetTrigger(m_breakingAnimationTriggerName);
    }
    // Replaces a callback still waiting from an earlier break, which is then not called.
    m_breakingAnimationCallback = std::move(callback);
}

void BotItemSlotView::OnBreakingAnimationDidFinish()
{
    // The member is emptied before the call, so a repeated finish event runs nothing, and a
    // callback that calls ConfigureSlot does not destroy the function being executed.
    if (m_breakingAnimationCallback)
        std::exchange(m_breakingAnimationCallback, {})();
    if (m_animator)
        m_animator->ResetTrigger(m_breakingAnimationTriggerName);
}

} // namespace Tavro

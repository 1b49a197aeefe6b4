/*
 * Draws a card into whichever optional widgets are present. Both SetCard overloads compare the
 * card with CurrentCard, then go through SetDisplay, which chooses between a companion's look and
 * the plain icon, and write the energy cost. The level text has its own path through SetLevelText,
 * which writes at once or starts a routine that writes after a delay.
 */
#include "widgets/cards/CombatCardView.h"

#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "companions/api/TinkrelTemplate.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "ui/kit/UITextView.h"
#include "widgets/cards/CombatCardIconImageView.h"
#include "widgets/cards/CombatCardImageView.h"
#include "widgets/tinkrels/TinkrelHalvorn.h"
#include "widgets/tinkrels/TinkrelRankImageView.h"

namespace Tavro {

using SourceType = CombatCardSource::SourceType;

void CombatCardView::Describe(TypeBuilder<CombatCardView>& type)
{
    using Self = CombatCardView;
    // The members marked Optional may be null, and the methods below test them before use. Keep
    // the mark and the test together when a widget is added.
    type.Field<&Self::m_nameText>(Optional)
        .Field<&Self::m_descriptionText>(Optional)
        .Field<&Self::m_energyText>(Optional)
        .Field<&Self::m_iconImage>(Optional)
        .Field<&Self::m_cardImageView>(Optional)
        .Field<&Self::m_cardIconImageView>(Optional)
        .Field<&Self::m_rankImageView>(Optional)
        .Field<&Self::m_tinkrelLevelText>(Optional)
        .Field<&Self::m_tinkrelDisplayType>()
        .Field<&Self::m_tinkrelHalvorn>(Optional)
        .Field<&Self::m_upgradeVFX>(Optional)
        .Field<&Self::m_upgradeAnimationDuration>()
        .Inject(&Self::m_inventory, Optional)
        .Inject(&Self::m_tinkrelTemplates, Optional);
}

void CombatCardView::SetCard(const CombatCard& card, std::optional<int32_t> level, bool animateLevelText)
{
    // Only the card's identity is compared, so a new cost or description under the same card is
    // not drawn. The level lies outside this test and is written for a repeated card too.
    if (card.Card() != CurrentCard) {
        CurrentCard = card.Card();
        if (card.Display) {
            std::optional<TinkrelInventoryRecord> record;
            // Only a companion's card has a record to look up. Without an inventory the record
            // stays empty and the card gets the plain look.
            if (card.Display->Source.Type == SourceType::TinkrelType && m_inventory)
                record = m_inventory->TryGetTinkrelRecord(card.Display->Source.TinkrelType);
            SetDisplay(*card.Display, record);
        }
        WriteEnergyCost(card.EnergyCost());
    }
    if (level)
        SetLevelText(*level, animateLevelText);
}

void CombatCardView::SetCard(const CombatCardData& card, const std::optional<TinkrelInventoryRecord>& record)
{
    // Unlike in the other overload, a repeated card returns before its level is written.
    // SetLevelText changes the level of a card that is already shown.
    if (card.Card == CurrentCard)
        return;
    CurrentCard = card.Card;
    SetDisplay(card.Display, record);
    WriteEnergyCost(card.EnergyCost);
    if (record)
        SetLevelText(record->Level, false);
}

void CombatCardView::SetDisplay(const CombatCardDisplay& display, const std::optional<TinkrelInventoryRecord>& record)
{
    // The record, not the card's source type, selects the companion's look.
    if (record) {
        ShowTinkrelLook(display, *record);
    } else {
        if (m_iconImage) {
            m_iconImage->SetOverrideSprite(nullptr);
            m_iconImage->GetSceneObject().SetActive(true);
        }
        if (m_cardIconImageView)
            m_cardIconImageView->SetImage(display);
        if (m_rankImageView)
            m_rankImageView->GetSceneObject().SetActive(false);
        // A card reused after its companion was taken out must not keep the companion's model.
        if (m_tinkrelHalvorn)
            m_tinkrelHalvorn->GetSceneObject().SetActive(false);
    }
    if (m_cardImageView)
        m_cardImageView->SetImage(display);

    if (m_nameText) {
        // The companion's own name needs a record, a companion source and a known template. If one
        // of them is missing, the card's NameID is shown.
        const TinkrelTemplate* tinkrel = record && display.Source.Type == SourceType::TinkrelType && m_tinkrelTemplates
                                             ? m_tinkrelTemplates->TryGetTinkrel(record->TinkrelType)
                                             : nullptr;
        m_nameText->SetText(tinkrel ? tinkrel->Name : display.NameID);
    }
    if (m_descriptionText)
        m_descriptionText->SetText(display.BehaviorDescription());
}

void CombatCardView::ShowTinkrelLook(const CombatCardDisplay& display, const TinkrelInventoryRecord& record)
{
    // In this mode the model stands in for the icon, so the method returns before the icon is
    // loaded. Without a model view or a template, neither is touched.
    if (m_tinkrelDisplayType == TinkrelDisplay::HalvornModel) {
        const TinkrelTemplate* tinkrel =
            m_tinkrelTemplates ? m_tinkrelTemplates->TryGetTinkrel(record.TinkrelType) : nullptr;
        if (!m_tinkrelHalvorn || !tinkrel)
            return;
        m_tinkrelHalvorn->GetSceneObject().SetActive(true);
        // Record levels count from one and the template's from zero, so level 1 reads entry 0. A
        // null entry skips the configuring.
        if (const auto* level = tinkrel->GetLevel(record.Level - 1))
            m_tinkrelHalvorn->ConfigureAsync(level->AssetKey);
        if (m_iconImage)
            m_iconImage->GetSceneObject().SetActive(false);
        return;
    }
    if (m_cardIconImageView)
        m_cardIconImageView->SetImage(display);
    if (m_iconImage)
        m_iconImage->GetSceneObject().SetActive(true);
    if (m_tinkrelHalvorn)
        m_tinkrelHalvorn->GetSceneObject().SetActive(false);
}

void CombatCardView::WriteEnergyCost(int32_t energyCost)
{
    if (m_energyText)
        m_energyText->SetText(std::to_string(energyCost));
}

void CombatCardView::SetLevelText(int32_t level, bool animated)
{
    // The effect and the delay belong to the animated path only.
    if (!animated) {
        WriteLevel(level);
        return;
    }
    if (m_upgradeVFX)
        m_upgradeVFX->Play();
    // Stopping the previous routine keeps an older level from being written after a newer one:
    // animated calls with 5 and then 6 within the delay write only 6.
    m_setLevelTextCO.Stop();
    m_setLevelTextCO = StartRoutine(SetLevelTextAfterDelay(level));
}

Routine CombatCardView::SetLevelTextAfterDelay(int32_t level)
{
    // Unscaled time keeps the delay the same when the game is slowed or paused. With a duration of
    // 0.5 and frames of 0.2 seconds, the sum passes the limit at 0.6, after three frames. A
    // duration of 0 writes without waiting.
    for (float waited = 0; waited < m_upgradeAnimationDuration; waited += Time::UnscaledDeltaTime())
        co_await NextFrame();
    WriteLevel(level);
}

void CombatCardView::WriteLevel(int32_t level)
{
    if (m_tinkrelLevelText)
        m_tinkrelLevelText->SetText(std::to_string(level));
}

} // namespace Tavro

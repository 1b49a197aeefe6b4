#include "companions/TinkrelSelectViewController.h"

#include "companions/ITinkrelGameMasterTemplates.h"
#include "companions/TinkrelCombatCardDetails.h"
#include "companions/TinkrelTemplate.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/IInventory.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void TinkrelSelectViewController::Describe(TypeBuilder<TinkrelSelectViewController>& type)
{
    using Self = TinkrelSelectViewController;
    type.Field<&Self::m_tinkrelDescriptionTextView>()
        .Field<&Self::m_equipButton>()
        .Field<&Self::m_emptyListText>()
        .Field<&Self::m_listRoot>()
        .Field<&Self::m_cellPrefab>()
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_tinkrelTemplates, Optional);
}

void TinkrelSelectViewController::Prepare(IDynamicStringTemplateManager::TinkrelCards tinkrelCombatCardDetails,
                                          Callback<bool(TinkrelType)> shouldShowTinkrelCallback,
                                          Callback<void(const TinkrelInventoryRecord&)> confirmCallback,
                                          CharacterLoadoutCombatCardSlot cardSlot, Protos::Common::Character character,
                                          Callback<> cancelledCallback)
{
    m_tinkrelCombatCardDetails = std::move(tinkrelCombatCardDetails);
    m_shouldShowTinkrelCallback = std::move(shouldShowTinkrelCallback);
    m_confirmCallback = std::move(confirmCallback);
    m_cardSlot = std::move(cardSlot);
    m_cardSlotCharacter = character;
    m_cancelledCallback = std::move(cancelledCallback);
}

void TinkrelSelectViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_equipButton->OnTap() += {this, &TinkrelSelectViewController::OnEquipDidTap};
}

void TinkrelSelectViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_equipButton->OnTap().RemoveAllOf(*this);
}

void TinkrelSelectViewController::ConfigureViews()
{
    bool isEmpty = true;
    for (const auto& [type, record] : m_inventory->Tinkrels()) {
        const TinkrelTemplate* tinkrel = m_tinkrelTemplates ? m_tinkrelTemplates->TryGetTinkrel(type) : nullptr;
        if (!tinkrel || (m_shouldShowTinkrelCallback && !m_shouldShowTinkrelCallback(type)))
            continue;
        const Ref<UIButton> cell = Instantiate(m_cellPrefab, Placement{.parent = m_listRoot});
        cell->SetText(Localized(tinkrel->Name));
        cell->OnTap() += {this, [this, record] { OnDidSelectTinkrel(record); }};
        isEmpty = false;
    }
    m_emptyListText->SetActive(isEmpty);
    m_equipButton->GetSceneObject().SetActive(!isEmpty);
    m_equipButton->SetDisabled(true);
    m_tinkrelDescriptionTextView->GetSceneObject().SetActive(false);
    Relayout();
}

void TinkrelSelectViewController::OnDidSelectTinkrel(const TinkrelInventoryRecord& record)
{
    if (m_selectedTinkrel && m_selectedTinkrel->TinkrelType == record.TinkrelType)
        return;
    m_selectedTinkrel = record;
    m_equipButton->SetText(Localized("ID_BUTTON_EQUIP_TINKREL"));
    m_equipButton->SetDisabled(false);
    const TinkrelCombatCardDetails* details = m_tinkrelCombatCardDetails.TryGet(record.TinkrelType);
    m_tinkrelDescriptionTextView->GetSceneObject().SetActive(true);
    m_tinkrelDescriptionTextView->SetText(
        details && details->CombatCard.Display ? details->CombatCard.Display->BehaviorDescription() : std::string());
}

void TinkrelSelectViewController::OnEquipDidTap()
{
    if (!m_selectedTinkrel)
        return;
    if (m_confirmCallback)
        m_confirmCallback(*m_selectedTinkrel);
    // A choice is not a cancellation: the presenter hears one of the two, never both.
    UIViewController::Dismiss();
}

void TinkrelSelectViewController::Dismiss()
{
    if (m_cancelledCallback)
        m_cancelledCallback();
    UIViewController::Dismiss();
}

} // namespace Tavro

#include "inventory/screens/HeaderViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/IInventory.h"
#include "inventory/screens/UpgradeResourceAmounts.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "store/IShopManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void HeaderViewController::Describe(TypeBuilder<HeaderViewController>& type)
{
    using Self = HeaderViewController;
    type.Field<&Self::m_robotInfoButton>(Optional)
        .Field<&Self::m_loadoutPreviewContainer>(Optional)
        .Field<&Self::m_cydraulicText>(Optional)
        .Field<&Self::m_quoriteText>(Optional)
        .Field<&Self::m_ultimateSectionFade>(Optional)
        .Field<&Self::m_specialsSectionFade>(Optional)
        .Field<&Self::m_tinkrelsSetionFade>(Optional)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_contactTemplates)
        .Inject(&Self::m_shopManager, Optional)
        .Inject(&Self::m_inventory);
}

void HeaderViewController::Prepare(BotLoadoutSubMenu index, Corvane::SharedProtos::Common::Character character)
{
    m_signalBus->Fire<NotificationsShouldHideSignal>();
    m_character = character;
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
    if (!m_contactData)
        return;
    Amounts().Refresh(m_shopManager.Get(), *m_inventory);

    const bool isOverview = m_index == BotLoadoutSubMenu::Overview;
    if (m_robotInfoButton)
        m_robotInfoButton->GetSceneObject().SetActive(isOverview);
    ShowIfPresent(m_loadoutPreviewContainer, !isOverview);
    if (isOverview)
        return;

    ShowIfPresent(m_tinkrelsSetionFade, m_index == BotLoadoutSubMenu::Tinkrels);
    ShowIfPresent(m_specialsSectionFade, m_index == BotLoadoutSubMenu::Specials);
    ShowIfPresent(m_ultimateSectionFade, m_index == BotLoadoutSubMenu::Ultimate);
}

void HeaderViewController::ShowIfPresent(const Ref<SceneObject>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

void HeaderViewController::OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal)
{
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

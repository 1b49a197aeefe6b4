/*
 * Keeps two amounts on a header in step with the shop and the inventory, and recolours either one
 * for a moment when it falls short. Configure does a full refresh and reapplies visibility, while
 * the balance and Quorite signals update the amounts alone. A flash relies on the colours captured
 * in ViewWillLoad and ends in a coroutine that puts the starting colour back.
 */
#include "inventory/screens/CurrencyViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "store/api/IShopManager.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void CurrencyViewController::Describe(TypeBuilder<CurrencyViewController>& type)
{
    using Self = CurrencyViewController;
    type.Field<&Self::m_displayQuorite>()
        .Field<&Self::m_displayCydraulic>()
        .Field<&Self::m_quoriteToken>(Optional)
        .Field<&Self::m_cydraulicToken>(Optional)
        .Field<&Self::m_quoriteText>(Optional)
        .Field<&Self::m_cydraulicText>(Optional)
        .Field<&Self::m_quoriteNotEnoughColor>()
        .Field<&Self::m_cydraulicNotEnoughColor>()
        .Field<&Self::m_notEnoughFlashTimeInSeconds>()
        .Inject(&Self::m_shopManager, Optional)
        .Inject(&Self::m_inventory);
}

void CurrencyViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // The normal colour is read once, at load, and not in Flash: a second flash during the first
    // would otherwise read the warning colour and restore to that. A missing text leaves the
    // entry's text null, which Flash ignores.
    m_quoriteFlash = {m_quoriteText, m_quoriteText ? m_quoriteText->GetColor() : Color(), m_quoriteNotEnoughColor, {}};
    m_cydraulicFlash = {
        m_cydraulicText, m_cydraulicText ? m_cydraulicText->GetColor() : Color(), m_cydraulicNotEnoughColor, {}};
}

void CurrencyViewController::SetDisplayQuorite(bool isShown)
{
    m_displayQuorite = isShown;
    if (m_quoriteToken)
        m_quoriteToken->SetActive(isShown);
}

void CurrencyViewController::SetDisplayCydraulic(bool isShown)
{
    m_displayCydraulic = isShown;
    if (m_cydraulicToken)
        m_cydraulicToken->SetActive(isShown);
}

void CurrencyViewController::Configure()
{
    Amounts().Refresh(m_shopManager.Get(), *m_inventory);
    SetDisplayCydraulic(m_displayCydraulic);
    SetDisplayQuorite(m_displayQuorite);
}

void CurrencyViewController::OnSignalFired(const ShopBalancesDidUpdateSignal& signal)
{
    Amounts().OnBalances(signal);
}

void CurrencyViewController::OnSignalFired(const QuoriteRecordDidUpdateSignal& signal)
{
    Amounts().OnQuorite(signal);
}

void CurrencyViewController::InsufficientQuoriteColorSwapText()
{
    Flash(m_quoriteFlash);
}

void CurrencyViewController::InsufficientCydraulicTokensColorSwapText()
{
    Flash(m_cydraulicFlash);
}

void CurrencyViewController::Flash(FlashingText& flashing)
{
    if (!flashing.text)
        return;
    flashing.text->SetColor(flashing.notEnoughColor);
    // Stopping the pending restore lets a repeated flash run its full time. At 1.5 seconds,
    // flashes at 0 and 1.0 restore once, at 2.5, instead of being cut off at 1.5.
    flashing.restore.Stop();
    flashing.restore = StartRoutine(RestoreAfter(Ref(this), &flashing, m_notEnoughFlashTimeInSeconds));
}

Routine CurrencyViewController::RestoreAfter(Ref<CurrencyViewController> self, FlashingText* flashing, float seconds)
{
    co_await WaitSeconds(seconds);
    // The controller is tested first because flashing points at one of its members, so it may be
    // read only while the controller still exists.
    if (self && flashing->text)
        flashing->text->SetColor(flashing->startingColor);
}

} // namespace Tavro

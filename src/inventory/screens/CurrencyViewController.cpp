#include "inventory/screens/CurrencyViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "inventory/IInventory.h"
#include "store/IShopManager.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

using Currency = IShopManager::Currency;

} // namespace

void CurrencyImageView::Describe(TypeBuilder<CurrencyImageView>& type)
{
    type.NoMembers();
}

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
    if (m_shopManager)
        m_shopManager->RefreshStore(true);
    const auto points = m_shopManager ? m_shopManager->TryGetCurrencyBalance(Currency::UPGRADE_POINT) : std::nullopt;
    WriteAmounts(points.value_or(0),
                 m_inventory->GetQuoriteAmount(Corvane::SharedProtos::Common::QuoriteType::QUORITE_PURE));
    SetDisplayCydraulic(m_displayCydraulic);
    SetDisplayQuorite(m_displayQuorite);
}

void CurrencyViewController::WriteAmounts(std::optional<int32_t> cydraulic, std::optional<int32_t> quorite)
{
    if (cydraulic && m_cydraulicText)
        m_cydraulicText->SetText(std::to_string(*cydraulic));
    if (quorite && m_quoriteText)
        m_quoriteText->SetText(std::to_string(*quorite));
}

void CurrencyViewController::OnSignalFired(const ShopBalancesDidUpdateSignal& signal)
{
    if (const int32_t* points = signal.Balances.TryGet(Currency::UPGRADE_POINT))
        WriteAmounts(*points, std::nullopt);
}

void CurrencyViewController::OnSignalFired(const QuoriteRecordDidUpdateSignal& signal)
{
    if (signal.QuoriteRecord.QuoriteType == Corvane::SharedProtos::Common::QuoriteType::QUORITE_PURE)
        WriteAmounts(std::nullopt, signal.QuoriteRecord.Amount);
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
    flashing.restore.Stop();
    flashing.restore = StartRoutine(RestoreAfter(Ref(this), &flashing, m_notEnoughFlashTimeInSeconds));
}

Routine CurrencyViewController::RestoreAfter(Ref<CurrencyViewController> self, FlashingText* flashing, float seconds)
{
    co_await WaitSeconds(seconds);
    if (self && flashing->text)
        flashing->text->SetColor(flashing->startingColor);
}

} // namespace Tavro

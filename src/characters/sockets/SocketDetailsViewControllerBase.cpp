/*
 * Supplies the parts of an upgrade screen that do not depend on how the rank is paid for. Loading
 * the view connects the button to the virtual OnUpgradeDidTap, and unloading disconnects it.
 * Subclasses set m_character first, then combine StandingAt and PromptViews into a call of
 * SocketRankPrompt::Show. The numbered rank icon is loaded by a separate task and can appear after
 * the rest of the screen.
 */
#include "characters/sockets/SocketDetailsViewControllerBase.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "assets/archives/IconArchives.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/screens/CharacterRankProgressBar.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "store/api/IShopManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/items/ItemImageView.h"

namespace Tavro {

void SocketDetailsViewControllerBase::Describe(TypeBuilder<SocketDetailsViewControllerBase>& type)
{
    using Self = SocketDetailsViewControllerBase;
    type.Field<&Self::m_upgradeParticleSystem>(Optional)
        .Field<&Self::m_characterRankProgressBar>(Optional)
        .Field<&Self::m_numberedRankIcon>()
        .Field<&Self::m_upgradeButton>()
        .Field<&Self::m_upgradeCostIcon>()
        .Field<&Self::m_upgradeCostText>()
        .Field<&Self::m_acquiredUpgradePointsIconImage>()
        .Field<&Self::m_acquiredUpgradePointsTextView>()
        .Field<&Self::m_rankUpgradePrompt>()
        .Field<&Self::m_insufficientLevelTextColor>(Optional)
        .Field<&Self::m_rankTitle>()
        .Field<&Self::m_rankIconAssetArchive>(Optional)
        .Field<&Self::m_iconAssetArchive>(Optional)
        .Inject(&Self::m_characterLoadoutManager)
        .Inject(&Self::m_progressionManager)
        .Inject(&Self::m_shopManager, Optional);
}

void SocketDetailsViewControllerBase::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Paired with the removal in ViewWillUnload; without that, loading again would add a second
    // handler and one tap would run twice.
    m_upgradeButton->OnTap() += {this, &SocketDetailsViewControllerBase::OnUpgradeTapped};
}

void SocketDetailsViewControllerBase::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_upgradeButton->OnTap().RemoveAllOf(*this);
}

void SocketDetailsViewControllerBase::InitializeProgressBar()
{
    if (m_characterRankProgressBar)
        m_characterRankProgressBar->Initialize(m_character);
}

void SocketDetailsViewControllerBase::SetIcons(ResourceDrawerItemType icon)
{
    if (!m_iconAssetArchive)
        return;
    const auto sprite = m_iconAssetArchive->TryGet(icon);
    // Two cases end here: the archive has no entry, or the entry holds no sprite. Both icons then
    // keep their picture.
    if (!sprite || !*sprite)
        return;
    m_upgradeCostIcon->SetOverrideSprite(*sprite);
    m_acquiredUpgradePointsIconImage->SetOverrideSprite(*sprite);
}

SocketRankPrompt::Views SocketDetailsViewControllerBase::PromptViews() const
{
    // The order must match the fields of Views. Title, prompt and cost text share one type, so
    // swapping them would still compile and put texts in the wrong place.
    return {m_rankTitle,       m_rankUpgradePrompt, m_upgradeButton,
            m_upgradeCostText, m_upgradeCostIcon,   m_insufficientLevelTextColor};
}

SocketRankPrompt::Standing SocketDetailsViewControllerBase::StandingAt(int32_t rank, int32_t cost,
                                                                       int32_t balance) const
{
    // Lookups that find nothing become 0. A supported rank of 0 keeps the button disabled, since
    // CanUpgrade needs at least Rank + 1, which is 1 for a slot at rank 0.
    return {.Rank = rank,
            .SupportedRank = m_progressionManager->TryGetCurrentlySupportedRank(m_character).value_or(0),
            .MaxRank = m_progressionManager->TryGetMaxRank(m_character).value_or(0),
            .NextRankLevel = m_progressionManager->TryGetNextRankUpgradeLevel(m_character).value_or(0),
            .Cost = cost,
            .Balance = balance};
}

int32_t SocketDetailsViewControllerBase::UpgradePoints() const
{
    using Currency = Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency;
    // A missing balance counts as 0, just like a missing shop.
    return m_shopManager ? m_shopManager->TryGetCurrencyBalance(Currency::UPGRADE_POINT).value_or(0) : 0;
}

void SocketDetailsViewControllerBase::ShowRankIcon(int32_t rank)
{
    // The task is started and not awaited, so the caller goes on before the icon is there.
    if (m_rankIconAssetArchive) [[maybe_unused]]
        const auto loading = LoadRankIcon(Ref(this), rank);
}

// Static, with the view passed by value, so that after the wait the coroutine works from its own
// reference and not from a bare this pointer.
Task<void> SocketDetailsViewControllerBase::LoadRankIcon(Ref<SocketDetailsViewControllerBase> self, int32_t rank)
{
    const Ref<Sprite> sprite = co_await self->m_rankIconAssetArchive->GetAsync(rank);
    // Tested after the wait, because the view or its icon may have gone in the meantime. Without a
    // sprite the old icon stays.
    if (!self || !self->m_numberedRankIcon || !sprite)
        co_return;
    self->m_numberedRankIcon->GetSceneObject().SetActive(true);
    self->m_numberedRankIcon->SetOverrideSprite(sprite);
}

} // namespace Tavro

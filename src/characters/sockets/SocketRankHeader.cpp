/*
 * Draws a slot's rank with either an enabled upgrade button or the reason why there is none to be
 * had. Show compares the rank with the one the robot's level supports and sets texts, colours and
 * button together, then starts loading the numbered icon. The button is connected only while the
 * header is enabled. When a screen that a subclass claims as its own closes, the loadouts are
 * reloaded and the subclass is told, so it can show the slot again.
 */
#include "characters/sockets/SocketRankHeader.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "assets/archives/IconArchives.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "robots/loadout/LoadoutResults.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void SocketRankHeader::Describe(TypeBuilder<SocketRankHeader>& type)
{
    using Self = SocketRankHeader;
    type.Field<&Self::m_numberedUpgradeRankIcon>()
        .Field<&Self::m_rankRequirementText>()
        .Field<&Self::m_rankRequirementDescriptionText>()
        .Field<&Self::m_upgradeSlotButton>()
        .Field<&Self::m_upgradeSlotText>()
        .Field<&Self::m_insufficientLevelToUpgradeColor>(Optional)
        .Field<&Self::m_rankIconAssetArchive>(Optional)
        .Inject(&Self::m_playerProgressionManager)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_uiWindow);
}

void SocketRankHeader::Show(Protos::Common::Character character, int32_t rank, const Texts& texts)
{
    m_slotViewRankString = std::to_string(rank);
    m_rankRequirementText->SetText(Localized(texts.RankRequirementID, {m_slotViewRankString}));
    // Read on each call, since the supported rank can change between refreshes; it stays in the
    // member for subclasses. A robot without a value counts as 0, which takes the disabled branch.
    m_currentlySupportedRank = m_playerProgressionManager->TryGetCurrentlySupportedRank(character).value_or(0);
    // Strictly below: at rank 3 with 4 supported the button is enabled, at rank 4 it is not.
    if (rank < m_currentlySupportedRank) {
        // This text is shown as given, while the other entries of Texts are keys that go through
        // Localized.
        m_rankRequirementDescriptionText->SetText(texts.UpgradableDescription);
        m_rankRequirementDescriptionText->SetColor(Color::White());
        m_upgradeSlotText->SetColor(Color::White());
        m_upgradeSlotButton->SetDisabled(false);
    } else {
        const int32_t nextLevel = m_playerProgressionManager->TryGetNextRankUpgradeLevel(character).value_or(0);
        const int32_t maxRank = m_playerProgressionManager->TryGetMaxRank(character).value_or(0);
        // With rank 3, 3 supported and a top rank of 5, the text names the next level and rank 4.
        // With rank 5 of 5 it is the text for the top rank.
        m_rankRequirementDescriptionText->SetText(
            rank == maxRank ? Localized(texts.MaxRankID)
                            : Localized(texts.InsufficientRankID,
                                        {std::to_string(nextLevel), std::to_string(m_currentlySupportedRank + 1)}));
        m_rankRequirementDescriptionText->SetColor(m_insufficientLevelToUpgradeColor);
        m_upgradeSlotButton->SetDisabled(true);
        m_upgradeSlotText->SetColor(Color::Gray());
    }
    if (m_rankIconAssetArchive) [[maybe_unused]]
        const auto showing = ShowRankIcon(Ref(this), rank);
}

Task<void> SocketRankHeader::ShowRankIcon(Ref<SocketRankHeader> self, int32_t rank)
{
    const Ref<Sprite> sprite = co_await self->m_rankIconAssetArchive->GetAsync(rank);
    // The header may have gone while the sprite was loading, so everything is tested again before
    // use.
    if (!self || !self->m_numberedUpgradeRankIcon || !sprite)
        co_return;
    self->m_numberedUpgradeRankIcon->GetSceneObject().SetActive(true);
    self->m_numberedUpgradeRankIcon->SetOverrideSprite(sprite);
}

void SocketRankHeader::OnEnable()
{
    Nerin::UIView::OnEnable();
    // Matched by the removal in OnDisable, so that switching the header off and on leaves one
    // handler and not two.
    m_upgradeSlotButton->OnTap() += {this, &SocketRankHeader::OnTapped};
}

void SocketRankHeader::OnDisable()
{
    Nerin::UIView::OnDisable();
    m_upgradeSlotButton->OnTap().RemoveAllOf(*this);
}

void SocketRankHeader::OnSignalFired(const ViewControllerWillUnloadSignal& signal)
{
    // The signal also arrives for other screens. The default IsOwnSocketScreen refuses them all,
    // so only a subclass that overrides it causes a reload.
    if (!IsOwnSocketScreen(signal))
        return;
    // The subclass is called whatever the reload's result, which is not passed on.
    m_loadoutManager->RefreshLoadouts({this, [this](const RefreshLoadoutsResult&) { OnRefreshedAfterSocketScreen(); }});
}

} // namespace Tavro

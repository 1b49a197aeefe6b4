/*
 * Fills and shows a panel about the player's applied XP boost: what remains of it, its
 * multipliers, its icon and a bar. SetVisible is the way in, and ToggleVisibility goes through it.
 * The figures are read from the player manager each time the panel is asked to show, and they do
 * not follow later changes while it stays open.
 */
#include "widgets/xp/XpAcceleratorInfoView.h"

#include "account/api/player/IPlayerManager.h"
#include "account/api/progression/XpAcceleratorBoost.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "engine/ports/SystemInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

/// Multipliers are shown as percentages: 0.5 reads 50.
constexpr float PERCENT = 100;

} // namespace

// Every view and text ID is optional, which is why Fill tests each view before using it. The
// player manager is the one required member.
void XpAcceleratorInfoView::Describe(TypeBuilder<XpAcceleratorInfoView>& type)
{
    type.Field<&XpAcceleratorInfoView::m_visibleObject>(Optional)
        .Field<&XpAcceleratorInfoView::m_itemImageView>(Optional)
        .Field<&XpAcceleratorInfoView::m_xpAcceleratorsTitleTextView>(Optional)
        .Field<&XpAcceleratorInfoView::m_bonusXPRemainingTextView>(Optional)
        .Field<&XpAcceleratorInfoView::m_xpBoostDescTextView>(Optional)
        .Field<&XpAcceleratorInfoView::m_friendsXPBoostDescTextView>(Optional)
        .Field<&XpAcceleratorInfoView::m_xpAcceleratorFillbar>(Optional)
        .Field<&XpAcceleratorInfoView::m_xpAcceleratorsTitleID>(Optional)
        .Field<&XpAcceleratorInfoView::m_bonusXPRemainingID>(Optional)
        .Field<&XpAcceleratorInfoView::m_xpBoostDescID>(Optional)
        .Field<&XpAcceleratorInfoView::m_friendsXPBoostDescID>(Optional)
        .Inject(&XpAcceleratorInfoView::m_playerManager);
}

// The panel starts hidden and stays so until SetVisible or ToggleVisibility shows it.
void XpAcceleratorInfoView::OnAwake()
{
    if (m_visibleObject)
        m_visibleObject->SetActive(false);
}

void XpAcceleratorInfoView::SetVisible(bool isVisible)
{
    // Filling comes before activation, so the panel does not appear with the figures of its last
    // showing.
    if (isVisible)
        Fill();
    if (m_visibleObject)
        m_visibleObject->SetActive(isVisible);
}

void XpAcceleratorInfoView::ToggleVisibility()
{
    // Without a visible object the panel counts as hidden, so each toggle asks to show it and
    // fills the views again.
    SetVisible(!(m_visibleObject && m_visibleObject->IsActiveSelf()));
}

void XpAcceleratorInfoView::Fill()
{
    const XpAcceleratorBoost& boost = m_playerManager->AppliedXpBoost();
    if (m_xpAcceleratorsTitleTextView)
        m_xpAcceleratorsTitleTextView->SetText(Localized(m_xpAcceleratorsTitleID));
    // The localized text is the format, with the remaining XP as its first argument and the
    // capacity as its second.
    if (m_bonusXPRemainingTextView)
        m_bonusXPRemainingTextView->SetText(Localized(m_bonusXPRemainingID), boost.RemainingXp, boost.Capacity);
    // The shares are written as the device writes numbers.
    const std::string culture = SystemInfo::Current().CultureName();
    if (m_xpBoostDescTextView)
        m_xpBoostDescTextView->SetText(
            Text::FormatIn(culture, Localized(m_xpBoostDescID), boost.XpMultiplier * PERCENT));
    if (m_friendsXPBoostDescTextView)
        m_friendsXPBoostDescTextView->SetText(
            Text::FormatIn(culture, Localized(m_friendsXPBoostDescID), boost.SocialXpMultiplier * PERCENT));
    // The bar shows the share already used: with 250 left of 1000 it stands at 0.75. More XP left
    // than the capacity would give a negative share, which is raised to 0. A capacity of 0 skips
    // the division and leaves the bar as it was.
    if (m_xpAcceleratorFillbar && boost.Capacity > 0)
        m_xpAcceleratorFillbar->SetFillAmount(
            std::max(static_cast<float>(boost.Capacity - boost.RemainingXp) / static_cast<float>(boost.Capacity), 0.f));
    if (m_itemImageView)
        m_itemImageView->SetImage(boost.XpBoostType);
}

} // namespace Tavro

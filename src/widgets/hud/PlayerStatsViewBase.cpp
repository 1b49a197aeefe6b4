/*
 * Fills a player's row from separate calls for name, health and portrait, each of which does
 * nothing when the view it needs is absent. The health bar also serves as the memory of the last
 * health, from which SetHealth tells fainting from recovery. Portraits load in a coroutine that
 * checks the row again once the sprite arrives.
 */
#include "widgets/hud/PlayerStatsViewBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "protocol/player/Avatar.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/ProgressBarUIView.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {

namespace {

using Self = PlayerStatsViewBase;

constexpr float FAINTED_FADE_SECONDS = 0.2f;

} // namespace

void PlayerStatsViewBase::Describe(TypeBuilder<PlayerStatsViewBase>& type)
{
    type.Field<&Self::m_nameTextView>(Optional)
        .Field<&Self::m_healthBarView>(Optional)
        .Field<&Self::m_avatarIconImage>(Optional)
        .Field<&Self::m_faintedIndicatorViews>(Optional)
        .Field<&Self::m_faintedIconColor>(Optional)
        // Bound with the asset archives; a row shown before they are keeps its laid-out picture.
        .Inject(&Self::m_profileAssetArchive, Optional);
}

std::optional<std::string> PlayerStatsViewBase::Name() const
{
    if (!m_nameTextView)
        return std::nullopt;
    return m_nameTextView->GetText();
}

void PlayerStatsViewBase::SetName(const std::string& name)
{
    if (m_nameTextView)
        m_nameTextView->SetText(name);
}

void PlayerStatsViewBase::SetHealth(int currentHealth, int maxHealth)
{
    // The bar holds the previous value, so without it no change of state can be detected.
    if (!m_healthBarView)
        return;
    // Must be read before Set, which gives the bar its new value.
    const float before = m_healthBarView->Value();
    m_healthBarView->Set(currentHealth, maxHealth, true);
    if (!m_avatarIconImage)
        return;
    // Only a crossing of zero changes the look. A bar above zero that gets 0 health greys the
    // portrait, a further 0 changes nothing, and 25 after that restores white if the bar is not
    // hidden.
    if (before > 0 && currentHealth <= 0) {
        m_avatarIconImage->SetColor(m_faintedIconColor);
        SetFainted(true);
    } else if (before <= 0 && currentHealth > 0 && !m_healthBarView->Hidden()) {
        m_avatarIconImage->SetColor(Color::White());
        SetFainted(false);
    }
}

void PlayerStatsViewBase::SetFainted(bool isFainted)
{
    for (const Ref<Nerin::UIView>& indicator : m_faintedIndicatorViews) {
        // Entries in the list may be null.
        if (!indicator)
            continue;
        if (isFainted)
            indicator->FadeIn(FAINTED_FADE_SECONDS);
        else
            indicator->FadeOut(FAINTED_FADE_SECONDS);
    }
}

void PlayerStatsViewBase::SetPortraitAsync(int portrait)
{
    // The archive is checked here because ShowPortrait uses it unchecked. The returned task is not
    // awaited, so the caller goes on at once.
    if (m_profileAssetArchive)
        ShowPortrait(this, portrait);
}

Task<> PlayerStatsViewBase::ShowPortrait(Ref<PlayerStatsViewBase> self, int portrait)
{
    const Ref<Sprite> sprite = co_await self->m_profileAssetArchive->GetAsync(Protos::Player::AvatarPortrait(portrait));
    // The row or its image may have gone during the wait. A missing sprite leaves the present
    // picture.
    if (!self || !self->m_avatarIconImage || !sprite)
        co_return;
    self->m_avatarIconImage->SetOverrideSprite(sprite);
}

} // namespace Tavro

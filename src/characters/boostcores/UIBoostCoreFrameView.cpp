/*
 * Plays a sheet of sprites as a small state machine driven by OnUpdate. Prepare and OnStart both
 * look up the asset and start loading its sprites; the finished load resets playback, and the
 * following updates step through the sheet. The sprite index carries the state: RESET_INDEX is
 * idle, 0 up to the count is playing, and the count itself means finished.
 */
#include "characters/boostcores/UIBoostCoreFrameView.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"

namespace Tavro {

void UIBoostCoreFrameView::Describe(TypeBuilder<UIBoostCoreFrameView>& type)
{
    using Self = UIBoostCoreFrameView;
    // Without the frames' archive, where no icon archives are installed, the view stays reset.
    type.Field<&Self::m_image>().Field<&Self::m_animator>(Optional).Field<&Self::m_identifier>(Optional).Inject(
        &Self::m_frameAssetArchive, Optional);
}

void UIBoostCoreFrameView::Prepare(BoostCoreID identifier)
{
    m_identifier = identifier;
    AssignAssets();
}

// Covers an identifier that was set as a field, which gets its frame without a call to Prepare.
void UIBoostCoreFrameView::OnStart()
{
    Nerin::UIView::OnStart();
    AssignAssets();
}

// Going back to the reset state here makes the sheet start from its first sprite when updates
// resume.
void UIBoostCoreFrameView::OnDisable()
{
    Nerin::UIView::OnDisable();
    ResetAnimation();
}

void UIBoostCoreFrameView::AssignAssets()
{
    if (!m_frameAssetArchive)
        return;
    const auto asset = m_frameAssetArchive->TryGet(m_identifier);
    if (!asset || !*asset) {
        ResetAnimation();
        return;
    }
    m_asset = *asset;
    [[maybe_unused]] const auto loading = LoadSprites(Ref(this), m_identifier);
}

Task<void> UIBoostCoreFrameView::LoadSprites(Ref<UIBoostCoreFrameView> self, BoostCoreID identifier)
{
    std::vector<Ref<Sprite>> sprites = co_await self->m_frameAssetArchive->GetSpritesAsync(identifier);
    if (!self)
        co_return;
    // An empty result does not replace the sprites already held.
    if (!sprites.empty())
        self->m_sprites = std::move(sprites);
    self->ResetAnimation();
}

void UIBoostCoreFrameView::ResetAnimation()
{
    m_currentSpriteIndex = RESET_INDEX;
    if (m_timer.IsTiming())
        m_timer.Stop();
}

void UIBoostCoreFrameView::OnUpdate()
{
    if (!m_asset || m_sprites.empty())
        return;
    // The first update after a reset just arms playback; the first sprite appears on the next one.
    if (m_currentSpriteIndex == RESET_INDEX) {
        m_currentSpriteIndex = 0;
        return;
    }
    const int count = int(m_sprites.size());
    // The index names the next sprite to show. With three sprites it goes from 0 to 3 as they
    // appear, one at once and the others an interval apart, and at 3 this branch is left.
    if (m_currentSpriteIndex < count) {
        if (!m_timer.IsTiming()) {
            m_timer.Start();
            ShowSprite(m_sprites[size_t(m_currentSpriteIndex)]);
        } else if (m_timer.HasElapsed(m_asset->AnimationFrameInterval())) {
            // Each sprite stands for the asset's interval before the next takes its place.
            m_timer.Start();
            ShowSprite(m_sprites[size_t(m_currentSpriteIndex)]);
        }
        return;
    }
    // Runs once per playback: stopping the timer keeps later updates from setting the last sprite
    // again.
    if (m_timer.IsTiming()) {
        m_timer.Stop();
        m_image->SetOverrideSprite(m_sprites.back());
    }
}

void UIBoostCoreFrameView::ShowSprite(const Ref<Sprite>& sprite)
{
    m_image->SetOverrideSprite(sprite);
    m_image->SetColor(Color::White());
    ++m_currentSpriteIndex;
}

} // namespace Tavro

/*
 * Puts avatar portraits on images, with the sprites coming from the profile picture archive. One
 * view hands the archive to its asynchronous base class, another runs its own load on an Image,
 * and the player's view builds on the latter, asking the player manager for the portrait at each
 * refresh.
 */
#include "widgets/xp/AvatarImageViews.h"

#include "account/api/player/IPlayerManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "protocol/player/Avatar.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {

void AvatarImageView::Describe(TypeBuilder<AvatarImageView>& type)
{
    type.Inject(&AvatarImageView::m_portraitImageAssetArchive);
}

void AvatarImageView::SetImage(Protos::Player::AvatarPortrait portrait)
{
    SetImageAsync<Protos::Player::AvatarPortrait>(m_portraitImageAssetArchive, portrait);
}

void AvatarImageUIView::Describe(TypeBuilder<AvatarImageUIView>& type)
{
    type.Field<&AvatarImageUIView::m_avatarImage>(Optional).Inject(&AvatarImageUIView::m_portraitImageAssetArchive);
}

void AvatarImageUIView::OnAwake()
{
    if (!m_avatarImage)
        m_avatarImage = GetComponent<Image>();
}

void AvatarImageUIView::SetPortraitImage(Protos::Player::AvatarPortrait portrait)
{
    // Each request takes a new number, which makes loads still under way out of date.
    Load(this, portrait, ++m_updateImageTaskID);
}

Task<> AvatarImageUIView::Load(Ref<AvatarImageUIView> view, Protos::Player::AvatarPortrait portrait, int32_t taskID)
{
    const Ref<Sprite> sprite = co_await view->m_portraitImageAssetArchive->GetAsync(portrait);
    // All of this may have changed during the wait. If request 1 ends after request 2 was made,
    // its number no longer matches and its sprite is dropped. A missing sprite keeps the picture
    // already shown.
    if (!view || !view->m_avatarImage || view->m_updateImageTaskID != taskID || !sprite)
        co_return;
    view->m_avatarImage->SetSprite(sprite);
}

void PlayerAvatarImageView::Describe(TypeBuilder<PlayerAvatarImageView>& type)
{
    type.Inject(&PlayerAvatarImageView::m_playerManager);
}

void PlayerAvatarImageView::Refresh()
{
    SetPortraitImage(m_playerManager->AvatarPortrait());
}

} // namespace Tavro

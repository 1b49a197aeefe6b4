/*
 * Shows the player's codename as text and opens the friends list on request.
 */
#include "account/profile/PlayerProfileViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "social/api/friends/IFriendsListScreen.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void PlayerProfileViewController::Describe(TypeBuilder<PlayerProfileViewController>& type)
{
    type.Field<&PlayerProfileViewController::m_text>()
        .Inject(&PlayerProfileViewController::m_playerManager)
        .Method<&PlayerProfileViewController::ShowFriendsViewController>();
}

void PlayerProfileViewController::ConfigureViews()
{
    // Read once per configuration. The class listens to no codename signal, so a later change
    // appears only when the views are configured again.
    m_text->SetText(m_playerManager->Codename());
}

void PlayerProfileViewController::ShowFriendsViewController()
{
    Present<IFriendsListScreen>(true);
}

} // namespace Tavro

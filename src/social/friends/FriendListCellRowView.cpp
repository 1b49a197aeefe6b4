/*
 * Fills a row with either a friend or an invite and turns taps on its inner buttons into events.
 * The two Configure overloads set up their own parts, then both go through ShowPlayer for the
 * portrait, avatar and level. The buddy portrait is loaded by a coroutine and can appear after the
 * rest of the row. The row answers no tap itself: it fires an event with the stored friend or
 * invite, and the subscribers act.
 */
#include "social/friends/FriendListCellRowView.h"

#include "account/api/progression/PlayerPublicData.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "social/api/friends/IFriend.h"
#include "social/api/friends/IFriendInvite.h"
#include "social/api/friends/ISocializablePlayer.h"
#include "social/api/gifting/GiftBox.h"
#include "ui/kit/UITextView.h"
#include "widgets/xp/AvatarImageViews.h"

#include <algorithm>

namespace Tavro {

using Self = FriendListCellRowView;
using Protos::Common::Character;

namespace {

/// The robot shown for a player whose public data names no buddy.
constexpr Character DEFAULT_PORTRAIT_CHARACTER = Character::CHARACTER_BRENNIC;

// Accepts a null object, so callers needn't test the parts they show or hide.
void SetShown(const Ref<Engine::SceneObject>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

/// The caption's own text id would put its text back when the button first shows, so the id is what changes.
void SetCaption(UIButton& button, std::string textID)
{
    // Null both when the button has no text view and when that view has no localized text
    // component.
    const Ref<LocalizedTextMesh> localized =
        button.TextView() ? button.TextView()->GetComponent<LocalizedTextMesh>() : nullptr;
    // The component takes the id and does the lookup itself; without it the text is looked up here
    // and set directly.
    if (localized)
        localized->SetText(std::move(textID));
    else
        button.SetText(Localized(textID));
}

} // namespace

void FriendListCellRowView::Describe(TypeBuilder<FriendListCellRowView>& type)
{
    type.Field<&Self::m_codenameTextView>()
        .Field<&Self::m_playerPortraitImage>()
        .Field<&Self::m_levelTextView>(Optional)
        .Field<&Self::m_levelNumberTextView>()
        .Field<&Self::m_buddyTextView>(Optional)
        .Field<&Self::m_botPortraitImage>()
        .Field<&Self::m_sentGiftImage>()
        .Field<&Self::m_openGiftButton>()
        .Field<&Self::m_openGiftButtonContainer>()
        .Field<&Self::m_giftStatusTextView>()
        .Field<&Self::m_checkMarkImage>()
        .Field<&Self::m_selectIndicator>()
        .Field<&Self::m_selectIndicatorContainer>()
        .Field<&Self::m_pendingActions>()
        .Field<&Self::m_acceptButton>()
        .Field<&Self::m_declineButton>()
        .Field<&Self::m_giftStatusOpenGift>()
        .Field<&Self::m_giftStatusGiftSent>()
        .Inject(&Self::m_contactTemplates)
        .Inject(&Self::m_portraitArchive)
        .Method<&Self::GiftDidTap>()
        .Method<&Self::AcceptDidTap>()
        .Method<&Self::DeclineDidTap>();
}

void FriendListCellRowView::OnEnable()
{
    UIButton::OnEnable();
    // Enabling can happen many times in a row's life. Removing the handler first keeps it attached
    // once: after hiding and showing the row twice, a tap still fires a single event.
    m_selectIndicator->OnTap() -= {this, &Self::OnSelectFriend};
    m_selectIndicator->OnTap() += {this, &Self::OnSelectFriend};
}

void FriendListCellRowView::OnDestroy()
{
    // Taken off before the base class tears down, while the row is still whole.
    m_selectIndicator->OnTap() -= {this, &Self::OnSelectFriend};
    UIButton::OnDestroy();
}

void FriendListCellRowView::Configure(std::shared_ptr<IFriend> friendToShow, bool selectList)
{
    // Stored before the test, so a null friend clears the stored one but leaves the views as they
    // were.
    m_friend = std::move(friendToShow);
    if (!m_friend)
        return;
    m_codenameTextView->SetText(m_friend->Codename());
    const Ref<Engine::SceneObject> giftStatus(&m_giftStatusTextView->GetSceneObject());
    // Null boxes are passed over: a null, an opened and an unopened box give true, while opened
    // boxes alone, or none at all, give false.
    const bool hasUnopenedGift =
        std::ranges::any_of(m_friend->GiftBoxes(), [](const auto& box) { return box && !box->HasOpened(); });
    if (!selectList) {
        // In the plain list the open button and its label share one condition, so they appear and
        // vanish together.
        SetShown(m_openGiftButtonContainer, hasUnopenedGift);
        m_giftStatusTextView->SetText(Localized(m_giftStatusOpenGift));
        SetShown(giftStatus, hasUnopenedGift);
    } else {
        // A selection list is for choosing a recipient, so gifts can't be opened from it, even
        // when one is waiting.
        SetShown(m_openGiftButtonContainer, false);
        const bool canSend = m_friend->CanSendGift();
        // The label is set just when it will be seen. If CanSendGift() is false, the row shows the
        // gift-sent label and its indicator can't be tapped; if true, the label is hidden and the
        // indicator works.
        if (!canSend)
            m_giftStatusTextView->SetText(Localized(m_giftStatusGiftSent));
        SetShown(giftStatus, !canSend);
        m_selectIndicator->SetInteractable(canSend);
        SetShown(m_selectIndicatorContainer, true);
    }
    // Applies in both modes and concerns the gift on the friend's side, unlike hasUnopenedGift,
    // which looks at the boxes held here.
    SetShown(m_sentGiftImage, m_friend->FriendHasUnopenedGift());
    ShowPlayer(m_friend->PublicData());
}

void FriendListCellRowView::Configure(std::shared_ptr<IFriendInvite> invite)
{
    m_friendInvite = std::move(invite);
    if (!m_friendInvite)
        return;
    m_codenameTextView->SetText(m_friendInvite->Player().Codename());
    // The accept and decline buttons make sense for an invite, so this overload turns their group
    // on; the friend overload doesn't touch it.
    SetShouldShowPendingActions(true);
    ShowPlayer(m_friendInvite->PublicData());
}

void FriendListCellRowView::ShowPlayer(const std::optional<PlayerPublicData>& publicData)
{
    // The conditional binds looser than the &&, so the default is used both when there is no
    // public data and when the data has no buddy.
    const Character character =
        publicData && publicData->BuddyCharacter ? publicData->BuddyCharacter->Character : DEFAULT_PORTRAIT_CHARACTER;
    // The portrait is requested just for characters the contact templates know; for others the
    // image stays as it is. This comes before the return below, so a player without public data
    // still gets the default portrait.
    if (m_contactTemplates->TryGetContactCharacterData(character))
        SetBotPortraitAsync(character);
    // Avatar and level come from the public data alone, so without it they keep their present
    // look.
    if (!publicData)
        return;
    m_playerPortraitImage->SetPortraitImage(publicData->AvatarPortrait);
    m_levelNumberTextView->SetText(std::to_string(publicData->Level));
}

Task<> FriendListCellRowView::SetBotPortraitAsync(Character character)
{
    // Held in a local so that the code after the wait doesn't reach through the row, which may be
    // gone by the time the sprite arrives.
    const Ref<Engine::Image> image = m_botPortraitImage;
    const Ref<Engine::Sprite> portrait = co_await m_portraitArchive->GetAsync(character);
    // A missing sprite leaves the former one in place.
    if (portrait && image)
        image->SetSprite(portrait);
}

void FriendListCellRowView::GiftDidTap()
{
    OnGiftTapped(m_friend);
}

void FriendListCellRowView::AcceptDidTap()
{
    OnAcceptTapped(m_friendInvite);
}

void FriendListCellRowView::DeclineDidTap()
{
    OnDeclineTapped(m_friendInvite);
}

void FriendListCellRowView::UpdateSelectFriendView(bool selected)
{
    // Changes the check mark alone; which rows are selected is for the owner of the list to
    // remember.
    SetShown(m_checkMarkImage, selected);
}

void FriendListCellRowView::OnSelectFriend()
{
    OnSelectFriendTapped();
}

std::optional<std::string> FriendListCellRowView::PlayerId() const
{
    // The invite is tested first, so it decides the id when the row holds both an invite and a
    // friend.
    if (m_friendInvite)
        return m_friendInvite->Player().PlayerId();
    if (m_friend)
        return m_friend->PlayerId();
    return std::nullopt;
}

void FriendListCellRowView::SetShowAcceptButton(bool isShown)
{
    // Works one way: false hides the button, while true leaves it as it is.
    if (!isShown)
        m_acceptButton->GetSceneObject().SetActive(false);
}

std::string FriendListCellRowView::AcceptButtonText() const
{
    // Gives the button's text, not the id passed to SetAcceptButtonText, so the two don't
    // round-trip.
    return m_acceptButton->GetText();
}

void FriendListCellRowView::SetAcceptButtonText(std::string textID)
{
    SetCaption(*m_acceptButton, std::move(textID));
}

std::string FriendListCellRowView::DeclineButtonText() const
{
    return m_declineButton->GetText();
}

void FriendListCellRowView::SetDeclineButtonText(std::string textID)
{
    SetCaption(*m_declineButton, std::move(textID));
}

bool FriendListCellRowView::ShouldShowPendingActions() const
{
    // Reads the group's own active flag, the one SetShouldShowPendingActions sets, so a hidden
    // parent doesn't change the answer.
    return m_pendingActions->IsActiveSelf();
}

void FriendListCellRowView::SetShouldShowPendingActions(bool isShown)
{
    m_pendingActions->SetActive(isShown);
}

} // namespace Tavro

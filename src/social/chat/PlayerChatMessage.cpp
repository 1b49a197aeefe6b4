/*
 * Fills the row of one chat message and measures how high it must be. Setting an entry decides
 * whether the message is the player's own, configures the bubble, starts loading the sender's
 * portrait and, on an active row, writes the measured height back into the entry. Rows are reused,
 * so a portrait that arrives late is checked against the entry the row shows by then. The player
 * and the portrait archive must be handed over before the entry is set.
 */
#include "social/chat/PlayerChatMessage.h"

#include "account/api/player/IPlayerManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/Layouts.h"
#include "social/chat/ChatExtensions.h"
#include "ui/kit/Relayout.h"
#include "widgets/chat/ChatMessageBubbleCellView.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro::VeltrixChat {

namespace {

using Portrait = Protos::Player::AvatarPortrait;

bool IsPlayersOwn(const PlayerChatMessageData& data, const IPlayerManager& player)
{
    return player.Codename() == PlayerChatMessageData::GetPlayerName(data);
}

} // namespace

void PlayerChatMessage::Describe(TypeBuilder<PlayerChatMessage>& type)
{
    type.Field<&PlayerChatMessage::m_cellTransform>(Optional)
        .Field<&PlayerChatMessage::m_avatarImage>(Optional)
        .Field<&PlayerChatMessage::m_cellLayout>(Optional)
        .Field<&PlayerChatMessage::m_cellSpacerHeight>(Optional);
}

void PlayerChatMessage::SetData(const ChatDataPtr& data, bool calculateLayout)
{
    ChatCellView::SetData(data, calculateLayout);
    m_messageData = std::dynamic_pointer_cast<PlayerChatMessageData>(data);
    // An entry of another kind leaves no message data, and the filling and measuring below then do
    // nothing.
    if (!m_messageData)
        return;
    // A row is never shorter than its entry's height, so that it fills the slot the list gave it.
    if (m_cellLayout)
        m_cellLayout->SetMinSize(Axis::Vertical, m_messageData->CellHeight);
    // Decided before the bubble is filled, which reads it. Without a player each message counts as
    // someone else's; a true value means `m_player` is set, and the portrait choice below relies
    // on that.
    m_playerChatMessage = m_player && IsPlayersOwn(*m_messageData, *m_player);
    SetCellViewData();
}

Ref<ChatMessageBubbleCellView> PlayerChatMessage::CellView() const
{
    return GetComponent<ChatMessageBubbleCellView>();
}

void PlayerChatMessage::SetCellViewData()
{
    const Ref<ChatMessageBubbleCellView> bubble = CellView();
    if (bubble && m_messageData) {
        const Portrait portrait =
            m_playerChatMessage ? m_player->AvatarPortrait() : Portrait(m_messageData->GetAvatarPortrait());
        const auto* message = m_messageData->ChatMessageProto.ChatMessage.Get();
        // The text and the sender's name are shown as typed: markup in them, from whoever sent it, opens no tag.
        bubble->ConfigureView(m_playerChatMessage, message ? DisplayText(message->Content) : std::string(), nullptr,
                              m_messageData->ShowProfileImage, portrait,
                              Sanitized(PlayerChatMessageData::GetPlayerName(*m_messageData)));
        bubble->EnablePlayerName(m_messageData->ShowProfileImage);
        // Stored before the load starts, because ShowPortrait reads it once the picture is there.
        m_wantsAvatar = m_messageData->ShowProfileImage;
        if (m_portraits)
            ShowPortrait(this, portrait, m_messageData);
    }
    if (GetSceneObject().IsActiveInHierarchy())
        UpdateCellLayout();
}

void PlayerChatMessage::UpdateCellLayout()
{
    if (!m_messageData)
        return;
    // The groups are laid out first, so that the height asked for below reflects the new text.
    Nerin::RebuildGroupsBelow(GetSceneObject());
    const Ref<RectTransform> rect = m_cellTransform ? m_cellTransform : GetComponent<RectTransform>();
    if (!rect)
        return;
    // What the row's content asks for: the list sets the row's own size from the entry.
    float height = Layouts::RequestOf(*rect, Axis::Vertical).preferred;
    // With a minimum of 60 and a spacer of 12, content of 48 gives 60, content of 60 stays 60 and
    // content of 80 gives 92. When the entry is set again its minimum is 92, so the same content
    // gives 92 once more and the row does not grow.
    if (m_cellLayout) {
        const float minimum = m_cellLayout->MinSize(Axis::Vertical);
        if (height < minimum)
            height = minimum;
        else if (height > minimum)
            height += m_cellSpacerHeight;
    }
    m_messageData->CellHeight = height;
}

Task<> PlayerChatMessage::ShowPortrait(Ref<PlayerChatMessage> row, Portrait portrait,
                                       std::shared_ptr<PlayerChatMessageData> shown)
{
    Ref<Sprite> sprite = row->m_portraits->GetDataFromCache(portrait);
    if (!sprite) {
        // Held in a local because the row may be gone after the wait. The picture is cached before
        // the row is checked, so a load that comes too late for this row still serves later ones.
        const Ref<ProfilePictureAssetArchive> portraits = row->m_portraits;
        sprite = co_await portraits->GetAsync(portrait);
        if (sprite && portraits)
            portraits->StoreDataOnCache(portrait, sprite);
    }
    // A row reused for another message meanwhile keeps that message's picture.
    if (!row || !sprite || !row->m_avatarImage || row->m_messageData != shown)
        co_return;
    // The sprite goes in first, since EnableAvatarImage shows the avatar only when the image has
    // one. The wish is read from the row now, so a change made during the load counts.
    row->m_avatarImage->SetSprite(sprite);
    row->EnableAvatarImage(row->m_wantsAvatar);
}

void PlayerChatMessage::EnableAvatarImage(bool enable)
{
    // The wish is kept even when there is no picture yet; ShowPortrait applies it after the load.
    m_wantsAvatar = enable;
    // An avatar without a picture would show as a blank square.
    const bool hasPicture = m_avatarImage && m_avatarImage->ShownSprite();
    if (const auto bubble = CellView())
        bubble->EnableAvatarImage(enable && hasPicture);
}

void PlayerChatMessage::EnabledPlayerName(bool enable)
{
    if (const auto bubble = CellView())
        bubble->EnablePlayerName(enable);
}

} // namespace Tavro::VeltrixChat

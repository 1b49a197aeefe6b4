/*
 * Fills one chat bubble with its text and avatar, and sets colours, corners and child order by the
 * side it belongs to. The avatar's picture is passed in, taken from the archive's cache, or
 * fetched by LoadPortraitImageAsync. That load only stores its result and raises a flag, which
 * OnUpdate consumes to show the picture. While it is pending, EnableAvatarImage records the wanted
 * visibility and leaves the image alone.
 */
#include "widgets/chat/ChatMessageBubbleCellView.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/RoundedImage.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "missions/api/narrative/NarrativeStoryMessage.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/Relayout.h"
#include "ui/kit/UITextView.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {

namespace {

using Justification = Nerin::UITextView::TextJustification;

} // namespace

void ChatMessageBubbleCellView::Describe(TypeBuilder<ChatMessageBubbleCellView>& type)
{
    using Self = ChatMessageBubbleCellView;
    type.Field<&Self::m_avatarButton>()
        .Field<&Self::m_avatarImage>()
        .Field<&Self::m_senderName>(Optional)
        .Field<&Self::m_messageTextView>()
        .Field<&Self::m_bubbleImage>(Optional)
        .Field<&Self::m_borderRadiusModifier>(Optional)
        .Field<&Self::m_layoutGroups>(Optional)
        .Field<&Self::m_backgroundColorLeft>(Optional)
        .Field<&Self::m_backgroundColorRight>(Optional)
        .Field<&Self::m_textColorLeft>(Optional)
        .Field<&Self::m_textColorRight>(Optional)
        .Field<&Self::m_botUpperAligned>(Optional)
        .Field<&Self::m_playerUpperAligned>(Optional)
        .Inject(&Self::m_profileAssetArchive, Optional);
}

void ChatMessageBubbleCellView::OnAwake()
{
    m_avatarButton->OnTap() += {this, &ChatMessageBubbleCellView::OnAvatarButtonTapped};
}

void ChatMessageBubbleCellView::OnDestroy()
{
    if (m_avatarButton)
        m_avatarButton->OnTap() -= {this, &ChatMessageBubbleCellView::OnAvatarButtonTapped};
}

void ChatMessageBubbleCellView::ConfigureView(const NarrativeStoryMessage& message, const Ref<Sprite>& portrait)
{
    // Story messages bring their own picture and no sender, so the portrait is unset and the name
    // is empty.
    ConfigureView(message.IsFromPlayer(), message.Content(), portrait, true,
                  Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_UNSET, "");
}

void ChatMessageBubbleCellView::ConfigureView(bool fromPlayer, const std::string& content, const Ref<Sprite>& sprite,
                                              bool portraitInitialState, Protos::Player::AvatarPortrait avatarPortrait,
                                              const std::string& sender)
{
    m_messageTextView->SetText(content);
    AlignCell(fromPlayer);
    // A picture passed in wins over the cache. The cache is only read here; starting a load is
    // left to LoadPortraitImageAsync.
    const Ref<Sprite> picture =
        sprite ? sprite : (m_profileAssetArchive ? m_profileAssetArchive->GetDataFromCache(avatarPortrait) : nullptr);
    if (picture) {
        EnableAvatarImage(portraitInitialState);
        m_avatarImage->SetSprite(picture);
    } else {
        EnableAvatarImage(false);
        // This must follow the call above, which during a pending load writes false into the same
        // field. The wanted visibility is thus kept for the moment the picture arrives.
        m_portraitInitialState = portraitInitialState;
    }
    if (!m_senderName)
        return;
    m_senderName->SetText(sender);
    RectTransform& rect = m_senderName->GetRectTransform();
    // The name is made as wide as the message wants to be, so the text has to be set first. A
    // preferred width of 200 gives a width of 200 and an x of 100, while y stays as it was.
    const float width = m_messageTextView->GetPreferredWidth();
    rect.SetSize(Axis::Horizontal, width);
    rect.SetAnchoredPosition({width / 2, rect.AnchoredPosition().y});
}

void ChatMessageBubbleCellView::AlignCell(bool isFromPlayer)
{
    // Kept for IsFromPlayerSide, which reports the side of the last alignment.
    m_isFromPlayer = isFromPlayer;
    if (m_senderName)
        m_senderName->SetJustification(isFromPlayer ? Justification::Right : Justification::Left);
    if (m_bubbleImage)
        m_bubbleImage->SetColor(isFromPlayer ? m_backgroundColorRight : m_backgroundColorLeft);
    m_messageTextView->SetColor(isFromPlayer ? m_textColorRight : m_textColorLeft);
    // A bubble used again for another message starts from its own corners, not from those its last side squared.
    if (m_borderRadiusModifier && !m_authoredRadii)
        m_authoredRadii = m_borderRadiusModifier->Radii();
    const Vector4 radii = m_authoredRadii.value_or(Vector4());
    Vector4 aligned = radii;
    Alignment alignment{};
    if (isFromPlayer) {
        // Layout groups place children in sibling order, so moving the avatar last or first puts
        // it on the far or the near side of the bubble.
        m_avatarButton->GetTransform().SetAsLastSibling();
        aligned = m_playerUpperAligned ? Vector4(radii.x, 0, radii.z, radii.w) : Vector4(radii.x, 0, radii.y, radii.w);
        alignment = m_playerUpperAligned ? Alignment::TopRight : Alignment::BottomRight;
    } else {
        m_avatarButton->GetTransform().SetAsFirstSibling();
        // A radius of 0 squares a corner. From (8, 8, 8, 8), upper alignment gives (0, 8, 8, 8)
        // and lower alignment gives (8, 8, 8, 0).
        aligned = m_botUpperAligned ? Vector4(0, radii.y, radii.z, radii.w) : Vector4(radii.x, radii.y, radii.z, 0);
        alignment = m_botUpperAligned ? Alignment::TopLeft : Alignment::BottomLeft;
    }
    if (m_borderRadiusModifier)
        m_borderRadiusModifier->SetRadii(aligned);
    // Entries of the list may be null and are skipped.
    for (const Ref<LayoutGroup>& group : m_layoutGroups)
        if (group)
            group->SetChildAlignment(alignment);
}

std::string ChatMessageBubbleCellView::MessageText() const
{
    return m_messageTextView->GetText();
}

void ChatMessageBubbleCellView::EnableAvatarImage(bool enable)
{
    // The request is not lost: OnUpdate applies the last recorded value once the load has ended.
    if (m_portraitLoading) {
        m_portraitInitialState = enable;
        return;
    }
    m_avatarImage->SetEnabled(enable);
}

void ChatMessageBubbleCellView::LoadPortraitImageAsync(Protos::Player::AvatarPortrait avatarPortrait)
{
    // Without an archive the pending flag stays down, so visibility requests continue to act at
    // once.
    if (!m_profileAssetArchive)
        return;
    // From here until OnUpdate takes the result, visibility requests are only recorded.
    m_portraitLoading = true;
    LoadPortrait(this, avatarPortrait);
}

Task<> ChatMessageBubbleCellView::LoadPortrait(Ref<ChatMessageBubbleCellView> self,
                                               Protos::Player::AvatarPortrait avatarPortrait)
{
    const Ref<Sprite> picture = co_await self->m_profileAssetArchive->GetAsync(avatarPortrait);
    // The cell may be destroyed while the picture loads, so the reference is tested again before
    // any member is touched.
    if (!self)
        co_return;
    self->m_portraitImage = picture;
    // Only a real picture is cached, so a failed load does not put a null into the cache.
    if (picture)
        self->m_profileAssetArchive->StoreDataOnCache(avatarPortrait, picture);
    // Raised for a null picture too, because otherwise OnUpdate would never end the pending state.
    self->m_portraitLoadComplete = true;
}

void ChatMessageBubbleCellView::OnUpdate()
{
    // The loaded picture is shown in the frame after it came, not within its load.
    if (!m_portraitLoadComplete)
        return;
    m_portraitLoadComplete = false;
    // The pending flag has to drop before EnableAvatarImage is called; otherwise that call would
    // only record the value again and the image would keep its old visibility.
    m_portraitLoading = false;
    EnableAvatarImage(m_portraitInitialState);
    m_avatarImage->SetSprite(m_portraitImage);
}

void ChatMessageBubbleCellView::EnablePlayerName(bool enable)
{
    if (m_senderName)
        m_senderName->GetSceneObject().SetActive(enable);
}

} // namespace Tavro

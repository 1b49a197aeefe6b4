/*
 * Fills the rows of the guild screen and passes their taps on. ConfigureCell stores the data, sets
 * the texts and starts loading the portrait, which arrives later through a coroutine. A tap raises
 * an event that carries the stored data, so the listener learns which row was meant and the row
 * itself decides nothing. Member rows and guild rows follow the same pattern but differ in the
 * texts they show and the buttons they turn on.
 */
#include "social/guilds/screens/GuildCells.h"

#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {
namespace {

using Protos::Common::GuildRole;

void ShowButton(const Ref<UIButton>& button, bool isShown)
{
    // The buttons are optional in both rows, so a prefab without one passes through here unharmed.
    if (button)
        button->GetSceneObject().SetActive(isShown);
}

} // namespace

// A member's row.

void GuildMemberListCellRowView::Describe(TypeBuilder<GuildMemberListCellRowView>& type)
{
    using Self = GuildMemberListCellRowView;
    type.Field<&Self::m_portraitImage>(Optional)
        .Field<&Self::m_codenameTextView>()
        .Field<&Self::m_levelTextView>()
        .Field<&Self::m_guildMemberTypeView>()
        .Field<&Self::m_acceptButton>(Optional)
        .Field<&Self::m_declineButton>(Optional)
        .Field<&Self::m_levelText>(Optional)
        .Field<&Self::m_guildRolePrime>(Optional)
        .Field<&Self::m_guildRoleModerator>(Optional)
        .Field<&Self::m_guildRoleMember>(Optional)
        .Inject(&Self::m_profileAssetArchive)
        .Method<&Self::OnAcceptDidTap>()
        .Method<&Self::OnDeclineDidTap>();
}

void GuildMemberListCellRowView::ConfigureCell(const GuildMemberData& info, GuildCellType cellType)
{
    // The taps send this copy, so it has to be set before the row can be tapped.
    m_guildMemberInfo = info;
    // The load is not awaited: the texts below are set without waiting for the picture.
    SetPortraitImageAsync(info);
    m_codenameTextView->SetText(info.MemberName);
    m_levelTextView->SetText(Localized(m_levelText, {std::to_string(info.Level)}));
    // InviteForInvitedPlayer stops here, so the role text and both buttons keep the state they had
    // in the prefab.
    if (cellType != GuildCellType::Roster && cellType != GuildCellType::Invite)
        return;
    std::string role;
    // An Invite row skips this and keeps an empty role, since the player has not joined yet.
    if (cellType == GuildCellType::Roster) {
        switch (info.Role) {
        case GuildRole::GUILD_ROLE_MEMBER:
            role = Localized(m_guildRoleMember);
            break;
        case GuildRole::GUILD_ROLE_MODERATOR:
            role = Localized(m_guildRoleModerator);
            break;
        case GuildRole::GUILD_ROLE_PRIME:
            role = Localized(m_guildRolePrime);
            break;
        default:
            break;
        }
    }
    // This is set even when empty, so that a placeholder in the prefab or an earlier role does not
    // stay visible. An unknown role ends up empty too.
    m_guildMemberTypeView->SetText(std::move(role));
    // Both buttons are hidden on each call, so ShowAcceptButton has an effect only when called
    // after ConfigureCell.
    ShowButton(m_acceptButton, false);
    ShowButton(m_declineButton, false);
}

void GuildMemberListCellRowView::ConfigureCell(const GuildInviteInfo& invite)
{
    m_guildInvitedInfo = invite;
    m_codenameTextView->SetText(invite.InvitedGuildName());
    ShowButton(m_acceptButton, true);
    ShowButton(m_declineButton, false);
}

void GuildMemberListCellRowView::SetPortraitImageAsync(const GuildMemberData& info)
{
    LoadPortrait(this, info.Portrait);
}

// The function is static and takes the row as a Ref by value, so the coroutine keeps its own
// reference across the wait instead of relying on this.
Task<> GuildMemberListCellRowView::LoadPortrait(Ref<GuildMemberListCellRowView> row,
                                                Protos::Player::AvatarPortrait portrait)
{
    const Ref<Sprite> sprite = co_await row->m_profileAssetArchive->GetAsync(portrait);
    // The screen destroys its rows at each redraw, which can happen during the load, so the row is
    // tested again after the wait. The image is optional.
    if (row && row->m_portraitImage)
        row->m_portraitImage->SetSprite(sprite);
}

void GuildMemberListCellRowView::OnAcceptDidTap()
{
    LogInfo("OnAcceptDidTap");
    // The event gets a copy, because a listener may rebuild the list and destroy this row while it
    // still uses the reference.
    OnAcceptTapped(GuildMemberData(m_guildMemberInfo));
}

void GuildMemberListCellRowView::OnDeclineDidTap()
{
    LogInfo("OnDeclineDidTap");
    OnDeclineTapped(GuildMemberData(m_guildMemberInfo));
}

void GuildMemberListCellRowView::ShowAcceptButton(bool isShown)
{
    ShowButton(m_acceptButton, isShown);
}

std::string GuildMemberListCellRowView::DeclineButtonText() const
{
    // A row without the button gives an empty string.
    return m_declineButton ? m_declineButton->GetText() : std::string();
}

void GuildMemberListCellRowView::SetDeclineButtonText(std::string text)
{
    if (m_declineButton)
        m_declineButton->SetText(std::move(text));
}

// A guild's row.

void GuildListCellRowView::Describe(TypeBuilder<GuildListCellRowView>& type)
{
    using Self = GuildListCellRowView;
    type.Field<&Self::m_portraitImage>(Optional)
        .Field<&Self::m_nameTextView>()
        .Field<&Self::m_levelTextView>()
        .Field<&Self::m_descriptionTextView>()
        .Field<&Self::m_guildMemberTypeView>(Optional)
        .Field<&Self::m_acceptButton>(Optional)
        .Field<&Self::m_declineButton>(Optional)
        .Field<&Self::m_levelText>(Optional)
        .Inject(&Self::m_profileAssetArchive)
        .Method<&Self::OnAcceptDidTap>()
        .Method<&Self::OnDeclineDidTap>();
}

void GuildListCellRowView::ConfigureCell(const std::shared_ptr<GuildData>& guild)
{
    // The row shares the guild object instead of copying it. The screen finds a declined
    // invitation by this pointer, so a copy would not match. The guild must not be null, as it is
    // dereferenced below.
    m_guildInfo = guild;
    SetPortraitImageAsync(*guild);
    m_nameTextView->SetText(guild->Name);
    m_levelTextView->SetText(Localized(m_levelText, {std::to_string(guild->Level)}));
    m_descriptionTextView->SetText(guild->Description);
    ShowButton(m_acceptButton, true);
    ShowButton(m_declineButton, true);
}

void GuildListCellRowView::SetPortraitImageAsync(const GuildData& info)
{
    // The guild's portrait number, looked up among the players' portraits.
    LoadPortrait(this, int32_t(info.Portrait));
}

Task<> GuildListCellRowView::LoadPortrait(Ref<GuildListCellRowView> row, int32_t portrait)
{
    // The archive is keyed by player portraits, so the number is cast to that enum before the
    // lookup.
    const Ref<Sprite> sprite = co_await row->m_profileAssetArchive->GetAsync(Protos::Player::AvatarPortrait(portrait));
    // As in the member row, the row may have been destroyed during the load.
    if (row && row->m_portraitImage)
        row->m_portraitImage->SetSprite(sprite);
}

void GuildListCellRowView::OnAcceptDidTap()
{
    LogInfo("OnAcceptDidTap");
    OnAcceptTapped(m_guildInfo);
}

void GuildListCellRowView::OnDeclineDidTap()
{
    LogInfo("OnDeclineDidTap");
    // Sends the same pointer that ConfigureCell received.
    OnDeclineTapped(m_guildInfo);
}

void GuildListCellRowView::ShowAcceptButton(bool isShown)
{
    ShowButton(m_acceptButton, isShown);
}

std::string GuildListCellRowView::DeclineButtonText() const
{
    return m_declineButton ? m_declineButton->GetText() : std::string();
}

void GuildListCellRowView::SetDeclineButtonText(std::string text)
{
    if (m_declineButton)
        m_declineButton->SetText(std::move(text));
}

} // namespace Tavro

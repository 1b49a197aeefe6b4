/*
 * Declares the two row types of the guild screen, one for people and one for guilds. The screen
 * instantiates a row from a prefab, calls ConfigureCell once to fill it and subscribes to its tap
 * events. The rows keep the data they were given and hand it back in those events, so the screen
 * needs no lookup from row to data. Portraits load asynchronously, and a row can be destroyed
 * before its picture arrives.
 */
#pragma once

#include "engine/object/Event.h"
#include "engine/routine/Task.h"
#include "social/api/guilds/GuildData.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Engine {
class Image;
}

namespace Tavro {

class ProfilePictureAssetArchive;

/// What a member row stands for.
enum class GuildCellType : int32_t { Roster = 0, Invite = 1, InviteForInvitedPlayer = 2 };

/// One member of the guild, or one player whom it invited.
class GuildMemberListCellRowView final : public UIButton {
public:
    static void Describe(TypeBuilder<GuildMemberListCellRowView>& type);

    // Sets the row up for the given cell type. The type decides whether a role is shown and
    // whether the buttons are hidden.
    void ConfigureCell(const GuildMemberData& info, GuildCellType cellType);
    /// An invitation the player received; the inviting guild's name takes the codename's place.
    void ConfigureCell(const GuildInviteInfo& invite);
    // Returns before the picture is set; the old sprite stays until the load ends.
    void SetPortraitImageAsync(const GuildMemberData& info);
    void OnAcceptDidTap();
    void OnDeclineDidTap();
    // Call this after ConfigureCell, which sets the button's visibility itself.
    void ShowAcceptButton(bool isShown);
    std::string DeclineButtonText() const;
    void SetDeclineButtonText(std::string text);
    const GuildMemberData& Info() const { return m_guildMemberInfo; }

    // The reference is valid only during the event; a listener that needs the data later must copy
    // it.
    Event<const GuildMemberData&> OnAcceptTapped;
    Event<const GuildMemberData&> OnDeclineTapped;

private:
    // Takes a Ref because the row may be destroyed while the sprite loads.
    static Task<> LoadPortrait(Ref<GuildMemberListCellRowView> row, Protos::Player::AvatarPortrait portrait);

    Ref<Engine::Image> m_portraitImage;
    Ref<Nerin::UITextView> m_codenameTextView;
    Ref<Nerin::UITextView> m_levelTextView;
    Ref<Nerin::UITextView> m_guildMemberTypeView;
    Ref<UIButton> m_acceptButton;
    Ref<UIButton> m_declineButton;
    Ref<ProfilePictureAssetArchive> m_profileAssetArchive;
    // These four strings are localization keys, not texts; ConfigureCell translates them, and the
    // level key also receives the level.
    std::string m_levelText = "ID_LABEL_GUILDS_MEMBER_LEVEL";
    std::string m_guildRolePrime = "ID_GUILDS_ROLE_PRIME";
    std::string m_guildRoleModerator = "ID_GUILDS_ROLE_MODERATOR";
    std::string m_guildRoleMember = "ID_GUILDS_ROLE_MEMBER";
    // What the accept and decline events carry.
    GuildMemberData m_guildMemberInfo;
    GuildInviteInfo m_guildInvitedInfo;
};

/// One guild invitation that the player received.
class GuildListCellRowView final : public UIButton {
public:
    static void Describe(TypeBuilder<GuildListCellRowView>& type);

    // Needs a non-null guild and shares it with the caller.
    void ConfigureCell(const std::shared_ptr<GuildData>& guild);
    void SetPortraitImageAsync(const GuildData& info);
    void OnAcceptDidTap();
    void OnDeclineDidTap();
    void ShowAcceptButton(bool isShown);
    std::string DeclineButtonText() const;
    void SetDeclineButtonText(std::string text);

    // Carries the pointer given to ConfigureCell, so a listener can compare it with its own list.
    Event<const std::shared_ptr<GuildData>&> OnAcceptTapped;
    Event<const std::shared_ptr<GuildData>&> OnDeclineTapped;

private:
    static Task<> LoadPortrait(Ref<GuildListCellRowView> row, int32_t portrait);

    Ref<Engine::Image> m_portraitImage;
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Nerin::UITextView> m_levelTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<Nerin::UITextView> m_guildMemberTypeView;
    Ref<UIButton> m_acceptButton;
    Ref<UIButton> m_declineButton;
    Ref<ProfilePictureAssetArchive> m_profileAssetArchive;
    std::string m_levelText = "ID_LABEL_GUILDS_GUILD_LEVEL";
    // Empty until ConfigureCell runs, and so is what a tap would send.
    std::shared_ptr<GuildData> m_guildInfo;
};

} // namespace Tavro

/*
 * Holds the state and the entry points of a guild screen with three tabs, each with a layout
 * method of its own. Requests and answers are split: handlers such as OnFetched, OnCreated and
 * OnLeft take a typed result, so a change begun by a button is finished in a later call. One edit
 * panel serves both founding and editing a guild, with a pair of member-function pointers standing
 * for its confirm and cancel. Roster, member invitations and guild invitations are kept as data
 * apart from the row views, which have to be redrawn to follow them.
 */
#pragma once

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "signals/ISignalListener.h"
#include "social/api/guilds/GuildData.h"
#include "social/api/guilds/GuildResults.h"
#include "social/api/guilds/GuildSignals.h"
#include "social/api/guilds/IGuildsScreen.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
// Names alone are enough for the references held below; a source file that calls into these types
// needs their full headers.
class Image;
class TextField;
class Transform;
} // namespace Engine

namespace Nerin {
class UITextView;
class UIView;
} // namespace Nerin

namespace Tavro::VeltrixChat {
class GuildChatViewController;
}

namespace Tavro {

class GuildListCellRowView;
class GuildMemberListCellRowView;
class GuildProfilePictureAssetArchive;
class GuildsSettings;
class IGuildSettingsTemplate;
class IGuildsManager;
class Spinner;
class UIButton;
class UITabsView;

/// The guild screen: the guild with its roster, or a panel to found one; its chat; and the invitations sent and
/// received, with the way out. While the player is in a guild it fetches the guild again now and then, and redraws
/// when the roster or the invitations changed.
class GuildsViewController final : public UIViewController,
                                   public IGuildsScreen,
                                   public ISignalListener<GuildPictureDidChangeSignal>,
                                   public ISignalListener<GuildInviteDidSendSignal> {
public:
    // Unscoped, so a tab converts without a cast to the int that OnTabSelected takes: index 2
    // compares equal to ManageTab. Turning an int back into a Tab still needs a cast.
    enum Tab : int { GuildTab = 0, ChatTab = 1, ManageTab = 2 };

    static void Describe(TypeBuilder<GuildsViewController>& type);

    void Prepare(const GuildInviteInfo& inviteInfo) override;
    void GenerateViews();
    void Dismiss() override;

    void OnCreateGuildButtonTapped();
    void OnEditGuildProfileButtonPressed();
    void OnChangeGuildPhotoPressed();
    void OnInviteGuildMemberButtonPressed();
    void OnLeaveGuildButtonPressed();
    void AcceptInvite();
    void AddInviteData(const GuildMemberData& member);
    void RemoveGuildMember(const GuildMemberData& member);
    void ConfigureMissionsView();

    // The type of the signal selects the overload. Each one overrides the function of its own
    // listener base, so removing a base from the class means removing its overload too, or the
    // override no longer compiles.
    void OnSignalFired(const GuildPictureDidChangeSignal& signal) override;
    void OnSignalFired(const GuildInviteDidSendSignal& signal) override;

    /// The roster's order: members, then moderators, then the prime, then those without a role; stable.
    static std::vector<GuildMemberData> OrderedByRole(std::vector<GuildMemberData> members);
    // Answers from the stored routine handle instead of a separate flag, so code that starts or
    // ends the refresh has to keep m_guildDataUpdateProcess up to date.
    bool IsRefreshing() const { return bool(m_guildDataUpdateProcess); }
    // Returned by value: a caller that changes its copy leaves the screen's own portrait as it
    // was.
    Protos::Guild::GuildPortrait TempGuildPhoto() const { return m_tempGuildPhoto; }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    void OnFetched(const GetGuildResult& result);
    void LayoutGuildTab();
    void LayoutChatTab();
    void LayoutManageTab();
    void OnTabSelected(int index);
    void SetMemberCounts();
    void SetInviteLabels();
    void SetActive(const Ref<Nerin::UIView>& view, bool isActive);
    void SetActive(const Ref<UIButton>& button, bool isActive);
    void ShowTabBar(bool isShown);
    void ShowError(std::string message);
    // The caller passes in what confirm and cancel shall do, which lets one panel serve two jobs.
    // ConfirmCreate and CancelCreate fit these parameters, as do ConfirmEdit and CancelEdit; the
    // two halves of a pair belong together, or a cancel would undo the wrong job.
    void OpenEditPanel(const std::string& confirmTextID, void (GuildsViewController::*onConfirm)(),
                       void (GuildsViewController::*onCancel)());
    void CloseEditPanel();
    void ConfirmCreate();
    void OnCreated(const CreateGuildResult& result);
    void CancelCreate();
    void ConfirmEdit();
    void OnEdited(const SetGuildDataResult& result);
    void CancelEdit();
    void RestoreEditPanel();
    void LeaveGuild();
    void OnLeft(const LeaveGuildResult& result);
    void OnAccepted(const AcceptGuildInviteResult& result);
    void AcceptMemberInvite(const GuildMemberData& member);
    void DeclineMemberInvite(const GuildMemberData& member);
    // A guild's invitation is named by the shared guild object, the same element type that
    // m_guildInviteData holds, whereas a member's invitation is named by plain member data.
    void DeclineGuildInvite(const std::shared_ptr<GuildData>& guild);
    void ShowPortrait(Protos::Guild::GuildPortrait portrait, bool inOverview);
    void StartGuildDataUpdateProcess();
    Routine RefreshGuildDataProcess();
    // Both counts are unsigned, so a difference such as 1 - 2 wraps round to a huge number;
    // compare them instead of subtracting.
    size_t ReceivedInviteCount() const;
    size_t MemberInviteCount() const;
    void Redraw();
    // Row is deduced from the prefab: passing m_memberCellPrefab yields a Ref to
    // GuildMemberListCellRowView, which fits m_cells, and m_guildCellPrefab yields one for
    // m_guildCells. The body must be visible wherever a new row type is used.
    template <class Row>
    Ref<Row> CreateRow(const Ref<Row>& prefab, const Ref<Engine::Transform>& parent);

    float m_guildDataRefreshInterval = 30;
    Ref<Spinner> m_spinner;
    Ref<GuildMemberListCellRowView> m_memberCellPrefab;
    Ref<GuildListCellRowView> m_guildCellPrefab;
    Ref<UITabsView> m_tabsView;
    Ref<UIButton> m_dismissViewControllerButton;
    Ref<Nerin::UIView> m_createGuildPanel;
    Ref<Nerin::UIView> m_guildInvitePanel;
    Ref<UIButton> m_createGuildButton;
    Ref<Nerin::UIView> m_guildOverviewPanel;
    Ref<Engine::Image> m_guildOverviewImage;
    Ref<Nerin::UITextView> m_guildNameText;
    Ref<Nerin::UITextView> m_guildDescriptionText;
    Ref<Nerin::UITextView> m_membersValueText;
    Ref<Nerin::UITextView> m_membersOnlineValueText;
    Ref<Engine::Transform> m_rosterInvitesContainer;
    Ref<Engine::Transform> m_guildInvitesContainer;
    Ref<Nerin::UITextView> m_invitedGuildNameTextView;
    Ref<Engine::Transform> m_scrollViewContentRect;
    Ref<Nerin::UIView> m_scrollView;
    Ref<Nerin::UIView> m_guildChatView;
    Ref<UIButton> m_editGuildButton;
    Ref<UIButton> m_leaveGuildButton;
    Ref<Nerin::UIView> m_pendingInvitesContainer;
    Ref<Nerin::UITextView> m_pendingInvitesText;
    Ref<UIButton> m_inviteGuildMemberButton;
    Ref<Nerin::UIView> m_pendingGuildInvitesContainer;
    Ref<Nerin::UITextView> m_pendingGuildInvitesText;
    /// The guild chat of the chat area; the screen hands it the guild's channel.
    Ref<VeltrixChat::GuildChatViewController> m_guildChatViewController;
    Ref<Nerin::UIView> m_editGuildProfileView;
    Ref<Engine::Image> m_editGuildProfileImage;
    Ref<UIButton> m_changeGuildPhotoButton;
    Ref<Engine::TextField> m_guildNameInput;
    Ref<Engine::TextField> m_guildDescriptionInput;
    Ref<UIButton> m_confirmChangesButton;
    Ref<UIButton> m_cancelChangesButton;
    // A factor of 1 on each axis keeps a row at its own size; a zero on an axis would flatten it.
    Vector3 m_cellScale{1, 1, 1};

    // These strings are text IDs, not words to display. The first two fit the confirmTextID of
    // OpenEditPanel, so the shared confirm button can read differently for editing and for
    // founding.
    std::string m_confirmChangesButtonText = "ID_BUTTON_GUILDS_CONFIRM_CHANGES";
    std::string m_confirmCreateGuildButtonText = "ID_BUTTON_GUILDS_CONFIRM_CREATE_GUILD";
    std::string m_guildMemberInvitesLabel = "ID_LABEL_GUILDS_MEMBER_INVITES";
    std::string m_pendingGuildInvitesLabel = "ID_LABEL_GUILDS_GUILD_INVITES";
    std::string m_maxGuildMembersError = "ID_GUILDS_ERROR_MAX_MEMBERS";
    std::string m_alreadyInAGuildError = "ID_GUILDS_ERROR_PLAYER_IN_GUILD";
    std::string m_createGuildError = "ID_GUILDS_ERROR_CREATE_GUILD";
    std::string m_portraitUnsetCreateGuildError = "ID_GUILDS_ERROR_CREATE_GUILD_PORTRAIT_UNSET";
    std::string m_nameLongCreateGuildError = "ID_GUILDS_ERROR_CREATE_GUILD_NAME_LONG";
    std::string m_descriptionLongCreateGuildError = "ID_GUILDS_ERROR_CREATE_GUILD_DESCRIPTION_LONG";
    std::string m_setGuildDataError = "ID_GUILDS_ERROR_SET_GUILD_DATA";
    std::string m_missingPermissionsError = "ID_GUILDS_ERROR_MISSING_PERMISSIONS";
    std::string m_leaveGuildError = "ID_GUILDS_ERROR_LEAVE_GUILD";
    std::string m_notInGuildError = "ID_GUILDS_ERROR_NOT_IN_GUILD";
    std::string m_exitConfirmTitle = "ID_MODAL_GUILDS_LEAVE_GUILD_TITLE";
    std::string m_exitConfirmDesc = "ID_MODAL_GUILDS_LEAVE_GUILD_BODY";

    Ref<IGuildsManager> m_guildsManager;
    Ref<GuildsSettings> m_guildSettings;
    Ref<IGuildSettingsTemplate> m_guildSettingsTemplate;
    Ref<GuildProfilePictureAssetArchive> m_profileAssetArchive;

    // The braces give the portrait a defined default value, so it can be read before a photo has
    // been picked.
    Protos::Guild::GuildPortrait m_tempGuildPhoto{};
    /// What the edit panel showed when it opened, for a cancel to restore.
    Protos::Guild::GuildPortrait m_editStartPhoto{};
    // Rows and the data behind them are separate lists: adding to m_guildMemberData does not by
    // itself add a cell here.
    std::vector<Ref<GuildMemberListCellRowView>> m_cells;
    std::vector<Ref<GuildListCellRowView>> m_guildCells;
    std::vector<GuildMemberData> m_guildMemberData;
    /// The current guild's own list once fetched, shared with it; until then the screen's own.
    std::shared_ptr<GuildData> m_inviteOwner;
    // Counts only while m_inviteOwner is null, so test that pointer before choosing which list to
    // read or extend.
    std::vector<GuildMemberData> m_ownInviteData;
    // Starts as an empty list and not as a null pointer, so asking for its size before any fetch
    // gives 0. Copying the pointer shares the list: an entry added through one holder is seen by
    // the others.
    std::shared_ptr<std::vector<std::shared_ptr<GuildData>>> m_guildInviteData =
        std::make_shared<std::vector<std::shared_ptr<GuildData>>>();
    GuildInviteInfo m_guildInviteInfo;
    bool m_openForGuildInvite = false;
    bool m_isEditing = false;
    // Null until set, and calling through a null member pointer is undefined, so both need a value
    // before a button may use them. The call needs the object as well: (this->*m_onConfirm)().
    void (GuildsViewController::*m_onConfirm)() = nullptr;
    void (GuildsViewController::*m_onCancel)() = nullptr;
    // Members are destroyed in reverse order, so being declared last this handle goes first, while
    // the views and lists above still exist.
    RoutineHandle m_guildDataUpdateProcess;
};

} // namespace Tavro

/*
 * Runs the guild screen: it fetches the guild, keeps working copies of the members and
 * invitations, and rebuilds the rows for the selected tab. ConfigureViews asks the manager,
 * OnFetched copies the answer into the screen's state, and GenerateViews draws from that state, so
 * code that changes only local data calls GenerateViews and code that needs the server calls
 * ConfigureViews. One edit panel serves both creating and editing, with its handlers swapped at
 * each opening. While the player is in a guild, a routine polls and redraws when the counts
 * change.
 */
#include "social/guilds/screens/GuildsViewController.h"

#include "account/api/profile/IProfilePictureSelectScreen.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/widgets/TextField.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/guilds/IGuildSettingsTemplate.h"
#include "social/api/guilds/IGuildsManager.h"
#include "social/chat/GuildChatViewController.h"
#include "social/guilds/GuildProfilePictureAssetArchive.h"
#include "social/guilds/GuildsSettings.h"
#include "social/guilds/screens/GuildCells.h"
#include "social/guilds/screens/SearchGuildMemberViewController.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/Relayout.h"
#include "ui/kit/UITextView.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIWindow.h"
#include "ui/tabs/UITabsView.h"
#include "ui/views/Spinner.h"

#include <algorithm>
#include <cmath>

namespace Tavro {
namespace {

using Self = GuildsViewController;
using Protos::Common::GuildRole;
using CreateStatus = Protos::Guild::CreateGuildOutProto::Types::Status;
using SetStatus = Protos::Guild::SetGuildDataOutProto::Types::Status;
using LeaveStatus = Protos::Guild::LeaveGuildOutProto::Types::Status;
using AcceptStatus = Protos::Guild::AcceptGuildInviteOutProto::Types::Status;

} // namespace

void GuildsViewController::Describe(TypeBuilder<GuildsViewController>& type)
{
    // References marked Optional may be null and are tested before use, directly or inside
    // SetActive. The others, such as m_tabsView, are mostly used untested, so making one Optional
    // means adding tests wherever it is used.
    type.Field<&Self::m_guildDataRefreshInterval>(Optional)
        .Field<&Self::m_spinner>(Optional)
        .Field<&Self::m_memberCellPrefab>()
        .Field<&Self::m_guildCellPrefab>()
        .Field<&Self::m_tabsView>()
        .Field<&Self::m_dismissViewControllerButton>(Optional)
        .Field<&Self::m_createGuildPanel>()
        .Field<&Self::m_guildInvitePanel>()
        .Field<&Self::m_createGuildButton>()
        .Field<&Self::m_guildOverviewPanel>()
        .Field<&Self::m_guildOverviewImage>(Optional)
        .Field<&Self::m_guildNameText>()
        .Field<&Self::m_guildDescriptionText>()
        .Field<&Self::m_membersValueText>()
        .Field<&Self::m_membersOnlineValueText>()
        .Field<&Self::m_rosterInvitesContainer>()
        .Field<&Self::m_guildInvitesContainer>()
        .Field<&Self::m_invitedGuildNameTextView>()
        .Field<&Self::m_scrollViewContentRect>(Optional)
        .Field<&Self::m_scrollView>()
        .Field<&Self::m_guildChatView>()
        .Field<&Self::m_editGuildButton>(Optional)
        .Field<&Self::m_leaveGuildButton>()
        .Field<&Self::m_pendingInvitesContainer>()
        .Field<&Self::m_pendingInvitesText>()
        .Field<&Self::m_inviteGuildMemberButton>()
        .Field<&Self::m_pendingGuildInvitesContainer>()
        .Field<&Self::m_pendingGuildInvitesText>()
        .Field<&Self::m_guildChatViewController>(Optional)
        .Field<&Self::m_editGuildProfileView>()
        .Field<&Self::m_editGuildProfileImage>(Optional)
        .Field<&Self::m_changeGuildPhotoButton>(Optional)
        .Field<&Self::m_guildNameInput>()
        .Field<&Self::m_guildDescriptionInput>()
        .Field<&Self::m_confirmChangesButton>()
        .Field<&Self::m_cancelChangesButton>()
        .Field<&Self::m_cellScale>(Optional)
        .Field<&Self::m_confirmChangesButtonText>(Optional)
        .Field<&Self::m_confirmCreateGuildButtonText>(Optional)
        .Field<&Self::m_guildMemberInvitesLabel>(Optional)
        .Field<&Self::m_pendingGuildInvitesLabel>(Optional)
        .Field<&Self::m_maxGuildMembersError>(Optional)
        .Field<&Self::m_alreadyInAGuildError>(Optional)
        .Field<&Self::m_createGuildError>(Optional)
        .Field<&Self::m_portraitUnsetCreateGuildError>(Optional)
        .Field<&Self::m_nameLongCreateGuildError>(Optional)
        .Field<&Self::m_descriptionLongCreateGuildError>(Optional)
        .Field<&Self::m_setGuildDataError>(Optional)
        .Field<&Self::m_missingPermissionsError>(Optional)
        .Field<&Self::m_leaveGuildError>(Optional)
        .Field<&Self::m_notInGuildError>(Optional)
        .Field<&Self::m_exitConfirmTitle>(Optional)
        .Field<&Self::m_exitConfirmDesc>(Optional)
        .Inject(&Self::m_guildsManager)
        .Inject(&Self::m_guildSettings)
        .Inject(&Self::m_guildSettingsTemplate)
        .Inject(&Self::m_profileAssetArchive)
        .Method<&Self::OnEditGuildProfileButtonPressed>()
        .Method<&Self::OnChangeGuildPhotoPressed>()
        .Method<&Self::AcceptInvite>()
        .Method<&Self::ConfigureMissionsView>()
        .Method<static_cast<void (Self::*)()>(&Self::Dismiss)>("Dismiss");
}

// Call this before the screen draws. The flag makes LayoutGuildTab show the invitation instead of
// the create panel to a player without a guild, and AcceptInvite later sends the id stored here.
void GuildsViewController::Prepare(const GuildInviteInfo& inviteInfo)
{
    m_guildInviteInfo = inviteInfo;
    m_openForGuildInvite = true;
}

void GuildsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Each subscription here has its counterpart in ViewWillUnload. Keep the two lists in step, or
    // a handler stays attached after the view has gone or fires twice after a reload.
    m_tabsView->OnSelect += {this, &Self::OnTabSelected};
    m_createGuildButton->OnTap() += {this, &Self::OnCreateGuildButtonTapped};
    m_inviteGuildMemberButton->OnTap() += {this, &Self::OnInviteGuildMemberButtonPressed};
    m_leaveGuildButton->OnTap() += {this, &Self::OnLeaveGuildButtonPressed};
    // The button is enabled whatever the number of members; the limit is checked on the tap, where
    // an error can explain it.
    m_inviteGuildMemberButton->SetDisabled(false);
}

void GuildsViewController::ViewWillUnload()
{
    m_tabsView->OnSelect -= {this, &Self::OnTabSelected};
    m_createGuildButton->OnTap() -= {this, &Self::OnCreateGuildButtonTapped};
    m_inviteGuildMemberButton->OnTap() -= {this, &Self::OnInviteGuildMemberButtonPressed};
    m_leaveGuildButton->OnTap() -= {this, &Self::OnLeaveGuildButtonPressed};
    UIViewController::ViewWillUnload();
}

void GuildsViewController::Dismiss()
{
    UIViewController::Dismiss();
}

// Fetching and drawing.

void GuildsViewController::ConfigureViews()
{
    if (m_spinner)
        m_spinner->Show();
    // This only sends the request. The drawing happens in OnFetched, so code placed after a call
    // to ConfigureViews may still see the old state.
    m_guildsManager->GetGuild({this, &Self::OnFetched});
}

// Handles three outcomes. A failed fetch keeps the old data, a fetch with a guild replaces it, and
// a successful fetch without a guild changes no list. All three end in a redraw.
void GuildsViewController::OnFetched(const GetGuildResult& result)
{
    if (m_spinner)
        m_spinner->Hide();
    const std::shared_ptr<GuildData>& guild = m_guildsManager->CurrentGuild();
    if (!result.DidSucceed()) {
        SetInviteLabels();
    } else if (guild) {
        // A guild that came without a roster counts as one with no members.
        m_guildMemberData = OrderedByRole(guild->GuildMemberData.value_or(std::vector<GuildMemberData>()));
        // From here on the invitations sent by the guild are read and changed in this shared
        // object, and m_ownInviteData is out of use until the player leaves.
        m_inviteOwner = guild;
        // The earlier list is kept when the manager has none, because SetInviteLabels and
        // LayoutManageTab dereference m_guildInviteData without a test. It shares the manager's
        // list, so erasing from it changes the manager's list as well.
        if (m_guildsManager->GuildInvitesData())
            m_guildInviteData = m_guildsManager->GuildInvitesData();
        ShowPortrait(guild->Portrait, true);
        // Without a new pick, a confirmed edit therefore sends the portrait the guild already has.
        m_tempGuildPhoto = guild->Portrait;
        m_guildNameText->SetText(guild->Name);
        m_guildDescriptionText->SetText(guild->Description);
        SetMemberCounts();
        SetInviteLabels();
        // Further fetches pass here too, including those made by redraws, so the handle is checked
        // to keep a single routine.
        if (!m_guildDataUpdateProcess && m_guildsManager->InAGuild())
            StartGuildDataUpdateProcess();
    }
    GenerateViews();
}

std::vector<GuildMemberData> GuildsViewController::OrderedByRole(std::vector<GuildMemberData> members)
{
    // Sorts by the role's number, highest first. The sort is stable, so equal roles keep their
    // order: roles 1, 3, 2, 1 become 3, 2, 1, 1 with the two 1s as they stood. The parameter is a
    // copy, so the caller's list is not reordered.
    std::ranges::stable_sort(members, std::greater<>(), [](const GuildMemberData& m) { return int32_t(m.Role); });
    return members;
}

void GuildsViewController::GenerateViews()
{
    // The old rows go first; otherwise each redraw would add a second set below them. Destroying
    // the scene object, not just the component, removes the whole row from its container.
    for (const auto& cell : m_cells)
        if (cell)
            Destroy(Ref<Object>(&cell->GetSceneObject()));
    for (const auto& cell : m_guildCells)
        if (cell)
            Destroy(Ref<Object>(&cell->GetSceneObject()));
    // The lists must be emptied before the layout, which appends the new rows to them.
    m_cells.clear();
    m_guildCells.clear();
    // Each layout switches the panels it cares about on or off by itself, so a panel added to one
    // tab must be hidden in the others. An index outside the three tabs leaves the panels as they
    // were.
    switch (m_tabsView->SelectedIndex()) {
    case GuildTab:
        LayoutGuildTab();
        break;
    case ChatTab:
        LayoutChatTab();
        break;
    case ManageTab:
        LayoutManageTab();
        break;
    default:
        break;
    }
    Relayout();
}

// Makes a row under the given container. The caller must add it to m_cells or m_guildCells, since
// GenerateViews destroys only the rows it finds there.
template <class Row>
Ref<Row> GuildsViewController::CreateRow(const Ref<Row>& prefab, const Ref<Engine::Transform>& parent)
{
    const Ref<Row> row = Instantiate(prefab, parent);
    row->GetTransform().SetLocalScale(m_cellScale);
    // Shows the row even if its prefab is stored inactive.
    row->GetSceneObject().SetActive(true);
    return row;
}

// Draws one of three states, tested in this order: the player's own guild, an invitation the
// screen was opened for, or the offer to create a guild. Being in a guild wins over a pending
// invitation.
void GuildsViewController::LayoutGuildTab()
{
    SetActive(m_pendingInvitesContainer, false);
    SetActive(m_pendingGuildInvitesContainer, false);
    SetActive(m_dismissViewControllerButton, true);
    // The leave button that the Manage tab showed goes on every path, also once the player has left the guild.
    SetActive(m_leaveGuildButton, false);
    const std::shared_ptr<GuildData>& guild = m_guildsManager->CurrentGuild();
    if (m_guildsManager->InAGuild()) {
        SetMemberCounts();
        SetActive(m_createGuildPanel, false);
        SetActive(m_editGuildButton, false);
        SetActive(m_guildInvitePanel, false);
        SetActive(m_guildOverviewPanel, true);
        // The list is sorted again here because AcceptMemberInvite appends to its end.
        for (const GuildMemberData& member : OrderedByRole(m_guildMemberData)) {
            const auto row = CreateRow(m_memberCellPrefab, m_rosterInvitesContainer);
            row->ConfigureCell(member, GuildCellType::Roster);
            m_cells.push_back(row);
        }
        SetActive(m_scrollView, true);
        SetActive(m_guildChatView, false);
        // The chat is set up here, while its view is still hidden; LayoutChatTab only switches the
        // view on.
        if (guild && !guild->Name.empty() && m_guildChatViewController)
            m_guildChatViewController->ConfigureGuildChat(guild->ChatGroupID);
    } else if (m_openForGuildInvite) {
        SetActive(m_guildOverviewPanel, false);
        SetActive(m_createGuildPanel, false);
        SetActive(m_scrollView, false);
        SetActive(m_guildChatView, false);
        SetActive(m_guildInvitePanel, true);
        // The invitation takes the whole screen. The tab bar comes back in OnAccepted, once the
        // guild has been fetched.
        ShowTabBar(false);
        m_invitedGuildNameTextView->SetText(m_guildInviteInfo.InvitedGuildName());
    } else {
        SetActive(m_guildOverviewPanel, false);
        SetActive(m_scrollView, false);
        SetActive(m_guildChatView, false);
        SetActive(m_guildInvitePanel, false);
        SetActive(m_createGuildPanel, true);
        // The limits come from the guild template and apply to typing in the edit panel, which
        // opens from this state.
        m_guildNameInput->SetCharacterLimit(m_guildSettingsTemplate->GuildNameCharacterLimit());
        m_guildDescriptionInput->SetCharacterLimit(m_guildSettingsTemplate->GuildDescriptionCharacterLimit());
    }
}

void GuildsViewController::LayoutChatTab()
{
    SetActive(m_pendingInvitesContainer, false);
    SetActive(m_guildOverviewPanel, false);
    SetActive(m_editGuildButton, false);
    SetActive(m_leaveGuildButton, false);
    SetActive(m_dismissViewControllerButton, true);
    SetActive(m_scrollView, false);
    SetActive(m_guildInvitePanel, false);
    // Only a member sees the chat; without a guild the view stays hidden.
    SetActive(m_guildChatView, m_guildsManager->InAGuild());
}

void GuildsViewController::LayoutManageTab()
{
    SetActive(m_scrollView, true);
    SetActive(m_pendingGuildInvitesContainer, true);
    SetActive(m_dismissViewControllerButton, true);
    SetActive(m_guildChatView, false);
    SetActive(m_guildInvitePanel, false);
    // Received invitations are listed before the test for a guild, so a player without one sees
    // them too.
    for (const std::shared_ptr<GuildData>& invite : *m_guildInviteData) {
        const auto row = CreateRow(m_guildCellPrefab, m_guildInvitesContainer);
        row->ConfigureCell(invite);
        row->OnDeclineTapped += {this, &Self::DeclineGuildInvite};
        m_guildCells.push_back(row);
    }
    if (!m_guildsManager->InAGuild()) {
        SetActive(m_pendingInvitesContainer, false);
        SetActive(m_createGuildPanel, false);
        SetActive(m_guildOverviewPanel, false);
        // A player out of every guild has none to leave.
        SetActive(m_leaveGuildButton, false);
        return;
    }
    const GuildRole role = m_guildsManager->PlayerGuildData().Role;
    // Only these two roles see the container for the invitations that the guild has sent.
    SetActive(m_pendingInvitesContainer,
              role == GuildRole::GUILD_ROLE_PRIME || role == GuildRole::GUILD_ROLE_MODERATOR);
    SetActive(m_guildOverviewPanel, true);
    SetActive(m_leaveGuildButton, true);
    // This is the same choice that MemberInviteCount makes, so the number in the label and the
    // rows agree.
    const std::vector<GuildMemberData>& invites =
        m_inviteOwner ? m_inviteOwner->GuildMemberInvitesData : m_ownInviteData;
    // The loop runs over a copy, so a change to the invitation list while rows are being made
    // cannot invalidate it.
    for (const GuildMemberData& invite : std::vector<GuildMemberData>(invites)) {
        const auto row = CreateRow(m_memberCellPrefab, m_rosterInvitesContainer);
        row->ConfigureCell(invite, GuildCellType::Invite);
        row->OnAcceptTapped += {this, &Self::AcceptMemberInvite};
        row->OnDeclineTapped += {this, &Self::DeclineMemberInvite};
        m_cells.push_back(row);
    }
}

// Hides these views without destroying the rows; those stay in m_cells until the next
// GenerateViews.
void GuildsViewController::ConfigureMissionsView()
{
    SetActive(m_pendingInvitesContainer, false);
    SetActive(m_guildOverviewPanel, false);
    SetActive(m_editGuildButton, false);
    SetActive(m_leaveGuildButton, false);
    SetActive(m_scrollView, false);
    SetActive(m_guildChatView, false);
    SetActive(m_guildInvitePanel, false);
    SetActive(m_dismissViewControllerButton, true);
}

// Works from the screen's own member list, so a member accepted locally is counted before the next
// fetch.
void GuildsViewController::SetMemberCounts()
{
    const int32_t limit = m_guildSettingsTemplate->GuildMemberLimit();
    const size_t members = m_guildMemberData.size();
    // The online number is an estimate, the factor times the members, cut to a whole number. With
    // a factor of 0.5, 7 members give 3.5 and so 3, while 1 member gives 0, which the next step
    // raises to 1. An empty roster stays at 0.
    const auto estimate =
        static_cast<int64_t>(std::trunc(m_guildSettings->GuildMembersOnlineFactor() * float(members)));
    // The counts show only on the player's own guild, and the player looking at them is online.
    const int64_t online = members > 0 ? std::max<int64_t>(estimate, 1) : estimate;
    m_membersValueText->SetText("{0}/{1}", members, limit);
    m_membersOnlineValueText->SetText("{0}/{1}", online, limit);
}

// Asks the manager, not the screen's copy, so that the refresh routine can compare the counts
// before and after a fetch. A missing list counts as 0.
size_t GuildsViewController::ReceivedInviteCount() const
{
    const auto& invites = m_guildsManager->GuildInvitesData();
    return invites ? invites->size() : 0;
}

// While a guild is held its own list counts, otherwise the screen's. AddInviteData,
// DeclineMemberInvite and LayoutManageTab make the same choice and must change together with this
// one.
size_t GuildsViewController::MemberInviteCount() const
{
    return m_inviteOwner ? m_inviteOwner->GuildMemberInvitesData.size() : m_ownInviteData.size();
}

// Call this after changing either invitation list; GenerateViews rebuilds the rows but leaves
// these two labels alone.
void GuildsViewController::SetInviteLabels()
{
    m_pendingInvitesText->SetText(Localized(m_guildMemberInvitesLabel, {std::to_string(MemberInviteCount())}));
    m_pendingGuildInvitesText->SetText(
        Localized(m_pendingGuildInvitesLabel, {std::to_string(m_guildInviteData->size())}));
}

void GuildsViewController::SetActive(const Ref<Nerin::UIView>& view, bool isActive)
{
    // The null test lets the layouts name optional views without checking them first.
    if (view)
        view->GetSceneObject().SetActive(isActive);
}

void GuildsViewController::SetActive(const Ref<UIButton>& button, bool isActive)
{
    if (button)
        button->GetSceneObject().SetActive(isActive);
}

void GuildsViewController::ShowTabBar(bool isShown)
{
    m_tabsView->GetSceneObject().SetActive(isShown);
}

// Expects a finished text, so callers translate their keys before passing them.
void GuildsViewController::ShowError(std::string message)
{
    m_signalBus->Fire(ShowUIToastSignal{.Message = std::move(message), .Type = UIToastType::Error});
}

// A portrait that the archive does not have leaves both pictures unchanged. The edit picture is
// set in either case, the overview only when asked, so that an edit starts from the picture of the
// current guild.
void GuildsViewController::ShowPortrait(Protos::Guild::GuildPortrait portrait, bool inOverview)
{
    const Ref<Sprite> sprite = m_profileAssetArchive->TryGet(portrait);
    if (!sprite)
        return;
    if (inOverview && m_guildOverviewImage)
        m_guildOverviewImage->SetSprite(sprite);
    if (m_editGuildProfileImage)
        m_editGuildProfileImage->SetSprite(sprite);
}

void GuildsViewController::Redraw()
{
    // The reply may come later. The relayout below then works on the old rows, and GenerateViews
    // does another once the new ones exist.
    ConfigureViews();
    Relayout();
}

// The edit panel, for a new guild or the current one.

void GuildsViewController::OpenEditPanel(const std::string& confirmTextID, void (Self::*onConfirm)(),
                                         void (Self::*onCancel)())
{
    m_confirmChangesButton->SetText(Localized(confirmTextID));
    // The handlers are remembered so that CloseEditPanel can remove exactly this pair. Close the
    // panel before opening it again: a second opening would overwrite them and leave the first
    // pair subscribed, and one tap would then send two requests.
    m_onConfirm = onConfirm;
    m_onCancel = onCancel;
    m_confirmChangesButton->OnTap() += {this, onConfirm};
    m_cancelChangesButton->OnTap() += {this, onCancel};
    // A cancel restores the portrait along with its picture.
    m_editStartPhoto = m_tempGuildPhoto;
    // This is set for creating as well as editing, so a tab change cancels either.
    m_isEditing = true;
    SetActive(m_editGuildProfileView, true);
}

void GuildsViewController::CloseEditPanel()
{
    // With no handlers remembered nothing is removed, so closing a panel that is already closed
    // does no harm.
    if (m_onConfirm)
        m_confirmChangesButton->OnTap() -= {this, m_onConfirm};
    if (m_onCancel)
        m_cancelChangesButton->OnTap() -= {this, m_onCancel};
    m_onConfirm = nullptr;
    m_onCancel = nullptr;
    m_isEditing = false;
    SetActive(m_editGuildProfileView, false);
}

void GuildsViewController::OnCreateGuildButtonTapped()
{
    // The player may have joined a guild since the button was drawn, so membership is checked
    // again at the tap.
    if (m_guildsManager->InAGuild()) {
        ShowError(Localized(m_alreadyInAGuildError));
        return;
    }
    ShowTabBar(false);
    SetActive(m_dismissViewControllerButton, false);
    // Without a current guild the inputs keep the text they already hold.
    if (const auto& guild = m_guildsManager->CurrentGuild()) {
        m_guildNameInput->SetText(guild->Name);
        m_guildDescriptionInput->SetText(guild->Description);
    }
    SetActive(m_createGuildPanel, false);
    OpenEditPanel(m_confirmCreateGuildButtonText, &Self::ConfirmCreate, &Self::CancelCreate);
}

void GuildsViewController::ConfirmCreate()
{
    // Sends the inputs as typed, together with the portrait last picked or fetched. The panel
    // stays open until OnCreated sees a success.
    m_guildsManager->CreateGuild(
        GuildData(m_guildNameInput->GetText(), m_guildDescriptionInput->GetText(), m_tempGuildPhoto),
        {this, &Self::OnCreated});
}

void GuildsViewController::OnCreated(const CreateGuildResult& result)
{
    // Closing the panel first removes the confirm handler, so the same texts cannot be sent twice.
    // A refusal leaves the panel open with its texts, and the player can correct them and confirm
    // again.
    if (result.DidSucceed()) {
        CloseEditPanel();
        ShowTabBar(true);
        Redraw();
        return;
    }
    std::string reason;
    switch (result.Result) {
    case CreateStatus::ERROR_PLAYER_IN_GUILD:
        reason = Localized(m_alreadyInAGuildError);
        break;
    case CreateStatus::ERROR_GUILD_PORTRAIT_UNSET:
        reason = Localized(m_portraitUnsetCreateGuildError);
        break;
    case CreateStatus::ERROR_GUILD_NAME_TOO_LONG:
        reason = Localized(m_nameLongCreateGuildError);
        break;
    case CreateStatus::ERROR_GUILD_DESCRIPTION_TOO_LONG:
        reason = Localized(m_descriptionLongCreateGuildError);
        break;
    default:
        // A status without its own text shows its enum name, so the toast still gives a reason.
        reason = Engine::EnumName(result.Result);
        break;
    }
    // The reason fills the placeholder of the general message, so both parts must already be
    // translated.
    ShowError(Localized(m_createGuildError, {reason}));
}

void GuildsViewController::CancelCreate()
{
    CloseEditPanel();
    // What was picked but not sent goes back with the panel.
    m_tempGuildPhoto = m_editStartPhoto;
    ShowTabBar(true);
    // Nothing was sent, so drawing from the held data is enough and no fetch is needed.
    GenerateViews();
}

// Hides the overview, the rows and the other panels before the edit panel opens. GenerateViews
// puts them back according to the selected tab, so each way out of the panel has to end in it.
void GuildsViewController::OnEditGuildProfileButtonPressed()
{
    const auto& guild = m_guildsManager->CurrentGuild();
    if (!guild)
        return;
    ShowTabBar(false);
    SetActive(m_dismissViewControllerButton, false);
    m_guildNameInput->SetText(guild->Name);
    m_guildDescriptionInput->SetText(guild->Description);
    SetActive(m_guildOverviewPanel, false);
    SetActive(m_scrollView, false);
    SetActive(m_createGuildPanel, false);
    SetActive(m_guildInvitePanel, false);
    OpenEditPanel(m_confirmChangesButtonText, &Self::ConfirmEdit, &Self::CancelEdit);
    Relayout();
}

void GuildsViewController::ConfirmEdit()
{
    m_guildsManager->SetGuildData(
        GuildData(m_guildNameInput->GetText(), m_guildDescriptionInput->GetText(), m_tempGuildPhoto),
        {this, &Self::OnEdited});
}

// A success updates the overview from data already at hand, without a fetch. A refusal keeps the
// panel and its handlers, so the player can try again.
void GuildsViewController::OnEdited(const SetGuildDataResult& result)
{
    if (result.DidSucceed()) {
        ShowTabBar(true);
        // The edit picture already shows the portrait that was sent, so its sprite is reused
        // instead of looked up again.
        if (m_guildOverviewImage && m_editGuildProfileImage)
            m_guildOverviewImage->SetSprite(m_editGuildProfileImage->GetSprite());
        CloseEditPanel();
        // The texts come from the manager's guild, not from the inputs, so the overview shows what
        // the manager holds after the reply.
        if (const auto& guild = m_guildsManager->CurrentGuild()) {
            m_guildNameText->SetText(guild->Name);
            m_guildDescriptionText->SetText(guild->Description);
        }
        GenerateViews();
        // The texts may now take more or less room, so the groups in the scroll content are
        // rebuilt after the rows.
        if (m_scrollViewContentRect)
            Nerin::RebuildGroupsBelow(m_scrollViewContentRect->GetSceneObject());
        return;
    }
    std::string reason;
    switch (result.Result) {
    case SetStatus::ERROR_GUILD_PORTRAIT_UNSET:
        reason = Localized(m_portraitUnsetCreateGuildError);
        break;
    case SetStatus::ERROR_GUILD_NAME_TOO_LONG:
        reason = Localized(m_nameLongCreateGuildError);
        break;
    case SetStatus::ERROR_GUILD_DESCRIPTION_TOO_LONG:
        reason = Localized(m_descriptionLongCreateGuildError);
        break;
    case SetStatus::ERROR_PLAYER_NOT_IN_GUILD:
        reason = Localized(m_notInGuildError);
        break;
    case SetStatus::ERROR_PLAYER_MISSING_PERMISSIONS:
        reason = Localized(m_missingPermissionsError);
        break;
    default:
        reason = Engine::EnumName(result.Result);
        break;
    }
    ShowError(Localized(m_setGuildDataError, {reason}));
}

void GuildsViewController::CancelEdit()
{
    ShowTabBar(true);
    RestoreEditPanel();
    GenerateViews();
    if (m_scrollViewContentRect)
        Nerin::RebuildGroupsBelow(m_scrollViewContentRect->GetSceneObject());
}

// Undoes an edit without touching the tab bar, which is why CancelEdit shows the bar itself. If
// portrait 4 was set when the panel opened and 9 was picked, m_tempGuildPhoto goes from 9 back to
// 4.
void GuildsViewController::RestoreEditPanel()
{
    CloseEditPanel();
    // The overview picture did not change during the edit, so it serves as the saved copy.
    if (m_editGuildProfileImage && m_guildOverviewImage)
        m_editGuildProfileImage->SetSprite(m_guildOverviewImage->GetSprite());
    // The picture shown goes back, and so does the portrait that the next confirm would send.
    m_tempGuildPhoto = m_editStartPhoto;
    // A player without a guild has no texts to restore.
    if (const auto& guild = m_guildsManager->CurrentGuild()) {
        m_guildNameText->SetText(guild->Name);
        m_guildDescriptionText->SetText(guild->Description);
    }
}

// Nothing is read back from the chooser here. The picked portrait takes effect when
// GuildPictureDidChangeSignal arrives.
void GuildsViewController::OnChangeGuildPhotoPressed()
{
    m_window->Present<IProfilePictureSelectScreen>(true, {this, [](IProfilePictureSelectScreen& chooser) {
                                                              chooser.Prepare(PictureSelectLocation::GuildProfile);
                                                          }});
}

void GuildsViewController::OnSignalFired(const GuildPictureDidChangeSignal& signal)
{
    const Ref<Sprite> sprite = m_profileAssetArchive->TryGet(signal.PictureID);
    // An unknown picture is ignored as a whole, so the picture shown and the portrait to be sent
    // stay the same one.
    if (!sprite)
        return;
    if (m_editGuildProfileImage)
        m_editGuildProfileImage->SetSprite(sprite);
    // Only remembered here; it reaches the server with the next confirm and is dropped on a
    // cancel.
    m_tempGuildPhoto = signal.PictureID;
}

// The index passed in is not used. GenerateViews reads it from m_tabsView, which must therefore
// hold the new index before the event fires.
void GuildsViewController::OnTabSelected(int)
{
    if (m_isEditing) {
        // Leaving the tab cancels the edit, without showing the tab bar again.
        RestoreEditPanel();
    }
    GenerateViews();
}

// Members and invitations.

void GuildsViewController::OnInviteGuildMemberButtonPressed()
{
    // Pending invitations do not count towards the limit, only members: with a limit of 30, the
    // search opens at 29 members and the error appears at 30.
    if (std::ssize(m_guildMemberData) < m_guildSettingsTemplate->GuildMemberLimit())
        m_window->Present<SearchGuildMemberViewController>(true);
    else
        ShowError(Localized(m_maxGuildMembersError));
}

void GuildsViewController::OnSignalFired(const GuildInviteDidSendSignal&)
{
    // Fetches again instead of adding a row by hand, so the list shown is the one the server
    // returns.
    ConfigureViews();
}

// Sends nothing by itself; the request goes out only when the alert calls LeaveGuild.
void GuildsViewController::OnLeaveGuildButtonPressed()
{
    // The alert shows its texts as it gets them, so the keys are translated here.
    m_window->Present<AlertModalViewController>(
        true, AlertModalViewController::With({.Title = Localized(m_exitConfirmTitle),
                                              .Description = Localized(m_exitConfirmDesc),
                                              .IsDangerous = true,
                                              .Callback = {this, &Self::LeaveGuild}}));
}

void GuildsViewController::LeaveGuild()
{
    m_guildsManager->LeaveGuild({this, &Self::OnLeft});
}

void GuildsViewController::OnLeft(const LeaveGuildResult& result)
{
    if (result.DidSucceed()) {
        // These must be cleared here, because OnFetched leaves the lists alone when there is no
        // guild, and the old members would remain. Resetting m_inviteOwner also switches the
        // invitation count back to m_ownInviteData.
        m_guildMemberData.clear();
        m_inviteOwner.reset();
        m_ownInviteData.clear();
        ConfigureViews();
    } else if (result.Result == LeaveStatus::ERROR_PLAYER_NOT_IN_GUILD) {
        ShowError(Localized(m_leaveGuildError, {Localized(m_notInGuildError)}));
    }
}

void GuildsViewController::AcceptInvite()
{
    // Uses the id stored by Prepare.
    m_guildsManager->AcceptGuildInvite(m_guildInviteInfo.GuildId, {this, &Self::OnAccepted});
}

void GuildsViewController::OnAccepted(const AcceptGuildInviteResult& result)
{
    switch (result.Result) {
    case AcceptStatus::SUCCESS: {
        // The reply may carry no guild; the message then goes out with an empty name.
        const auto* guild = result.Guild();
        m_signalBus->Fire(ShowUIToastSignal{
            .Message = Localized("ID_GUILDS_ERROR_ACCEPT_INVITE_SUCCESS", {guild ? guild->Name : std::string()}),
            .Type = UIToastType::Success});
        // The invitation panel stays until this fetch succeeds. The reply here fills none of the
        // screen's lists; Redraw does that with a fetch of its own, through OnFetched.
        m_guildsManager->GetGuild({this, [this](const GetGuildResult& fetched) {
                                       if (!fetched.DidSucceed())
                                           return;
                                       SetActive(m_editGuildProfileView, false);
                                       ShowTabBar(true);
                                       // The invitation is spent: after a later leave the screen must not offer it.
                                       m_openForGuildInvite = false;
                                       Redraw();
                                   }});
        break;
    }
    case AcceptStatus::ERROR_PLAYER_ALREADY_IN_GUILD:
        ShowError(Localized("ID_GUILDS_ERROR_ACCEPT_INVITE_ALREADY_IN_GUILD"));
        break;
    case AcceptStatus::ERROR_GUILD_NOT_FOUND:
        ShowError(Localized("ID_GUILDS_ERROR_ACCEPT_INVITE_GUILD_NOT_FOUND"));
        break;
    case AcceptStatus::ERROR_GUILD_INVITE_EXPIRED:
        ShowError(Localized("ID_GUILDS_ERROR_ACCEPT_INVITE_EXPIRED"));
        break;
    default:
        ShowError({});
        break;
    }
    // This runs for refusals as well, so a player who turns out to be in a guild already gets the
    // refresh too.
    if (m_guildsManager->InAGuild() && !m_guildDataUpdateProcess)
        StartGuildDataUpdateProcess();
}

// Neither the label nor the rows follow by themselves; SetInviteLabels and GenerateViews have to
// run afterwards.
void GuildsViewController::AddInviteData(const GuildMemberData& member)
{
    (m_inviteOwner ? m_inviteOwner->GuildMemberInvitesData : m_ownInviteData).push_back(member);
}

void GuildsViewController::RemoveGuildMember(const GuildMemberData& member)
{
    // Compares by value, so each equal entry goes, and a member who is not in the list changes
    // nothing.
    std::erase(m_guildMemberData, member);
}

void GuildsViewController::AcceptMemberInvite(const GuildMemberData& member)
{
    // The limit is tested before anything changes, so a refused invitation stays in the list.
    if (std::ssize(m_guildMemberData) >= m_guildSettingsTemplate->GuildMemberLimit()) {
        ShowError(Localized(m_maxGuildMembersError));
        return;
    }
    // Only on this screen: the next fetch brings the server's roster.
    m_guildMemberData.push_back(member);
    // The Manage tab's layout does not set the counts, so they are updated here.
    SetMemberCounts();
    // Reused to take the invitation off the list and redraw, since an accepted one leaves the list
    // just as a declined one does.
    DeclineMemberInvite(member);
}

void GuildsViewController::DeclineMemberInvite(const GuildMemberData& member)
{
    auto& invites = m_inviteOwner ? m_inviteOwner->GuildMemberInvitesData : m_ownInviteData;
    // Removes each equal entry. The argument must not refer to an element of this list, because
    // erasing shifts the elements; the rows pass a copy.
    std::erase(invites, member);
    SetInviteLabels();
    GenerateViews();
}

void GuildsViewController::DeclineGuildInvite(const std::shared_ptr<GuildData>& guild)
{
    // Compares pointers, not contents, so only the object that the row was given is removed.
    std::erase(*m_guildInviteData, guild);
    ConfigureViews();
}

// The background refresh.

void GuildsViewController::StartGuildDataUpdateProcess()
{
    // The handle is set while the routine runs, so a second call does nothing and there is never
    // more than one poll loop.
    if (m_guildDataUpdateProcess)
        return;
    m_guildDataUpdateProcess = StartRoutine(RefreshGuildDataProcess());
}

// Polls as long as the player is in a guild. Membership is tested only between waits, so a player
// who leaves and joins another guild within one interval is served by the same loop.
Routine GuildsViewController::RefreshGuildDataProcess()
{
    while (m_guildsManager->InAGuild()) {
        // The wait comes first, so the continue below cannot spin, and the guild just fetched is
        // not requested again at once.
        co_await WaitRealSeconds(m_guildDataRefreshInterval);
        const std::shared_ptr<GuildData> guild = m_guildsManager->CurrentGuild();
        if (!guild)
            continue;
        // The counts are taken by value before the request, because the manager's data may be
        // replaced by the time the reply is handled. They are received invitations, members and
        // sent invitations, in that order.
        const std::array counts{ReceivedInviteCount(), guild->GuildMemberData ? guild->GuildMemberData->size() : 0,
                                guild->GuildMemberInvitesData.size()};
        m_guildsManager->GetGuild({this, [this, counts](const GetGuildResult& result) {
                                       if (!result.DidSucceed())
                                           return;
                                       const auto& now = m_guildsManager->CurrentGuild();
                                       const std::array after{ReceivedInviteCount(),
                                                              now && now->GuildMemberData ? now->GuildMemberData->size()
                                                                                          : 0,
                                                              now ? now->GuildMemberInvitesData.size() : 0};
                                       // Only the counts are compared. 2, 5, 1 turning into 2, 6,
                                       // 0 redraws the screen, while a new name or role with equal
                                       // counts does not. This also keeps the rows from being
                                       // rebuilt at every poll.
                                       if (after != counts)
                                           Redraw();
                                   }});
    }
    // Clearing the handle lets StartGuildDataUpdateProcess begin a new loop when the player joins
    // a guild again.
    m_guildDataUpdateProcess = {};
}

} // namespace Tavro

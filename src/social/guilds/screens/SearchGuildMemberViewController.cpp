/*
 * Uses one input field for two purposes: inviting a player to the guild by codename, and finding a
 * friend by code. Both requests answer later through callbacks, which report by firing toasts on
 * the signal bus. The guild path closes the screen after its answer, whatever it was, while a
 * friend search that finds nobody leaves it open. Separately, a short routine rewrites the field
 * with dashes and keeps the dashless form in a member.
 */
#include "social/guilds/screens/SearchGuildMemberViewController.h"

#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/TextField.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/ISocializablePlayer.h"
#include "social/api/guilds/IGuildsManager.h"
#include "social/api/settings/ISocialSettings.h"
#include "social/friends/FriendCodeActions.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/permissions/PermissionsManager.h"

namespace Tavro {
namespace {

using Self = SearchGuildMemberViewController;
using Status = Protos::Guild::InvitePlayerToGuildOutProto::Types::Status;

/// The toast for each answer; a true flag puts the codename into the text.
struct InviteMessage {
    Status status;
    const char* textID;
    bool namesPlayer;
};

// Failures only, since OnInvited deals with SUCCESS before it searches here. Keep one row per
// status: the search runs to the end, so a later duplicate would win. A new failure status needs a
// row to get its own text.
constexpr InviteMessage INVITE_MESSAGES[] = {
    {Status::ERROR_PLAYER_NOT_IN_GUILD, "ID_GUILDS_ERROR_NOT_IN_GUILD", false},
    {Status::ERROR_GUILD_FULL, "ID_GUILDS_ERROR_MAX_MEMBERS", false},
    {Status::ERROR_PLAYER_TO_INVITE_NOT_FOUND, "ID_GUILDS_ERROR_PLAYER_NOT_FOUND", true},
    {Status::ERROR_PLAYER_NOT_INVITABLE, "ID_GUILDS_ERROR_NOT_INVITABLE", true},
    {Status::ERROR_PLAYER_MISSING_PERMISSIONS, "ID_GUILDS_ERROR_MISSING_PERMISSIONS", false},
    {Status::ERROR_INVITE_FAILED_TO_SEND, "ID_GUILDS_ERROR_INVITE_FAILED_TO_SEND", false},
};

} // namespace

void SearchGuildMemberViewController::Describe(TypeBuilder<SearchGuildMemberViewController>& type)
{
    // Fields marked Optional may be absent, which is why m_inputLabel is tested before use; the
    // input field and the invite button are used without a test. The last method is registered
    // under the coroutine's name but runs StartValidateAndDashify, so a rename must keep that
    // string in step with whatever refers to it.
    type.Field<&Self::m_inputLabel>(Optional)
        .Field<&Self::m_inputField>()
        .Field<&Self::m_inviteButton>()
        .Field<&Self::m_friendCodeLength>(Optional)
        .Field<&Self::m_playerCodeLabel>(Optional)
        .Inject(&Self::m_guildsManager)
        .Inject(&Self::m_socialSettings)
        .Inject(&Self::m_socialService)
        .Inject(&Self::m_permissionsManager)
        .Method<&Self::OnInviteDidTap>()
        .Method<&Self::OnInputDidChange>()
        .Method<&Self::OnFriendCodeDidTap>()
        .Method<&Self::OnChangeFriendCodeDidTap>()
        .Method<&Self::OnScanDidTap>()
        .Method<&Self::InviteFriend>()
        .Method<&Self::StartValidateAndDashify>("ValidateAndDashifyAfterDelay");
}

void SearchGuildMemberViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_inviteButton->OnTap() += {this, &Self::OnInviteDidTap};
}

void SearchGuildMemberViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Names the same object and method as the subscription made on load. If the two differed, the
    // old subscription could stay, and a later load would add a second one, sending two
    // invitations for one tap.
    m_inviteButton->OnTap() -= {this, &Self::OnInviteDidTap};
}

void SearchGuildMemberViewController::ConfigureViews()
{
    m_inputField->SetCharacterLimit(m_socialSettings->CodenameOptions().MaxLength);
    if (m_inputLabel)
        m_inputLabel->SetText(Localized(m_playerCodeLabel));
    // Comes last so that the layout takes the new label text into account.
    Relayout();
}

void SearchGuildMemberViewController::OnInputDidChange(const std::string&) {}

void SearchGuildMemberViewController::OnInviteDidTap()
{
    LogInfo("Invite Guild Member");
    // Copied at the tap and captured by value, so the toast names the player who was asked for
    // even if the field changes before the answer arrives.
    const std::string codename = m_inputField->GetText();
    m_guildsManager->InvitePlayerToGuild(
        codename, {this, [this, codename](const InvitePlayerToGuildResult& result) { OnInvited(codename, result); }});
}

void SearchGuildMemberViewController::OnInvited(const std::string& codename, const InvitePlayerToGuildResult& result)
{
    // Begins as an error, so the failure branch only has to fill in the message; success replaces
    // the whole toast, type included.
    ShowUIToastSignal toast{.Type = UIToastType::Error};
    if (result.Result == Status::SUCCESS) {
        toast = {.Message = Localized("ID_GUILDS_INVITE_SUCCESS", {codename}), .Type = UIToastType::Success};
    } else {
        for (const InviteMessage& message : INVITE_MESSAGES) {
            // For the codename "abc", ERROR_PLAYER_NOT_INVITABLE passes "abc" into its text, while
            // ERROR_GUILD_FULL is localized without arguments.
            if (message.status == result.Result)
                toast.Message = message.namesPlayer ? Localized(message.textID, {codename}) : Localized(message.textID);
        }
    }
    m_signalBus->Fire(toast);
    Dismiss();
}

void SearchGuildMemberViewController::OnFriendCodeDidTap()
{
    FriendCodeActions::CopyOwnCode(*m_socialService, *m_signalBus, m_friendCodeLength);
}

void SearchGuildMemberViewController::OnChangeFriendCodeDidTap()
{
    // No code is shown here, so the new one needs no listener.
    FriendCodeActions::AskForNewCode(*this, *m_socialService);
}

void SearchGuildMemberViewController::OnScanDidTap()
{
    FriendCodeActions::OpenScanner(*this, *m_permissionsManager);
}

void SearchGuildMemberViewController::InviteFriend()
{
    // The search wants the code without dashes: if Sanitized yields "1234-5678", "12345678" is
    // sent.
    const std::string code = Engine::Text::Replace(Sanitized(m_inputField->GetText()), "-", "");
    m_socialService->SearchFriend(code, {this, [this, code](const std::shared_ptr<ISocializablePlayer>& player) {
                                             OnFriendFound(code, player);
                                         }});
}

void SearchGuildMemberViewController::OnFriendFound(const std::string& code,
                                                    const std::shared_ptr<ISocializablePlayer>& player)
{
    // A null player means that the search found nobody. The return is needed because the player is
    // dereferenced below.
    if (!player) {
        FriendCodeActions::Toast(*m_signalBus, Localized("ID_FRIENDS_FRIEND_CODE_NOT_FOUND"), false);
        return;
    }
    FriendCodeActions::OfferRequest(*this, *m_socialService, code, *player,
                                    {this, [this](bool success, const std::string& message) {
                                         FriendCodeActions::Toast(*m_signalBus, message, success);
                                     }});
}

void SearchGuildMemberViewController::StartValidateAndDashify(const std::string& text)
{
    // The coroutine only makes progress as a started routine, so this void wrapper gives callers a
    // plain method to call.
    StartRoutine(ValidateAndDashifyAfterDelay(text));
}

// Takes the text by value because the body goes on after a wait, when a reference to the caller's
// string might no longer be valid.
Routine SearchGuildMemberViewController::ValidateAndDashifyAfterDelay(std::string text)
{
    co_await EndOfFrame();
    m_inputField->SetCaret(m_inputField->GetText().size());
    // Existing dashes go first, so text that was already dashed does not gain a second set.
    std::erase(text, '-');
    m_dashlessContent = text;
    // Set silently so that the rewrite does not count as a fresh edit, which could start this
    // routine again.
    m_inputField->SetTextSilently(FriendCodeActions::Dashed(m_dashlessContent, m_friendCodeLength));
    // The size is read again because dashes lengthen the text: if 12 characters became 14, the
    // caret belongs at 14.
    m_inputField->SetCaret(m_inputField->GetText().size());
}

} // namespace Tavro

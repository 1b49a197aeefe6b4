#pragma once

#include "engine/scene/Component.h"
#include "platform/social/contacts/InvitableContact.h"
#include "platform/social/core/ServiceLocator.h"

namespace Veltrix::Platform::CrossGameSocial {
struct AppInfo;
class AppInfoList;
class ConfirmModalController;
class ErrorControllerManager;
class ICrossGameSocialService;
class InputEventService;
class MessageModalController;
} // namespace Veltrix::Platform::CrossGameSocial

namespace Veltrix::Platform::CrossGameSocial::Internal {

class INativeRequestService;
class Scheduler;

/// Composes the invitation that a contact receives by SMS, or sees previewed before the server e-mails it.
namespace ContactInviteMessageBuilder {
constexpr const char* EmailInviteGreetingKey = "email_contact_invite_preview_greeting";
constexpr const char* EmailInvitePreviewBodyKey = "email_contact_invite_preview_body";
constexpr const char* EmailInviteReferralTextKey = "email_contact_invite_referral_text";
constexpr const char* EmailInviteReferralLinkKey = "email_contact_invite_referral_link";
constexpr const char* EmailInviteReferralConclusion = "email_contact_invite_referral_conclusion";
constexpr const char* SmsInviteGreetingKey = "sms_contact_invite_preview_greeting";
constexpr const char* SmsInvitePreviewBodyKey = "sms_contact_invite_preview_body";
constexpr const char* SmsInviteReferralTextKey = "sms_contact_invite_referral_text";
constexpr const char* SmsInviteReferralLinkKey = "sms_contact_invite_referral_link";
constexpr const char* SmsInviteReferralConclusion = "sms_contact_invite_referral_conclusion";

/// A text that leaves the app in Thai takes the "_raw" texts, which need no shaping.
std::string BuildContactInviteMessage(const ServiceLocator& serviceLocator, const InvitableContact& contact,
                                      ContactMethod selectedMethod, const std::string& senderName,
                                      const std::string& appStoreLink, const AppInfo& appInfo,
                                      const std::string& referralCode, const std::string& referralLink,
                                      bool displayedOutsideApp);
} // namespace ContactInviteMessageBuilder

/// Asks before it sends a contact who plays this game a friend invite, and shows what the server answers.
class SendContactFriendInviteManager final : public Component {
public:
    static void Describe(TypeBuilder<SendContactFriendInviteManager>& type);

    static constexpr const char* SendContactFriendInviteTitleKey = "send_contact_friend_invite_title";
    static constexpr const char* SelfTooManyFriendsTitleKey = "self_over_friend_limit_title";
    static constexpr const char* SelfTooManyFriendsMessageKey = "self_over_friend_limit_message";
    static constexpr const char* ContactTooManyFriendsTitleKey = "contact_over_friend_limit_title";
    static constexpr const char* ContactTooManyFriendsMessageKey = "contact_over_friend_limit_message";
    static constexpr const char* SenderOutboxFullErrorKey = "sender_outbox_full_error_message";
    static constexpr const char* ContactInboxFullErrorKey = "contact_inbox_full_error_message";
    /// The friend limit that the limit message names.
    static constexpr const char* FriendLimit = "200";

    void Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent,
                    Callback<void(const InvitableContact&)> onInviteSuccess);
    /// Nothing while a confirmation is open.
    void OpenSendContactFriendInviteModal(const InvitableContact& contact);

    const Ref<ConfirmModalController>& Confirmation() const { return m_confirmSendContactFriendController; }
    const Ref<MessageModalController>& LimitMessage() const { return m_sentInviteResponseMessageController; }

private:
    void SendInvite(const InvitableContact& contact);
    /// Closes the confirmation, then runs the step.
    void CloseConfirmationThen(Callback<> next);
    void ShowFriendLimitMessage(bool forSelf);
    void ShowError(const char* key) const;

    Ref<ConfirmModalController> m_sendContactFriendConfirmPrefab;
    Ref<MessageModalController> m_messageModalControllerPrefab;
    Ref<ConfirmModalController> m_confirmSendContactFriendController;
    Ref<MessageModalController> m_sentInviteResponseMessageController;
    Ref<ErrorControllerManager> m_errorControllerManager;
    Ref<CrossGameSocial::InputEventService> m_inputEventService;
    Ref<Transform> m_modalParent;
    Ref<ICrossGameSocialService> m_crossGameSocialService;
    ServiceLocator m_serviceLocator;
    Callback<void(const InvitableContact&)> m_onInviteSuccess;
};

/// Registers an SMS invitation with the server, then hands its text to the phone's SMS composer.
class SendContactSmsInviteManager final : public Component {
public:
    static void Describe(TypeBuilder<SendContactSmsInviteManager>& type);

    /// Frames from the hand-off to the success callback, the hand-off's own frame included.
    static constexpr int FramesAfterSms = 5;

    void Initialize(const ServiceLocator& serviceLocator, Callback<void(const InvitableContact&)> onInviteSuccess);
    void SendContactSmsInvite(const InvitableContact& contact, const std::string& selectedNumber,
                              const std::string& senderName, const std::string& callingAppKey,
                              const std::string& referralCode, const std::string& referralLink);

private:
    void Fail(const char* key) const;

    Ref<Scheduler> m_scheduler;
    Ref<INativeRequestService> m_nativeRequestService;
    Ref<ICrossGameSocialService> m_crossGameSocialService;
    Ref<CrossGameSocial::InputEventService> m_inputEventService;
    Ref<ErrorControllerManager> m_errorControllerManager;
    Ref<AppInfoList> m_appInfoList;
    Callback<void(const InvitableContact&)> m_onInviteSuccess;
    ServiceLocator m_serviceLocator;
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal

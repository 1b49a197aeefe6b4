/*
 * Matches the contacts a phone uploads against the addresses of the server's accounts.
 * SyncContacts stores the upload in the caller's AddressBookState and answers who of the contacts
 * plays; the referral and the new-account check work on those stored contacts, so they find
 * nothing before a sync. A friend invitation carries its addresses itself and writes to the
 * FriendshipState of both players. OwnersOf does the matching for all of them, and leaves out
 * other accounts that opted out of being found.
 */
#include "sandbox/server/features/socialmodule/AddressBook.h"

#include "engine/base/Text.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialAction.h"
#include "protocol/platform/SocialV2.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/social/Friends.h"
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"

namespace Sandbox {

void SyncedContact::Describe(TypeBuilder<SyncedContact>& type)
{
    type.Field<&SyncedContact::id>().Field<&SyncedContact::emails>().Field<&SyncedContact::phoneNumbers>();
}

void ContactReferral::Describe(TypeBuilder<ContactReferral>& type)
{
    type.Field<&ContactReferral::contactId>()
        .Field<&ContactReferral::method>()
        .Field<&ContactReferral::contactInfo>()
        .Field<&ContactReferral::receiverName>()
        .Field<&ContactReferral::appStoreLink>();
}

void AddressBookState::Describe(TypeBuilder<AddressBookState>& type)
{
    type.Field<&AddressBookState::addresses>()
        .Field<&AddressBookState::newlySignedUp>()
        .Field<&AddressBookState::otherGameOnly>()
        .Field<&AddressBookState::contacts>()
        .Field<&AddressBookState::referrals>()
        .Field<&AddressBookState::syncRequests>()
        .Field<&AddressBookState::dismissals>()
        .Field<&AddressBookState::notified>();
}

namespace {

using namespace Veltrix::Platform::Protos;
using Veltrix::Social::Protos::SocialAction;
using ContactPlayer = SyncContactListResponse::Types::ContactPlayerProto;

/// The friend limit of the back end, on both sides of an invitation.
constexpr size_t MAX_FRIENDS = 200;
// A referral whose receiver name contains this, in upper or lower case, is refused.
constexpr const char* FILTERED_WORD = "badword";

AddressBookState& BookOf(Account& account)
{
    return account.Get<AddressBookState>();
}

// One common address is enough. E-mails and phone numbers are held against the same list, because
// an account keeps both kinds in one; apart from case they must be written alike. With no
// addresses on either side the answer is false.
bool Shares(const std::vector<std::string>& addresses, const std::vector<std::string>& emails,
            const std::vector<std::string>& phoneNumbers)
{
    const auto isListed = [&](const std::string& address) {
        return std::ranges::any_of(addresses,
                                   [&](const std::string& own) { return Text::EqualsIgnoreCase(own, address); });
    };
    return std::ranges::any_of(emails, isListed) || std::ranges::any_of(phoneNumbers, isListed);
}

/// Whether the account lets people who have its addresses find it.
bool IsFindable(Account& account)
{
    // Just an explicit OPT_OUT hides an account; one that never chose can be found.
    return account.Get<CrossGameSocialState>().accountSettings.ContactListConsent
           != SocialSettings::Types::ConsentStatus::OPT_OUT;
}

/// The ids of the accounts that own one of the addresses, the caller's own included.
std::vector<std::string> OwnersOf(Call& call, const std::vector<std::string>& emails,
                                  const std::vector<std::string>& phoneNumbers)
{
    std::vector<std::string> owners;
    for (const std::string& id : call.server.AccountIds()) {
        Account& other = id == call.account.Id() ? call.account : *call.server.GetAccount(id);
        // The caller's own account is listed even after opting out, since the consent concerns
        // other people. SyncContacts needs it to mark the player's own entry in the address book.
        if (Shares(BookOf(other).addresses, emails, phoneNumbers) && (&other == &call.account || IsFindable(other)))
            owners.push_back(id);
    }
    return owners;
}

// Goes by the contact's id, so a contact stays invited when a later upload changes its addresses.
bool IsInvited(AddressBookState& book, const std::string& contactId)
{
    return std::ranges::any_of(book.referrals,
                               [&](const ContactReferral& referral) { return referral.contactId == contactId; });
}

SyncContactListResponse SyncContacts(Call& call, const SyncContactListRequest& request)
{
    AddressBookState& book = BookOf(call.account);
    // Counted before the limit is checked, so a refused request counts too.
    ++book.syncRequests;
    // 100 contacts pass; with 101 the whole request is refused and none of them is stored.
    if (request.Contact.size() > size_t(MAX_CONTACTS_PER_QUERY))
        return {.Result = SyncContactListResponse::Types::Result::ERROR_EXCEEDS_MAX_CONTACTS_PER_QUERY};
    SyncContactListResponse reply{.Result = SyncContactListResponse::Types::Result::SUCCESS};
    for (const auto& contact : request.Contact) {
        // The old entry goes before the new one is added, which keeps one entry per contact id.
        // Stored contacts that this request does not mention stay, so a large address book can
        // arrive over several requests.
        std::erase_if(book.contacts, [&](const SyncedContact& kept) { return kept.id == contact.ContactId; });
        book.contacts.push_back({contact.ContactId, contact.Email, contact.PhoneNumber});
        ContactPlayer entry{.ContactId = contact.ContactId};
        if (IsInvited(book, contact.ContactId))
            entry.Status = ContactPlayer::Types::ContactStatus::INVITED;
        // Several accounts may own addresses of one contact, and each becomes a player of the same
        // entry.
        for (const std::string& owner : OwnersOf(call, contact.Email, contact.PhoneNumber)) {
            const bool isSelf = owner == call.account.Id();
            AddressBookState& theirs = isSelf ? book : BookOf(*call.server.GetAccount(owner));
            entry.Player.push_back({.PlayerId = owner,
                                    .IsCallingGamePlayer = !theirs.otherGameOnly,
                                    .IsNewlySignedUpPlayer = theirs.newlySignedUp,
                                    .IsSelf = isSelf,
                                    .IsFriend = AreFriends(call.server, call.account, owner)});
        }
        // Added even when no account matches: the reply has one entry for each contact sent, in
        // the same order.
        reply.ContactPlayer.push_back(std::move(entry));
    }
    return reply;
}

SendContactListFriendInviteResponse InviteContactAsFriend(Call& call, const SendContactListFriendInviteRequest& request)
{
    using Result = SendContactListFriendInviteResponse::Types::Result;
    const std::string me = call.account.Id();
    std::vector<std::string> owners = OwnersOf(call, request.Emails, request.PhoneNumbers);
    // OwnersOf includes the caller, who must not end up inviting themselves. If no one else is
    // left, the contact counts as not found.
    std::erase(owners, me);
    if (owners.empty())
        return {.Result = Result::ERROR_CONTACT_NOT_FOUND};
    // When several accounts match, the first in the server's order gets the invitation. This
    // refers into the vector, so owners must stay unchanged from here on.
    const std::string& them = owners.front();
    if (AreFriends(call.server, call.account, them))
        return {.Result = Result::ERROR_ALREADY_A_FRIEND};
    FriendshipState& mine = call.account.Get<FriendshipState>();
    FriendshipState& theirs = call.server.GetAccount(them)->Get<FriendshipState>();
    if (std::ranges::find(mine.outgoing, them) != mine.outgoing.end())
        return {.Result = Result::ERROR_INVITE_ALREADY_SENT};
    // An invitation already waiting from the other side is reported, not answered with a second
    // one in the other direction.
    if (std::ranges::find(mine.incoming, them) != mine.incoming.end())
        return {.Result = Result::ERROR_INVITE_ALREADY_RECEIVED};
    // Counts friends, not open invitations: with 199 a player may still invite, with 200 no more.
    // The sender is checked first, so that error wins when both lists are full.
    if (FriendIdsOf(call.server, call.account).size() >= MAX_FRIENDS)
        return {.Result = Result::ERROR_SENDER_HAS_MAX_FRIENDS};
    if (FriendIdsOf(call.server, *call.server.GetAccount(them)).size() >= MAX_FRIENDS)
        return {.Result = Result::ERROR_RECEIVER_HAS_MAX_FRIENDS};
    // The two entries are the halves of one invitation. The checks above read the caller's lists
    // alone, so with one half missing, one of the two players would not see that an invitation is
    // open.
    mine.outgoing.push_back(them);
    theirs.incoming.push_back(me);
    return {.Result = Result::SUCCESS};
}

/// The back end sends the e-mail itself; an SMS the phone sends. Either way the contact counts as invited.
ReferContactListFriendResponse ReferContact(Call& call, const ReferContactListFriendRequest& request)
{
    using Result = ReferContactListFriendResponse::Types::Result;
    AddressBookState& book = BookOf(call.account);
    if (Text::ContainsIgnoreCase(request.ReceiverName, FILTERED_WORD))
        return {.Result = Result::ERROR_INAPPROPRIATE_RECEIVER_NAME};
    const auto contact =
        std::ranges::find_if(book.contacts, [&](const SyncedContact& kept) { return kept.id == request.ContactId; });
    // The end check must come first, as the rest reads the contact. The address referred to has to
    // be one that was uploaded for this very contact.
    if (contact == book.contacts.end() || !Shares({request.ContactInfo}, contact->emails, contact->phoneNumbers))
        return {.Result = Result::ERROR_CONTACT_NOT_FOUND};
    // This record is what makes IsInvited true at the next sync. A repeated referral is recorded
    // again.
    book.referrals.push_back({request.ContactId, std::string(EnumName(request.ContactMethod)), request.ContactInfo,
                              request.ReceiverName, request.AppStoreLink});
    return {.Result = Result::SUCCESS};
}

DismissContactListUpdateResponse DismissUpdate(Call& call, const DismissContactListUpdateRequest&)
{
    // A single dismissal is enough to silence ContactListInfo.
    ++BookOf(call.account).dismissals;
    return {.Result = DismissContactListUpdateResponse::Types::Result::SUCCESS};
}

NotifyContactListFriendsResponse NotifyFriends(Call& call, const NotifyContactListFriendsRequest&)
{
    using Result = NotifyContactListFriendsResponse::Types::Result;
    AddressBookState& book = BookOf(call.account);
    // The first request sets the flag and succeeds; those after it get ERROR_ALREADY_SENT.
    if (book.notified)
        return {.Result = Result::ERROR_ALREADY_SENT};
    book.notified = true;
    return {.Result = Result::SUCCESS};
}

/// New accounts among the contacts, until the player dismisses the list's update.
GetContactListInfoResponse ContactListInfo(Call& call, const GetContactListInfoRequest&)
{
    // Works on the contacts stored by SyncContacts, and matches them anew each time, so an account
    // created after the upload is found as well.
    AddressBookState& book = BookOf(call.account);
    if (book.dismissals > 0)
        return {};
    // The first new account ends the search. The caller is skipped, since a new player with their
    // own number in the address book would otherwise be reported to themselves.
    for (const SyncedContact& contact : book.contacts)
        for (const std::string& owner : OwnersOf(call, contact.emails, contact.phoneNumbers))
            if (owner != call.account.Id() && BookOf(*call.server.GetAccount(owner)).newlySignedUp)
                return {.HasNewAccountMatching = true};
    return {};
}

// Ties each action to its handler; the handlers are reached through here and not from one another.
const Server::Feature ADDRESS_BOOK([](Server& server) {
    server.On<SocialAction::SYNC_CONTACT_LIST_V2>(&SyncContacts);
    server.On<SocialAction::SEND_CONTACT_LIST_FRIEND_INVITE_V2>(&InviteContactAsFriend);
    server.On<SocialAction::REFER_CONTACT_LIST_FRIEND_V2>(&ReferContact);
    server.On<SocialAction::DISMISS_CONTACT_LIST_UPDATE_V2>(&DismissUpdate);
    server.On<SocialAction::NOTIFY_CONTACT_LIST_FRIENDS_V2>(&NotifyFriends);
    server.On<SocialAction::GET_CONTACT_LIST_INFO_V2>(&ContactListInfo);
});

} // namespace

} // namespace Sandbox

/*
 * Runs one contact sync as a chain of asynchronous steps that share a SyncRun. SyncContactList
 * asks for the settings and the phone's contacts together, filters the contacts, and splits them
 * into pages and the pages into batches. SendBatch sends the pages of one batch side by side and
 * calls itself for the next batch once they have all succeeded. Finish then reads the gathered
 * replies against the table of contacts sent and settles the promise. Initialize has to come
 * first, since a sync without its services fails.
 */
#include "platform/social/contacts/SyncContactHelperService.h"

#include "engine/ports/Preferences.h"
#include "foundation/logging/Log.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/social/core/CrossGameSocialConstants.h"
#include "platform/social/core/IClientSettingsService.h"
#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/core/INativeRequestService.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/core/SocialException.h"
#include "platform/social/core/SocialUtil.h"
#include "protocol/platform/SocialV2.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

using namespace Promises;
using Protos::SyncContactListRequest;
using Protos::SyncContactListResponse;
using ContactProto = SyncContactListRequest::Types::ContactProto;
using ContactPlayerProto = SyncContactListResponse::Types::ContactPlayerProto;
namespace Log = Debugging::Log;

// Contacts' addresses and names stay out of the log: a contact is named by its place in the address book or the
// list sent.

SyncContactHelper::ContactTable SyncContactHelper::FilterContacts(std::vector<ContactInfo> contacts)
{
    ContactTable kept;
    for (size_t index = 0; index < contacts.size(); ++index) {
        ContactInfo& contact = contacts[index];
        const std::string& id = contact.ContactId();
        Log::Verbose("Contact at {0} of the address book", index);
        const bool hasAddress = !contact.Emails.empty() || !contact.PhoneNumbers.empty();
        // The emplace stands last so that a contact turned away by an earlier test does not claim
        // its id: a nameless entry followed by a complete one with the same id keeps the second.
        // The value stored is the place the contact is about to take in kept.contacts, so the
        // push_back below must follow each successful emplace.
        if (id.empty() || !hasAddress || contact.Name.empty() || !kept.byId.emplace(id, kept.contacts.size()).second)
            continue;
        kept.contacts.push_back(std::move(contact));
    }
    return kept;
}

std::optional<InvitableContact> SyncContactHelper::ToInvitableContact(const ContactPlayerProto& entry,
                                                                      const ContactTable& sent)
{
    // The reply gives only an id and the matched players; name, emails and phone numbers come from
    // the contact that was sent, so an id outside the table cannot be turned into a result.
    const auto at = sent.byId.find(entry.ContactId);
    if (at == sent.byId.end()) {
        Log::Error("Server returned contact with unrecognized ID");
        return std::nullopt;
    }
    const size_t index = at->second;
    const ContactInfo* found = &sent.contacts[index];
    // Any status other than UNSET drops the contact, before its players are looked at.
    if (entry.Status != ContactPlayerProto::Types::ContactStatus::UNSET) {
        Log::Verbose("Contact {0} already invited", index);
        return std::nullopt;
    }
    InvitableContact contact{.ContactId = entry.ContactId,
                             .ContactMethod = found->ContactMethod(),
                             .Name = found->Name,
                             .Emails = found->Emails,
                             .PhoneNumbers = found->PhoneNumbers};
    if (entry.Player.empty()) {
        Log::Verbose("Contact {0} has no player proto. Not a Veltrix game player", index);
        contact.ContactType = ContactType::NotGamePlayer;
        return contact;
    }
    // This looks at every player of the contact before one is chosen: a single friend or self
    // entry drops the contact, even when another entry is a calling-game player.
    if (std::ranges::any_of(entry.Player, [](const auto& player) { return player.IsFriend || player.IsSelf; })) {
        Log::Verbose("Contact {0} has player proto that is self or friend. Skipping this contact.", index);
        return std::nullopt;
    }
    // A contact can match several players, so a newly signed-up one in the calling game is
    // preferred over an earlier one that is not new. With entries {calling, not new} and {calling,
    // new}, the second is chosen and IsNewlySignedUp becomes true; taking the first calling-game
    // player straight away would give false.
    auto chosen = std::ranges::find_if(
        entry.Player, [](const auto& player) { return player.IsCallingGamePlayer && player.IsNewlySignedUpPlayer; });
    if (chosen == entry.Player.end())
        chosen = std::ranges::find_if(entry.Player, [](const auto& player) { return player.IsCallingGamePlayer; });
    if (chosen != entry.Player.end()) {
        Log::Verbose("Contact {0} is player in calling game", index);
        contact.ContactType = ContactType::CallingGamePlayer;
        contact.IsNewlySignedUp = chosen->IsNewlySignedUpPlayer;
    } else {
        Log::Verbose("Contact {0} has no player in current game", index);
        // IsNewlySignedUp keeps its default of false here, even if a player of another game
        // carries the newly signed-up mark.
        contact.ContactType = ContactType::OtherGamePlayer;
    }
    return contact;
}

namespace {

/// One run's state, shared by the replies under way.
struct SyncRun {
    Ref<ICrossGameSocialService> service;
    Promise<std::vector<InvitableContact>> promise;
    // Set before the first batch goes out and only read afterwards, because the replies are
    // matched by the ids in it.
    SyncContactHelper::ContactTable sent;
    // Three levels: a batch holds pages, and a page holds the contacts of one request.
    std::vector<std::vector<std::vector<ContactProto>>> batches;
    // Gathered from all batches in sending order, refused replies included; Finish sorts them out.
    std::vector<SyncContactListResponse> replies;
};

ContactProto ToContactProto(const ContactInfo& contact)
{
    // Sent as the phone reports them: the matching to players is the server's.
    return {.ContactId = contact.ContactId(), .Email = contact.Emails, .PhoneNumber = contact.PhoneNumbers};
}

/// A page size or concurrency of zero or less would never end the split; the defaults take its place.
int32_t Positive(int32_t value, int32_t fallback)
{
    return value > 0 ? value : fallback;
}

void Finish(const std::shared_ptr<SyncRun>& run)
{
    std::vector<InvitableContact> contacts;
    std::vector<Failure> failures;
    for (const SyncContactListResponse& reply : run->replies) {
        // A refused page is a request that came back with a result other than SUCCESS. It does not
        // stop the later batches, so several refusals can be gathered here and reported together,
        // unlike a failed request, which ends the run in SendBatch.
        if (reply.Result != SyncContactListResponse::Types::Result::SUCCESS) {
            failures.emplace_back(
                SocialException("Failed to sync contacts with result " + std::string(EnumName(reply.Result))));
            continue;
        }
        for (const ContactPlayerProto& entry : reply.ContactPlayer)
            if (auto contact = SyncContactHelper::ToInvitableContact(entry, run->sent))
                contacts.push_back(std::move(*contact));
    }
    // One refused page fails the whole run, and returning here leaves the stored time as it was,
    // so the periodic refresh still measures from the last full sync.
    if (!failures.empty())
        return run->promise.CompleteFailed(AggregateException(std::move(failures)));
    // Stored as decimal milliseconds since the epoch, the form that
    // SyncContactManager::ShouldRefresh parses back.
    Preferences::SetString(CrossGameSocialConstants::LastSyncTimestampKey, std::to_string(TimeUtil::GetMsSinceEpoch()));
    run->promise.CompleteSucceeded(std::move(contacts));
}

void SendBatch(const std::shared_ptr<SyncRun>& run, size_t batchIndex)
{
    // This ends the recursion. It comes before the service test, so a run with no batches finishes
    // at index 0 as a success, without sending a request.
    if (batchIndex == run->batches.size())
        return Finish(run);
    if (!run->service)
        return run->promise.CompleteFailed(SocialException("No cross-game social service"));
    const auto& batch = run->batches[batchIndex];
    // Shared because both callbacks below need the futures after this function has returned, and
    // whichever runs disposes of them.
    auto pages = std::make_shared<std::vector<Future<SyncContactListResponse>>>();
    std::vector<IFuture> waits;
    for (const auto& page : batch) {
        Log::Verbose("Sending page of contacts with size {0}", page.size());
        pages->push_back(run->service->SyncContactList(page));
        waits.push_back(pages->back());
    }
    PromiseUtil::WhenAll(waits)
        .OnSucceeded(Unowned([run, pages, batchIndex] {
            // The values are taken into the run before the futures are disposed of in the next
            // loop.
            for (const auto& page : *pages)
                run->replies.push_back(page.SucceededValue());
            for (const auto& page : *pages)
                page.Dispose();
            // Starting the next batch only here keeps the number of requests under way within the
            // size of one batch.
            SendBatch(run, batchIndex + 1);
        }))
        .OnFailed(Unowned([run, pages](const Failure& failure) {
            for (const auto& page : *pages)
                page.Dispose();
            // A failed request ends the run at once: no further batch is sent, and the replies
            // already gathered are never read.
            run->promise.CompleteFailed(failure);
        }))
        .Dispose();
}

} // namespace

void SyncContactHelperService::Initialize(const ServiceLocator& serviceLocator)
{
    m_clientSettingsService = serviceLocator.TryGet<IClientSettingsService>();
    m_crossGameSocialService = serviceLocator.TryGet<ICrossGameSocialService>();
    m_nativeRequestService = serviceLocator.TryGet<INativeRequestService>();
}

Future<std::vector<InvitableContact>> SyncContactHelperService::SyncContactList()
{
    Future<std::vector<InvitableContact>> future;
    // The run takes its own reference to the service, and the callbacks capture the run instead of
    // this object, so they never read its fields.
    auto run = std::make_shared<SyncRun>(SyncRun{.service = m_crossGameSocialService,
                                                 .promise = Promise<std::vector<InvitableContact>>::Create(future)});
    // The cross-game social service is not tested here but in SendBatch, when there is a page to
    // send.
    if (!m_clientSettingsService || !m_nativeRequestService) {
        run->promise.CompleteFailed(SocialException("Contact sync is not initialized"));
        return future;
    }
    const Future<ClientSettings> settings = m_clientSettingsService->GetClientSettings();
    const Future<std::vector<ContactInfo>> contacts = m_nativeRequestService->GetContactList();
    PromiseUtil::WhenAll({settings, contacts})
        .OnSucceeded(Unowned([run, settings, contacts] {
            const ClientSettings values = settings.SucceededValue();
            run->sent = SyncContactHelper::FilterContacts(contacts.SucceededValue());
            std::vector<ContactProto> protos;
            protos.reserve(run->sent.contacts.size());
            for (const ContactInfo& contact : run->sent.contacts)
                protos.push_back(ToContactProto(contact));
            // The first split bounds the contacts in a request, the second the requests under way
            // together. With 250 contacts, a page size of 100 and a concurrency of 2, the pages
            // hold 100, 100 and 50 contacts, and the batches hold two pages and one.
            const auto pages = ListExt::SplitList(
                protos, Positive(values.ContactListSyncPageSize, ClientSettingsExt::DefaultPageSize));
            run->batches = ListExt::SplitList(
                pages, Positive(values.MaxConcurrentRpcs, ClientSettingsExt::DefaultMaxConcurrentRpcs));
            settings.Dispose();
            contacts.Dispose();
            SendBatch(run, 0);
        }))
        .OnFailed(Unowned([run, settings, contacts](const Failure& failure) {
            settings.Dispose();
            contacts.Dispose();
            run->promise.CompleteFailed(failure);
        }))
        .Dispose();
    return future;
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal

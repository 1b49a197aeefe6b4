/*
 * Covers contact syncing from the single record up to the component that runs it at start-up. The
 * first tests work on plain records: how an id is chosen, how contacts are filtered and sorted,
 * and how a server reply is matched to what was sent. The fixture then joins a simulated phone,
 * the sandbox server and the real client services, so a sync reads contacts, sends them in pages
 * and stores the time it finished. Tests judge a run by the pages the server received and by that
 * stored time, which also decides whether the next start-up sync is due.
 */
#include "tests/platform/social/SocialFixture.h"

#include "engine/ports/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "platform/social/contacts/SyncContactHelperService.h"
#include "platform/social/contacts/SyncContactManager.h"
#include "platform/social/core/AndroidRequestService.h"
#include "platform/social/core/ClientSettingsService.h"
#include "platform/social/core/CrossGameSocialConstants.h"
#include "platform/social/core/CrossGameSocialService.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/core/SocialUtil.h"
#include "protocol/platform/SocialV2.h"
#include "sandbox/device/social/PhoneContacts.h"
#include "sandbox/server/features/social/Friends.h"
#include "sandbox/server/features/socialmodule/AddressBook.h"
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using namespace Internal;
using namespace Protos;
using Sandbox::PhoneContacts;
using Social::Protos::SocialAction;
using ContactPlayer = SyncContactListResponse::Types::ContactPlayerProto;
using Player = ContactPlayer::Types::PlayerProto;

TEST(ContactRecordsTest, IdAndMethodComeFromTheAddresses)
{
    struct Case {
        ContactInfo contact;
        std::string id;
        ContactMethod method;
    };
    const Case cases[] = {
        {{"A", {"zed@x.test", "amy@x.test"}, {}}, "amy@x.test", ContactMethod::Multiple},
        {{"B", {"bo@x.test"}, {"+1555"}}, "bo@x.test", ContactMethod::Multiple},
        {{"C", {}, {"+1555"}}, "+1555", ContactMethod::Sms},
        {{"D", {"d@x.test"}, {}}, "d@x.test", ContactMethod::Email},
        {{"E", {}, {"+29", "+11"}}, "+11", ContactMethod::Multiple},
        {{"F", {}, {}}, "", ContactMethod::Unset},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.contact.ContactId(), c.id) << c.contact.Name;
        EXPECT_EQ(c.contact.ContactMethod(), c.method) << c.contact.Name;
    }
    ContactInfo kept{"G", {"b@x.test"}, {}};
    EXPECT_EQ(kept.ContactId(), "b@x.test");
    kept.Emails.insert(kept.Emails.begin(), "a@x.test");
    EXPECT_EQ(kept.ContactId(), "b@x.test") << "the id is kept once read";
    EXPECT_EQ(kept.ContactMethod(), ContactMethod::Multiple) << "the method is read afresh";
}

TEST(ContactRecordsTest, TheImportListPutsThisGamesNewPlayersFirst)
{
    // The input is in order of name, so the expected result can only come from the type being
    // compared first. Zoe leads as a new player of this game, then Abe of this game, Adam of
    // another game and Aaron, who plays none.
    std::vector<InvitableContact> contacts = {
        {.ContactType = ContactType::NotGamePlayer, .Name = "Aaron"},
        {.ContactType = ContactType::CallingGamePlayer, .Name = "Abe"},
        {.ContactType = ContactType::OtherGamePlayer, .Name = "Adam"},
        {.ContactType = ContactType::CallingGamePlayer, .IsNewlySignedUp = true, .Name = "Zoe"},
    };
    // Contacts that compare equal keep their input order, which std::sort would not promise.
    std::stable_sort(contacts.begin(), contacts.end());
    std::vector<std::string> names;
    for (const auto& contact : contacts)
        names.push_back(contact.Name);
    EXPECT_THAT(names, testing::ElementsAre("Zoe", "Abe", "Adam", "Aaron"));
    EXPECT_EQ(InvitableContact::Compare({.Name = "eve"}, {.Name = "EVE"}), 0) << "letter case is ignored";
}

TEST(ContactRecordsTest, OnlyNamedContactsWithAnAddressGoOutOncePerId)
{
    const auto table = SyncContactHelper::FilterContacts({{"Ada", {"a@x.test"}, {}},
                                                          {"Ada again", {"a@x.test", "z@x.test"}, {}},
                                                          {"", {}, {"+1555"}},
                                                          {"Nobody", {}, {}},
                                                          {"Bo", {}, {"+1666"}}});
    ASSERT_EQ(table.contacts.size(), 2u);
    EXPECT_EQ(table.contacts[0].Name, "Ada") << "the first of an id wins";
    EXPECT_EQ(table.contacts[1].Name, "Bo");
    // byId gives the position in the filtered list, not in the input: Bo was fifth but is found at
    // 1.
    EXPECT_EQ(table.byId.at("+1666"), 1u);
}

TEST(ContactRecordsTest, ReplyEntriesAreReadAsTheServerMarksThem)
{
    const auto table = SyncContactHelper::FilterContacts({{"Ada", {"a@x.test"}, {"+1"}}});
    // Entries that name no contact are taken to be about Ada, the one contact in the table, so
    // each case below states only the field it is about.
    const auto read = [&](ContactPlayer entry) {
        entry.ContactId = entry.ContactId.empty() ? "a@x.test" : entry.ContactId;
        return SyncContactHelper::ToInvitableContact(entry, table);
    };
    EXPECT_FALSE(read({.ContactId = "stranger@x.test"})) << "not sent";
    // An empty result means the contact is left out of the list. That happens to those already
    // invited, to friends and to the user's own account, and one friend among several players is
    // enough.
    EXPECT_FALSE(read({.Status = ContactPlayer::Types::ContactStatus::INVITED}));
    EXPECT_FALSE(read({.Player = {{.IsCallingGamePlayer = true}, {.IsFriend = true}}})) << "a friend, whatever else";
    EXPECT_FALSE(read({.Player = {{.IsSelf = true}}}));

    const auto none = read({});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->ContactType, ContactType::NotGamePlayer);
    EXPECT_EQ(none->ContactMethod, ContactMethod::Multiple);
    // The reply entry carries no phone number. It comes from the table of sent contacts, found by
    // id.
    EXPECT_EQ(none->PhoneNumbers, std::vector<std::string>{"+1"});
    // A player without any flag set counts as another game's.
    EXPECT_EQ(read({.Player = {{}}})->ContactType, ContactType::OtherGamePlayer);
    // It is enough that one of this game's players is new, even if an older one comes first.
    const auto newest =
        read({.Player = {{.IsCallingGamePlayer = true}, {.IsCallingGamePlayer = true, .IsNewlySignedUpPlayer = true}}});
    EXPECT_EQ(newest->ContactType, ContactType::CallingGamePlayer);
    EXPECT_TRUE(newest->IsNewlySignedUp);
    EXPECT_FALSE(read({.Player = {{.IsNewlySignedUpPlayer = true}, {.IsCallingGamePlayer = true}}})->IsNewlySignedUp)
        << "the newness of another game's player is not this game's";
}

/// Ada's phone against the sandbox's address book, with the contacts permission granted.
class ContactSyncTest : public SocialFixture {
protected:
    // Every test starts as if no sync had ever run. The helper is initialized last because it is
    // given the locator, which must hold its services by then.
    void SetUp() override
    {
        SocialFixture::SetUp();
        Preferences::DeleteKey(CrossGameSocialConstants::LastSyncTimestampKey);
        GetDevice().Permissions().SetGranted(PhoneContacts::READ_CONTACTS, true);
        clientSettings->Initialize(crossGame.get(), "");
        locator.AddInstance(crossGame);
        locator.AddInstance<IClientSettingsService>(clientSettings);
        locator.AddInstance(native);
        helper.Initialize(locator);
    }

    PhoneContacts& Phone() { return GetDevice().Get<PhoneContacts>(); }

    // Changes the settings on the server, not in the client, so call it before the sync that
    // should use them.
    void SetSyncSettings(int32_t pageSize, int32_t concurrency)
    {
        auto& settings = GetServer().State<Sandbox::CrossGameSocialFlags>()->settings.CrossGameSocialSettings.Mutable();
        settings.ContactListSyncPageSize = pageSize;
        settings.ContactListConcurrentRpcSize = concurrency;
    }

    // Contact 3 becomes "Contact 03" with "+15550003". The padding makes names sort by number
    // below 100, and a phone number as the sole address makes the method Sms.
    static std::vector<PhoneContacts::Contact> Numbered(int count)
    {
        std::vector<PhoneContacts::Contact> contacts;
        for (int i = 0; i < count; ++i)
            contacts.push_back({fmt::format("Contact {0:02}", i), {}, {fmt::format("+1555{0:04}", i)}});
        return contacts;
    }

    /// The sizes of the sync pages the server received, in order.
    std::vector<size_t> PageSizes()
    {
        std::vector<size_t> sizes;
        for (const auto& envelope : Envelopes()) {
            // The server also gets other requests, such as the one for settings, so the pages are
            // picked out by action before their payload is parsed.
            if (envelope.Action == uint32_t(SocialAction::SYNC_CONTACT_LIST_V2))
                sizes.push_back(SyncContactListRequest::Parse(envelope.Payload).Contact.size());
        }
        return sizes;
    }

    // Native requests move on only when native is updated, so it is updated on every turn of the
    // wait. A failure is thrown again as the original exception, so the test reports the real
    // cause and not a missing value.
    template <class T>
    T Deliver(const Promises::Future<T>& future)
    {
        EXPECT_TRUE(RunUntil([&] {
            native->Update();
            return future.IsCompleted();
        }));
        if (const Promises::Failure failure = future.FailedException())
            std::rethrow_exception(failure.Thrown());
        return future.SucceededValue();
    }

    // Waits like Deliver but returns the failure's message, for runs that are expected to fail.
    std::string DeliverFailure(const Promises::Future<std::vector<InvitableContact>>& future)
    {
        EXPECT_TRUE(RunUntil([&] {
            native->Update();
            return future.IsCompleted();
        }));
        return future.FailedException().Message();
    }

    ServiceLocator locator;
    std::shared_ptr<ICrossGameSocialService> crossGame = std::make_shared<CrossGameSocialService>(Rpc());
    std::shared_ptr<ClientSettingsService> clientSettings = std::make_shared<ClientSettingsService>();
    std::shared_ptr<INativeRequestService> native = NativeRequestServiceFactory::Create();
    SyncContactHelperService helper;
};

// With a page size of 20, 45 contacts make pages of 20, 20 and 5. The limit of two requests at a
// time means the third page needs a second batch, and the result must still hold all 45.
TEST_F(ContactSyncTest, PagesGoInBatchesAndMatchThePlatformsPlayers)
{
    const std::string bo = GetServer().EnsureAccount(Sandbox::UserAuthSource::PROVIDER, "bo");
    const std::string cy = GetServer().EnsureAccount(Sandbox::UserAuthSource::PROVIDER, "cy");
    // These addresses are the numbers of contacts 3 and 7 in Numbered, so the server matches
    // exactly those two.
    GetServer().GetAccount(bo)->Get<Sandbox::AddressBookState>() = {.addresses = {"+15550003"}, .newlySignedUp = true};
    GetServer().GetAccount(cy)->Get<Sandbox::AddressBookState>() = {.addresses = {"+15550007"}, .otherGameOnly = true};
    SetSyncSettings(20, 2);
    Phone().SetContacts(Numbered(45));

    std::vector<InvitableContact> contacts = Deliver(helper.SyncContactList());
    EXPECT_THAT(PageSizes(), testing::ElementsAre(20u, 20u, 5u));
    ASSERT_EQ(contacts.size(), 45u);
    // Sorting brings the matched players to the front: contact 3 as a new player of this game,
    // contact 7 as another game's, then the 43 unmatched ones.
    std::stable_sort(contacts.begin(), contacts.end());
    EXPECT_EQ(contacts[0].Name, "Contact 03");
    EXPECT_EQ(contacts[0].ContactType, ContactType::CallingGamePlayer);
    EXPECT_TRUE(contacts[0].IsNewlySignedUp);
    EXPECT_EQ(contacts[1].ContactType, ContactType::OtherGamePlayer);
    EXPECT_EQ(contacts[2].ContactType, ContactType::NotGamePlayer);
    EXPECT_EQ(contacts[2].ContactMethod, ContactMethod::Sms);
    const auto stored = Text::Parse<int64_t>(Preferences::GetString(CrossGameSocialConstants::LastSyncTimestampKey));
    ASSERT_TRUE(stored);
    // Exact equality needs a clock that has not moved since the sync stored its time, so nothing
    // that runs frames may be put before this check.
    EXPECT_EQ(*stored, TimeUtil::GetMsSinceEpoch());
    EXPECT_TRUE(Await(crossGame->HasContactsWithNewAccounts()));
    EXPECT_EQ(LogText().find("+1555"), std::string::npos) << "no contact's number in the log";
}

// The page size is one over the server's limit, so the limit plus 6 contacts split into a page
// that is refused and a page of 5 that fits. Ten requests may run at once, so both go out
// together, and one refusal fails the whole run.
TEST_F(ContactSyncTest, ARefusedPageFailsTheRunAndKeepsTheLastTime)
{
    Preferences::SetString(CrossGameSocialConstants::LastSyncTimestampKey, "12345");
    SetSyncSettings(Sandbox::MAX_CONTACTS_PER_QUERY + 1, 10);
    Phone().SetContacts(Numbered(Sandbox::MAX_CONTACTS_PER_QUERY + 6));
    EXPECT_EQ(
        DeliverFailure(helper.SyncContactList()),
        "One or more errors occurred. (Failed to sync contacts with result ERROR_EXCEEDS_MAX_CONTACTS_PER_QUERY)");
    EXPECT_THAT(PageSizes(), testing::ElementsAre(Sandbox::MAX_CONTACTS_PER_QUERY + 1, 5u))
        << "both pages were answered";
    // The old value must survive, or a failed run would put off the next start-up sync as if it
    // had worked.
    EXPECT_EQ(Preferences::GetString(CrossGameSocialConstants::LastSyncTimestampKey), "12345");
}

// The one contact has a number but no name, so filtering leaves nothing to send. The run still
// succeeds and stores its time.
TEST_F(ContactSyncTest, NoContactsSendNothingAndStillCount)
{
    Phone().SetContacts({{"", {}, {"+1555"}}});
    EXPECT_TRUE(Deliver(helper.SyncContactList()).empty());
    EXPECT_TRUE(PageSizes().empty());
    EXPECT_FALSE(Preferences::GetString(CrossGameSocialConstants::LastSyncTimestampKey).empty());
}

TEST_F(ContactSyncTest, TheStartUpSyncWaitsForTheInterval)
{
    struct Case {
        std::string stored;
        int64_t ago;
        bool syncs;
    };
    const int64_t interval = ClientSettingsExt::DefaultSyncIntervalMs;
    // An empty or unreadable time is never due. A readable one is due only once more than the
    // interval has passed: exactly the interval is too early, one millisecond more is enough.
    const Case cases[] = {{"", 0, false}, {"soon", 0, false}, {"", interval, false}, {"", interval + 1, true}};
    for (const Case& c : cases) {
        // An empty stored text with a nonzero ago asks for a time that far in the past; with ago
        // at 0 the text is written as it is.
        Preferences::SetString(CrossGameSocialConstants::LastSyncTimestampKey,
                               c.stored.empty() && c.ago ? std::to_string(TimeUtil::GetMsSinceEpoch() - c.ago)
                                                         : c.stored);
        EXPECT_EQ(SyncContactManager::ShouldRefresh(interval), c.syncs) << c.stored << " " << c.ago;
    }
    // Only "soon" is reported. An empty value is the normal state before the first sync and logs
    // nothing.
    EXPECT_EQ(TakeErrors("Failed to parse refresh time string soon"), 1);
}

TEST_F(ContactSyncTest, TheStartUpComponentSyncsOnceDueAndAsksToGo)
{
    Phone().SetContacts(Numbered(3));
    // Makes a new component for each run and waits for it to ask for its removal, which it does
    // whether or not it synced. The server's pages are counted before and after, and three
    // contacts fit in one page, so a sync adds exactly 1. The callback writes to a local, so the
    // wait must come before the return.
    const auto run = [&](bool expectSync) {
        const size_t before = PageSizes().size();
        const Ref<SyncContactManager> manager = SceneObject::Create("Sync")->AddComponent<SyncContactManager>();
        bool destroyed = false;
        manager->Initialize(Rpc(), GetPlugin()->DeviceManager(), Unowned([&] { destroyed = true; }));
        manager->TryPeriodicRefreshContacts();
        EXPECT_TRUE(RunUntil([&] { return destroyed; }));
        EXPECT_EQ(PageSizes().size() - before, expectSync ? 1u : 0u);
    };
    run(false); // Never synced here: the import screen makes the first sync.
    Preferences::SetString(CrossGameSocialConstants::LastSyncTimestampKey,
                           std::to_string(TimeUtil::GetMsSinceEpoch() - ClientSettingsExt::DefaultSyncIntervalMs - 1));
    run(true);
    GetServer().State<Sandbox::CrossGameSocialFlags>()->features.CrossGameSocialSettings.Mutable().DisabledFeatures = {
        SocialClientFeatures::Types::CrossGameSocialClientSettingsProto::Types::FeatureType::ADDRESS_BOOK_IMPORT};
    // A time of 0 is long overdue, so the disabled feature is the only thing left that can hold
    // the sync back.
    Preferences::SetString(CrossGameSocialConstants::LastSyncTimestampKey, "0");
    run(false);
    // The feature is enabled again so that the last run is stopped by the missing permission and
    // not by the flag.
    GetServer().State<Sandbox::CrossGameSocialFlags>()->features = {};
    GetDevice().Permissions().SetGranted(PhoneContacts::READ_CONTACTS, false);
    run(false);
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial

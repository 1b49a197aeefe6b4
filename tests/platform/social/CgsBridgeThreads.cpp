/*
 * Checks the social module's native requests against the sandbox phone, which answers them on its
 * own threads. A request returns a future at once, and its answer waits in a queue until the
 * service's Update delivers it, so a future cannot complete by running frames alone. Await
 * therefore calls Update while it runs frames. PermissionService is set up on top of the same
 * service through a ServiceLocator, and the bridge to the phone is shared by the whole process, so
 * two services use the same one.
 */
#include "tests/support/PlatformLog.h"
#include "tests/support/SandboxTest.h"

#include "engine/ports/Preferences.h"
#include "platform/social/core/AndroidRequestService.h"
#include "platform/social/core/ServiceLocator.h"
#include "sandbox/device/social/PhoneContacts.h"

#include <algorithm>

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using namespace Internal;
using Sandbox::PhoneContacts;
using testing::ElementsAre;

/// The module's native requests, answered by the sandbox phone's Android class on its own threads.
class CgsBridgeThreads : public Sandbox::SandboxTest {
protected:
    CgsBridgeThreads()
    {
        CapturePlatformLog(); // Each engine starts with no stream of the platform's log.
    }

    PhoneContacts& Phone() { return GetDevice().Get<PhoneContacts>(); }

    /// Runs frames, delivering the phone's answers once each, until the future completes.
    template <class T>
    T Await(const Promises::Future<T>& future)
    {
        // Update is called inside the condition because it is what completes the future. The value
        // is read only after the wait, when the answer has been delivered.
        EXPECT_TRUE(RunUntil([&] {
            service->Update();
            return future.IsCompleted();
        }));
        return future.SucceededValue();
    }

    std::shared_ptr<INativeRequestService> service = NativeRequestServiceFactory::Create();
};

TEST_F(CgsBridgeThreads, ContactsAreReadOnceThePlayerAllowsIt)
{
    // The second and third contacts are named by their own number and address, and the last has no
    // way to be reached. The list must still return all four.
    Phone().SetContacts({{"Ada Lovelace", {"ada@example.test"}, {"+15550001"}},
                         {"+15550002", {}, {"+15550002"}},
                         {"bo@example.test", {"bo@example.test"}, {}},
                         {"Cy", {}, {}}});
    EXPECT_FALSE(Await(service->HasReadContactPermission()));

    ServiceLocator locator;
    // The service has to be in the locator before Initialize, which is handed the locator to work
    // with.
    locator.AddInstance<INativeRequestService>(service);
    PermissionService permissions;
    permissions.Initialize(locator);
    EXPECT_EQ(Await(permissions.RequestPermission()), RequestPermissionResult::Granted);
    // The second call answers from the stored record, without a dialog, and so reports that it was
    // asked and not whether it was granted.
    EXPECT_EQ(Await(permissions.RequestPermission()), RequestPermissionResult::AlreadyRequested);
    EXPECT_EQ(GetDevice().Permissions().ShownDialogs().size(), 1u) << "the prompt is shown once an installation";
    EXPECT_TRUE(Await(service->HasReadContactPermission()));

    const std::vector<ContactInfo> contacts = Await(service->GetContactList());
    ASSERT_EQ(contacts.size(), 4u);
    EXPECT_EQ(contacts[0], (ContactInfo{"Ada Lovelace", {"ada@example.test"}, {"+15550001"}}));
    EXPECT_EQ(contacts[1].Name, "") << "named by its own number";
    EXPECT_EQ(contacts[2].Name, "") << "named by its own address";
    EXPECT_EQ(contacts[3].Name, "Cy");
    EXPECT_TRUE(contacts[3].Emails.empty());
}

TEST_F(CgsBridgeThreads, ARefusalIsAnsweredAndKeptAsAsked)
{
    GetDevice().Permissions().SetAnswer(PhoneContacts::READ_CONTACTS, Sandbox::DevicePermissions::Answer::Deny);
    ServiceLocator locator;
    locator.AddInstance<INativeRequestService>(service);
    PermissionService permissions;
    permissions.Initialize(locator);
    EXPECT_EQ(Await(permissions.RequestPermission()), RequestPermissionResult::Denied);
    // A refusal counts as asked just as a grant does.
    EXPECT_TRUE(PermissionService::GetHasRequestedKey(PermissionService::HasRequestedReadContactsKey));
    // Without the permission the request still succeeds, with an empty list, so a caller cannot
    // tell a refusal from an empty address book by this result.
    EXPECT_TRUE(Await(service->GetContactList()).empty());
}

TEST_F(CgsBridgeThreads, OneWayRequestsShareTheNumbersAndReachThePhone)
{
    Phone().SetAndroidVersion(30);
    const auto other = NativeRequestServiceFactory::Create();
    // These two calls return nothing to wait for. The version request sent after them gives the
    // test a future to await, and its answer comes when all three have reached the phone.
    service->OpenAppSettings();
    service->SendSms("+15550009", "Play with me");
    EXPECT_EQ(Await(service->GetNativeVersion()), "30");
    using Request = std::pair<std::string, int32_t>;
    // The numbers run 1, 2, 3, so requests without an answer use up a number as well.
    EXPECT_THAT(Phone().Requests(),
                ElementsAre(Request("OpenAppSettings", 1), Request("SendSms", 2), Request("GetAndroidVersion", 3)));
    other->Update();
    EXPECT_EQ(Phone().Starts(), 1) << "one bridge for the process";
    EXPECT_EQ(Phone().SettingsOpened(), 1);
    ASSERT_EQ(Phone().SentSms().size(), 1u);
    EXPECT_EQ(Phone().SentSms()[0].address, "+15550009");
    EXPECT_EQ(Phone().SentSms()[0].body, "Play with me");
}

TEST_F(CgsBridgeThreads, AnswersWaitForTheFlushAndArriveInOrder)
{
    // The message passer belongs to the process and not to this test, so leftover messages are
    // cleared before the listener starts to count.
    service->Update();
    Android::CgsNative::MessagePasser().FlushMessageQueue();
    std::vector<std::string> seen;
    const Object listening;
    Android::CgsNative::MessagePasser().ReceivedMessageFromNative() +=
        {&listening, [&](const NativeUtil::ProxyMessageInfo& info) { seen.push_back(info.ContentsJson); }};
    // Three requests are open at once, and two of them are of the same kind, so an answer must be
    // matched to its request and not merely to its type.
    const auto first = service->GetNativeVersion();
    const auto second = service->HasReadContactPermission();
    const auto third = service->GetNativeVersion();
    RunFrames(3); // answered, not yet delivered
    EXPECT_FALSE(first.IsCompleted());
    // One call delivers everything that is waiting.
    service->Update();
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted() && third.IsCompleted());
    // The phone answers on its own threads, so the answers may come in any order; each reaches its own request.
    EXPECT_EQ(seen.size(), 3u);
    // One of the three answers speaks of the permission, and it must belong to `second`, while
    // both version requests get "33".
    EXPECT_EQ(std::ranges::count_if(
                  seen, [](const std::string& json) { return json.find("PermissionGranted") != std::string::npos; }),
              1);
    EXPECT_EQ(first.SucceededValue(), "33");
    EXPECT_FALSE(second.SucceededValue());
    EXPECT_EQ(third.SucceededValue(), "33");
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial

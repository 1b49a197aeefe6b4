/*
 * Checks that the client uploads the phone's contacts unasked at start-up, but only once an
 * earlier sync is old enough. The first launch has no earlier sync and must send nothing. The
 * stored sync time is then moved back past the interval and the game restarted, and the server's
 * request counts show the result.
 */
#include "engine/ports/Preferences.h"
#include "platform/social/core/CrossGameSocialConstants.h"
#include "platform/social/core/SocialUtil.h"
#include "sandbox/device/DevicePermissions.h"
#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/device/social/PhoneContacts.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/socialmodule/AddressBook.h"

namespace Sandbox {

namespace {

namespace Constants = Veltrix::Platform::CrossGameSocial::CrossGameSocialConstants;
namespace TimeUtil = Veltrix::Platform::CrossGameSocial::TimeUtil;

constexpr const char* ADA = "ada@example.test";
/// A little over the server's default interval of 20 days.
constexpr int64_t TWENTY_DAYS_AND_A_MINUTE_MS = 1'728'000'000 + 60'000;

// Sums over every account on the server, so the caller needs no account id; with no accounts it
// gives 0.
int SyncRequests(Server& server)
{
    int requests = 0;
    for (const std::string& id : server.AccountIds())
        requests += server.GetAccount(id)->Get<AddressBookState>().syncRequests;
    return requests;
}

void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    journey.GetDevice().Get<GoogleSignIn>().user = ADA;
    journey.GetDevice().Permissions().SetGranted(PhoneContacts::READ_CONTACTS, true);
    std::vector<PhoneContacts::Contact> contacts;
    for (int i = 0; i < 45; ++i)
        contacts.push_back({fmt::format("Contact {0}", i), {}, {fmt::format("+1555{0:04}", i)}});
    // The list is kept, not moved from, because the restart below sets it again.
    journey.GetDevice().Get<PhoneContacts>().SetContacts(contacts);

    // The first start never syncs by itself: the import screen makes the first sync.
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMap(journey);
    // An absence cannot be waited for, so an unwanted sync gets five seconds to show itself.
    journey.RunSeconds(5);
    journey.Expect(SyncRequests(server) == 0, "no sync before the first import");

    // Twenty days after the last full sync, the next start syncs alone: 45 contacts in pages of 20.
    Preferences::SetString(Constants::LastSyncTimestampKey,
                           std::to_string(TimeUtil::GetMsSinceEpoch() - TWENTY_DAYS_AND_A_MINUTE_MS));
    journey.Quit();
    // Permission and contacts are set again before the launch, so the start-up sync finds both.
    journey.GetDevice().Permissions().SetGranted(PhoneContacts::READ_CONTACTS, true);
    journey.GetDevice().Get<PhoneContacts>().SetContacts(contacts);
    journey.Launch();
    FirstLaunch::WaitForTheMapsScreen(journey);
    // 45 contacts make pages of 20, 20 and 5, hence three requests, counted from the zero checked
    // above.
    journey.WaitFor("the start-up sync", [&] { return SyncRequests(server) == 3; });
    journey.RunSeconds(2);
    const auto stored = Text::Parse<int64_t>(Preferences::GetString(Constants::LastSyncTimestampKey));
    // The backdated time is over 1,728,000,000 ms old and fails this limit, so only a newly
    // written one passes; a missing or unreadable value fails too.
    journey.Expect(stored && TimeUtil::GetMsSinceEpoch() - *stored < 60'000, "the sync's time stored");
    journey.Screenshot("synced-at-start");
}

const Script SCRIPT("After twenty days the client syncs the phone's contacts by itself at start-up", &Play);

} // namespace

} // namespace Sandbox

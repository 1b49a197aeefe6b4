/*
 * Walks a player through a refused contacts permission: from the friend search into the import, a
 * denial by the system, back out, and in again to the page that leads to the system settings.
 * Server and device are prepared first, then the same search screen serves both rounds. The second
 * round depends on the refusal left by the first, so their order matters.
 */
#include "engine/ports/Preferences.h"
#include "engine/scene/Scene.h"
#include "platform/social/core/AndroidRequestService.h"
#include "protocol/platform/PlatformSocial.h"
#include "sandbox/device/DevicePermissions.h"
#include "sandbox/device/social/PhoneContacts.h"
#include "sandbox/journeys/FriendsSteps.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"
#include "social/friends/SearchFriendViewController.h"

namespace Sandbox {

namespace {

using namespace FriendsSteps;
using Tutorial = Veltrix::Platform::Protos::SocialSettings::Types::TutorialType;

constexpr const char* ADA = "ada@example.test";

// Needs the friend search screen in front, and is called once per round. It waits for the
// rationale page, so it would time out on an account that still has the visibility page ahead of
// it.
void OpenTheImport(Journey& journey)
{
    journey.Tap("AddressBook");
    journey.WaitForText("Find friends from your contacts");
    journey.RunSeconds(0.5);
}

void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    Name(server, ADA, "Ada");
    // Marked done before signing up, so the client finds the visibility page already completed and
    // the import opens on the rationale.
    server.GetAccount(AccountOf(server, ADA))->Get<CrossGameSocialState>().playerSettings.CompletedTutorials = {
        Tutorial::ADDRESS_BOOK_DISCOVERABILITY};
    SignUp(journey, ADA);
    journey.GetDevice().Permissions().SetGranted(PhoneContacts::READ_CONTACTS, false);
    journey.GetDevice().Permissions().SetAnswer(PhoneContacts::READ_CONTACTS, DevicePermissions::Answer::Deny);
    // With the key gone, the first Continue counts as a first request; a leftover one could lead
    // straight to the settings page.
    Preferences::DeleteKey(
        Veltrix::Platform::CrossGameSocial::Internal::PermissionService::HasRequestedReadContactsKey);

    OpenTheFriends(journey);
    journey.Tap("Add friend");
    journey.WaitFor("the search screen",
                    [] { return bool(Scenes::FindComponent<Tavro::SearchFriendViewController>()); });

    // The onboarding was done before, so the rationale comes alone; the player goes on and refuses the system.
    OpenTheImport(journey);
    journey.Screenshot("rationale");
    journey.Tap("Continue");
    journey.WaitForNoText("Find friends from your contacts");
    journey.RunSeconds(1);
    journey.Screenshot("refused");
    journey.Tap("Close");
    journey.RunSeconds(1);

    // The system asks only once: the second time the screen shows the way through the settings.
    OpenTheImport(journey);
    journey.Tap("Continue");
    journey.WaitForText("Allow contacts");
    journey.RunSeconds(0.5);
    journey.Screenshot("manual-permission");
    journey.Tap("Open settings");
    journey.WaitForNoText("Allow contacts");
    // Exactly one: the refusal in the first round must not have opened the settings as well.
    journey.Expect(journey.GetDevice().Get<PhoneContacts>().SettingsOpened() == 1, "the settings page opened");
    journey.RunSeconds(1);
    journey.Screenshot("back-on-search");
}

const Script SCRIPT("A refused contacts permission, then the way through the system settings", &Play);

} // namespace

} // namespace Sandbox

#include "engine/scene/Scene.h"
#include "platform/social/contacts/AddressBookManager.h"
#include "platform/social/screens/addressbook/ContactListScroller.h"
#include "protocol/platform/PlatformSocial.h"
#include "sandbox/device/DevicePermissions.h"
#include "sandbox/device/social/PhoneContacts.h"
#include "sandbox/journeys/FriendsSteps.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/social/Friends.h"
#include "sandbox/server/features/socialmodule/AddressBook.h"
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"
#include "social/friends/SearchFriendViewController.h"

namespace Sandbox {

namespace {

using namespace FriendsSteps;
using Consent = Veltrix::Platform::Protos::SocialSettings_ConsentStatus;

constexpr const char* ADA = "ada@example.test";
constexpr const char* BO = "bo@example.test";

/// The five contacts that the run invites or looks at, and forty more, as a phone's address book holds them: the
/// names of the others hold neither "Di" nor "Ed", which the run searches for.
std::vector<PhoneContacts::Contact> AddressBook()
{
    std::vector<PhoneContacts::Contact> contacts{
        {"Bo Berg", {}, {"+15550002"}},
        {"Cy Castillo", {"cy@example.test"}, {}},
        {"Di Dunmore", {"di@example.test"}, {"+15550004", "+15550005"}},
        {"Ed Ekwueme", {}, {"+15550006"}},
        {"\u0633\u0627\u0631\u0629 \u0623\u062d\u0645\u062f", {}, {"+15550007"}}}; // shaped in its row
    const char* const first[] = {"Fay", "Gus", "Hal", "Ivy", "Jo", "Kai", "Lou", "Max", "Nia", "Oz"};
    const char* const last[] = {"Park", "Quinn", "Rowe", "Sato"};
    int number = 100;
    for (const char* surname : last) {
        for (const char* name : first) {
            std::vector<std::string> emails;
            if (number % 3 == 0)
                emails.push_back(fmt::format("{0}.{1}@example.test", name, surname));
            contacts.push_back(
                {fmt::format("{0} {1}", name, surname), std::move(emails), {fmt::format("+1555{0:04}", number++)}});
        }
    }
    return contacts;
}

AddressBookState& BookOf(Journey& journey, const char* user)
{
    Server& server = journey.GetServer();
    return server.GetAccount(AccountOf(server, user))->Get<AddressBookState>();
}

void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    Name(server, ADA, "Ada");
    Name(server, BO, "Bo");
    BookOf(journey, BO).addresses = {"+15550002"};
    SignUp(journey, ADA);
    PhoneContacts& phone = journey.GetDevice().Get<PhoneContacts>();
    phone.SetContacts(AddressBook());
    journey.GetDevice().Permissions().SetGranted(PhoneContacts::READ_CONTACTS, false);
    journey.GetDevice().Permissions().SetAnswer(PhoneContacts::READ_CONTACTS, DevicePermissions::Answer::Grant);

    // The friend search offers the import; the first import starts with the two-page onboarding.
    OpenTheFriends(journey);
    journey.Tap("Add friend");
    journey.WaitFor("the search screen",
                    [] { return bool(Scenes::FindComponent<Tavro::SearchFriendViewController>()); });
    journey.Tap("AddressBook");
    journey.WaitForText("Let friends find you");
    journey.RunSeconds(1);
    journey.Screenshot("onboarding-visibility");
    journey.Tap("NextPage");
    journey.WaitForText("Find friends from your contacts");
    journey.RunSeconds(1);
    journey.Screenshot("onboarding-permission");
    journey.Tap("Continue");

    // The system asks, the player allows, and the contacts load; with no full name yet the input comes first.
    journey.WaitForText("Your full name");
    const auto& dialogs = journey.GetDevice().Permissions().ShownDialogs();
    journey.Expect(std::ranges::count(dialogs, PhoneContacts::READ_CONTACTS) == 1,
                   fmt::format("the system asked once: {0}", fmt::join(dialogs, ",")));
    const auto& settings = server.GetAccount(AccountOf(server, ADA))->Get<CrossGameSocialState>().accountSettings;
    journey.Expect(settings.ContactListConsent == Consent::OPT_IN, "the visibility choice saved");
    // Only the contact who plays is named; the forty-odd to invite are not counted among them.
    journey.WaitForText("Bo Berg already plays");
    journey.RunSeconds(0.5);
    journey.Screenshot("full-name");
    journey.Tap("Field");
    journey.Type("Ada Lovelace");
    journey.Tap("Save");
    journey.WaitForNoText("Your full name");
    journey.WaitFor("the new contacts dismissed", [&] { return BookOf(journey, ADA).dismissals == 1; });
    journey.WaitForText("Bo Berg");
    journey.WaitFor("every contact of the phone in the list", [] {
        const auto list = Scenes::FindComponent<Veltrix::Platform::CrossGameSocial::Internal::ContactListScroller>();
        return list && list->AllContacts().size() == 45;
    });
    journey.RunSeconds(0.5);
    journey.Screenshot("contacts");

    // Bo plays this game: a friend invite, then the row goes.
    journey.Tap("Cell 0/Invite");
    journey.WaitForText("Send Bo Berg a friend invite?");
    journey.Tap("Send");
    journey.WaitForText("Your invitation to Bo Berg is on its way.");
    journey.Screenshot("friend-invited");
    journey.Tap("OK");
    journey.WaitForNoText("Bo Berg");
    const auto& incoming = server.GetAccount(AccountOf(server, BO))->Get<FriendshipState>().incoming;
    journey.Expect(std::ranges::find(incoming, AccountOf(server, ADA)) != incoming.end(), "Bo has Ada's request");

    // Di has two numbers and an address: the player picks the address and sees the e-mail before it goes.
    journey.Tap("Search/Icon"); // the icon puts the keyboard in the search field
    journey.Type("Di");
    journey.WaitForNoText("Cy Castillo");
    journey.Tap("Cell 0/Invite");
    journey.WaitForText("Invite Di Dunmore");
    journey.RunSeconds(0.5);
    journey.Screenshot("contact-method");
    journey.Tap("di@example.test");
    journey.Tap("Invite");
    journey.WaitForText("E-mail Di Dunmore");
    journey.RunSeconds(0.5);
    journey.Screenshot("email-invite");
    journey.Tap("Send");
    journey.WaitForText("Your invitation to Di Dunmore is on its way.");
    journey.Tap("OK");
    journey.WaitForNoText("Di Dunmore");
    const auto& referrals = BookOf(journey, ADA).referrals;
    journey.Expect(!referrals.empty() && referrals.back().method == "EMAIL"
                       && referrals.back().contactInfo == "di@example.test",
                   "the e-mail went to Di's address");

    // Ed has one number: the invitation leaves as an SMS and his row stays.
    journey.Tap("Search/Field");
    for (int i = 0; i < 2; ++i)
        journey.Press(Key::Backspace);
    journey.Type("Ed");
    journey.WaitForNoText("Cy Castillo");
    journey.Tap("Cell 0/Invite");
    journey.WaitFor("the SMS sent", [&] { return !phone.SentSms().empty(); });
    journey.Expect(phone.SentSms().front().address == "+15550006", "the SMS went to Ed's number");
    journey.RunSeconds(1);
    journey.Screenshot("sms-invited");

    // The Arabic name, last in the list, is found by its number and stands shaped in its row.
    journey.Tap("Search/Field");
    for (int i = 0; i < 2; ++i)
        journey.Press(Key::Backspace);
    journey.Type("0007");
    journey.WaitForNoText("Ed Ekwueme");
    journey.WaitFor("one row, Sara's", [] {
        const auto list = Scenes::FindComponent<Veltrix::Platform::CrossGameSocial::Internal::ContactListScroller>();
        return list && list->DisplayedContacts().size() == 1
               && list->DisplayedContacts().front().InvitableContactInfo().PhoneNumbers
                      == std::vector<std::string>{"+15550007"};
    });
    journey.RunSeconds(0.5);
    journey.Screenshot("arabic-contact");
    journey.Expect(bool(Scenes::FindComponent<Veltrix::Platform::CrossGameSocial::AddressBookManager>()),
                   "the import stays open");
}

const Script SCRIPT("A first import: the onboarding, the system's question, the full name, and three invitations",
                    &Play);

} // namespace

} // namespace Sandbox

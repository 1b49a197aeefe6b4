/*
 * Drives the address book import from start to finish through AddressBookManager, against the
 * sandbox's server and phone. A test first arranges server settings, the phone's contacts and the
 * read permission, then starts the flow and runs frames until the screen, modal or toast it waits
 * for appears. Taps are made by calling the handlers of rows and modals directly, and outcomes are
 * read from the screens, the log, the server's records and the phone's sent SMS. The manager
 * reports the end of a flow through a callback that sets `ended`, so a test that runs a second
 * flow must reset that flag first. The last test needs none of this and checks on plain data how
 * the manual permission steps are chosen.
 */
#include "tests/platform/social/SocialFixture.h"

#include "engine/content/Content.h"
#include "engine/ports/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Toggle.h"
#include "platform/social/contacts/AddressBookManager.h"
#include "platform/social/contacts/ContactInvites.h"
#include "platform/social/core/AndroidRequestService.h"
#include "platform/social/core/CrossGameSocialConstants.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/Modals.h"
#include "platform/social/screens/addressbook/AddressBookImportGuiController.h"
#include "platform/social/screens/addressbook/ContactInviteModals.h"
#include "platform/social/screens/addressbook/ContactListScroller.h"
#include "platform/social/screens/addressbook/ManualPermissionGuiController.h"
#include "platform/social/screens/widgets/FullNameInput.h"
#include "protocol/platform/PlatformSocial.h"
#include "sandbox/device/social/PhoneContacts.h"
#include "sandbox/server/features/social/Friends.h"
#include "sandbox/server/features/socialmodule/AddressBook.h"
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"
#include "ui/kit/UITextView.h"

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using namespace Internal;
using namespace Protos;
using Sandbox::PhoneContacts;
using Consent = SocialSettings::Types::ConsentStatus;
using Tutorial = SocialSettings::Types::TutorialType;

/// The import flow as the game starts it, over the sandbox's server and phone, signed in as "ada", whose full name
/// is known. Bo plays this game under a number in Ada's address book.
class AddressBookFlowTest : public SocialFixture {
protected:
    // Nothing starts here: the flow waits for StartAbiOnboardingFlow or the onboarding's answer.
    // That leaves a test free to replace contacts, settings and permission after SetUp, as long as
    // it does so before it starts the flow.
    void SetUp() override
    {
        // The base comes first because the lines below already use its server, device and plugin.
        SocialFixture::SetUp();
        ada = GetServer().EnsureAccount(Sandbox::UserAuthSource::PROVIDER, "ada");
        bo = GetServer().EnsureAccount(Sandbox::UserAuthSource::PROVIDER, "bo");
        GetServer().GetAccount(ada)->Get<Sandbox::CrossGameSocialState>().accountSettings.FullName = "Ada Lovelace";
        // This is the number that Bo's entry in the phone carries below. The match is what turns
        // that row into a friend invite, while the other rows go out by SMS or email.
        GetServer().GetAccount(bo)->Get<Sandbox::AddressBookState>().addresses = {"+15550002"};
        // The fields are name, email addresses and phone numbers. The entries cover the ways to
        // invite: Bo is a player, Cy has one address, Ed has one number, and Di has three methods
        // and so must be asked which to use.
        Phone().SetContacts({{"Bo", {}, {"+15550002"}},
                             {"Cy", {"cy@example.test"}, {}},
                             {"Di", {"di@example.test"}, {"+15550004", "+15550005"}},
                             {"Ed", {}, {"+15550006"}}});
        manager = Instantiate(Content::Parse<AddressBookManager>(R"({
            "RectTransform": {},
            "Veltrix.Platform.CrossGameSocial.AddressBookManager": {"m_localizationManager": "Texts",
                "m_parentInputEventService": "Input", "m_errorControllerManager": "Toasts", "m_modalParent": ".",
                "m_appInfoList": {"$type": "Veltrix.Platform.CrossGameSocial.AppInfoList",
                    "InfoList": [{"AppKey": "cv", "GameTitleKey": "veltrix_game_title_cv", "GameIdAndroid": "com.corvane"}]},
                "m_manualPermissionInfoList": {"$type": "Veltrix.Platform.CrossGameSocial.ManualPermissionInfoList",
                    "PermissionInfoList": [{"PermissionType": "READ_CONTACTS", "TitleKey": "t", "DescriptionKey": "d"}],
                    "AndroidInfoList": [{"PermissionType": "READ_CONTACTS", "IsDefault": true,
                        "Instructions": [{"InstructionTextKey": "step"}]}]}},
            "children": {
                "Texts": {"Veltrix.Platform.CrossGameSocial.Internal.LocalizationManager": {
                    "m_localeServicePrefab": {"LocaleService": {}}, "m_supportedLanguages": ["English"],
                    "m_tableId": "crossgamesocial"}},
                "Input": {"Veltrix.Platform.CrossGameSocial.InputEventService": {"m_inputBlockingManager": "."},
                    "Veltrix.Platform.CrossGameSocial.InputBlockingManager": {"m_inputBlockingGuiPrefab": "Blocker"},
                    "children": {"Blocker": {"RectTransform": {}}}},
                "Toasts": {"RectTransform": {}, "Veltrix.Platform.CrossGameSocial.ErrorControllerManager": {"m_errorPrefab": {
                    "Veltrix.Platform.CrossGameSocial.ErrorToastController": {"m_errorText": "Text"}, "children": {
                        "Text": {"Label": {}, "UITextView": {}, "Veltrix.Platform.CrossGameSocial.LocalizedText": {}}}}}}}})"));
        // "cv" has to equal the AppKey of the entry in m_appInfoList above. The callback does no
        // more than record that the flow has ended.
        manager->Initialize(Rpc(), GetPlugin()->DeviceManager(), "cv", Unowned([this] { ended = true; }), nullptr, "",
                            "");
    }

    PhoneContacts& Phone() { return GetDevice().Get<PhoneContacts>(); }
    // Returns the server's own state by reference, so a test can change a setting before the flow
    // asks for it and read afterwards what the flow saved.
    Sandbox::CrossGameSocialState& StateOf(const std::string& id)
    {
        return GetServer().GetAccount(id)->Get<Sandbox::CrossGameSocialState>();
    }
    // The same live view for the address book: `notified`, `dismissals` and `referrals` are what
    // the server recorded, and clearing `contacts` makes it forget contacts that the screen still
    // lists.
    Sandbox::AddressBookState& BookOf(const std::string& id)
    {
        return GetServer().GetAccount(id)->Get<Sandbox::AddressBookState>();
    }

    bool RunUntilTrue(const std::function<bool()>& condition) { return RunUntil(condition); }

    /// The import screen, once its rows are built.
    Ref<AddressBookImportGuiController> LoadedImport()
    {
        // Waits for rows and not just for the screen, because the screen can exist while its list
        // is still empty. A timeout is recorded as a failure but does not stop the test, so
        // callers assert on the returned screen.
        EXPECT_TRUE(RunUntil([&] {
            const auto screen = manager->ImportScreen();
            return screen && !screen->ContactList()->AllContacts().empty();
        }));
        return manager->ImportScreen();
    }

    // Looks the row up by its exact display name in the current list. Call it again for each tap
    // and don't keep the reference, since a successful invite can remove rows. The import screen
    // must exist.
    const InvitableContactCellData& Row(const std::string& name)
    {
        const auto& rows = manager->ImportScreen()->ContactList()->DisplayedContacts();
        const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row.DisplayName() == name; });
        // A reference cannot stand for "not found", so a missing row throws, which ends the test
        // at this point.
        if (found == rows.end())
            throw InvalidOperationError("No row " + name);
        return *found;
    }

    // A count and not a flag: input is free again at 0. It reads through the import screen, so
    // tests in which that screen does not open ask the InputBlockingManager component instead.
    int Blocks() { return manager->ImportScreen()->InputEventService->BlockingManager()->BlockingCount(); }

    // Account ids as EnsureAccount returned them, which need not equal the sign-in names. They are
    // the keys for GetAccount and the values found in friend lists.
    std::string ada;
    std::string bo;
    Ref<AddressBookManager> manager;
    bool ended = false;
};

TEST_F(AddressBookFlowTest, TheFirstImportOnboardsAsksAndListsTheContacts)
{
    // Without the permission the flow has to show the system dialog, which is counted below. No
    // answer is set for it, and the sandbox phone then allows the request.
    GetDevice().Permissions().SetGranted(PhoneContacts::READ_CONTACTS, false);
    manager->StartAbiOnboardingFlow();
    ASSERT_TRUE(RunUntil([&] { return bool(manager->FullOnboarding()); }));
    EXPECT_TRUE(manager->FullOnboarding()->IsOptedInVisibility()) << "visibility starts on";
    // The import must wait for the onboarding's answer, so no screen may exist yet.
    EXPECT_FALSE(manager->ImportScreen());

    // The answer the pages give, visibility on and accepted.
    manager->OnCustomAbiOnboardingFlowComplete(true, true);
    const Ref<AddressBookImportGuiController> screen = LoadedImport();
    ASSERT_TRUE(screen);
    // The consent, the completed tutorial and the notification are three separate records on the
    // server. All of them must be there by the time the rows are listed.
    EXPECT_EQ(StateOf(ada).accountSettings.ContactListConsent, Consent::OPT_IN);
    const auto& tutorials = StateOf(ada).playerSettings.CompletedTutorials;
    EXPECT_NE(std::ranges::find(tutorials, Tutorial::ADDRESS_BOOK_DISCOVERABILITY), tutorials.end());
    EXPECT_TRUE(BookOf(ada).notified);
    EXPECT_EQ(GetDevice().Permissions().ShownDialogs().size(), 1u);

    EXPECT_EQ(screen->ContactList()->AllContacts().front().DisplayName(), "Bo") << "this game's player first";
    // The name can arrive after the rows, so it is waited for and not read at once.
    EXPECT_TRUE(RunUntil([&] { return !screen->FullName().empty(); }));
    EXPECT_EQ(screen->FullName(), "Ada Lovelace");
    EXPECT_TRUE(RunUntil([&] { return BookOf(ada).dismissals == 1; })) << "once the name is known";
    EXPECT_EQ(Blocks(), 0);

    // A friend invite to Bo, asked once however often the button is tapped.
    const std::string boContact = Row("Bo").InvitableContactInfo().ContactId;
    // OnClickInvite returns the row's handler, and the second pair of parentheses calls it. No
    // frame runs between the two taps, so the second comes before anything could have closed or
    // covered the row. The contact id was copied beforehand because the row is gone once the
    // invite succeeds.
    Row("Bo").OnClickInvite()();
    Row("Bo").OnClickInvite()();
    const auto confirmations = manager->GetSceneObject().GetComponentsInChildren<ConfirmModalController>();
    ASSERT_EQ(confirmations.size(), 1u);
    confirmations.front()->Confirm();
    ASSERT_TRUE(RunUntil([&] { return bool(screen->SentMessage()); }));
    // The invite is checked from Bo's side: Ada's id must be among the requests waiting for him.
    const auto& incoming = GetServer().GetAccount(bo)->Get<Sandbox::FriendshipState>().incoming;
    EXPECT_NE(std::ranges::find(incoming, ada), incoming.end());
    // Four contacts less Bo leaves Cy, Di and Ed.
    EXPECT_EQ(screen->ContactList()->AllContacts().size(), 3u) << "Bo's row is gone";
    EXPECT_EQ(LogText().find(boContact), std::string::npos) << "Bo's number stays out of the log";
    // The removal is logged as a count, which tells a maintainer what happened without naming the
    // contact.
    EXPECT_EQ(TakeLog(LogLevel::Info, "Removed 1 contacts"), 1);
    // The message has to be gone before the next invite, because the SMS step ends by checking
    // that no sent message is showing.
    screen->SentMessage()->ClickClose();
    ASSERT_TRUE(RunUntil([&] { return !screen->SentMessage(); }));

    // An SMS to Ed: the phone gets the text, and the row stays.
    Row("Ed").OnClickInvite()();
    // The hand-off to the phone comes before the screen is released, so the text is checked first
    // and the referral only after the block has lifted.
    ASSERT_TRUE(RunUntil([&] { return !Phone().SentSms().empty(); }));
    EXPECT_EQ(Phone().SentSms().front().address, "+15550006");
    EXPECT_NE(Phone().SentSms().front().body.find("Ed"), std::string::npos);
    EXPECT_NE(Phone().SentSms().front().body.find("market://details?id=com.corvane"), std::string::npos);
    EXPECT_TRUE(RunUntil([&] { return Blocks() == 0; }));
    EXPECT_EQ(BookOf(ada).referrals.size(), 1u);
    EXPECT_EQ(BookOf(ada).referrals[0].method, "SMS");
    // Unlike a friend invite or an email, an SMS is not followed by a sent message.
    EXPECT_FALSE(screen->SentMessage());

    // Di has two numbers and an address: the choice lists them in that order, the first selected.
    Row("Di").OnClickInvite()();
    // Read without running a frame: the tap itself opens the choice.
    const auto choice = screen->ContactMethodChoice();
    ASSERT_TRUE(choice);
    ASSERT_EQ(choice->Cells().size(), 3u);
    EXPECT_EQ(choice->Cells()[0]->ContactMethodValue(), "+15550004");
    EXPECT_TRUE(choice->Cells()[0]->IsSelected());
    EXPECT_EQ(choice->Cells()[2]->ContactMethodValue(), "di@example.test");
    // Numbers come before addresses, so with two numbers index 2 is the email address. Submitting
    // it opens the email invitation instead of handing an SMS to the phone.
    choice->Cells()[2]->Select();
    choice->SubmitSelectedContactMethod();
    ASSERT_TRUE(RunUntil([&] { return bool(screen->EmailInvite()); }));
    screen->EmailInvite()->OnClickSendInvite();
    ASSERT_TRUE(RunUntil([&] { return bool(screen->SentMessage()); }));
    EXPECT_EQ(BookOf(ada).referrals.back().method, "EMAIL");
    EXPECT_EQ(BookOf(ada).referrals.back().contactInfo, "di@example.test");
    // Three rows less Di leaves Cy and Ed. Ed's row is still there because an SMS does not remove
    // it.
    EXPECT_EQ(screen->ContactList()->AllContacts().size(), 2u) << "Di's row is gone";

    screen->Close();
    EXPECT_TRUE(RunUntil([&] { return ended; })) << "closing the import ends the flow";
}

TEST_F(AddressBookFlowTest, RefusedInvitesSayWhyAndAnSmsCountsOnlyFiveFramesAfterItsHandOff)
{
    using Result = SendContactListFriendInviteResponse::Types::Result;
    // With the tutorial already completed and the permission granted, the flow goes straight to
    // the import screen, with no pages to answer.
    StateOf(ada).playerSettings.CompletedTutorials = {Tutorial::ADDRESS_BOOK_DISCOVERABILITY};
    GetDevice().Permissions().SetGranted(PhoneContacts::READ_CONTACTS, true);
    // Replaces the contacts from SetUp: Bo for friend invites, Ed for an accepted SMS, and Fay for
    // a name that the server refuses.
    Phone().SetContacts({{"Bo", {}, {"+15550002"}}, {"Ed", {}, {"+15550006"}}, {"Fay badword", {}, {"+15550007"}}});
    // The handler below reads this value on every call, so one handler serves all the cases and
    // each case only stores a new result. It is atomic so that the store stays well defined even
    // if the handler runs on another thread.
    std::atomic<Result> answer = Result::UNSET;
    GetServer().On<Social::Protos::SocialAction::SEND_CONTACT_LIST_FRIEND_INVITE_V2>(
        [&answer](Sandbox::Call&, const SendContactListFriendInviteRequest&) {
            return SendContactListFriendInviteResponse{.Result = answer.load()};
        });
    manager->StartAbiOnboardingFlow();
    const Ref<AddressBookImportGuiController> screen = LoadedImport();
    ASSERT_TRUE(screen);
    const Ref<ErrorControllerManager> toasts = manager->GetComponentInChildren<ErrorControllerManager>();
    // Identifies a toast by its text key, so the checks don't depend on translated wording. It
    // returns an empty string when no toast is showing, which also makes it usable as a wait
    // condition.
    const auto toastKey = [&] {
        const auto toast = toasts->Toast();
        return toast ? toast->GetComponentInChildren<LocalizedText>()->Key() : std::string();
    };
    // Returns the displayed text of the first label under the manager that has this key, or an
    // empty string if there is none. The table can therefore wait for a title to appear and to go
    // away with the same call, and compare the filled-in numbers, such as "You have 200 of 200
    // friends".
    const auto textOf = [&](const std::string& key) {
        for (const Ref<LocalizedText>& text : manager->GetSceneObject().GetComponentsInChildren<LocalizedText>()) {
            if (text->Key() == key)
                return text->GetText()->GetText();
        }
        return std::string();
    };

    // Full boxes keep the confirmation open, to try again; a friend limit closes it for its message.
    struct Case {
        // Each case sets either `toast` or the two limit fields. A null `toast` selects the branch
        // that expects a message modal.
        Result result;
        const char* toast;
        const char* limitTitle;
        const char* limitText;
    };
    const Case cases[] = {
        {Result::ERROR_PLAYER_OUTBOX_FULL, "sender_outbox_full_error_message", nullptr, nullptr},
        {Result::ERROR_PLAYER_INBOX_FULL, "contact_inbox_full_error_message", nullptr, nullptr},
        {Result::ERROR_SENDER_HAS_MAX_FRIENDS, nullptr, "self_over_friend_limit_title", "You have 200 of 200 friends"},
        {Result::ERROR_RECEIVER_HAS_MAX_FRIENDS, nullptr, "contact_over_friend_limit_title",
         "They have 200 of 200 friends"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.result));
        // Stored before the tap, so the request made by Confirm already gets this case's result.
        answer = c.result;
        // The same row serves all four cases, which works because a refused invite leaves it in
        // the list. Each pass must also close its confirmation, or the next would count two.
        Row("Bo").OnClickInvite()();
        const auto confirmations = manager->GetSceneObject().GetComponentsInChildren<ConfirmModalController>();
        ASSERT_EQ(confirmations.size(), 1u);
        const Ref<ConfirmModalController> confirmation = confirmations.front();
        confirmation->Confirm();
        if (c.toast) {
            // The block must have lifted as well, or the player could not try again in the open
            // confirmation.
            ASSERT_TRUE(RunUntil([&] { return !toastKey().empty() && Blocks() == 0; }));
            EXPECT_EQ(toastKey(), c.toast);
            // Thirty more frames give a confirmation that was closing the time to disappear before
            // the check that it is still there.
            RunFrames(30);
            EXPECT_TRUE(confirmation) << "the confirmation stays open";
            // Hidden so that the next case cannot take this toast for its own.
            toasts->Hide();
            confirmation->Cancel();
            // The Ref tests false once its modal is destroyed, which is how the closing is seen.
            ASSERT_TRUE(RunUntil([&] { return !confirmation; }));
        } else {
            ASSERT_TRUE(RunUntil([&] { return !textOf(c.limitTitle).empty(); }));
            EXPECT_FALSE(confirmation) << "the confirmation closed first";
            EXPECT_EQ(textOf(c.limitTitle), c.limitText);
            EXPECT_FALSE(toasts->Toast());
            // Closes whichever message modals are open, since the test holds no reference to the
            // one that carries this title.
            for (const Ref<MessageModalController>& message :
                 manager->GetSceneObject().GetComponentsInChildren<MessageModalController>())
                message->ClickClose();
            ASSERT_TRUE(RunUntil([&] { return textOf(c.limitTitle).empty(); }));
        }
    }

    // A receiver's name that the server refuses sends no SMS.
    Row("Fay badword").OnClickInvite()();
    ASSERT_TRUE(RunUntil([&] { return !toastKey().empty(); }));
    EXPECT_EQ(toastKey(), "inappropriate_receiver_name_error_message");
    // The refusal must come before the hand-off to the phone, as a sent SMS could not be taken
    // back.
    EXPECT_TRUE(Phone().SentSms().empty());
    EXPECT_EQ(Blocks(), 0);
    toasts->Hide();

    // An SMS handed to the phone holds the screen for the rest of that frame and four more.
    Row("Ed").OnClickInvite()();
    ASSERT_TRUE(RunUntil([&] { return !Phone().SentSms().empty(); }));
    // The wait above returns in the frame of the hand-off, where this count is 0. Four more frames
    // then lift the block, five in all with the first. The bound of 20 makes a block that stays
    // end as a failed check and not as an endless loop.
    int frames = 0;
    while (Blocks() > 0 && frames < 20) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 4);
}

TEST_F(AddressBookFlowTest, WithoutAFullNameTheInputAsksAndCancellingItEndsTheImport)
{
    // Must be cleared before the flow starts, because SetUp gave Ada a name and the input opens
    // only without one.
    StateOf(ada).accountSettings.FullName = "";
    StateOf(ada).playerSettings.CompletedTutorials = {Tutorial::ADDRESS_BOOK_DISCOVERABILITY};
    GetDevice().Permissions().SetGranted(PhoneContacts::READ_CONTACTS, true);
    manager->StartAbiOnboardingFlow();
    // Both parts are tested in one condition because the name input belongs to the screen and can
    // be asked for only once that exists.
    ASSERT_TRUE(RunUntil([&] { return manager->ImportScreen() && manager->ImportScreen()->FullNameInput(); }));
    EXPECT_EQ(BookOf(ada).dismissals, 0) << "not before the name is known";
    manager->ImportScreen()->FullNameInput()->Cancel();
    EXPECT_TRUE(RunUntil([&] { return ended; }));
}

TEST_F(AddressBookFlowTest, ARefusedPermissionEndsAfterTheMessageOrTheManualScreen)
{
    StateOf(ada).playerSettings.CompletedTutorials = {Tutorial::ADDRESS_BOOK_DISCOVERABILITY};
    GetDevice().Permissions().SetGranted(PhoneContacts::READ_CONTACTS, false);
    GetDevice().Permissions().SetAnswer(PhoneContacts::READ_CONTACTS, Sandbox::DevicePermissions::Answer::Deny);
    // The record of having asked is kept in the preferences. If it were left over from an earlier
    // run, the first half would land on the manual screen instead of the system dialog.
    Preferences::DeleteKey(PermissionService::HasRequestedReadContactsKey);

    manager->StartAbiOnboardingFlow();
    ASSERT_TRUE(RunUntil([&] { return bool(manager->PermissionOnboarding()); })) << "the rationale alone";
    // Confirming the rationale is what brings up the system's dialog. The sandbox phone denies it
    // as arranged above, and the flow answers with the decline message.
    manager->PermissionOnboarding()->GetComponentInChildren<AbiPermissionOnboardingContent>()->Confirm();
    ASSERT_TRUE(RunUntil([&] { return bool(manager->DeclineMessage()); }));
    manager->DeclineMessage()->ClickClose();
    EXPECT_TRUE(RunUntil([&] { return ended; }));

    // Asked once already: the system no longer asks, so the manual screen explains the settings page.
    ended = false;
    // The server state and the denied permission are unchanged. What differs from the first run is
    // the stored record of having asked, and it alone leads to the manual screen.
    manager->StartAbiOnboardingFlow();
    ASSERT_TRUE(RunUntil([&] { return bool(manager->PermissionOnboarding()); }));
    manager->PermissionOnboarding()->GetComponentInChildren<AbiPermissionOnboardingContent>()->Confirm();
    ASSERT_TRUE(RunUntil([&] { return bool(manager->ManualPermission()); }));
    // Opens the settings page, which the count below confirms. The permission is still missing
    // afterwards, so the flow ends without an import.
    manager->ManualPermission()->Confirm();
    EXPECT_TRUE(RunUntil([&] { return ended; })) << "still no permission after the settings page";
    EXPECT_EQ(Phone().SettingsOpened(), 1);
}

TEST_F(AddressBookFlowTest, AFailedTutorialsRequestOrRefusedChoiceEndsTheFlowUnblocked)
{
    // The refusal applies to one request only. The flow cannot tell which tutorials are completed,
    // so it must end before any onboarding appears.
    GetServer().Inject(Social::Protos::SocialAction::GET_PLAYER_SETTINGS,
                       Sandbox::Fault::Refuse(Quarnix::RpcStatus::ServerError), {.times = 1});
    manager->StartAbiOnboardingFlow();
    EXPECT_TRUE(RunUntil([&] { return ended; }));
    EXPECT_FALSE(manager->FullOnboarding());
    EXPECT_EQ(TakeErrors("Failed to get completed tutorials"), 1);
    // Asked of the component directly, because Blocks() needs an import screen and none was
    // opened.
    EXPECT_EQ(manager->GetComponentInChildren<InputBlockingManager>()->BlockingCount(), 0);

    // The server refuses to save the visibility choice: the onboarding is not complete.
    GetServer().On<Social::Protos::SocialAction::SET_ACCOUNT_SETTINGS>(
        [](Sandbox::Call&, const SetAccountSettingsProto&) {
            return SetAccountSettingsOutProto{.Result = SetAccountSettingsOutProto::Types::Result::ERROR_UNKNOWN};
        });
    ended = false;
    // Gives the onboarding's answer directly. With the choice not saved, the flow must stop before
    // the import screen and before the server is notified.
    manager->OnCustomAbiOnboardingFlowComplete(true, true);
    EXPECT_TRUE(RunUntil([&] { return ended; }));
    EXPECT_EQ(TakeErrors("Failed to set consent status with result ERROR_UNKNOWN"), 1);
    EXPECT_FALSE(manager->ImportScreen());
    EXPECT_FALSE(BookOf(ada).notified);
    EXPECT_EQ(manager->GetComponentInChildren<InputBlockingManager>()->BlockingCount(), 0);
}

TEST_F(AddressBookFlowTest, ARefusedEmailInviteShowsItsToastAndKeepsTheInvitationOpen)
{
    // Both contacts have an email address alone, so a tap leads straight to the invitation without
    // a choice of method. Cy's name is one that the server refuses.
    Phone().SetContacts({{"Cy badword", {"cy@example.test"}, {}}, {"Fay", {"fay@example.test"}, {}}});
    StateOf(ada).playerSettings.CompletedTutorials = {Tutorial::ADDRESS_BOOK_DISCOVERABILITY};
    GetDevice().Permissions().SetGranted(PhoneContacts::READ_CONTACTS, true);
    manager->StartAbiOnboardingFlow();
    const Ref<AddressBookImportGuiController> screen = LoadedImport();
    ASSERT_TRUE(screen);
    const Ref<ErrorControllerManager> toasts = manager->GetComponentInChildren<ErrorControllerManager>();
    ASSERT_TRUE(toasts);
    // Runs one refused invite from tap to close and returns the key of its toast. It uses EXPECT
    // and a plain early return because the ASSERT macros return void and cannot be used in a
    // lambda that returns a string.
    const auto refusal = [&](const std::string& name, const std::function<void()>& arrange) {
        // Runs once the list is on screen, so it can change the server behind rows that are
        // already shown.
        arrange();
        Row(name).OnClickInvite()();
        EXPECT_TRUE(RunUntil([&] { return bool(screen->EmailInvite()); }));
        if (!screen->EmailInvite())
            return std::string("no invitation");
        screen->EmailInvite()->OnClickSendInvite();
        EXPECT_TRUE(RunUntil([&] { return bool(toasts->Toast()); })) << name;
        // A few more frames would show an invitation that had begun to close. It has to remain
        // fully open so that the player can send again.
        RunFrames(5);
        EXPECT_EQ(screen->EmailInvite()->CurrentState(), TransitionState::OpenComplete) << name;
        EXPECT_EQ(Blocks(), 0) << name;
        // Without a toast the key is empty, so the caller's comparison fails instead of a null
        // toast being read.
        const std::string key = toasts->Toast() ? toasts->Toast()->GetComponentInChildren<LocalizedText>()->Key() : "";
        // The toast and invitation must both be gone before the helper runs again, or the next
        // call would find the old ones and return too early.
        toasts->Hide();
        screen->EmailInvite()->Close();
        EXPECT_TRUE(RunUntil([&] { return !screen->EmailInvite(); }));
        return key;
    };
    using namespace CrossGameSocialConstants;
    EXPECT_EQ(refusal("Cy badword", [] {}), BadReceiverNameErrorKey);
    EXPECT_EQ(refusal("Fay", [&] { BookOf(ada).contacts.clear(); }), OnContactInviteGenericErrorMessageKey)
        << "a contact the server does not know";
    EXPECT_EQ(refusal("Fay",
                      [&] {
                          GetServer().Inject(Social::Protos::SocialAction::REFER_CONTACT_LIST_FRIEND_V2,
                                             Sandbox::Fault::Refuse(Quarnix::RpcStatus::ServerError), {.times = 1});
                      }),
              OnContactInviteGenericErrorMessageKey)
        << "a failed request";
    // None of the three refusals may leave a referral behind, whether the server or the request
    // failed.
    EXPECT_TRUE(BookOf(ada).referrals.empty());
    EXPECT_EQ(screen->ContactList()->AllContacts().size(), 2u) << "no row is removed";
}

TEST_F(AddressBookFlowTest, ATapOnAClosingChoiceOrInvitationSendsNothingMore)
{
    StateOf(ada).playerSettings.CompletedTutorials = {Tutorial::ADDRESS_BOOK_DISCOVERABILITY};
    GetDevice().Permissions().SetGranted(PhoneContacts::READ_CONTACTS, true);
    manager->StartAbiOnboardingFlow();
    const Ref<AddressBookImportGuiController> screen = LoadedImport();
    ASSERT_TRUE(screen);

    // Two confirms before the choice has gone: one SMS to the second number.
    Row("Di").OnClickInvite()();
    const auto choice = screen->ContactMethodChoice();
    ASSERT_TRUE(choice);
    // Index 1 is Di's second number. Choosing it over the preselected first one shows that the
    // selection is what gets sent.
    choice->Cells()[1]->Select();
    choice->SubmitSelectedContactMethod();
    choice->SubmitSelectedContactMethod();
    ASSERT_TRUE(RunUntil([&] { return !BookOf(ada).referrals.empty() && Blocks() == 0; }));
    // A second SMS from the repeated submit would need time to reach the phone, so ten more frames
    // pass before the count.
    RunFrames(10);
    ASSERT_EQ(Phone().SentSms().size(), 1u);
    EXPECT_EQ(Phone().SentSms().front().address, "+15550005");
    EXPECT_EQ(BookOf(ada).referrals.size(), 1u);

    // Send tapped again while the sent invitation closes.
    Row("Cy").OnClickInvite()();
    ASSERT_TRUE(RunUntil([&] { return bool(screen->EmailInvite()); }));
    const Ref<SendContactEmailInviteGuiController> invite = screen->EmailInvite();
    // Sends again from inside the close event, so the extra tap falls exactly in the closing phase
    // and does not depend on frame timing.
    invite->OnClose += Unowned([invite] { invite->OnClickSendInvite(); });
    invite->OnClickSendInvite();
    ASSERT_TRUE(RunUntil([&] { return bool(screen->SentMessage()) && Blocks() == 0; }));
    RunFrames(10);
    // One referral is Di's SMS and the other is Cy's email. A third would mean that the tap during
    // closing was sent.
    EXPECT_EQ(BookOf(ada).referrals.size(), 2u);
    EXPECT_EQ(BookOf(ada).referrals.back().contactInfo, "cy@example.test");
}

TEST(ManualPermissionInfoListTest, TheAndroidStepsAreTheLastMatchingEntrysOrTheLastDefaults)
{
    using Steps = std::optional<std::vector<ManualPermissionInstruction>>;
    // An entry with no steps at all is given as nullopt, which is different from an entry that
    // does not match.
    const auto entry = [](int32_t min, int32_t max, Steps steps, bool isDefault = false,
                          PermissionType type = PermissionType::READ_CONTACTS) {
        return AndroidManualPermissionInfo{.PermissionType = type,
                                           .IsDefault = isDefault,
                                           .minOsVersion = min,
                                           .maxOsVersion = max,
                                           .Instructions = std::move(steps)};
    };
    const auto steps = [](std::string key) { return Steps({{.InstructionTextKey = std::move(key)}}); };
    ManualPermissionInfoList list;
    // Each step's key names its entry, so the result tells which entry won. Order matters, since
    // the later of two candidates is taken. The final entry spans 0 to 99 and is a default, so it
    // would win every lookup if the permission type were ignored.
    list.AndroidInfoList = {entry(0, 0, steps("first default"), true),
                            entry(21, 28, steps("old")),
                            entry(29, 33, steps("mid")),
                            entry(0, 0, steps("default"), true),
                            entry(30, 30, steps("thirty")),
                            entry(32, 35, std::nullopt),
                            entry(0, 99, steps("other permission"), true, PermissionType::UNSET)};
    const auto chosen = [&](int32_t version) {
        // A null result means that there are no steps to show, and "none" stands for it in the
        // comparisons.
        const auto* found = list.GetAndroidInstructions(PermissionType::READ_CONTACTS, version);
        return found ? found->front().InstructionTextKey : "none";
    };
    // Both bounds are inclusive, as 29 shows for "mid". For 33, the entries 29 to 33 and 32 to 35
    // both match; the later one wins but has no steps, so the lookup goes to the last default and
    // not back to "mid". 36 and 10 lie outside the ranges for this permission.
    for (const auto& [version, expected] : std::vector<std::pair<int32_t, std::string>>{
             {25, "old"},
             {29, "mid"},
             {30, "thirty"}, // the later of two overlapping entries
             {31, "mid"},
             {33, "default"}, // the last match has no steps
             {36, "default"},
             {10, "default"},
         })
        EXPECT_EQ(chosen(version), expected) << version;

    list.AndroidInfoList = {entry(21, 28, steps("old"))};
    EXPECT_EQ(chosen(34), "none") << "no default and no match";
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial

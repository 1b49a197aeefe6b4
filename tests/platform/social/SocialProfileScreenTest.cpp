/*
 * Runs the own and the friend profile screens, built from the module's prefabs, against the
 * sandbox server through the plugin's RPC manager. A test edits the account's state on the server,
 * opens a screen, acts on its widgets and then waits until the server's state or the screen has
 * changed. Failures that a screen reports to its host are gathered in m_errors, which also ends
 * the wait for the screen to open. The server can change some frames before the client has its
 * answer, so checks on widgets follow extra frames or a wait of their own.
 */
#include "engine/base/Encoding.h"
#include "engine/content/Content.h"
#include "engine/ports/Folders.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"
#include "platform/accounts/auth/IAuthService.h"
#include "platform/accounts/tokens/ITokenProviderService.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/Modals.h"
#include "platform/social/screens/profile/FriendProfileScreen.h"
#include "platform/social/screens/profile/FriendProfileSettings.h"
#include "platform/social/screens/profile/MyProfileScreen.h"
#include "platform/social/screens/profile/MyProfileSettings.h"
#include "platform/social/screens/widgets/AccountLinkWidgets.h"
#include "platform/social/screens/widgets/FullNameInput.h"
#include "platform/social/screens/widgets/GameInviteWidgets.h"
#include "platform/social/screens/widgets/ProfileWidgets.h"
#include "protocol/auth/Token.h"
#include "sandbox/content/Authored.h"
#include "sandbox/server/UserAuthSource.h"
#include "sandbox/server/features/social/Friends.h"
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"
#include "tests/platform/social/SocialFixture.h"
#include "ui/kit/UITextView.h"

#include <filesystem>

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using Consent = Protos::SocialSettings_ConsentStatus;
using InviteState = Protos::GetIncomingGameInvitesResponse::Types::IncomingGameInvite::Types::Status;

/// Signed in with the sandbox's own provider.
class SignedIn final : public Auth::IAuthService {
public:
    bool IsConnected() const override { return true; }
    // The same provider under which SetUp ensures the "ada" account.
    std::string ActiveAuthProviderId() const override { return Sandbox::UserAuthSource::PROVIDER; }
    bool CachedCredentialsExist() const override { return true; }
    std::string CachedAuthProviderId() const override { return Sandbox::UserAuthSource::PROVIDER; }
    bool FirstTimeAuthCompleted() const override { return true; }
    bool IsMinor() const override { return false; }
    void RegisterAuthProviders(const std::vector<std::shared_ptr<Auth::IAuthProvider>>&) override {}
    Auth::IPromise<Auth::AuthResult> Login(const std::string&, const Auth::IAuthProviderOptions&,
                                           const Auth::AuthSessionOptions&) override
    {
        return {};
    }
    Auth::IPromise<Auth::AuthResult> LoginWithCachedCredentials() override { return {}; }
    void Logout() override {}
    void CancelPendingLogin() override {}
};

/// Google signs in as one user, whose token the sandbox reads.
class GoogleTokens final : public Auth::ITokenProviderService {
public:
    void RegisterTokenProviders(const std::vector<std::shared_ptr<Auth::ITokenProvider>>&) override {}
    Auth::IPromise<Auth::TokenProviderResult> RequestToken(const std::string&,
                                                           const Auth::ITokenRequestOptions&) override
    {
        // A JWT is three parts joined by dots: header, claims and signature. Here the claims alone
        // hold data, and "sub" names the user; "h" and "s" just fill the other two places.
        const std::string claims = R"({"sub": "ada.g"})";
        Auth::TokenProviderResult result{.Success = true};
        result.Token = Auth::Token::GoogleToken{.IdToken = "h." + Encoding::ToBase64Url(AsBytes(claims)) + ".s"};
        const Auth::Promise<Auth::TokenProviderResult> promise;
        promise.Complete(result);
        return promise;
    }
    // The settings make a linking row for each provider listed here, which is why the test finds
    // exactly one.
    std::vector<std::string> RegisteredTokenProviders() const override { return {"google"}; }
};

// Adds a known account, the shipped text tables and the stub services to the signed-in sandbox.
// m_root has to be set, by OpenProfile or by the test, before Find or TextAt is used.
class SocialProfileScreenTest : public SocialFixture {
protected:
    void SetUp() override
    {
        // Goes first: it starts the container and signs in, and the steps below use its folders
        // and its server.
        SocialFixture::SetUp();
        const auto tables = std::filesystem::path("vyr-localization") / "crossgamesocial";
        std::filesystem::create_directories(Folders::StreamingAssets() / tables);
        for (const char* language : {"english.json", "german.json"})
            std::filesystem::copy_file(Sandbox::Authored::StreamingFolder() / tables / language,
                                       Folders::StreamingAssets() / tables / language,
                                       std::filesystem::copy_options::overwrite_existing);
        // The id of the account whose profile the tests open and whose server state Edit and State
        // reach.
        m_account = GetServer().EnsureAccount(Sandbox::UserAuthSource::PROVIDER, "ada");
    }

    // Hands the server's own state to the change by reference, so edits take effect there at once.
    // The client is not told: a test edits before a screen opens, or has the screen update
    // afterwards.
    template <class F>
    void Edit(F change)
    {
        change(GetServer().GetAccount(m_account)->Get<Sandbox::CrossGameSocialState>());
    }
    // Returns a copy taken at the time of the call. A wait therefore has to call State() inside
    // its condition; a copy taken before the wait would never change.
    Sandbox::CrossGameSocialState State()
    {
        return GetServer().GetAccount(m_account)->Get<Sandbox::CrossGameSocialState>();
    }

    /// Read invitations are no longer listed.
    bool IsListed(const std::string& appKey)
    {
        // The map is kept in a local because find and end must refer to the same container, and
        // each State() call makes another copy.
        const auto invites = State().receivedInvites;
        return invites.find(appKey) != invites.end();
    }

    // Throws with the path when nothing is there, so a renamed child in a prefab shows up as a
    // readable failure and not as a null reference.
    Transform& Find(const std::string& path) const
    {
        Transform* found = m_root->GetTransform().Find(path).Get();
        if (!found)
            throw InvalidOperationError("Nothing at {}", path);
        return *found;
    }
    std::string TextAt(const std::string& path) const
    {
        return Find(path).GetComponent<Nerin::UITextView>()->GetLabel()->GetText();
    }
    // Alpha must be exactly 1, so a screen part way through a fade does not count as shown.
    bool IsShown(const Component& screen) { return screen.GetComponent<CanvasGroup>()->Alpha() == 1; }

    // Returns once the profile is shown or has reported an error, so a caller checks m_errors
    // before it relies on the content.
    Ref<MyVeltrixProfileGuiController> OpenProfile()
    {
        m_root = Instantiate(Content::Parse(R"({"Canvas": {}, "children": {
            "Profile": {"from": "@builtin/socialmodule/MyProfile"}}})"));
        const auto screen = Find("Profile").GetComponent<MyVeltrixProfileGuiController>();
        // The Refs are made from raw pointers, while the fixture's shared pointers own the stubs
        // for the length of the test.
        screen->Initialize(
            Rpc(), nullptr, Ref<Auth::IAuthService>(m_auth.get()), Ref<Auth::ITokenProviderService>(m_tokens.get()),
            Sandbox::CALLING_APP_KEY, {}, {}, {}, {},
            Unowned([this](const Promises::Failure& failure) { m_errors.push_back(failure.Message()); }));
        screen->Open();
        // Waiting for an error as well lets a profile that cannot open end the wait early instead
        // of using up its time limit.
        EXPECT_TRUE(RunUntil([&] { return IsShown(*screen) || !m_errors.empty(); }));
        return screen;
    }

    std::string m_account;
    Ref<SceneObject> m_root;
    std::shared_ptr<SignedIn> m_auth = std::make_shared<SignedIn>();
    std::shared_ptr<GoogleTokens> m_tokens = std::make_shared<GoogleTokens>();
    // Filled by the failure callback of the screen under test, in the order of the reports; it
    // stays empty while all goes well.
    std::vector<std::string> m_errors;
};

// The app keys in the order of the preview widgets, so the tests can pin the order too.
std::vector<std::string> PreviewKeys(const MyVeltrixProfileGuiController& screen)
{
    std::vector<std::string> keys;
    for (const auto& entry : *screen.GetComponent<PlayerProfileWidgets>()->PreviewListWidget()->GamePreviewWidgets())
        keys.push_back(entry->AppKey());
    return keys;
}

// One long session on a single screen: invitations first, then the settings opened from it, then
// back to the profile. Later steps build on the state that the earlier ones left.
TEST_F(SocialProfileScreenTest, TheOwnProfileShowsItsGamesAndInvitationsAndItsSettingsChangeTheServers)
{
    Edit([](Sandbox::CrossGameSocialState& state) {
        // Two invitations, of which one is shown: "cv" belongs to a game the player already has,
        // so it gets no item and is marked as read.
        state.receivedInvites["tm"] = {.senders = {"Bo"}, .status = InviteState::NEW};
        state.receivedInvites["cv"] = {.senders = {"Cy"}, .status = InviteState::NEW}; // already played
        state.accountSettings.FullName = "Ada L";
    });
    const auto screen = OpenProfile();
    ASSERT_TRUE(m_errors.empty()) << m_errors.front();
    const auto& invites = Find("Profile/Scroll/Content/Invites").GetComponent<GameInviteWidget>();
    ASSERT_EQ(invites->GameInviteItems()->size(), 1u);
    // The "(Clone)" suffix is part of the name of an object instantiated from a prefab, so the
    // path has to contain it.
    EXPECT_EQ(TextAt("Profile/Scroll/Content/Invites/Items/GameInvite(Clone)/Who"), "Bo invited you");
    EXPECT_EQ(TextAt("Profile/Scroll/Content/Invites/Items/GameInvite(Clone)/Title"), "Tidemark");
    EXPECT_EQ(TextAt("Profile/Scroll/Content/Stats/Distance/Label"), "Distance walked");
    EXPECT_EQ(TextAt("Profile/Scroll/Content/Games/Block/ListTitle"), "Your games");
    EXPECT_EQ(TextAt("Profile/Scroll/Content/Invites/Heading/Title"), "Invitations from friends");
    EXPECT_THAT(PreviewKeys(*screen), testing::ElementsAre("hx")) << "played and invited games are no previews";
    // Showing an invitation moves it from NEW to SEEN on the server, where it stays listed until
    // it is dismissed.
    ASSERT_TRUE(RunUntil([&] { return State().receivedInvites.at("tm").status == InviteState::SEEN; }));
    EXPECT_FALSE(IsListed("cv")) << "a played game's invite is read at once";

    invites->StartDismissAllInvites();
    ASSERT_TRUE(RunUntil([&] { return !IsListed("tm"); })) << "read";
    // The screen may still be showing its old content, so IsShown alone could hold too early; the
    // count of two waits for the redraw. With its invitation gone, "tm" comes back as a preview
    // next to "hx".
    ASSERT_TRUE(RunUntil([&] { return IsShown(*screen) && PreviewKeys(*screen).size() == 2; }));
    EXPECT_THAT(PreviewKeys(*screen), testing::ElementsAre("tm", "hx"));
    EXPECT_FALSE(invites->GetSceneObject().IsActiveSelf());

    screen->OpenSettings();
    const auto settings = screen->SettingsController();
    ASSERT_TRUE(settings);
    // The controller exists as soon as the settings are opened, but its rows are read after it has
    // been shown.
    ASSERT_TRUE(RunUntil([&] { return settings->IsShown(); }));
    const std::string privacy = "Profile/Modals/MyProfileSettings(Clone)/Scroll/Content/Privacy/";
    Toggle& lastPlayed = *Find(privacy + "LastPlayed/Row").GetComponent<Toggle>();
    EXPECT_TRUE(lastPlayed.IsOn()) << "unset counts as shown";
    // Submitting acts like a tap on the row: the toggle goes from on to off, which has to arrive
    // at the server as OPT_OUT.
    lastPlayed.OnSubmit();
    ASSERT_TRUE(RunUntil([&] { return State().accountSettings.LastPlayedDateConsent == Consent::OPT_OUT; }));
    // The server has stored the choice by now, but the toggle is read after a few frames so that
    // the answer can reach it.
    RunFrames(3);
    EXPECT_FALSE(lastPlayed.IsOn());

    // Google links and unlinks, the unlink after its confirmation.
    const auto& links = settings->LinkAccounts();
    ASSERT_EQ(links->Items().size(), 1u) << "only the registered provider has a row";
    Toggle& google = *links->Items().front()->GetComponentInChildren<Toggle>();
    google.OnSubmit();
    ASSERT_TRUE(RunUntil([&] { return State().links.size() == 1; }));
    RunFrames(3);
    EXPECT_TRUE(google.IsOn());
    // On a linked row the same tap only opens the confirmation; the toggle must not move until
    // Confirm has been answered.
    google.OnSubmit();
    ASSERT_TRUE(links->UnlinkConfirmation());
    EXPECT_TRUE(google.IsOn()) << "linked until confirmed";
    links->UnlinkConfirmation()->Confirm();
    ASSERT_TRUE(RunUntil([&] { return State().links.empty(); }));
    RunFrames(3);
    EXPECT_FALSE(google.IsOn());

    // The full name, through its modal.
    auto& change = *Find(privacy + "FullName").GetComponent<ChangeFullNameSettingWidget>();
    // The name set on the server at the start of the test, so the row shows stored data.
    EXPECT_EQ(TextAt(privacy + "FullName/Name"), "Ada L");
    change.OpenFullNameInputModal();
    ASSERT_TRUE(change.FullNameInput());
    change.FullNameInput()->GetComponentInChildren<TextField>()->SetText("Ada Lovelace");
    change.FullNameInput()->OnSubmit();
    ASSERT_TRUE(RunUntil([&] { return State().accountSettings.FullName == "Ada Lovelace"; }));
    // The modal goes away by itself after the save, and the row is read once it has gone.
    ASSERT_TRUE(RunUntil([&] { return !change.FullNameInput(); }));
    EXPECT_EQ(TextAt(privacy + "FullName/Name"), "Ada Lovelace");

    // Closing the settings saves nothing new and redraws the profile.
    settings->Close();
    // Waits for both: the settings controller has to be released, and the profile has to be fully
    // visible again.
    ASSERT_TRUE(RunUntil([&] { return !screen->SettingsController() && IsShown(*screen); }));
    EXPECT_TRUE(m_errors.empty());
}

// The settings are gone before the save is answered: its answer still shows the profile again and frees the input.
TEST_F(SocialProfileScreenTest, ClosingTheSettingsOnAnotherGamesNameSavesItAndShowsTheProfileAgain)
{
    using Entry = Protos::GetProfileResponse::Types::PlayerProfileDetailsProto;
    // A name from another game gives the name selection an entry besides the calling game's, so
    // there is something to change to.
    Edit([](Sandbox::CrossGameSocialState& state) {
        state.otherGames.push_back(Entry{.AppKey = "tm", .Codename = "AdaTide", .Level = 12});
    });
    const auto screen = OpenProfile();
    ASSERT_TRUE(m_errors.empty()) << m_errors.front();
    const auto blocker = m_root->GetComponentInChildren<InputBlockingManager>();
    const auto toasts = Find("Profile/Services").GetComponent<ErrorControllerManager>();
    // Both rounds use the same screen, first with a save that succeeds and then with one that is
    // refused, so the second also shows that the first left nothing behind.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "saved");
        screen->OpenSettings();
        const auto settings = screen->SettingsController();
        ASSERT_TRUE(settings);
        ASSERT_TRUE(RunUntil([&] { return settings->IsShown(); }));
        const auto& items = settings->NameSelection()->Items();
        const auto tidemark =
            std::ranges::find_if(items, [](const Ref<NameSelectionItem>& item) { return item->AppKey() == "tm"; });
        // Stops the test when "tm" has no entry, since the iterator is dereferenced next.
        ASSERT_NE(tidemark, items.end());
        (*tidemark)->Select();
        // The selection is sent when the settings close, so the fault is set just before that. It
        // applies once, which leaves the profile's later requests unharmed.
        if (refused)
            GetServer().Inject(Social::Protos::SocialAction::UPDATE_PROFILE_V2,
                               Sandbox::Fault::Refuse(Quarnix::RpcStatus::ServerError), {.times = 1});
        settings->Close();
        ASSERT_TRUE(RunUntil([&] { return !screen->SettingsController() && IsShown(*screen); }));
        // Back at zero after either answer; a block left over would keep the screen from taking
        // input.
        EXPECT_EQ(blocker->BlockingCount(), 0);
        // A refused save leaves the calling game as the source of the name, and an accepted one
        // stores "tm".
        EXPECT_EQ(State().profileNameAppKey, refused ? Sandbox::CALLING_APP_KEY : "tm");
        const auto toast = toasts->Toast();
        // With no toast the key counts as empty, so one comparison covers both rounds: no toast
        // after a save, the update error after a refusal.
        EXPECT_EQ(toast ? toast->GetComponentInChildren<LocalizedText>()->Key() : "",
                  refused ? MyProfileSettingGuiController::UPDATE_PROFILE_ERROR_KEY : "");
        if (toast)
            toasts->Hide();
        // Puts the server back to the calling game's name, and UpdateProfile then has the screen
        // update from it. Without this the refused round would start with "tm" already stored, and
        // its check of the key would fail.
        Edit([](Sandbox::CrossGameSocialState& state) { state.profileNameAppKey = Sandbox::CALLING_APP_KEY; });
        screen->UpdateProfile();
        ASSERT_TRUE(RunUntil([&] { return IsShown(*screen); }));
    }
}

// The failure has to appear twice, as a toast for the player and as a message through the host's
// callback, while the profile itself stays hidden.
TEST_F(SocialProfileScreenTest, AServerWithoutProfilesShowsTheErrorAndTellsTheHost)
{
    // Set before the profile opens, since the server's settings decide whether it may open at all.
    // The assignment replaces the whole list of disabled features.
    GetServer().State<Sandbox::CrossGameSocialFlags>()->features.CrossGameSocialSettings.Mutable().DisabledFeatures = {
        Protos::SocialClientFeatures_CrossGameSocialClientSettingsProto_FeatureType::VELTRIX_PROFILE};
    const auto screen = OpenProfile();
    EXPECT_THAT(m_errors, testing::ElementsAre("Profile not supported on game server"));
    const auto toast = Find("Profile/Services").GetComponent<ErrorControllerManager>()->Toast();
    ASSERT_TRUE(toast);
    EXPECT_FALSE(IsShown(*screen));
}

// Covers the friend's profile from opening to removal, with the nickname feature off all the way
// through.
TEST_F(SocialProfileScreenTest, WithNicknamesSwitchedOffAFriendShowsNoneAndTheirSettingsOfferNoChange)
{
    const std::string bo = GetServer().EnsureAccount(Sandbox::UserAuthSource::PROVIDER, "bo");
    // Each account keeps its own list of friends, so the friendship is entered on both sides.
    GetServer().GetAccount(bo)->Get<Sandbox::FriendshipState>().friends.push_back(m_account);
    GetServer().GetAccount(m_account)->Get<Sandbox::FriendshipState>().friends.push_back(bo);
    // A nickname is stored on the server, so its absence on the screen comes from the disabled
    // feature and not from a lack of data.
    Edit([&](Sandbox::CrossGameSocialState& state) { state.nicknames[bo] = "Bobby"; });
    GetServer().State<Sandbox::CrossGameSocialFlags>()->features.CrossGameSocialSettings.Mutable().DisabledFeatures = {
        Protos::SocialClientFeatures_CrossGameSocialClientSettingsProto_FeatureType::NICKNAME};

    m_root = Instantiate(Content::Parse(R"({"Canvas": {}, "children": {
        "Profile": {"from": "@builtin/socialmodule/FriendProfile"}}})"));
    const auto screen = Find("Profile").GetComponent<FriendVeltrixProfileGuiController>();
    // Counts the calls of the removal callback that the screen is given below, to show that two
    // confirmations report one removal.
    int removals = 0;
    screen->Initialize(bo, Rpc(), nullptr, Sandbox::CALLING_APP_KEY, {}, {}, {}, {}, Unowned([&] { ++removals; }),
                       Unowned([this](const Promises::Failure& failure) { m_errors.push_back(failure.Message()); }));
    screen->Open();
    ASSERT_TRUE(RunUntil([&] { return IsShown(*screen) || !m_errors.empty(); }));
    ASSERT_TRUE(m_errors.empty()) << m_errors.front();
    EXPECT_FALSE(Find("Profile/Header/Name/Nickname").GetSceneObject().IsActiveSelf());

    screen->OpenSettings();
    // The second call finds the settings open and must not add another screen under "Modals".
    screen->OpenSettings();
    ASSERT_TRUE(screen->SettingsController());
    EXPECT_EQ(Find("Profile/Modals").ChildCount(), 1) << "one settings screen";
    EXPECT_FALSE(screen->SettingsController()->NicknameButton()->GetSceneObject().IsActiveSelf());

    // Removal: two taps on the confirmation send one request, and the profile closes once.
    const auto& remove = screen->SettingsController()->RemoveButton();
    remove->OpenRemoveFriendModal();
    ASSERT_TRUE(remove->Confirmation());
    remove->ConfirmUnfriend();
    remove->ConfirmUnfriend();
    // The profile closes after the removal has been confirmed, so reaching CloseComplete is the
    // point at which the count and the server's list can be read.
    ASSERT_TRUE(RunUntil([&] { return screen->CurrentState() == TransitionState::CloseComplete; }));
    EXPECT_EQ(removals, 1);
    const auto friends = GetServer().GetAccount(m_account)->Get<Sandbox::FriendshipState>().friends;
    // Only the player's own list is checked: "bo" must be gone from it.
    EXPECT_EQ(std::ranges::count(friends, bo), 0);
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial

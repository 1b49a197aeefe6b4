/*
 * Lays the social module's screen for the player's own profile over the map and works through it
 * from top to bottom: an invitation, a privacy switch, a linked sign-in and the full name. The
 * starting data is written to the server's account before the screen is placed, so that the screen
 * finds it on loading. After a tap that changes something, the journey polls the same account
 * through WithState until the change has arrived. Two steps back then close the settings and the
 * profile.
 */
#include "core/api/plugin/AuthSingleton.h"
#include "core/api/plugin/PluginSingleton.h"
#include "engine/content/Content.h"
#include "engine/ports/HostSettings.h"
#include "engine/scene/Scene.h"
#include "platform/accounts/tokens/TokenProviderService.h"
#include "platform/accounts/tokens/TokenProviders.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "platform/social/screens/profile/MyProfileScreen.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"

namespace Sandbox {

namespace {

using Veltrix::Platform::CrossGameSocial::MyVeltrixProfileGuiController;
using Consent = Veltrix::Platform::Protos::SocialSettings_ConsentStatus;
using InviteState = Veltrix::Platform::Protos::GetIncomingGameInvitesResponse::Types::IncomingGameInvite::Types::Status;

// Hands the first account's cross-game state to the callable and returns what it gives. The plain
// auto return type makes that a copy, so no reference into the account gets out.
template <class F>
auto WithState(Journey& journey, F use)
{
    Server& server = journey.GetServer();
    return use(server.GetAccount(server.AccountIds().at(0))->Get<CrossGameSocialState>());
}

/// The host's part: the screen goes over the game, with the game's sign-in and its providers' tokens.
Ref<MyVeltrixProfileGuiController>
PlaceTheProfile(std::shared_ptr<Veltrix::Platform::Auth::ITokenProviderService> tokens)
{
    const Ref<SceneObject> overlay = Instantiate(Content::Parse(R"({"Canvas": {"order": 900}, "children": {
        "Profile": {"from": "@builtin/socialmodule/MyProfile"}}})"));
    const auto screen = overlay->GetComponentInChildren<MyVeltrixProfileGuiController>();
    const Ref<Quarnix::IQuarnixPlugin> plugin = Tavro::PluginSingleton::Get();
    // The screen receives the token service through tokens.get(), so the caller has to keep its
    // shared pointer for as long as the screen is open.
    screen->Initialize(plugin->RpcManager(), plugin->DeviceManager(), Tavro::AuthSingleton::Get(),
                       Ref<Veltrix::Platform::Auth::ITokenProviderService>(tokens.get()), CALLING_APP_KEY, {}, {}, {},
                       Unowned([overlay] { Destroy(overlay.Get()); }), {});
    screen->Open();
    return screen;
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    WithState(journey, [](CrossGameSocialState& state) {
        // Two senders make the caption \"Bo and Cy invited you\". The status starts as NEW so that
        // the change to SEEN can be noticed.
        state.receivedInvites["tm"] = {.senders = {"Bo", "Cy"}, .status = InviteState::NEW};
        state.accountSettings.FullName = "Ada Lovelace";
    });
    const auto tokens = std::make_shared<Veltrix::Platform::Auth::TokenProviderService>();
    // Facebook is the one provider registered, so it is the one sign-in that can be linked below.
    tokens->RegisterTokenProviders({std::make_shared<Veltrix::Platform::Auth::FacebookTokenProvider>()});

    const auto screen = PlaceTheProfile(tokens);
    journey.WaitForText("Bo and Cy invited you");
    // Nothing is tapped here: showing the invitation has to be enough to mark it as seen.
    journey.WaitFor("the invitation seen", [&] {
        return WithState(journey,
                         [](auto& state) { return state.receivedInvites.at("tm").status == InviteState::SEEN; });
    });
    journey.RunSeconds(0.5);
    journey.Screenshot("profile");

    journey.Tap("Dismiss");
    journey.WaitForNoText("Bo and Cy invited you");
    // Dismissing takes the entry out of the account, where seeing it had changed just the status.
    journey.WaitFor("the invitation read", [&] {
        return WithState(journey, [](auto& state) { return !state.receivedInvites.contains("tm"); });
    });
    journey.WaitForText("Tidemark");
    journey.RunSeconds(0.5);
    journey.Screenshot("invitation-dismissed");

    journey.Tap("Settings");
    journey.WaitForText("Profile settings");
    journey.RunSeconds(0.5);
    journey.Screenshot("settings");

    // The switch starts on the sharing side, so one tap has to save OPT_OUT.
    journey.Tap("Friends see when I last played");
    journey.WaitFor("the consent saved", [&] {
        return WithState(journey,
                         [](auto& state) { return state.accountSettings.LastPlayedDateConsent == Consent::OPT_OUT; });
    });

    // The row's caption doubles as its button: it reads \"Not linked\" before and \"Linked\"
    // after, and tapping it then asks whether to unlink.
    journey.Tap("Not linked");
    journey.WaitFor("Facebook linked",
                    [&] { return WithState(journey, [](auto& state) { return state.links.size() == 1; }); });
    journey.WaitForText("Linked");
    journey.RunSeconds(0.5);
    journey.Screenshot("linked");
    journey.Tap("Linked");
    journey.WaitForText("Unlink this sign-in?");
    journey.Screenshot("unlink-confirmation");
    // The first tap on the row merely opens the question. The link goes with this one, and the
    // account's list has to be empty again.
    journey.Tap("Unlink");
    journey.WaitFor("Facebook unlinked",
                    [&] { return WithState(journey, [](auto& state) { return state.links.empty(); }); });

    journey.Tap("Change name");
    journey.WaitForText("Your full name");
    journey.Tap("Field");
    journey.Type("Ada King");
    journey.Tap("Save");
    // The name was seeded as Ada Lovelace, so finding Ada King shows that the typed text replaced
    // the old one and was not added to it.
    journey.WaitFor("the name saved", [&] {
        return WithState(journey, [](auto& state) { return state.accountSettings.FullName == "Ada King"; });
    });
    journey.WaitForText("Ada King");
    journey.RunSeconds(0.5);
    journey.Screenshot("name-changed");

    // The first step back leaves the settings for the profile, recognised by its \"Distance
    // walked\"; the second closes the profile itself.
    journey.Back();
    journey.WaitForNoText("Profile settings");
    journey.WaitForText("Distance walked");
    journey.RunSeconds(0.5);
    journey.Screenshot("profile-again");
    journey.Back();
    journey.WaitForNoText("Distance walked");
}

const Script SCRIPT("The player's own cross-game profile, placed by the game as its host: an invitation seen then "
                    "dismissed, a privacy switch flipped, Facebook linked and unlinked, the full name changed",
                    &Play);

} // namespace

} // namespace Sandbox

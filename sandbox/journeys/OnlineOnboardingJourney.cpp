/*
 * Plays the social module's online-status screens over the running map and checks what the server
 * stores for the player. Three helpers stand in for the host: they build an overlay, initialize
 * its screen and pass callbacks that write into shared flags. Play waits on those flags, answers
 * through the visible buttons, then reads the account's state from the sandbox server. The stages
 * share one account, so their order matters: the repeat of a screen relies on what the first
 * showing saved.
 */
#include "core/api/plugin/PluginSingleton.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "foundation/logging/Log.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "platform/social/screens/onboarding/OnboardingScreens.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"

namespace Sandbox {

namespace {

using Veltrix::Platform::CrossGameSocial::InitialOnboardingGuiController;
using Veltrix::Platform::CrossGameSocial::OnlineOnboardingGuiController;
using Veltrix::Platform::CrossGameSocial::StandaloneOnlineToggleGuiController;
using Consent = Veltrix::Platform::Protos::SocialSettings_ConsentStatus;
using Tutorial = Veltrix::Platform::Protos::SocialSettings::Types::TutorialType;

// Gives a reference into the server's own state, so a later read sees what the screens have saved
// since. It takes the first account, and at(0) throws if the server has none yet, so call it after
// the first launch has been played.
CrossGameSocialState& StateOf(Journey& journey)
{
    Server& server = journey.GetServer();
    return server.GetAccount(server.AccountIds().at(0))->Get<CrossGameSocialState>();
}

/// The host's part: the screen goes over the game, and opens only when it has something to show. Whether it did
/// is kept in `shown` once known.
void PlaceTheOnboarding(std::shared_ptr<std::optional<bool>> shown, std::shared_ptr<bool> confirmed)
{
    // The flags are shared pointers captured by value, because the callbacks can run after this
    // function has returned, when its parameters are gone.
    const Ref<SceneObject> overlay = Instantiate(Content::Parse(R"({"Canvas": {"order": 900}, "children": {
        "Onboarding": {"from": "@builtin/socialmodule/OnlineOnboarding"}}})"));
    const auto screen = overlay->GetComponentInChildren<OnlineOnboardingGuiController>();
    const Ref<Quarnix::IQuarnixPlugin> plugin = Tavro::PluginSingleton::Get();
    const auto destroy = Unowned([overlay] { Destroy(overlay.Get()); });
    screen
        ->Initialize(plugin->RpcManager(), plugin->DeviceManager(), nullptr, nullptr, "", "", {}, {}, {}, destroy, {},
                     Unowned([confirmed] { *confirmed = true; }), {})
        .OnSucceeded(Unowned([screen, overlay, shown](bool show) {
            *shown = show;
            // With nothing to show, the screen is never opened and so cannot close itself: the
            // overlay is removed here instead.
            if (show)
                screen->Open();
            else
                Destroy(overlay.Get());
        }))
        .OnFailed(Unowned([shown](const Veltrix::Platform::Promises::Failure& failure) {
            // A failure also fills `shown`, so the wait for it ends and the log holds the reason.
            Veltrix::Platform::Debugging::Log::Error("The online onboarding failed: {0}", failure.Message());
            *shown = false;
        }));
}

/// The host's part for the first-run overview, for a player who is no minor.
void PlaceTheOverview(std::shared_ptr<std::optional<bool>> shown)
{
    const Ref<SceneObject> overlay = Instantiate(Content::Parse(R"({"Canvas": {"order": 900}, "children": {
        "Overview": {"from": "@builtin/socialmodule/InitialOnboarding"}}})"));
    const auto screen = overlay->GetComponentInChildren<InitialOnboardingGuiController>();
    const Ref<Quarnix::IQuarnixPlugin> plugin = Tavro::PluginSingleton::Get();
    // The answer arrives through the promise, so the caller has to wait until `shown` holds a
    // value before it reads it.
    screen
        ->Initialize(plugin->RpcManager(), plugin->DeviceManager(), {}, false, {}, {}, {},
                     Unowned([overlay] { Destroy(overlay.Get()); }), {})
        .OnSucceeded(Unowned([screen, overlay, shown](bool show) {
            *shown = show;
            if (show)
                screen->Open();
            else
                Destroy(overlay.Get());
        }));
}

/// The host's part for the question alone: it opens at once.
void PlaceTheQuestion(std::shared_ptr<bool> declined)
{
    const Ref<SceneObject> overlay = Instantiate(Content::Parse(R"({"Canvas": {"order": 900}, "children": {
        "Question": {"from": "@builtin/socialmodule/StandaloneOnlineToggle"}}})"));
    const auto screen = overlay->GetComponentInChildren<StandaloneOnlineToggleGuiController>();
    const Ref<Quarnix::IQuarnixPlugin> plugin = Tavro::PluginSingleton::Get();
    // The no comes back through `declined`; the callback that removes the overlay is a separate
    // one, so the flag alone does not tell that the screen has gone.
    screen->Initialize(plugin->RpcManager(), plugin->DeviceManager(), nullptr, "", {},
                       Unowned([declined] { *declined = true; }), {}, {}, {},
                       Unowned([overlay] { Destroy(overlay.Get()); }), {});
    screen->Open();
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);

    auto shown = std::make_shared<std::optional<bool>>();
    auto confirmed = std::make_shared<bool>(false);
    PlaceTheOnboarding(shown, confirmed);
    // The wait must come before `**shown`: the first star reaches the optional, the second its
    // value, and reading an empty optional is undefined.
    journey.WaitFor("the host told", [&] { return shown->has_value(); });
    journey.Expect(**shown, "the first time there is something to show");
    journey.WaitForText("See who is playing");
    journey.RunSeconds(1);
    journey.Screenshot("online-status");
    journey.Tap("Continue");
    journey.WaitForText("Show when you are online?");
    journey.RunSeconds(1);
    journey.Screenshot("online-toggle");
    journey.Tap("Show it");
    journey.WaitFor("the answer heard", [&] { return *confirmed; });
    // The flag tells that the yes was heard, not that the screen has closed, so its text is
    // awaited separately.
    journey.WaitForNoText("Show when you are online?");
    journey.Expect(StateOf(journey).accountSettings.OnlineStatusConsent == Consent::OPT_IN, "the opt-in saved");
    // Bound by reference, not copied: the counts after the overview use it again and must see the
    // entries added by then. A count of exactly one also catches a tutorial stored twice.
    const auto& tutorials = StateOf(journey).playerSettings.CompletedTutorials;
    journey.Expect(std::ranges::count(tutorials, Tutorial::ONLINE_STATUS_OVERVIEW) == 1
                       && std::ranges::count(tutorials, Tutorial::ONLINE_STATUS_TOGGLE) == 1,
                   "both onboardings completed");
    journey.RunSeconds(1);
    MapScreen::WaitForTheBannerToGo(journey);
    journey.Screenshot("back-on-map");

    // When the host asks again, the onboarding is done, so nothing opens.
    shown = std::make_shared<std::optional<bool>>();
    // This call gets a fresh optional, since the old one already holds true and would end the next
    // wait at once. `confirmed` stays true from the first round and is not read again.
    PlaceTheOnboarding(shown, confirmed);
    journey.WaitFor("the host told", [&] { return shown->has_value(); });
    journey.Expect(!**shown, "the onboarding shows once");
    // A failed request would also give false above; this log line shows that the onboarding was
    // skipped because it was done.
    journey.WaitForLog("All onboarding items in info completed or unsupported");
    journey.RunSeconds(1);
    journey.Expect(!Scenes::FindComponent<OnlineOnboardingGuiController>(), "no onboarding screen left");
    MapScreen::WaitForTheBannerToGo(journey);
    journey.Screenshot("not-again");

    // The question on its own always shows; a no is saved, and no onboarding is completed again.
    const size_t completed = StateOf(journey).playerSettings.CompletedTutorials.size();
    auto declined = std::make_shared<bool>(false);
    PlaceTheQuestion(declined);
    journey.WaitForText("Show when you are online?");
    journey.RunSeconds(1);
    journey.Screenshot("question-alone");
    journey.Tap("Keep it hidden");
    journey.WaitFor("the no heard", [&] { return *declined; });
    journey.WaitForNoText("Show when you are online?");
    // The account held OPT_IN from the first stage, so OPT_OUT here proves that the new answer
    // replaced the old one.
    journey.Expect(StateOf(journey).accountSettings.OnlineStatusConsent == Consent::OPT_OUT, "the opt-out saved");
    journey.Expect(StateOf(journey).playerSettings.CompletedTutorials.size() == completed, "no onboarding completed");

    // The first-run overview of the family's features: "Got it" marks both seen, and it does not come again.
    shown = std::make_shared<std::optional<bool>>();
    PlaceTheOverview(shown);
    journey.WaitFor("the host told", [&] { return shown->has_value(); });
    journey.Expect(**shown, "the overview has something to show");
    journey.WaitForText("Play together across our games");
    journey.RunSeconds(1);
    journey.Screenshot("overview");
    journey.Tap("Got it");
    journey.WaitForNoText("Play together across our games");
    journey.Expect(std::ranges::count(tutorials, Tutorial::PROFILE) == 1
                       && std::ranges::count(tutorials, Tutorial::CROSS_GAME_FRIEND_LIST) == 1,
                   "both features marked seen");
    shown = std::make_shared<std::optional<bool>>();
    // Same account as before, now with both features in its completed list, which is why the
    // answer turns from true to false.
    PlaceTheOverview(shown);
    journey.WaitFor("the host told", [&] { return shown->has_value(); });
    journey.Expect(!**shown, "the overview shows once");
}

// Play is not called directly here; it is reached through the pointer given to this object.
const Script SCRIPT("The online-status onboarding, placed by the host over the map: shown once, the answer saved; "
                    "the question alone saves a no; the first-run overview shows once",
                    &Play);

} // namespace

} // namespace Sandbox

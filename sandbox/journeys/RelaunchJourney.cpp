#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

constexpr std::string_view BUNDLES = "/bundles/";
/// The manifest is read afresh at every start, past the cache, to learn what is new.
constexpr std::string_view MANIFEST = "/bundles/android/android";
constexpr std::string_view TEXTS = "/texts/";

size_t BundleDownloads(Server& server)
{
    return std::ranges::count_if(server.RequestedPaths(std::string(BUNDLES)),
                                 [](const std::string& path) { return path != MANIFEST; });
}

/// A player who has been here before: signed in from the cache, with nothing more to answer.
void ComeBack(Journey& journey)
{
    using namespace FirstLaunch;
    journey.Launch();
    bool wasAsked = false;
    journey.WaitFor("the map", [&] {
        for (const char* question : {AGE_GATE, ENLIST, SIGN_IN, TERMS, PRIVACY, LOCATION})
            wasAsked |= Sight::ShowsText(question);
        return IsOnTheMap();
    });
    journey.Expect(!wasAsked, "no age gate, sign-in, acceptance or permission on the way");
    journey.Expect(journey.GetDevice().Get<GoogleSignIn>().timesShown == 0, "the sign-in from the cache alone");
    journey.RunSeconds(1);
    journey.Screenshot("hologram-again");
    WaitForTheTown(journey);
    journey.RunSeconds(1);
    journey.Screenshot("map-again");
}

const Script COMING_BACK(Script::Stage{"coming-back"}, &ComeBack);

/// While the manifest cannot be fetched, a toast over the loading screen says so, and the client goes on by itself
/// once the server gives it.
void ComeBackWithoutTheManifest(Journey& journey)
{
    journey.Log().AllowError("Failed to get the bundle");
    journey.Log().AllowError("could not all be downloaded");
    journey.Launch();
    journey.WaitForText("The game's content could not be downloaded");
    journey.Screenshot("manifest-missing");
    journey.SetPatience(60);
    journey.WaitFor("the map", [] { return FirstLaunch::IsOnTheMap(); });
}

const Script WITHOUT_THE_MANIFEST(Script::Stage{"without-the-manifest"}, &ComeBackWithoutTheManifest);

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    Server& server = journey.GetServer();
    const size_t bundles = BundleDownloads(server);
    const size_t texts = server.RequestedPaths(std::string(TEXTS)).size();
    journey.Expect(texts > 0, "the first launch to download texts");

    journey.RunInSecondProcess(COMING_BACK);
    journey.Expect(BundleDownloads(server) == bundles, "no bundle downloaded again");
    journey.Expect(server.RequestedPaths(std::string(TEXTS)).size() == texts, "no text downloaded again");
    journey.Expect(server.AccountIds().size() == 1, "the same account");

    // Every try of the first pass fails; the pass after its pause succeeds.
    server.Inject(std::string(MANIFEST), Fault::Refuse(), {.times = 4});
    journey.RunInSecondProcess(WITHOUT_THE_MANIFEST);
}

const Script SCRIPT("A second launch on the same phone: signed in from the cache, with nothing downloaded again; and a "
                    "third, whose manifest cannot be fetched at first",
                    &Play);

} // namespace

} // namespace Sandbox

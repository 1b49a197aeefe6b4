#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

constexpr const char* TEXTS_PATH = "/texts/";
constexpr const char* TEXTS_MISSING = "The texts to accept could not be loaded";
constexpr const char* RETRY = "Retry";
/// How the terms would look with none of their texts.
constexpr const char* RAW_ID = "ID_LEGAL_";

void Play(Journey& journey)
{
    using namespace FirstLaunch;
    Server& server = journey.GetServer();
    server.Inject(TEXTS_PATH, Fault::Refuse());
    LaunchToTheAgeGate(journey);
    ChooseBirthYear(journey, "1990");
    journey.Tap("Continue");
    journey.Tap(ENLIST);
    journey.Tap(SIGN_IN);

    // The terms are not put before the player as raw ids: the player is told, and can try again.
    journey.WaitForText(TEXTS_MISSING);
    journey.Expect(!Sight::ShowsText(RAW_ID), "no raw id of the legal texts on screen");
    journey.Screenshot("texts-missing");

    server.ClearFaults();
    const size_t asked = server.RequestedPaths(TEXTS_PATH).size();
    journey.Tap(RETRY);
    journey.WaitForText(TERMS);
    journey.WaitFor("the message to close", [] { return !Sight::ShowsText(TEXTS_MISSING); });
    journey.Expect(server.RequestedPaths(TEXTS_PATH).size() > asked, "the texts to be asked for again");
    journey.Screenshot("terms");
    journey.Tap(ACCEPT);
    journey.WaitForText(PRIVACY);
    journey.Tap(ACCEPT);
    journey.WaitForText(LOCATION);
    journey.Tap(CONFIRM);
    WaitForTheMap(journey);
}

const Script SCRIPT("A new player whose texts the server refuses until a retry", &Play);

} // namespace

} // namespace Sandbox

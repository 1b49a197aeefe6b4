#include "protocol/core/Rpc.h"
#include "protocol/sample/PlayerRpc.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

constexpr const char* PLAYER = "ada@example.test";

size_t PlayerRecords(Server& server)
{
    using namespace Corvane::SharedProtos;
    return server.Received<Method::GET_OR_CREATE_PLAYER>().size();
}

void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    const std::string accountId = server.EnsureAccount("google", PLAYER);
    server.GetAccount(accountId)->Who().standing = Standing::Denied;

    journey.Launch();
    journey.WaitForText(FirstLaunch::AGE_GATE);
    FirstLaunch::ChooseBirthYear(journey, "1990");
    journey.Tap("Continue");
    journey.Tap(FirstLaunch::ENLIST);
    journey.Tap(FirstLaunch::SIGN_IN);
    journey.WaitForText("Failed to Login: AccessDenied");
    journey.RunSeconds(0.6);
    journey.Screenshot("refused");

    // The buttons are live again: the same button tries once more, and is refused once more.
    journey.WaitForNoText("Failed to Login");
    journey.Tap(FirstLaunch::SIGN_IN);
    journey.WaitForText("Failed to Login: AccessDenied");
    journey.Expect(PlayerRecords(server) == 0, "no player record for a refused account");

    // A ban lifted on the server holds from the client's next start; until then the refusal stands, and ends.
    server.GetAccount(accountId)->Who().standing = Standing::Good;
    journey.WaitForNoText("Failed to Login");
    journey.Tap(FirstLaunch::SIGN_IN);
    journey.WaitForText("Failed to Login: AccessDenied");
    journey.Restart();
    journey.WaitForText(FirstLaunch::AGE_GATE);
    FirstLaunch::PlayOnFromTheAgeGate(journey);
    journey.Expect(PlayerRecords(server) > 0, "the player's record once the ban is lifted");
    journey.RunSeconds(1);
    journey.Screenshot("ban-lifted");
}

const Script SCRIPT("A refused sign-in: the toast, the buttons live again, and the way in once the ban is lifted",
                    &Play);

} // namespace

} // namespace Sandbox

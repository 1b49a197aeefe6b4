#include "protocol/core/Rpc.h"
#include "protocol/sample/PlayerRpc.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

constexpr const char* PLAYER = "ada@example.test";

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
    journey.Expect(server
                       .Received<Corvane::SharedProtos::Sample::GetOrCreatePlayerProto>(
                           Corvane::SharedProtos::Method::GET_OR_CREATE_PLAYER)
                       .empty(),
                   "no player record for a refused account");
}

const Script SCRIPT("A refused sign-in: the toast, and the buttons live again", &Play);

} // namespace

} // namespace Sandbox

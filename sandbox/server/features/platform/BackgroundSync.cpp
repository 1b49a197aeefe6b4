/*
 * Answers the client's requests to register a device for background work and to read or replace
 * the player's fitness settings. The settings live in the account, where UpdateSettings writes
 * them and GetSettings reads them back, while Register stores nothing and builds its reply from
 * the request and the clock.
 */
#include "protocol/auth/BackgroundDevice.h"
#include "protocol/platform/FitnessActions.h"
#include "protocol/platform/PlatformGameAction.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

using namespace Com::Veltrixproject::Platform::Auth;
using namespace Veltrix::Platform::Internal::Protos;

RegisterBackgroundDeviceResponseProto Register(Call& call, const RegisterBackgroundDeviceActionProto& request)
{
    // The same account and device type give the same token bytes on each call; only the expiry
    // moves, to 30 days from now.
    return {.Status = RegisterBackgroundDeviceResponseProto::Types::Status::SUCCESS,
            .Token = BackgroundToken{.Token = ToBytes(call.account.Id() + "/" + request.DeviceType),
                                     .ExpirationTime = call.server.Now().AddDays(30).ToUnixMilliseconds()}};
}

GetPacewellSettingsResponseProto GetSettings(Call& call, const GetPacewellSettingsRequestProto&)
{
    return {.Status = GetPacewellSettingsResponseProto::Types::Status::SUCCESS,
            .PacewellSettings = call.account.Get<PacewellSettingsProto>()};
}

UpdatePacewellFitnessResponseProto UpdateSettings(Call& call, const UpdatePacewellSettingsRequestProto& request)
{
    // Replaces the whole message instead of merging, so a field that the request leaves out loses
    // its earlier value.
    call.account.Get<PacewellSettingsProto>() = request.PacewellSettings.OrDefault();
    return {.Status = UpdatePacewellFitnessResponseProto::Types::Status::SUCCESS};
}

const Server::Feature BACKGROUND_SYNC([](Server& server) {
    server.On<Veltrix::Platform::Protos::PlatformClientAction::REGISTER_BACKGROUND_SERVICE>(&Register);
    server.On<FitnessAction::GET_PACEWELL_SETTINGS>(&GetSettings);
    server.On<FitnessAction::UPDATE_PACEWELL_SETTINGS>(&UpdateSettings);
});

} // namespace

} // namespace Sandbox

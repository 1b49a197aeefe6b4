/*
 * Records a login event whenever the auth service reports a connection, and once during Initialize
 * if it is already up. A later Initialize replaces both the service and the recorder.
 */
#include "platform/telemetry/CommonLogin.h"

#include "engine/base/ProcessWide.h"
#include "platform/accounts/auth/IAuthService.h"
#include "platform/telemetry/BaseTelemetryRecorder.h"
#include "platform/telemetry/TimeUtil.h"
#include "protocol/platform/CommonTelemetryLogIn.h"

namespace Veltrix::Platform::Analytics::Telemetry {

namespace {

class State final : public Object {
public:
    void OnConnected(bool isConnected)
    {
        if (isConnected && recorder)
            recorder->RecordEvent(CommonTelemetryLogIn{.TimestampMs = TimeUtil::UtcNowMs()});
    }

    Ref<Auth::IAuthService> authService;
    Ref<BaseTelemetryRecorder> recorder;
};

ProcessWide<State> s_state;

} // namespace

void CommonLogin::Initialize(Ref<Auth::IAuthService> authService, Ref<BaseTelemetryRecorder> recorder)
{
    State& state = *s_state;
    // Detaches from the previous service while it can still be reached.
    if (state.authService)
        state.authService->OnConnected -= {&state, &State::OnConnected};
    state.authService = std::move(authService);
    state.recorder = std::move(recorder);
    if (!state.authService)
        return;
    // Called by hand for a connection that came up before the subscription below.
    state.OnConnected(state.authService->IsConnected());
    state.authService->OnConnected -= {&state, &State::OnConnected};
    state.authService->OnConnected += {&state, &State::OnConnected};
}

} // namespace Veltrix::Platform::Analytics::Telemetry

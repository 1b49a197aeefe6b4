/*
 * Fetches the device's push token once the player has signed in and announces it on the signal
 * bus. A routine sets up the push interface from the host's settings, then polls it until a token
 * arrives.
 */
#include "account/messages/PushTokenManager.h"

#include "core/api/plugin/FirebaseConfig.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/nativeutil/PushApi.h"
#include "signals/DeviceSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

std::optional<std::string> Setting(std::string_view name)
{
    return HostSettings::Find(name);
}

} // namespace

void PushTokenManager::Describe(TypeBuilder<PushTokenManager>& type)
{
    type.Inject(&PushTokenManager::m_signalBus);
}

void PushTokenManager::OnSignalFired(const AuthDidSucceedSignal&)
{
    StartRoutine(GetPushToken());
}

Routine PushTokenManager::GetPushToken()
{
    // Optional so that it can be built inside the try block and still outlive it, across the waits
    // below.
    std::optional<Veltrix::Platform::Push::PushApi> push;
    try {
        push.emplace(Setting(FirebaseConfig::APPLICATION_ID), Setting(FirebaseConfig::WEB_API_KEY),
                     Setting(FirebaseConfig::SENDER_ID), std::string(FirebaseConfig::PROJECT_ID));
    } catch (const InvalidOperationError& error) {
        // A refused setup ends the routine: no retry follows and no signal is fired.
        LogError("Push token: {}", error.what());
        co_return;
    }
    for (;;) {
        if (std::optional<std::string> token = push->GetToken()) {
            // Stored before the signal fires, so listeners run with the token already in place.
            m_pushToken = token;
            m_signalBus->Fire(PushTokenReceivedSignal{.PushToken = *token});
            co_return;
        }
        co_await WaitSeconds(RETRY_SECONDS);
    }
}

} // namespace Tavro

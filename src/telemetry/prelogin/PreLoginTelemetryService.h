#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "platform/plugin/Quarnix.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"

#include <optional>

namespace Corvane::SharedProtos::Telemetry {
struct PreAgeGateTrackingPandexproto;
struct PreLoginTrackingPandexproto;
} // namespace Corvane::SharedProtos::Telemetry

namespace Tavro {

class BuildNumber;
class IFTUEState;
class IPreLoginRpcManager;
class IRPCManager;
class PreLoginTelemetryRecorder;
enum class AuthProvider : int32_t;
enum class AuthStatus : int32_t;

/// Records the steps in front of the login, under an id that the server later joins to the account.
class PreLoginTelemetryService final : public Component,
                                       public ISignalListener<AuthDidSucceedSignal>,
                                       public ISignalListener<LogoutSignal> {
public:
    static constexpr const char* PREF_KEY_PRE_LOGIN_USER_ID = "PRE_LOGIN_USER_ID";
    static constexpr const char* PREF_KEY_PRE_LOGIN_NUM_STARTS = "PREF_KEY_PRE_LOGIN_NUM_STARTS";

    static void Describe(TypeBuilder<PreLoginTelemetryService>& type);

    void RecordAppLaunch();
    void RecordAgeGateResult(bool minor, DateTime dob);
    void RecordSizzleVideoComplete(bool didSkip);
    /// Whatever the status, the next event begins a new id and a new count of starts.
    void RecordPlayerLogin(AuthStatus authStatus, AuthProvider accountType);

    void OnSignalFired(const AuthDidSucceedSignal& signal) override;
    void OnSignalFired(const LogoutSignal& signal) override;

private:
    void OnApplicationFocus(bool) override { m_isColdStart = true; }
    void OnApplicationPause(bool) override { m_isColdStart = true; }
    void OnApplicationQuit() override { m_isColdStart = false; }
    void OnDestroy() override;

    void SetUpRecorders();
    void Record(const std::string& methodName, Corvane::SharedProtos::Telemetry::PreAgeGateTrackingPandexproto wrapper);
    void Record(const std::string& methodName, Corvane::SharedProtos::Telemetry::PreLoginTrackingPandexproto wrapper,
                const std::string& userId);
    template <class Metadata>
    Metadata CreateMetadata(const std::string& methodName, int64_t nowMs);
    int64_t NumStarts();

    Ref<IPreLoginRpcManager> m_preLoginRpcManager;
    Ref<Quarnix::IDeviceManager> m_deviceManager;
    Ref<BuildNumber> m_buildNumber;
    Ref<IFTUEState> m_ftueManager;
    Ref<IRPCManager> m_rpcManager;
    std::shared_ptr<PreLoginTelemetryRecorder> m_preAgeGateTelemetryRecorder;
    std::shared_ptr<PreLoginTelemetryRecorder> m_preLoginTelemetryRecorder;
    std::optional<int64_t> m_numStarts; ///< Counted when first needed.
    bool m_isColdStart = false;
};

} // namespace Tavro

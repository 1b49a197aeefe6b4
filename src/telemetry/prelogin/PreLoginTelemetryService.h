/*
 * Declares the scene component that reports what the player does before an account is known.
 * Outside code calls the public Record methods or reaches it through the login and logout signals.
 * Inside, the type of the wrapper message picks the Record overload, and with it the pre-age-gate
 * or the pre-login recorder. The recorders and the cached start count stay unset until the first
 * event needs them, while the id lives only in Preferences.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "platform/plugin/Quarnix.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "telemetry/api/prelogin/IPreLoginTelemetryService.h"

#include <optional>

namespace Corvane::SharedProtos::Telemetry {
// Incomplete types are enough to declare the by-value parameters below; the source file includes
// the full messages, which it needs to define the methods.
struct PreAgeGateTrackingPandexproto;
struct PreLoginTrackingPandexproto;
} // namespace Corvane::SharedProtos::Telemetry

namespace Tavro {

class BuildNumber;
class IFTUEState;
class IPreLoginRpcManager;
class IPreLoginTelemetryStorage;
class IRPCManager;
class PreLoginTelemetryRecorder;
// The underlying type has to match the one in the full definition, or the two declarations
// conflict.
enum class AuthProvider : int32_t;
enum class AuthStatus : int32_t;

/// Records the steps in front of the login, under an id that the server later joins to the account.
class PreLoginTelemetryService final : public Component,
                                       public IPreLoginTelemetryService,
                                       public ISignalListener<AuthDidSucceedSignal>,
                                       public ISignalListener<LogoutSignal> {
public:
    static constexpr const char* PRE_AGE_GATE_APP_LAUNCH = "APP_LAUNCH";
    static constexpr const char* AGE_GATE_RESULT = "AGE_GATE_RESULT";
    static constexpr const char* SIZZLE_VID = "SIZZLE_VID";
    static constexpr const char* LOGIN_NEW_PLAYER_LOGIN_SUCCESS = "NEW_PLAYER_LOGIN";
    static constexpr const char* LOGIN_RETURNING_PLAYER_LOGIN_SUCCESS = "RETURNING_PLAYER_LOGIN";
    static constexpr const char* PREF_KEY_PRE_LOGIN_USER_ID = "PRE_LOGIN_USER_ID";
    // The stored key itself carries the PREF_KEY_ prefix, unlike the one above. Changing either
    // string would leave the saved id or count behind under the old key.
    static constexpr const char* PREF_KEY_PRE_LOGIN_NUM_STARTS = "PREF_KEY_PRE_LOGIN_NUM_STARTS";
    static constexpr const char* AGE_UNDER_13 = "U13";
    static constexpr const char* AGE_UNDER_18 = "U18";
    static constexpr const char* AGE_OVER_18 = ">18";
    static constexpr const char* SIZZLE_VID_SKIP = "Skip";
    static constexpr const char* SIZZLE_VID_COMPLETE = "View_complete";
    static constexpr const char* CONNECTION_TYPE_WIFI = "Wifi";
    static constexpr const char* CONNECTION_TYPE_CELLULAR = "Cellular";

    static void Describe(TypeBuilder<PreLoginTelemetryService>& type);

    void RecordAppLaunch();
    void RecordAgeGateResult(bool minor, DateTime dob);
    void RecordSizzleVideoComplete(bool didSkip) override;
    /// Whatever the status, the next event begins a new id and a new count of starts.
    void RecordPlayerLogin(AuthStatus authStatus, AuthProvider accountType);

    void OnSignalFired(const AuthDidSucceedSignal& signal) override;
    void OnSignalFired(const LogoutSignal& signal) override;

    /// "U13", "U18" or ">18", by the local date.
    static std::string AgeClass(DateTime dob, DateTime today);

private:
    void OnApplicationFocus(bool) override { m_isColdStart = true; }
    void OnApplicationPause(bool) override { m_isColdStart = true; }
    void OnApplicationQuit() override { m_isColdStart = false; }
    void OnDestroy() override;

    void SetUpRecorders();
    // Takes the wrapper by value because the metadata is written into it before encoding. Only the
    // age gate result passes a value for minor.
    void Record(const std::string& methodName, Corvane::SharedProtos::Telemetry::PreAgeGateTrackingPandexproto wrapper,
                bool minor = false);
    void Record(const std::string& methodName, Corvane::SharedProtos::Telemetry::PreLoginTrackingPandexproto wrapper,
                const std::string& userId);
    template <class Metadata>
    Metadata CreateMetadata(const std::string& methodName, int64_t nowMs);
    std::string PreLoginUserId();
    // Not a plain getter: the first call in a run raises the stored count.
    int64_t NumStarts();

    Ref<IPreLoginRpcManager> m_preLoginRpcManager;
    Ref<Quarnix::IDeviceManager> m_deviceManager;
    Ref<BuildNumber> m_buildNumber;
    Ref<IFTUEState> m_ftueManager;
    Ref<IRPCManager> m_rpcManager;
    // Both recorders are null until SetUpRecorders, which sets them in one call. Their class
    // derives from enable_shared_from_this, so they are held by shared_ptr, as Create returns
    // them.
    std::shared_ptr<PreLoginTelemetryRecorder> m_preAgeGateTelemetryRecorder;
    std::shared_ptr<PreLoginTelemetryRecorder> m_preLoginTelemetryRecorder;
    bool m_isNewPlayer = false;
    std::optional<int64_t> m_numStarts; ///< Counted when first needed, and again after a login.
    bool m_isColdStart = false;
};

} // namespace Tavro

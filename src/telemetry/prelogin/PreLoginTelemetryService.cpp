/*
 * Builds telemetry events for the steps from app launch to login and hands them, encoded, to one
 * of two batching recorders. Each public Record method fills a wrapper message; the private Record
 * overload for that wrapper's type adds metadata and passes the bytes on under the matching scope.
 * A random id and a start count, both kept in Preferences, tie the events together. A recorded
 * login clears both, a logout only the id. The recorders are created with the first event, so code
 * that may run earlier has to test them for null.
 */
#include "telemetry/prelogin/PreLoginTelemetryService.h"

#include "account/api/ftue/IFTUEState.h"
#include "account/api/signin/IAuthenticationService.h"
#include "core/api/rpc/IPreLoginRpcManager.h"
#include "core/api/rpc/IRPCManager.h"
#include "core/options/BuildNumber.h"
#include "engine/base/Guid.h"
#include "engine/base/Random.h"
#include "engine/ports/Folders.h"
#include "engine/ports/Preferences.h"
#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "platform/accounts/kids/AgeGate.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/telemetry/TimeUtil.h"
#include "protocol/core/Rpc.h"
#include "protocol/platform/ClientTelemetryPlatform.h"
#include "protocol/sample/PlayerRpc.h"
#include "protocol/telemetry/CorvaneClientPreloginTelemetry.h"
#include "telemetry/prelogin/PreLoginTelemetryRecorder.h"
#include "telemetry/prelogin/PreLoginTelemetryStorage.h"

#include <utility>

namespace Tavro {

namespace {

namespace Platform = Veltrix::Platform::Analytics::Telemetry;
using namespace Protos::Telemetry;
using Scope = Platform::ClientTelemetryBatchProto::Types::TelemetryScopeId;

/// U+FFFF, which the server takes for "no user yet".
constexpr const char* NO_USER_ID = "\xEF\xBF\xBF";

constexpr int ADULT_AGE = 18;
constexpr int TEEN_AGE = 13;

// With no network the switch breaks out to an empty result, so an offline event is still recorded,
// just without a connection type.
std::string ConnectionType()
{
    switch (SystemInfo::Current().reachability) {
    case Reachability::CarrierNetwork:
        return PreLoginTelemetryService::CONNECTION_TYPE_CELLULAR;
    case Reachability::LocalNetwork:
        return PreLoginTelemetryService::CONNECTION_TYPE_WIFI;
    case Reachability::NotReachable:
        break;
    }
    return {};
}

} // namespace

void PreLoginTelemetryService::Describe(TypeBuilder<PreLoginTelemetryService>& type)
{
    type.Inject(&PreLoginTelemetryService::m_preLoginRpcManager)
        .Inject(&PreLoginTelemetryService::m_deviceManager)
        .Inject(&PreLoginTelemetryService::m_buildNumber)
        .Inject(&PreLoginTelemetryService::m_ftueManager)
        .Inject(&PreLoginTelemetryService::m_rpcManager);
}

void PreLoginTelemetryService::RecordAppLaunch()
{
    PreAgeGateTrackingPandexproto wrapper;
    wrapper.CvAppLaunchProto = CorvaneAppLaunchProto{
        .IsColdStart = m_isColdStart,
        .ConnectionType = ConnectionType(),
        .ConnectionSpeed = "",
        .TimeToLoadMs = static_cast<int32_t>(Time::RealtimeSinceStartup()), // Whole seconds, as the server reads it.
    };
    Record(PRE_AGE_GATE_APP_LAUNCH, std::move(wrapper));
}

// The minor flag is taken from the caller as it is, while the age class is worked out here from
// the date of birth, so the two agree only if the caller judged by the same date.
void PreLoginTelemetryService::RecordAgeGateResult(bool minor, DateTime dob)
{
    PreAgeGateTrackingPandexproto wrapper;
    wrapper.CvAgeGateResultProto = CorvaneAgeGateResultProto{
        .Success = !minor,
        .AgeGateOutcome = AgeClass(dob, Time::LocalNow()),
        .ConnectionType = ConnectionType(),
    };
    Record(AGE_GATE_RESULT, std::move(wrapper), minor);
    // Record has just set up the recorders, so the pointer is valid here. The flush sends the
    // result, and any launch event still pending, without waiting out the 3000 ms batching time.
    m_preAgeGateTelemetryRecorder->Flush(Scope::PRE_AGE_GATE);
}

void PreLoginTelemetryService::RecordSizzleVideoComplete(bool didSkip)
{
    PreLoginTrackingPandexproto wrapper;
    wrapper.CvSizzleVidProto = CorvaneSizzleVideoProto{
        .Success = !didSkip,
        .SizzleVidOutcome = didSkip ? SIZZLE_VID_SKIP : SIZZLE_VID_COMPLETE,
        .ConnectionType = ConnectionType(),
    };
    Record(SIZZLE_VID, std::move(wrapper), NO_USER_ID);
}

void PreLoginTelemetryService::RecordPlayerLogin(AuthStatus authStatus, AuthProvider accountType)
{
    m_isNewPlayer = m_ftueManager->FTUEIsActive();
    PreLoginTrackingPandexproto wrapper;
    wrapper.CvPlayerLoginProto = CorvanePlayerLoginProto{
        .Success = authStatus == AuthStatus::Authorized,
        .ErrorCode = EnumName(authStatus),
        .AccountType = EnumName(accountType),
        .NewPlayer = m_isNewPlayer,
        .ConnectionType = ConnectionType(),
    };
    Record(m_isNewPlayer ? LOGIN_NEW_PLAYER_LOGIN_SUCCESS : LOGIN_RETURNING_PLAYER_LOGIN_SUCCESS, std::move(wrapper),
           "");
    // Record has already encoded the event with the current id, so the keys can go now. Deleting
    // them before Record would give the login event a new id and cut it off from the events that
    // led up to it.
    m_preLoginTelemetryRecorder->Flush(Scope::PRE_LOGIN);
    Preferences::DeleteKey(PREF_KEY_PRE_LOGIN_USER_ID);
    Preferences::DeleteKey(PREF_KEY_PRE_LOGIN_NUM_STARTS);
    // The cached count has to go with its key; otherwise NumStarts would keep returning the old
    // number for the rest of the run.
    m_numStarts.reset();
}

void PreLoginTelemetryService::OnSignalFired(const AuthDidSucceedSignal& /*signal*/)
{
    // Needs the id that the earlier events carried to be still stored. Once RecordPlayerLogin has
    // deleted it, PreLoginUserId would create a new one and send that instead.
    m_rpcManager->Send<Protos::Method::JOIN_PRELOGIN_TELEMETRY>({.PreLoginUserId = PreLoginUserId()}, nullptr);
}

void PreLoginTelemetryService::OnSignalFired(const LogoutSignal& /*signal*/)
{
    Preferences::DeleteKey(PREF_KEY_PRE_LOGIN_USER_ID);
}

// Each limit belongs to the class above it: 12 gives "U13", 13 and 17 give "U18", and 18 already
// gives ">18".
std::string PreLoginTelemetryService::AgeClass(DateTime dob, DateTime today)
{
    const int age = Veltrix::Platform::Auth::AgeGate::DateTimeToAge(dob, today);
    if (age < TEEN_AGE)
        return AGE_UNDER_13;
    return age < ADULT_AGE ? AGE_UNDER_18 : AGE_OVER_18;
}

void PreLoginTelemetryService::OnDestroy()
{
    // The last batches keep their scope, so the server can read them.
    if (m_preAgeGateTelemetryRecorder)
        m_preAgeGateTelemetryRecorder->Flush(Scope::PRE_AGE_GATE);
    if (m_preLoginTelemetryRecorder)
        m_preLoginTelemetryRecorder->Flush(Scope::PRE_LOGIN);
}

void PreLoginTelemetryService::SetUpRecorders()
{
    if (m_preAgeGateTelemetryRecorder)
        return;
    // Both recorders share this object, and so its mutex and sequence number; their different
    // prefixes keep the files apart in the common folder.
    const auto storage =
        std::make_shared<PreLoginTelemetryStorage>(Folders::Cache() / PreLoginTelemetryStorage::FOLDER_NAME);
    // Create also sends what earlier runs left on disk, so those batches wait until this run
    // records its first event.
    m_preAgeGateTelemetryRecorder = PreLoginTelemetryRecorder::Create(
        m_preLoginRpcManager, storage, Scope::PRE_AGE_GATE, "PreAgeGateTrackingPandexproto");
    m_preLoginTelemetryRecorder = PreLoginTelemetryRecorder::Create(m_preLoginRpcManager, storage, Scope::PRE_LOGIN,
                                                                    "PreLoginTrackingPandexproto");
}

void PreLoginTelemetryService::Record(const std::string& methodName, PreAgeGateTrackingPandexproto wrapper, bool minor)
{
    LogInfo("PreLoginTelemetryService: Record pre-AgeGate telemetry: {}", methodName);
    SetUpRecorders();
    const int64_t now = Platform::TimeUtil::UtcNowMs();
    wrapper.PreAgeGateMetadata = CreateMetadata<Platform::PreAgeGateMetadata>(methodName, now);
    wrapper.PreAgeGateMetadata->Minor = minor;
    wrapper.CvPreLoginMetadata = CorvanePreLoginMetadata{.PreLoginUserId = PreLoginUserId()};
    // The encoded bytes are a temporary passed as a view, gone when this statement ends, so the
    // recorder has to copy what it keeps.
    m_preAgeGateTelemetryRecorder->RecordEvent(wrapper.ToBytes(), now, Scope::PRE_AGE_GATE);
}

void PreLoginTelemetryService::Record(const std::string& methodName, PreLoginTrackingPandexproto wrapper,
                                      const std::string& userId)
{
    LogInfo("PreLoginTelemetryService: Record pre-login telemetry: {}", methodName);
    SetUpRecorders();
    const int64_t now = Platform::TimeUtil::UtcNowMs();
    auto metadata = CreateMetadata<Platform::PreLoginMetadata>(methodName, now);
    metadata.UserId = userId;
    wrapper.PreLoginMetadata = std::move(metadata);
    wrapper.CvPreLoginMetadata = CorvanePreLoginMetadata{.PreLoginUserId = PreLoginUserId()};
    m_preLoginTelemetryRecorder->RecordEvent(wrapper.ToBytes(), now, Scope::PRE_LOGIN);
}

// Can be defined in this source file because only the two Record overloads use it. A metadata type
// must have all the fields set below; Minor and UserId are left to the callers.
template <class Metadata>
Metadata PreLoginTelemetryService::CreateMetadata(const std::string& methodName, int64_t nowMs)
{
    const SystemInfo& system = SystemInfo::Current();
    Metadata metadata;
    metadata.ClientTimestampMs = static_cast<uint64_t>(nowMs);
    metadata.MethodName = methodName;
    metadata.PreLoginUserId = PreLoginUserId();
    metadata.ClientEnvironment = Platform::ClientEnvironmentProto{
        .LanguageCode = m_deviceManager->LanguageCode(),
        .Timezone = m_deviceManager->Timezone(),
        .DeviceCountryCode = m_deviceManager->CountryCode(),
        .ClientVersion = m_buildNumber->Value(),
        .DeviceType = system.deviceType,
        .DeviceOs = system.operatingSystem,
        .GraphicsDeviceVendor = system.graphicsDeviceVendor,
        .GraphicsDeviceName = system.graphicsDevice,
        .GraphicsDeviceType = system.graphicsDeviceType,
        .GraphicsShaderLevel = std::to_string(system.graphicsShaderLevel),
    };
    metadata.StartupMeasurement = Platform::StartupMeasurementProto{.NumStarts = NumStarts()};
    return metadata;
}

// Creates the id on first use and stores it before returning, so later calls find the same one.
// Record relies on this: it asks twice for one event, in CreateMetadata and for
// CvPreLoginMetadata, and the two must match.
std::string PreLoginTelemetryService::PreLoginUserId()
{
    std::string id = Preferences::GetString(PREF_KEY_PRE_LOGIN_USER_ID);
    if (id.empty()) {
        id = Guid::New(SharedRandom()).ToCompactString();
        Preferences::SetString(PREF_KEY_PRE_LOGIN_USER_ID, id);
    }
    return id;
}

// Counts a run at its first event, not at launch. With 4 stored, the first call writes back 5, and
// later calls return 5 from m_numStarts until a login resets it.
int64_t PreLoginTelemetryService::NumStarts()
{
    if (!m_numStarts) {
        m_numStarts = Preferences::GetInt(PREF_KEY_PRE_LOGIN_NUM_STARTS) + int64_t{1};
        Preferences::SetInt(PREF_KEY_PRE_LOGIN_NUM_STARTS, static_cast<int>(*m_numStarts));
    }
    return *m_numStarts;
}

} // namespace Tavro

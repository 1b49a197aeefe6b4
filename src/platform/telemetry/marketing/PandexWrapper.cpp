/*
 * Ties the messaging SDK to the player's login and passes events, attributes and push settings on
 * to it. The static methods of PandexWrapper share one process-wide state: the login request, the
 * SDK-call flag, the external id and a push token that may be waiting. A login needs GameLogin, a
 * connected account that is not a minor's, and an id from ChangeUser; these can come in different
 * orders, so each arrival tries LoginInternal again. PandexSender checks the account before
 * calling the wrapper, whose own event and attribute methods check just the flag. PandexLogService
 * keeps its switch and handlers in a separate state.
 */
#include "platform/telemetry/marketing/PandexWrapper.h"

#include "engine/base/ProcessWide.h"
#include "engine/ports/Java.h"
#include "engine/ports/Ports.h"
#include "platform/accounts/auth/IAuthService.h"

#include <limits>
#include <vector>

namespace Veltrix::Platform::Marketing::Notifications {

namespace Log = Logging::Log;

namespace {

class WrapperState final : public Object {
public:
    // The connection event binds an object and a member method, so the state object stands in as
    // the target and forwards to the static method.
    void OnAuthConnectionChanged(bool isConnected) { PandexWrapper::OnAuthConnectionChanged(isConnected); }

    bool loginRequested = false;
    bool loggedIn = false;
    bool sdkCallEnabled = false;
    std::string pandexPlayerExternalId;
    Ref<Auth::IAuthService> pandexAuthService;
    std::function<void(bool)> completedCallback;
    std::optional<std::string> notificationToken;
};

struct LogState {
    bool loggingEnabled = false;
    std::vector<std::shared_ptr<PandexLogService::ILogHandler>> handlers;
};

ProcessWide<WrapperState> s_wrapper;
ProcessWide<LogState> s_log;

IPandexSdk& Sdk()
{
    return Ports::Get<IPandexSdk>();
}

bool CanLogin()
{
    const WrapperState& state = *s_wrapper;
    return state.loginRequested && state.pandexAuthService && !state.pandexAuthService->IsMinor()
           && state.pandexAuthService->IsConnected() && !state.pandexPlayerExternalId.empty();
}

// Tries to finish a requested login and may be called repeatedly. It ends in one of three ways: a
// minor's account shuts the SDK down and reports false, a complete set of conditions logs in and
// reports true, and anything still lacking returns early with the callback kept for the next try.
void LoginInternal()
{
    WrapperState& state = *s_wrapper;
    if (!state.loginRequested) {
        Log::Info("Login not requested, not logging into Pandex.");
        return;
    }
    if (state.loggedIn) {
        Log::Info("User already logged into Pandex.");
        return;
    }
    bool result = false;
    // Tested before CanLogin, which also refuses minors but would only make the login wait. Here
    // the SDK is disabled and its data wiped, even if there is no connection or id yet.
    if (state.pandexAuthService && state.pandexAuthService->IsMinor()) {
        Log::Info("Logging in as minor, disabling SDK");
        PandexWrapper::DisableSDK();
        PandexWrapper::WipeData();
        state.loggedIn = false;
    } else {
        if (!CanLogin())
            return; // Waits for the connection or the messaging id.
        Log::Warn("Logging into Pandex.");
        PandexWrapper::SetSdkCallEnabled(true);
        Sdk().EnableSDK();
        state.loggedIn = true;
        Sdk().ChangeUser(state.pandexPlayerExternalId);
        result = true;
    }
    // The stored callback is emptied before it runs, so it fires at most once per GameLogin, and a
    // callback that calls GameLogin again does not have its new callback erased afterwards.
    if (auto callback = std::exchange(state.completedCallback, nullptr))
        callback(result);
}

template <class Target, class T>
std::optional<Target> Narrowed(T value)
{
    if (value < static_cast<T>(std::numeric_limits<Target>::min())
        || value > static_cast<T>(std::numeric_limits<Target>::max()))
        return std::nullopt;
    return static_cast<Target>(value);
}

template <class T>
std::optional<int32_t> ToInt32(T value)
{
    // Unsigned types need only the upper test. In Narrowed, the 32-bit minimum cast to uint32_t
    // would become 2147483648, and a small value such as 5 would be rejected as lying below it.
    if constexpr (std::is_unsigned_v<T>)
        return value > static_cast<T>(std::numeric_limits<int32_t>::max()) ? std::nullopt
                                                                           : std::optional(static_cast<int32_t>(value));
    else
        return Narrowed<int32_t>(value);
}

} // namespace

// Integers that fit become int32_t, whatever their source width: an int64_t 5 is sent as int32_t
// 5, while 3000000000 stays an int64_t. Floats widen to double because the event variant has no
// float.
PandexEventValue PandexWrapper::ToEventValue(const PandexValue& value)
{
    return std::visit(
        []<class T>(const T& held) -> PandexEventValue {
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, double>
                          || std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, float>)
                return static_cast<double>(held);
            else if (const auto narrowed = ToInt32(held))
                return *narrowed;
            else
                return held; // Out of the 32-bit range: passed on as it was.
        },
        value);
}

// Attributes have no wide integer type, so an integer such as 3000000000 gives nullopt here where
// ToEventValue would keep it. Doubles narrow to float and can lose precision: 16777217.0 becomes
// 16777216.
std::optional<PandexAttributeValue> PandexWrapper::ToAttributeValue(const PandexValue& value)
{
    return std::visit(
        []<class T>(const T& held) -> std::optional<PandexAttributeValue> {
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_floating_point_v<T>)
                return static_cast<float>(held);
            else if (const auto narrowed = ToInt32(held))
                return *narrowed;
            else
                return std::nullopt;
        },
        value);
}

bool PandexWrapper::SdkCallEnabled()
{
    return s_wrapper->sdkCallEnabled;
}

void PandexWrapper::SetSdkCallEnabled(bool enabled)
{
    WrapperState& state = *s_wrapper;
    // Set before the waiting token is released, because RegisterPandexPushMessages reads this flag
    // and would otherwise store the token again instead of registering it.
    state.sdkCallEnabled = enabled;
    if (enabled && state.notificationToken)
        RegisterPandexPushMessages(*std::exchange(state.notificationToken, std::nullopt));
}

bool PandexWrapper::IsLoggedIn()
{
    return s_wrapper->loggedIn;
}

bool PandexWrapper::IsLoginRequested()
{
    return s_wrapper->loginRequested;
}

void PandexWrapper::GameLogin(Ref<Auth::IAuthService> authService, std::function<void(bool)> callback)
{
    WrapperState& state = *s_wrapper;
    // Unsubscribes from the previous service first, so that repeated GameLogin calls leave one
    // subscription, on the current service.
    if (state.pandexAuthService)
        state.pandexAuthService->OnConnected -= {&state, &WrapperState::OnAuthConnectionChanged};
    state.pandexAuthService = std::move(authService);
    if (state.pandexAuthService)
        state.pandexAuthService->OnConnected += {&state, &WrapperState::OnAuthConnectionChanged};
    state.loginRequested = true;
    state.completedCallback = std::move(callback);
    LoginInternal();
}

// A disconnect also ends the login request. GameLogout removes this subscription and clears the
// id, so a later reconnect logs nobody in until GameLogin and ChangeUser have both been called
// again.
void PandexWrapper::OnAuthConnectionChanged(bool isConnected)
{
    if (isConnected)
        LoginInternal();
    else
        GameLogout();
}

void PandexWrapper::ChangeUser(const std::string& userId, bool subscribed)
{
    Log::Info("Change external user id to: {0}", userId);
    // Stored before the login attempt, which may have been waiting for just this id.
    s_wrapper->pandexPlayerExternalId = userId;
    LoginInternal();
    Log::Info("Setting the SDK's external user id to: {0}", userId);
    Sdk().ChangeUser(userId);
    SetUserPushNotificationSubscriptionType(subscribed ? PandexNotificationSubscriptionType::OPTED_IN
                                                       : PandexNotificationSubscriptionType::UNSUBSCRIBED);
}

void PandexWrapper::GameLogout()
{
    WrapperState& state = *s_wrapper;
    Log::Info("Logging out of Pandex.");
    if (state.pandexAuthService)
        state.pandexAuthService->OnConnected -= {&state, &WrapperState::OnAuthConnectionChanged};
    state.loginRequested = false;
    state.loggedIn = false;
    // Must run before DisableSDK clears sdkCallEnabled, since after that this call would return
    // without telling the SDK to unsubscribe.
    SetUserPushNotificationSubscriptionType(PandexNotificationSubscriptionType::UNSUBSCRIBED);
    state.notificationToken.reset();
    state.pandexPlayerExternalId.clear();
    DisableSDK();
}

void PandexWrapper::DisableSDK()
{
    WrapperState& state = *s_wrapper;
    state.sdkCallEnabled = false;
    // CanLogin refuses an empty id, so the next login needs a new one through ChangeUser.
    state.pandexPlayerExternalId.clear();
    Sdk().DisableSDK();
    state.notificationToken.reset();
}

void PandexWrapper::InitializePandexSdk()
{
    SetSdkCallEnabled(true);
    Sdk().EnableSDK();
}

void PandexWrapper::FlushData()
{
    PandexSdkBinding::FlushData();
}

void PandexWrapper::WipeData()
{
    Sdk().WipeData();
}

// Holds one token while SDK calls are off, a newer one replacing it. SetSdkCallEnabled registers
// it when calls are turned on, and DisableSDK discards it.
void PandexWrapper::RegisterPandexPushMessages(const std::string& registrationId)
{
    if (s_wrapper->sdkCallEnabled)
        Sdk().RegisterPushToken(registrationId);
    else
        s_wrapper->notificationToken = registrationId;
}

void PandexWrapper::SetUserPushNotificationSubscriptionType(PandexNotificationSubscriptionType type)
{
    // Unlike a push token, a subscription type given while calls are off is not kept for later.
    if (!s_wrapper->sdkCallEnabled)
        return;
    Sdk().SetPushNotificationSubscriptionType(type);
    PandexSdkBinding::FlushData();
}

void PandexWrapper::LogCustomEvent(const std::string& eventName, const PandexProperties& properties)
{
    if (!s_wrapper->sdkCallEnabled)
        return;
    OrderedMap<std::string, PandexEventValue> accepted;
    for (const auto& [key, value] : properties)
        accepted.emplace(key, ToEventValue(value));
    Sdk().LogCustomEvent(eventName, accepted);
}

void PandexWrapper::SetCustomUserAttribute(const std::string& key, const std::optional<PandexValue>& value)
{
    // An absent value is ignored, and so is an integer that ToAttributeValue cannot fit; neither
    // is logged.
    if (!value || !s_wrapper->sdkCallEnabled)
        return;
    if (const auto accepted = ToAttributeValue(*value))
        Sdk().SetCustomUserAttribute(key, *accepted);
}

bool PandexSender::IsAuthValid() const
{
    return m_authService && m_authService->IsConnected() && !m_authService->IsMinor();
}

void PandexSender::SendEvent(const std::string& eventName, const PandexProperties& properties)
{
    if (!IsAuthValid())
        Log::Error("PandexSender.SendEvent", "Auth invalid, cannot send event: {0}", eventName);
    else if (PandexWrapper::SdkCallEnabled())
        PandexWrapper::LogCustomEvent(eventName, properties);
    else
        Log::Warn("Pandex SDK not enabled. Not sending event: {0}", eventName);
}

void PandexSender::SendAttribute(const std::string& attributeName, const PandexValue& attributeValue)
{
    if (!IsAuthValid())
        Log::Error("PandexSender.SendAttribute", "Auth invalid, cannot send attribute: {0}", attributeName);
    else if (PandexWrapper::SdkCallEnabled())
        PandexWrapper::SetCustomUserAttribute(attributeName, attributeValue);
    else
        Log::Warn("Pandex SDK not enabled. Not sending attribute: {0}", attributeName);
}

// Opting out runs a full GameLogout rather than just changing the subscription, so the login
// request and the stored id go too.
void PandexSender::SwitchUser(bool optedOut, const std::string& userId)
{
    if (!IsAuthValid()) {
        Log::Error("PandexSender.SwitchUser", "Auth invalid, cannot switch user: {0}", userId);
    } else if (!optedOut) {
        PandexWrapper::ChangeUser(userId, true);
    } else {
        Log::Info("Pandex user opted out. Disabling Pandex.");
        PandexWrapper::GameLogout();
    }
}

void PandexSdkBinding::SetLogLevel(int32_t level)
{
    JavaObject::Class(LOGGER_CLASS).Call("setLogLevel", level);
}

void PandexSdkBinding::FlushData()
{
    // Goes straight to the SDK's Java instance, as IPandexSdk offers no flush.
    JavaObject::Class(SDK_CLASS).Call<JavaObject>("getInstance", Java::Activity()).Call("requestImmediateDataFlush");
}

void PandexLogService::EnableLogging(bool enabled)
{
    s_log->loggingEnabled = enabled;
    PandexSdkBinding::SetLogLevel(enabled ? SDK_LOG_LEVEL_ENABLED : SDK_LOG_LEVEL_SILENT);
}

bool PandexLogService::IsLoggingEnabled()
{
    return s_log->loggingEnabled;
}

void PandexLogService::RegisterLogHandler(std::shared_ptr<ILogHandler> handler)
{
    // Null handlers and ones already registered are ignored; two handlers count as the same only
    // if they are the same object.
    if (handler && std::ranges::find(s_log->handlers, handler) == s_log->handlers.end())
        s_log->handlers.push_back(std::move(handler));
}

// The location is used for Error and Fatal alone: location "Login" and message "failed" give
// "[PANDEX-ERR@Login]: failed". A level outside the five tested here reaches no handler.
void PandexLogService::LogMessage(LogLevel level, const std::string& message, const std::string& exceptionLocation)
{
    if (!s_log->loggingEnabled)
        return;
    for (const auto& handler : s_log->handlers) {
        if (level == LogLevel::Verbose || level == LogLevel::Info || level == LogLevel::Warning)
            handler->LogMessage(level, Text::Format("[PANDEX]: {0}", message));
        else if (level == LogLevel::Error || level == LogLevel::Fatal)
            handler->LogMessage(level, Text::Format("[PANDEX-ERR@{0}]: {1}", exceptionLocation, message));
    }
}

} // namespace Veltrix::Platform::Marketing::Notifications

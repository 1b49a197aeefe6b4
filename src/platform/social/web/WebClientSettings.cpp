#include "platform/social/web/WebClientSettings.h"

#include "engine/base/Encoding.h"

namespace Veltrix::Platform::SocialWebview::Internal {

using namespace Promises;
using Debugging::LogLevel;
namespace Log = SocialWebviewLog;

void TokenCheckAccountResponse::Describe(TypeBuilder<TokenCheckAccountResponse>& type)
{
    type.Field<&TokenCheckAccountResponse::HasAccount>(Optional);
}

void GetClientSettingsResponse::Describe(TypeBuilder<GetClientSettingsResponse>& type)
{
    type.Field<&GetClientSettingsResponse::SlowLocationUpdateIntervalMs>(Optional)
        .Field<&GetClientSettingsResponse::FastLocationUpdateIntervalMs>(Optional)
        .Field<&GetClientSettingsResponse::EmbedLogLevel>(Optional);
}

void TollakAccountManager::Initialize(Ref<WebRequestService> webRequestService, std::string backendUrl,
                                      std::string gameName)
{
    m_webRequestService = std::move(webRequestService);
    m_backendUrl = std::move(backendUrl);
    m_gameName = std::move(gameName);
    m_state->cachedHasTollakAccount.reset();
}

Future<bool> TollakAccountManager::CachedHasTollakAccount()
{
    if (m_backendUrl.empty() || !m_webRequestService)
        return PromiseUtil::GetFailedFuture<bool>(
            InvalidOperationError("Using TollakAccountManager before it was initialized"));
    if (m_state->currentHasTollakAccountRequest) {
        Log::Verbose("Request to fetch tollak account status in progress, returning that future.");
        return m_state->currentHasTollakAccountRequest->CreateFuture();
    }
    if (m_state->cachedHasTollakAccount) {
        Log::Verbose("Cached tollak account status valid and returned.");
        return PromiseUtil::GetSucceededFuture(*m_state->cachedHasTollakAccount);
    }
    Log::Verbose("Cached tollak account status invalid, fetching status from server.");
    return GetHasTollakAccount();
}

Future<bool> TollakAccountManager::GetHasTollakAccount()
{
    Future<bool> future;
    const auto promise = Promise<bool>::Create(future);
    m_state->currentHasTollakAccountRequest = promise;
    m_webRequestService
        ->SendWebRequest(m_backendUrl + TokenCheckAccount + "?" + KeyGameName + "=" + Encoding::EscapeForm(m_gameName),
                         false)
        .OnSucceeded(Unowned([state = m_state, promise](const std::string& body) {
            state->currentHasTollakAccountRequest.reset();
            TokenCheckAccountResponse response;
            try {
                response = FromJson<TokenCheckAccountResponse>(body);
            } catch (const std::exception& error) {
                return promise.CompleteFailed(FormatError("{}", error.what()));
            }
            state->cachedHasTollakAccount = response.HasAccount;
            promise.CompleteSucceeded(response.HasAccount);
        }))
        .OnFailed(Unowned([state = m_state, promise](const Failure& failure) {
            state->currentHasTollakAccountRequest.reset();
            promise.CompleteFailed(failure);
        }))
        .Dispose();
    return future;
}

LogLevel ClientSettingsExt::ServerToClientLogLevel(std::string_view level)
{
    static constexpr std::pair<std::string_view, LogLevel> LEVELS[] = {
        {"OFF", LogLevel::Off},      {"FATAL", LogLevel::Fatal}, {"ERROR", LogLevel::Error},
        {"WARN", LogLevel::Warning}, {"INFO", LogLevel::Info},   {"VERBOSE", LogLevel::Verbose},
        {"TRACE", LogLevel::Trace},
    };
    for (const auto& [name, value] : LEVELS) {
        if (name == level)
            return value;
    }
    Log::Error("LogLevel {0} not recognized in ClientSettings", level);
    return LogLevel::Error;
}

void ClientSettingsService::Initialize(Ref<WebRequestService> webRequestService, std::string backendUrl)
{
    m_webRequestService = std::move(webRequestService);
    m_backendUrl = std::move(backendUrl);
}

ClientSettings ClientSettingsService::ParseGetClientSettingsResponse(std::string_view jsonResponse)
{
    ClientSettings settings{DefaultSlowLocationUpdateIntervalMs, DefaultFastLocationUpdateIntervalMs};
    try {
        const auto response = FromJson<GetClientSettingsResponse>(jsonResponse);
        // A missing or non-positive interval would have the pinger ping every frame: the default stands in.
        if (response.SlowLocationUpdateIntervalMs > 0)
            settings.SlowLocationUpdateIntervalMs = response.SlowLocationUpdateIntervalMs;
        if (response.FastLocationUpdateIntervalMs > 0)
            settings.FastLocationUpdateIntervalMs = response.FastLocationUpdateIntervalMs;
    } catch (const std::exception& error) {
        Log::Error("Failed to parse json client settings with error: {0}", error.what());
    }
    return settings;
}

Future<ClientSettings> ClientSettingsService::GetClientSettings()
{
    if (m_state->cachedClientSettings)
        return PromiseUtil::GetSucceededFuture(*m_state->cachedClientSettings);
    if (m_state->currentRequest)
        return m_state->currentRequest->CreateFuture();
    Future<ClientSettings> future;
    const auto promise = Promise<ClientSettings>::Create(future);
    if (!m_webRequestService) {
        promise.CompleteFailed(InvalidOperationError("Client settings asked before the service was initialized"));
        return future;
    }
    m_state->currentRequest = promise;
    m_webRequestService->SendWebRequest(m_backendUrl + GetClientSettingPath, false)
        .OnSucceeded(Unowned([state = m_state, promise](const std::string& body) {
            state->currentRequest.reset();
            state->cachedClientSettings = ParseGetClientSettingsResponse(body);
            promise.CompleteSucceeded(*state->cachedClientSettings);
        }))
        .OnFailed(Unowned([state = m_state, promise](const Failure& failure) {
            state->currentRequest.reset();
            promise.CompleteFailed(failure);
        }))
        .Dispose();
    return future;
}

} // namespace Veltrix::Platform::SocialWebview::Internal

#include "platform/social/web/WebClientSettings.h"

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
    m_cachedHasTollakAccount.reset();
}

Future<bool> TollakAccountManager::CachedHasTollakAccount()
{
    if (m_backendUrl.empty() || !m_webRequestService)
        return PromiseUtil::GetFailedFuture<bool>(
            InvalidOperationError("Using TollakAccountManager before it was initialized"));
    if (m_currentHasTollakAccountRequest) {
        Log::Verbose("Request to fetch tollak account status in progress, returning that future.");
        return m_currentHasTollakAccountRequest->CreateFuture();
    }
    if (m_cachedHasTollakAccount) {
        Log::Verbose("Cached tollak account status valid and returned.");
        return PromiseUtil::GetSucceededFuture(*m_cachedHasTollakAccount);
    }
    Log::Verbose("Cached tollak account status invalid, fetching status from server.");
    return GetHasTollakAccount();
}

Future<bool> TollakAccountManager::GetHasTollakAccount()
{
    Future<bool> future;
    const auto promise = Promise<bool>::Create(future);
    m_currentHasTollakAccountRequest = promise;
    m_webRequestService->SendWebRequest(m_backendUrl + TokenCheckAccount + "?" + KeyGameName + "=" + m_gameName, false)
        .OnSucceeded({this,
                      [this, promise](const std::string& body) {
                          TokenCheckAccountResponse response;
                          try {
                              response = FromJson<TokenCheckAccountResponse>(body);
                          } catch (const std::exception& error) {
                              m_currentHasTollakAccountRequest.reset();
                              return promise.CompleteFailed(FormatError("{}", error.what()));
                          }
                          m_cachedHasTollakAccount = response.HasAccount;
                          m_currentHasTollakAccountRequest.reset();
                          promise.CompleteSucceeded(response.HasAccount);
                      }})
        .OnFailed({this,
                   [this, promise](const Failure& failure) {
                       m_currentHasTollakAccountRequest.reset();
                       promise.CompleteFailed(failure);
                   }})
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
    if (m_cachedClientSettings)
        return PromiseUtil::GetSucceededFuture(*m_cachedClientSettings);
    if (m_currentRequest)
        return m_currentRequest->CreateFuture();
    Future<ClientSettings> future;
    const auto promise = Promise<ClientSettings>::Create(future);
    if (!m_webRequestService) {
        promise.CompleteFailed(InvalidOperationError("Client settings asked before the service was initialized"));
        return future;
    }
    m_currentRequest = promise;
    m_webRequestService->SendWebRequest(m_backendUrl + GetClientSettingPath, false)
        .OnSucceeded({this,
                      [this, promise](const std::string& body) {
                          m_cachedClientSettings = ParseGetClientSettingsResponse(body);
                          m_currentRequest.reset();
                          promise.CompleteSucceeded(*m_cachedClientSettings);
                      }})
        .OnFailed({this,
                   [this, promise](const Failure& failure) {
                       m_currentRequest.reset();
                       promise.CompleteFailed(failure);
                   }})
        .Dispose();
    return future;
}

} // namespace Veltrix::Platform::SocialWebview::Internal

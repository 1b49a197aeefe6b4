#include "platform/social/web/WebRequestService.h"

#include "engine/base/Encoding.h"
#include "platform/social/web/WebAddress.h"

namespace Veltrix::Platform::SocialWebview::Internal {

using namespace Promises;
namespace Log = SocialWebviewLog;

namespace {

/// The address as the log and failure texts show it. Its query is left out: besides the token and the push token it
/// may carry the player's position.
std::string Shown(const std::string& uri)
{
    return UriUtil::WithoutQuery(uri);
}

bool IsTokenSignIn(const std::string& uri)
{
    return uri.find(TokenSignInService::TokenSigninPath) != std::string::npos;
}

} // namespace

void EmbeddedClientInfo::Describe(TypeBuilder<EmbeddedClientInfo>& type)
{
    type.Field<&EmbeddedClientInfo::Platform>()
        .Field<&EmbeddedClientInfo::Game>()
        .Field<&EmbeddedClientInfo::AppId>()
        .Field<&EmbeddedClientInfo::Language>();
}

void TokenSignInResponse::Describe(TypeBuilder<TokenSignInResponse>& type)
{
    type.Field<&TokenSignInResponse::LoginToken>(Optional).Field<&TokenSignInResponse::OAuthState>(Optional);
}

void WebRequestService::Describe(TypeBuilder<WebRequestService>&)
{
    RegisterType<WebRequestService>(); // It has no fields that would do so.
}

void WebRequestService::Initialize(Ref<WebTokenProvider> webTokenProvider, Ref<LocaleService> localeService,
                                   std::string gameName)
{
    m_webTokenProvider = std::move(webTokenProvider);
    m_localeService = std::move(localeService);
    m_gameName = std::move(gameName);
}

Future<std::string> WebRequestService::SendWebRequest(const std::string& uri, bool appendClientInfo)
{
    Future<std::string> future;
    const auto promise = Promise<std::string>::Create(future);
    if (!m_webTokenProvider) {
        promise.CompleteFailed(InvalidOperationError("Web request before the request service was initialized"));
        return future;
    }
    m_webTokenProvider->CachedWebToken()
        .OnSucceeded(
            Unowned([self = Ref<WebRequestService>(this), uri, promise, appendClientInfo](const JwtContent& token) {
                if (!self || !self->IsActiveAndEnabled())
                    return promise.CompleteFailed(PromiseCancelledException());
                self->StartRoutine(
                    self->SendRequest(UriUtil::AddParameterToUnescapedUriString(uri, TokenParamName, token.RawToken),
                                      promise, token, appendClientInfo));
            }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

Future<std::string> WebRequestService::SendWebRequestWithToken(const std::string& uri, const JwtContent& token,
                                                               bool appendClientInfo)
{
    Future<std::string> future;
    const auto promise = Promise<std::string>::Create(future);
    if (!IsActiveAndEnabled()) {
        promise.CompleteFailed(PromiseCancelledException());
        return future;
    }
    StartRoutine(SendRequest(UriUtil::AddParameterToUnescapedUriString(uri, TokenParamName, token.RawToken), promise,
                             token, appendClientInfo));
    return future;
}

EmbeddedClientInfo WebRequestService::ClientInfo(const JwtContent& token) const
{
    EmbeddedClientInfo info;
    info.Game = m_gameName;
    info.AppId = token.Payload.iss;
    info.Language = m_localeService ? m_localeService->LanguageCode() : "en";
    return info;
}

void WebRequestService::AppendClientInfo(WebRequest& request, const JwtContent& token) const
{
    const std::string json = ToJson(ClientInfo(token));
    Log::Verbose("Adding client info to web request header: {0}", json);
    request.headers.emplace_back(ClientInfoHeaderName, json);
}

Routine WebRequestService::SendRequest(std::string uri, Promise<std::string> promise, JwtContent token,
                                       bool appendClientInfo)
{
    // A request that stops with this component ends as cancelled, so that nothing waits on it for ever.
    const CancelUnlessCompleted<Promise<std::string>> cancel{promise};
    Log::Verbose("Web request with endpoint: {0}", Shown(uri));
    WebRequest request = WebRequest::Get(uri);
    if (appendClientInfo)
        AppendClientInfo(request, token);
    const WebResponse response = co_await Web::Send(std::move(request));
    HandleWebRequestResponse(uri, response, promise);
}

void WebRequestService::HandleWebRequestResponse(const std::string& uri, const WebResponse& response,
                                                 const Promise<std::string>& promise) const
{
    if (response.result == WebResult::ConnectionError) {
        promise.CompleteFailed(
            IoError("Web request failed with network error. URL: {0} error: {1}", Shown(uri), response.error));
    } else if (response.status == HttpUnauthorized) {
        if (m_webTokenProvider)
            m_webTokenProvider->InvalidateWebTokenCache();
        promise.CompleteFailed(
            IoError("Web request with unauthorized status, invalidating web token cache. URL: {0}", Shown(uri)));
    } else if (response.status == HttpSuccess) {
        // The sign-in's reply carries the login token, which stays out of the log.
        if (!IsTokenSignIn(uri))
            Log::Verbose("Web request succeeded with response: {0}", response.Text());
        promise.CompleteSucceeded(response.Text());
    } else {
        promise.CompleteFailed(
            IoError("Web request returned unrecognized response code: URL: {0}, error: {1}, responseCode: {2}",
                    Shown(uri), response.error, response.status));
    }
}

Future<TokenSignInResponse> TokenSignInService::SendTokenSignInRequest(const JwtContent& token,
                                                                       const std::string& backendUrl,
                                                                       const std::string& gameName)
{
    Future<TokenSignInResponse> future;
    const auto promise = Promise<TokenSignInResponse>::Create(future);
    if (!m_webRequestService) {
        promise.CompleteFailed(InvalidOperationError("Token sign-in before the service was initialized"));
        return future;
    }
    m_webRequestService
        ->SendWebRequestWithToken(
            backendUrl + TokenSigninPath + "?" + KeyGameName + "=" + Encoding::EscapeForm(gameName), token, false)
        .OnSucceeded(Unowned([promise](const std::string& body) {
            JsonUtil::ParseJsonCompletePromise<TokenSignInResponse>(body, promise);
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

} // namespace Veltrix::Platform::SocialWebview::Internal

#pragma once

#include "engine/ports/Web.h"
#include "platform/social/web/WebToken.h"

// The module's requests to the web application's backend: HTTP GETs under "/embed/", with the web token as "t".

namespace Veltrix::Platform::SocialWebview::Internal {

/// Who asks: serialised into the "X-Client-Info" header and the page's address.
struct EmbeddedClientInfo {
    static void Describe(TypeBuilder<EmbeddedClientInfo>& type);
    std::string Platform = "embedded";
    std::string Game;
    std::string AppId;
    std::string Language;
};

/// Sends the backend requests, each in a routine of its own; they stop, uncompleted, with this component.
class WebRequestService final : public Component {
public:
    static constexpr int HttpSuccess = 200;
    static constexpr int HttpUnauthorized = 401;
    static constexpr const char* ClientInfoHeaderName = "X-Client-Info";
    static constexpr const char* TokenParamName = "t";

    static void Describe(TypeBuilder<WebRequestService>& type);

    void Initialize(Ref<WebTokenProvider> webTokenProvider, Ref<LocaleService> localeService, std::string gameName);

    /// With the cached web token; fails as the token provider does when there is none.
    Promises::Future<std::string> SendWebRequest(const std::string& uri, bool appendClientInfo);
    Promises::Future<std::string> SendWebRequestWithToken(const std::string& uri, const JwtContent& token,
                                                          bool appendClientInfo);
    /// The client information of a request made with that token.
    EmbeddedClientInfo ClientInfo(const JwtContent& token) const;

private:
    Routine SendRequest(std::string uri, Promises::Promise<std::string> promise, JwtContent token,
                        bool appendClientInfo);
    void AppendClientInfo(WebRequest& request, const JwtContent& token) const;
    void HandleWebRequestResponse(const std::string& uri, const WebResponse& response,
                                  const Promises::Promise<std::string>& promise) const;

    Ref<WebTokenProvider> m_webTokenProvider;
    std::string m_gameName;
    Ref<LocaleService> m_localeService;
};

struct TokenSignInResponse {
    static void Describe(TypeBuilder<TokenSignInResponse>& type);
    std::string LoginToken;
    std::string OAuthState;
};

/// Trades the web token for the login token and state that the page's address carries.
class TokenSignInService final : public virtual Object {
public:
    static constexpr const char* TokenSigninPath = "/embed/token_signin";
    static constexpr const char* KeyGameName = "GameName";

    void Initialize(Ref<WebRequestService> webRequestService) { m_webRequestService = std::move(webRequestService); }
    Promises::Future<TokenSignInResponse> SendTokenSignInRequest(const JwtContent& token, const std::string& backendUrl,
                                                                 const std::string& gameName);

private:
    Ref<WebRequestService> m_webRequestService;
};

} // namespace Veltrix::Platform::SocialWebview::Internal

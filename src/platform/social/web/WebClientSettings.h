#pragma once

#include "platform/social/web/WebRequestService.h"

// Two answers of the web application's backend that the module keeps: whether the player has an account there, and
// the intervals of the location pings.

namespace Veltrix::Platform::SocialWebview::Internal {

struct TokenCheckAccountResponse {
    static void Describe(TypeBuilder<TokenCheckAccountResponse>& type);
    bool HasAccount = false;
};

/// Whether the signed-in player has an account in the web application; asked once and kept until emptied.
class TollakAccountManager final : public virtual Object {
public:
    static constexpr const char* TokenCheckAccount = "/embed/check_account";
    static constexpr const char* KeyGameName = "GameName";

    void Initialize(Ref<WebRequestService> webRequestService, std::string backendUrl, std::string gameName);
    Promises::Future<bool> CachedHasTollakAccount();
    void InvalidateHasTollakAccountCache() { m_state->cachedHasTollakAccount.reset(); }

private:
    /// Shared with the reply under way, which may outlive the manager.
    struct State {
        std::optional<bool> cachedHasTollakAccount;
        std::optional<Promises::Promise<bool>> currentHasTollakAccountRequest;
    };

    Promises::Future<bool> GetHasTollakAccount();

    Ref<WebRequestService> m_webRequestService;
    std::string m_backendUrl;
    std::string m_gameName;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

struct ClientSettings {
    int64_t SlowLocationUpdateIntervalMs = 0;
    int64_t FastLocationUpdateIntervalMs = 0;
};

struct GetClientSettingsResponse {
    static void Describe(TypeBuilder<GetClientSettingsResponse>& type);
    int64_t SlowLocationUpdateIntervalMs = 0;
    int64_t FastLocationUpdateIntervalMs = 0;
    std::string EmbedLogLevel; ///< Read, and applied nowhere.
};

namespace ClientSettingsExt {
/// "OFF" to "TRACE"; Error, after an error line, for any other name.
Debugging::LogLevel ServerToClientLogLevel(std::string_view level);
} // namespace ClientSettingsExt

/// The backend's settings for the module, fetched once and kept for the life of the service.
class ClientSettingsService final : public virtual Object {
public:
    static constexpr int64_t DefaultSlowLocationUpdateIntervalMs = 900000;
    static constexpr int64_t DefaultFastLocationUpdateIntervalMs = 20000;
    static constexpr const char* GetClientSettingPath = "/embed/get_client_setting";

    void Initialize(Ref<WebRequestService> webRequestService, std::string backendUrl);
    Promises::Future<ClientSettings> GetClientSettings();
    /// The defaults, after an error line, for text that does not parse.
    static ClientSettings ParseGetClientSettingsResponse(std::string_view jsonResponse);

private:
    /// Shared with the reply under way, which may outlive the service.
    struct State {
        std::optional<ClientSettings> cachedClientSettings;
        std::optional<Promises::Promise<ClientSettings>> currentRequest;
    };

    Ref<WebRequestService> m_webRequestService;
    std::string m_backendUrl;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace Veltrix::Platform::SocialWebview::Internal

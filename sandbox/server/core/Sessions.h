#pragma once

#include "sandbox/server/Wire.h"
#include "sandbox/server/core/Accounts.h"

namespace Sandbox {

/// Who is signed in, and the news that each of their plugins has yet to hear.
class Sessions {
public:
    explicit Sessions(Accounts& accounts);

    Wire::SignInReply SignIn(const Wire::SignInRequest& request);
    /// The session's account. Without one, the reply says why.
    Account* Admit(const std::string& session, Wire::ExchangeReply& reply);
    void AddNews(const Wire::ExchangeRequest& request, Wire::ExchangeReply& reply);

    void Push(const std::string& accountId, int32_t method, const Bytes& payload);
    void RequestSync(const std::string& accountId);
    void Terminate(const std::string& accountId);
    void ExpireAll() { m_sessions.clear(); }
    void SetMapSettings(Bytes values);
    /// Stamps the entity as changed, for the caller to change it.
    Wire::Entity& ChangeEntity(const std::string& id);

private:
    struct Session {
        std::string accountId;
        std::vector<Wire::Action> pushes;
        uint64_t settingsHeard = 0;
        uint64_t entitiesHeard = 0;
        bool wantsSync = false;
        bool isTerminated = false;
    };

    auto SessionsOf(const std::string& accountId);

    Accounts& m_accounts;
    std::map<std::string, Session> m_sessions;
    std::map<std::string, Wire::Entity> m_entities;
    Bytes m_mapSettings;
    uint64_t m_settingsVersion = 0;
    uint64_t m_entitiesVersion = 0;
    uint64_t m_lastPushId = 0;
};

} // namespace Sandbox

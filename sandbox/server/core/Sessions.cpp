/*
 * Signs players in and collects the news that each session has yet to hear. SignIn turns a token
 * into an account and a random session key, Admit later resolves that key to the account or gives
 * a refusal, and AddNews fills the reply. Pushes and sync requests wait in each session, whereas
 * settings and entities are stored once with a version counter, and a session remembers only the
 * versions it last heard.
 */
#include "sandbox/server/core/Sessions.h"

#include "engine/base/Encoding.h"
#include "engine/base/Text.h"
#include "platform/plugin/native/NativeRecords.h"

#include <openssl/rand.h>

namespace Sandbox {

using AuthEvent = Quarnix::NativeChannelAuthEvent;

namespace {

/// The "sub" claim of a web token, or else the token's whole text. Empty for what is no token.
std::string SubjectOf(ByteView tokenMessage)
{
    try {
        const std::string text = Wire::Token::Parse(tokenMessage).Text;
        const auto parts = Text::Split(text, '.');
        // A plain text such as "alice" has one part and is itself the subject; of "a.b.c" the
        // middle part is decoded as the claims.
        if (parts.size() != 3)
            return text;
        const Json claims = Json::Parse(AsText(Encoding::FromBase64Url(parts[1]).value_or(Bytes())));
        return claims["sub"].IsString() ? claims["sub"].AsString() : text;
    } catch (const FormatError&) {
        return {};
    }
}

AuthEvent VerdictOn(Account& account)
{
    switch (account.Who().standing) {
    case Standing::Suspended:
        return AuthEvent::AccessSuspended;
    case Standing::Denied:
        return AuthEvent::AccessDenied;
    case Standing::DeviceIncompatible:
        return AuthEvent::DeviceIncompatible;
    default:
        return AuthEvent::GotAuthToken;
    }
}

std::string NewSessionKey()
{
    std::array<uint8_t, 16> key{};
    // 16 random bytes give a key of 32 hex digits.
    RAND_bytes(key.data(), key.size());
    return Encoding::ToHex(key);
}

} // namespace

Sessions::Sessions(Accounts& accounts)
    : m_accounts(accounts)
{
}

auto Sessions::SessionsOf(const std::string& accountId)
{
    std::vector<Session*> sessions;
    for (auto& [key, session] : m_sessions) {
        if (session.accountId == accountId)
            sessions.push_back(&session);
    }
    return sessions;
}

Wire::SignInReply Sessions::SignIn(const Wire::SignInRequest& request)
{
    const auto outcome = [](AuthEvent event) { return Wire::SignInReply{.Outcome = static_cast<uint32_t>(event)}; };
    const std::string subject = SubjectOf(request.Token);
    if (subject.empty())
        return outcome(AuthEvent::AuthTokenRequestFailed);
    Account* account = m_accounts.Find(request.Provider, subject);
    if (!account && request.PreventsAccountCreation)
        return outcome(AuthEvent::UserNotFound);
    if (!account)
        account = &m_accounts.Create(request.Provider, subject);

    // A barred account still gets its verdict, but the session key stays empty and no session is
    // made.
    Wire::SignInReply reply = outcome(VerdictOn(*account));
    if (account->Who().standing == Standing::Good) {
        reply.Session = NewSessionKey();
        // The new session has heard version 0 of everything, so its first news holds all entities,
        // and the map settings if any were ever set.
        m_sessions[reply.Session].accountId = account->Id();
    }
    return reply;
}

Account* Sessions::Admit(const std::string& session, Wire::ExchangeReply& reply)
{
    // The answer for a key that is not known, as after ExpireAll.
    AuthEvent verdict = AuthEvent::AuthTokenRequested;
    if (const auto found = m_sessions.find(session); found != m_sessions.end()) {
        // Get also marks the account for the next save, so what the caller changes in it is kept.
        Account& account = m_accounts.Get(found->second.accountId);
        verdict = found->second.isTerminated ? AuthEvent::SessionTerminated : VerdictOn(account);
        if (verdict == AuthEvent::GotAuthToken)
            return &account;
        // The reason is told once: the same key gets AuthTokenRequested from then on.
        m_sessions.erase(found);
    }
    reply.Refusal = static_cast<uint32_t>(verdict);
    return nullptr;
}

void Sessions::AddNews(const Wire::ExchangeRequest& request, Wire::ExchangeReply& reply)
{
    const auto found = m_sessions.find(request.Session);
    if (found == m_sessions.end())
        return;
    Session& session = found->second;
    // Taking the pushes out empties the queue, so each is delivered to this session a single time.
    reply.Pushes = std::exchange(session.pushes, {});
    reply.WantsSync = std::exchange(session.wantsSync, false);
    // The exchange yields the version heard before: 1 against 3 sends the settings and notes 3,
    // and the next call finds 3 against 3 and sends nothing.
    if (std::exchange(session.settingsHeard, m_settingsVersion) != m_settingsVersion)
        reply.MapSettings = Wire::Settings{.Values = m_mapSettings};

    // An entity stamped 5 goes to a session that had heard 4, but not to one that had heard 5.
    const uint64_t heard = std::exchange(session.entitiesHeard, m_entitiesVersion);
    for (const auto& [id, entity] : m_entities) {
        if (request.WantsAllEntities || entity.Timestamp > heard)
            reply.Entities.push_back(entity);
    }
}

void Sessions::Push(const std::string& accountId, int32_t method, const Bytes& payload)
{
    // All sessions of the account get the push under the same id. Without a session it is not kept
    // for later.
    const Wire::Action action{.Method = method, .Payload = payload, .Id = ++m_lastPushId};
    for (Session* session : SessionsOf(accountId))
        session->pushes.push_back(action);
}

void Sessions::RequestSync(const std::string& accountId)
{
    for (Session* session : SessionsOf(accountId))
        session->wantsSync = true;
}

void Sessions::Terminate(const std::string& accountId)
{
    for (Session* session : SessionsOf(accountId))
        session->isTerminated = true;
}

void Sessions::SetMapSettings(Bytes values)
{
    m_mapSettings = std::move(values);
    ++m_settingsVersion;
}

Wire::Entity& Sessions::ChangeEntity(const std::string& id)
{
    Wire::Entity& entity = m_entities[id];
    entity.Id = id;
    // The stamp is given before the caller's change, so the change must be complete before the
    // next AddNews; a session that hears this version earlier would not be sent the rest.
    entity.Timestamp = ++m_entitiesVersion;
    return entity;
}

} // namespace Sandbox

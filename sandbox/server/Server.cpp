/*
 * Answers HTTPS requests and keeps what handlers share behind one lock, which is recursive so that
 * a handler run with it held can call methods that take it again. A request enters through Serve,
 * which applies path faults, finds the route, runs its handler and, for locked routes, saves what
 * changed. Posts to the exchange path go on to Parts::Exchange, which admits the session, reports
 * the position, runs the batch of actions and adds news to the reply.
 */
#include "sandbox/server/Server.h"

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/HeapBlocks.h"
#include "sandbox/server/PluginPaths.h"
#include "sandbox/server/core/Actions.h"
#include "sandbox/server/core/Certificate.h"
#include "sandbox/server/core/HttpListener.h"
#include "sandbox/server/core/Sessions.h"

namespace Sandbox {

namespace {

constexpr size_t MAX_PATHS_KEPT = 20000;

// A static inside a function is made on first use, so Feature objects in other source files can
// register in whatever order their constructors run.
std::vector<void (*)(Server&)>& Features()
{
    static std::vector<void (*)(Server&)> features;
    return features;
}

// The delay travels as a header instead of a sleep, so it ties up neither the thread nor the lock.
// 1.5 seconds gives "1.500000"; zero adds no header.
void HoldBack(HttpReply& reply, double seconds)
{
    if (seconds > 0)
        reply.headers.emplace_back(Device::HOLD_HEADER, fmt::format("{:f}", seconds));
}

} // namespace

// Members are built in the order declared here: accounts must stay before sessions, and faults
// before actions, since the later ones are constructed from the earlier.
struct Server::Parts {
    explicit Parts(const Files::Path& folder)
        : accounts(folder / "accounts")
        , shared(folder / "shared.json")
        , certificateFile(folder / CERTIFICATE_FILE)
    {
    }

    struct Route {
        HttpHandler handler;
        bool needsLock = true;
    };

    /// None for a 404.
    const Route* Find(const HttpRequest& request) const;
    HttpReply SignIn(const HttpRequest& request);
    HttpReply Exchange(Server& server, const HttpRequest& request);
    void Save();

    Accounts accounts;
    Store shared;
    Sessions sessions{accounts};
    Faults faults;
    Actions actions{faults};
    /// By method and prefix, longer prefixes before those that they begin with.
    std::map<std::pair<std::string, std::string>, Route, std::greater<>> routes;
    std::vector<PositionHandler> positionHandlers;
    std::deque<std::string> requestedPaths;
    std::map<std::string, std::string> settings;

    DateTime clockSetTo = Time::UtcNow();
    // Empty while the clock stands still; then clockSetTo alone is the time.
    std::optional<Duration> clockRunsSince = Time::SinceStartup();

    Certificate certificate;
    Files::Path certificateFile;
    uint16_t httpsPort = 0;
    // Declared last and so destroyed first, while the certificate whose address it was given still
    // exists.
    std::optional<HttpListener> https;
};

const Server::Parts::Route* Server::Parts::Find(const HttpRequest& request) const
{
    // A HEAD request runs the handler of the matching GET route.
    const std::string_view method = request.method == "HEAD" ? "GET" : std::string_view(request.method);
    // In this descending order the first fit is the longest: with "/a/" and "/a/b/" registered,
    // the path "/a/b/c" meets "/a/b/" first.
    for (const auto& [key, route] : routes) {
        if (key.first == method && request.path.starts_with(key.second))
            return &route;
    }
    return nullptr;
}

HttpReply Server::Parts::SignIn(const HttpRequest& request)
{
    return HttpReply::OfMessage(sessions.SignIn(Wire::SignInRequest::Parse(request.body)));
}

HttpReply Server::Parts::Exchange(Server& server, const HttpRequest& request)
{
    const auto exchange = Wire::ExchangeRequest::Parse(request.body);
    Wire::ExchangeReply reply;
    // Without an admitted session no position or action handler runs, and the reply goes back as
    // Admit left it.
    Account* account = sessions.Admit(exchange.Session, reply);
    if (!account)
        return HttpReply::OfMessage(reply);

    if (const auto* position = exchange.Position.Get()) {
        // Serve already holds the lock on this route, as it is set with OnHttp; the recursive
        // mutex allows this second hold.
        const auto lock = server.Lock();
        Call call{server, *account};
        for (const PositionHandler& handler : positionHandlers)
            handler(call, position->Latitude, position->Longitude);
    }
    Actions::Outcome outcome = actions.Run({server, *account}, exchange.Actions);
    // Leaves before AddNews, so news is not asked for on a reply that will never arrive.
    if (outcome.isDropped)
        return {.breaksOff = true};
    reply.Status = static_cast<int32_t>(outcome.status);
    reply.Payloads = std::move(outcome.payloads);
    sessions.AddNews(exchange, reply);

    HttpReply http = HttpReply::OfMessage(reply);
    HoldBack(http, outcome.delaySeconds);
    return http;
}

void Server::Parts::Save()
{
    accounts.Save();
    shared.Save();
}

// Only records the function. A server runs the ones listed when it is constructed, so a Feature
// made later does not reach servers that already exist.
Server::Feature::Feature(void (*install)(Server&))
{
    Features().push_back(install);
}

Server::Server(const Files::Path& folder, uint16_t httpsPort)
    : m_parts(std::make_unique<Parts>(folder))
{
    const auto lock = Lock(); // Features need the ports, and no request may pass them.
    m_parts->httpsPort = httpsPort;
    // Must come before the settings are published: a requested port of 0 is replaced here by the
    // one actually bound, and both addresses contain it.
    SetListening(true);
    Publish(URL_SETTING, Url());
    Publish(HTTPS_SETTING, HttpsOrigin());
    Publish(std::string(Web::TRUSTED_CERTIFICATE), m_parts->certificate.Pem());
    // Clients that join from elsewhere are handed the trust by this file, never over the network.
    Files::WriteText(m_parts->certificateFile, m_parts->certificate.Pem());

    OnHttp("POST", PluginPaths::SIGN_IN,
           [this](Server&, const HttpRequest& request) { return m_parts->SignIn(request); });
    OnHttp("POST", PluginPaths::EXCHANGE, std::bind_front(&Parts::Exchange, m_parts.get()));
    OnHttp("GET", SETTINGS_PATH,
           [this](Server&, const HttpRequest&) { return HttpReply::OfJson(WriteValue(Settings())); });
    // Runs after the built-in routes are set, so a feature that registers the same method and
    // prefix replaces them.
    for (const auto install : Features())
        install(*this);
}

Server::~Server()
{
    // The port closes first, so that no new request comes in during the last save.
    SetListening(false);
    Guarded([&] { m_parts->Save(); });
}

// Paths are recorded before faults apply, so refused and dropped requests are listed too. The
// faults are asked once per request, because a lookup can use up an occurrence.
HttpReply Server::Serve(const HttpRequest& request)
{
    auto lock = Lock();
    if (!request.path.starts_with(PluginPaths::ALL))
        m_parts->requestedPaths.push_back(request.path);
    if (m_parts->requestedPaths.size() > MAX_PATHS_KEPT)
        m_parts->requestedPaths.pop_front();

    // No fault becomes a delay of zero, which passes every check below and adds no header.
    const Fault fault = m_parts->faults.ForPath(request.path).value_or(Fault::Delay(0));
    if (fault.kind == Fault::Kind::Drop)
        return {.breaksOff = true};
    if (fault.kind == Fault::Kind::Refuse)
        return HttpReply::Status(fault.httpStatus);

    try {
        const Parts::Route* route = m_parts->Find(request);
        if (!route)
            return HttpReply::Status(404);
        // A copy, since the routes may change while the lock is let go.
        const HttpHandler handler = route->handler;
        HttpReply reply;
        if (route->needsLock) {
            reply = handler(*this, request);
            // Saved under the same hold of the lock, so no other locked request is halfway through
            // a change. A handler that throws skips this; what it took from the shared store stays
            // marked for the next save.
            m_parts->Save();
        } else {
            // Below this, only the copied handler, the request and local values may be used, and
            // nothing is saved afterwards.
            lock.unlock();
            reply = handler(*this, request);
        }
        // Only the body is spoiled; the status and headers stay as the handler set them.
        if (fault.kind == Fault::Kind::Garble)
            reply.body = Faults::Garbled(reply.body);
        HoldBack(reply, fault.seconds);
        return reply;
    } catch (const std::exception& error) {
        LogError("Sandbox server: {} {} failed: {}", request.method, request.path, error.what());
        return HttpReply::Status(500);
    }
}

void Server::SetListening(bool isListening)
{
    Parts& parts = *m_parts;
    // Closed before the lock is taken: a request in progress may need the lock to finish, and
    // would block if closing waited for it with the lock held.
    parts.https.reset();
    if (!isListening)
        return;
    const auto serve = std::bind_front(&Server::Serve, this);
    const auto lock = Lock();
    // The bound port is stored, so closing and opening again returns to the same address.
    parts.httpsPort = parts.https.emplace(parts.httpsPort, serve, &parts.certificate).Port();
}

// clang-format off
const Files::Path& Server::CertificateFile() const { return m_parts->certificateFile; }
std::string Server::HttpsOrigin() const { return fmt::format("https://127.0.0.1:{}", m_parts->httpsPort); }
std::string Server::Url() const { return fmt::format("127.0.0.1:{}/plfe", m_parts->httpsPort); }
// clang-format on

void Server::OnRaw(ActionId action, RawHandler handler)
{
    const auto lock = Lock();
    m_parts->actions.SetHandler(action, std::move(handler));
}

void Server::OnHttp(std::string method, std::string pathPrefix, HttpHandler handler)
{
    const auto lock = Lock();
    // Setting a key again replaces the handler and its lock mode together, so OnHttp over an
    // OnHttpAnywhere route makes it locked.
    m_parts->routes[{std::move(method), std::move(pathPrefix)}] = {std::move(handler)};
}

void Server::OnHttpAnywhere(std::string method, std::string pathPrefix, HttpHandler handler)
{
    const auto lock = Lock();
    m_parts->routes[{std::move(method), std::move(pathPrefix)}] = {std::move(handler), false};
}

void Server::OnPosition(PositionHandler handler)
{
    const auto lock = Lock();
    m_parts->positionHandlers.push_back(std::move(handler));
}

void Server::Publish(std::string name, std::string value)
{
    const auto lock = Lock();
    m_parts->settings[std::move(name)] = std::move(value);
}

std::map<std::string, std::string> Server::Settings()
{
    const auto lock = Lock();
    return m_parts->settings;
}

Locked<Store> Server::Shared()
{
    return {Lock(), m_parts->shared};
}

Locked<Account> Server::GetAccount(const std::string& id)
{
    // Braces evaluate from left to right, so the lock is held before the lookup starts. If Get
    // throws, the lock is released.
    return {Lock(), m_parts->accounts.Get(id)};
}

std::vector<std::string> Server::AccountIds()
{
    const auto lock = Lock();
    return m_parts->accounts.Ids();
}

// The search and the creation share one hold of the lock, so two callers with the same provider
// and subject cannot both create an account.
std::string Server::EnsureAccount(const std::string& provider, const std::string& subject)
{
    const auto lock = Lock();
    Account* account = m_parts->accounts.Find(provider, subject);
    return (account ? *account : m_parts->accounts.Create(provider, subject)).Id();
}

DateTime Server::Now()
{
    const auto lock = Lock();
    const std::optional<Duration>& since = m_parts->clockRunsSince;
    // Set to 12:00:00 when the startup time was 100 s, a running clock reads 12:00:30 at 130 s.
    return since ? m_parts->clockSetTo + (Time::SinceStartup() - *since) : m_parts->clockSetTo;
}

void Server::SetNow(DateTime now)
{
    const auto lock = Lock();
    m_parts->clockSetTo = now;
    // Restarts the count, or the time that ran before this call would be added to the new date. A
    // stopped clock stays stopped.
    if (m_parts->clockRunsSince)
        m_parts->clockRunsSince = Time::SinceStartup();
}

void Server::SetClockRunning(bool isRunning)
{
    const auto lock = Lock();
    // Fixes the current time before clockRunsSince changes, since Now depends on it. Stopping thus
    // freezes the time reached, and starting goes on from there.
    m_parts->clockSetTo = Now();
    m_parts->clockRunsSince = isRunning ? std::optional(Time::SinceStartup()) : std::nullopt;
}

void Server::Push(const std::string& accountId, ActionId action, Protocol::MessageView message)
{
    const auto lock = Lock();
    // Turned into bytes at once, so the caller need not keep the message.
    m_parts->sessions.Push(accountId, action.number, message.ToBytes());
}

void Server::SetMapSettings(Protocol::MessageView settings)
{
    const auto lock = Lock();
    m_parts->sessions.SetMapSettings(settings.ToBytes());
}

void Server::SetEntity(const std::string& id, Protocol::MessageView entity)
{
    const auto lock = Lock();
    Wire::Entity& changed = m_parts->sessions.ChangeEntity(id);
    changed.State = Wire::Entity::Types::State::VISIBLE;
    changed.Payload = entity.ToBytes();
}

void Server::HideEntity(const std::string& id)
{
    const auto lock = Lock();
    m_parts->sessions.ChangeEntity(id).State = Wire::Entity::Types::State::HIDDEN;
}

void Server::DeleteEntity(const std::string& id)
{
    const auto lock = Lock();
    m_parts->sessions.ChangeEntity(id).State = Wire::Entity::Types::State::DELETED;
}

void Server::RequestSync(const std::string& accountId)
{
    const auto lock = Lock();
    m_parts->sessions.RequestSync(accountId);
}

void Server::ExpireSessions()
{
    const auto lock = Lock();
    m_parts->sessions.ExpireAll();
}

void Server::TerminateSessions(const std::string& accountId)
{
    const auto lock = Lock();
    m_parts->sessions.Terminate(accountId);
}

void Server::Inject(FaultTarget target, Fault fault, Occurrence occurrence)
{
    const auto lock = Lock();
    m_parts->faults.Add(std::move(target), fault, occurrence);
}

void Server::ClearFaults()
{
    const auto lock = Lock();
    m_parts->faults.Clear();
}

std::vector<Bytes> Server::ReceivedRaw(ActionId action)
{
    const auto lock = Lock();
    return m_parts->actions.Received(action);
}

size_t Server::HeapBytes()
{
    const auto lock = Lock();
    size_t bytes = m_parts->actions.HeapBytes();
    for (const std::string& path : m_parts->requestedPaths)
        bytes += HeapBlocks::OfLine(path);
    return bytes;
}

std::vector<std::string> Server::RequestedPaths(std::string_view prefix)
{
    const auto lock = Lock();
    std::vector<std::string> paths;
    // Gives copies, oldest first; paths pushed out by the cap are gone.
    std::ranges::copy_if(m_parts->requestedPaths, std::back_inserter(paths),
                         [&](const std::string& path) { return path.starts_with(prefix); });
    return paths;
}

} // namespace Sandbox

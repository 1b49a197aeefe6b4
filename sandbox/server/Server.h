#pragma once

#include "protocol/runtime/ActionTraits.h"
#include "sandbox/server/Account.h"
#include "sandbox/server/Faults.h"
#include "sandbox/server/Http.h"

#include <functional>
#include <mutex>
#include <typeindex>

namespace Sandbox {

class Server;

/// What a handler knows of the action that it answers.
struct Call {
    Server& server;
    Account& account;
};

/// Whether `Handler` answers the request id `Id`: called with its request, it gives exactly its reply.
template <class Handler, auto Id>
concept Answers =
    std::same_as<std::invoke_result_t<Handler&, Call&, const Protocol::RequestOf<Id>&>, Protocol::ReplyOf<Id>>;

/// Holds the server's lock while it gives access to something of the server's. Keep none across a frame.
template <class T>
class Locked {
public:
    Locked(std::unique_lock<std::recursive_mutex> lock, T& value)
        : m_lock(std::move(lock))
        , m_value(&value)
    {
    }

    T* operator->() const { return m_value; }
    T& operator*() const { return *m_value; }

private:
    std::unique_lock<std::recursive_mutex> m_lock;
    T* m_value;
};

/// The game, content and tile server, on loopback. Handlers run one at a time, on the server's threads; every
/// operation here may be called from them, and from any other thread.
class Server {
public:
    /// The host settings that say where the server is.
    static constexpr const char* URL_SETTING = "server.url";     ///< "127.0.0.1:port/plfe", for sessions.
    static constexpr const char* HTTPS_SETTING = "server.https"; ///< "https://127.0.0.1:port"
    /// Serves the published settings, to clients that join.
    static constexpr const char* SETTINGS_PATH = "/sandbox/settings";

    /// Adds a feature's handlers to every server, from the feature's own file:
    ///
    ///     const Server::Feature PING([](Server& server) { server.On<PlatformClientAction::PING>(&Ping); });
    struct Feature {
        explicit Feature(void (*install)(Server&));
    };

    using RawHandler = std::function<Bytes(Call&, ByteView request)>;
    using HttpHandler = std::function<HttpReply(Server&, const HttpRequest&)>;
    /// Hears where a signed-in phone is, in degrees.
    using PositionHandler = std::function<void(Call&, double latitude, double longitude)>;

    /// The certificate of its HTTPS port, as PEM, in the server's folder: what a client that joins must trust.
    static constexpr const char* CERTIFICATE_FILE = "certificate.pem";

    /// Listens at once, on free ports unless the HTTPS one, which clients join, is given.
    explicit Server(const Files::Path& folder, uint16_t httpsPort = 0);
    ~Server();

    /// Where CERTIFICATE_FILE was written.
    const Files::Path& CertificateFile() const;

    // Handlers. A later one replaces an earlier one, so a test can answer for itself.

    /// The handler is `Reply (Call&, const Request&)` with the id's messages (`Protocol::ActionTraits`). What it
    /// throws is logged, and fails the batch.
    template <auto Id, class Handler>
        requires Protocol::Action<Id>
    void On(Handler handler)
    {
        static_assert(Answers<Handler, Id>, "the handler must be Reply (Call&, const Request&) for the id's messages");
        OnRaw(Id, [handler = std::move(handler)](Call& call, ByteView request) mutable {
            return handler(call, Protocol::RequestOf<Id>::Parse(request)).ToBytes();
        });
    }
    /// For an id without messages of its own, such as one that a test makes up.
    void OnRaw(ActionId action, RawHandler handler);
    /// Called with the position that comes with each exchange of a plugin, before its actions are answered.
    void OnPosition(PositionHandler handler);
    /// For HTTP and HTTPS. The longest prefix that fits is taken.
    void OnHttp(std::string method, std::string pathPrefix, HttpHandler handler);
    /// As OnHttp, for a handler that is safe on any thread and changes nothing of the server's: it runs without the
    /// server's lock, so that slow answers such as drawn tiles hold up no other request.
    void OnHttpAnywhere(std::string method, std::string pathPrefix, HttpHandler handler);
    /// A host setting for every client of this server.
    void Publish(std::string name, std::string value);
    std::map<std::string, std::string> Settings();

    // State.

    /// A feature's state for as long as the server runs; made on first use.
    template <class T>
    Locked<T> State()
    {
        auto lock = Lock();
        std::shared_ptr<void>& state = m_states[typeid(T)];
        if (!state)
            state = std::make_shared<T>();
        return {std::move(lock), *static_cast<T*>(state.get())};
    }
    /// What belongs to no one account and outlasts the server.
    Locked<Store> Shared();
    /// Throws KeyNotFoundError.
    Locked<Account> GetAccount(const std::string& id);
    std::vector<std::string> AccountIds();
    /// Gives the id of that user's account, which is made if there is none.
    std::string EnsureAccount(const std::string& provider, const std::string& subject);

    /// Follows the engine's clock, but not the date that the phone is set to.
    DateTime Now();
    void SetNow(DateTime now);
    void AdvanceClock(Duration span) { SetNow(Now() + span); }
    /// The clock stands still between the end of one engine and the start of the next.
    void SetClockRunning(bool isRunning);

    // What reaches a signed-in plugin unasked, within a quarter of a second.

    /// Lost when the account has no session.
    void Push(const std::string& accountId, ActionId action, Protocol::MessageView message);
    void SetMapSettings(Protocol::MessageView settings);
    void SetEntity(const std::string& id, Protocol::MessageView entity);
    void HideEntity(const std::string& id);
    void DeleteEntity(const std::string& id);
    void RequestSync(const std::string& accountId);
    /// Every plugin has to ask its client for credentials again.
    void ExpireSessions();
    void TerminateSessions(const std::string& accountId);

    // Faults, and what was asked.

    ///     server.Inject(Method::SET_CODENAME, Fault::Drop(), {.times = 1});
    ///     server.Inject("/tiles/", Fault::Garble(), {.chance = 0.1, .seed = 7});
    void Inject(FaultTarget target, Fault fault, Occurrence occurrence = {});
    void ClearFaults();
    /// Closes the ports, or opens the same ones again. Not for handlers.
    void SetListening(bool isListening);

    /// The requests of that id so far, also those that met a fault.
    template <auto Id>
        requires Protocol::Action<Id>
    std::vector<Protocol::RequestOf<Id>> Received()
    {
        std::vector<Protocol::RequestOf<Id>> requests;
        for (const Bytes& bytes : ReceivedRaw(Id))
            requests.push_back(Protocol::RequestOf<Id>::Parse(bytes));
        return requests;
    }
    std::vector<Bytes> ReceivedRaw(ActionId action);
    int Count(ActionId action) { return static_cast<int>(ReceivedRaw(action).size()); }
    /// The paths of the HTTP requests so far that begin with the prefix; the plugin's own are not kept.
    std::vector<std::string> RequestedPaths(std::string_view prefix = "/");
    /// The heap that the kept requests and paths above hold, up to their caps: a measure of the client's own heap
    /// leaves it out, as the server's records are not the phone's.
    size_t HeapBytes();

    std::string HttpsOrigin() const;
    /// Where sessions are started.
    std::string Url() const;

private:
    struct Parts;

    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(m_mutex); }
    HttpReply Serve(const HttpRequest& request);

    std::recursive_mutex m_mutex;
    std::map<std::type_index, std::shared_ptr<void>> m_states;
    std::unique_ptr<Parts> m_parts;
};

} // namespace Sandbox

/*
 * Runs a cpp-httplib server on one loopback port, plain or with TLS, and converts its requests and
 * responses for a single handler. The constructor binds the port before it starts the accepting
 * thread, so Port is right as soon as the object exists. Each accepted connection gets a thread
 * from the task queue defined here. A secure connection makes its socket known to that queue when
 * its first request is answered, which lets the destructor end a wait that could otherwise last
 * the whole keep-alive time.
 */
#include "sandbox/server/core/HttpListener.h"

#include "sandbox/server/core/Certificate.h"

#include <httplib.h>

namespace Sandbox {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr time_t KEEP_ALIVE_SECONDS = 3600;

/// The open connections. Each keeps a second descriptor of its socket, through which Stop can end its wait.
class Connections final : public httplib::TaskQueue {
public:
    /// From within a request: makes its connection one that can be ended.
    static void Watch(int socket)
    {
        // Works only on a thread that enqueue started, since that is where both thread-local
        // pointers are set.
        const std::lock_guard lock(s_owner->m_mutex);
        // One duplicate serves all requests of the connection. It stays valid when httplib closes
        // its own descriptor, whose number the system may then give to another socket.
        if (s_current->socket < 0)
            s_current->socket = dup(socket);
        // The stop may have gone through the list before this socket was known, so the connection
        // is ended here. Only reading is shut down, and the reply can still go out.
        if (s_owner->m_isStopping)
            ::shutdown(socket, SHUT_RD);
    }

    void enqueue(std::function<void()> serve) override
    {
        const std::lock_guard lock(m_mutex);
        // Removing an entry joins its thread. That cannot deadlock, although the mutex is held,
        // because the thread sets hasEnded as its last act under the same mutex.
        m_connections.remove_if([](const Connection& connection) { return connection.hasEnded; });
        Connection& connection = m_connections.emplace_back();
        connection.thread = std::jthread([this, &connection, serve = std::move(serve)] {
            s_owner = this;
            s_current = &connection;
            serve();
            // Closing under the mutex keeps shutdown from using a descriptor that has just been
            // closed.
            const std::lock_guard ending(m_mutex);
            if (connection.socket >= 0)
                close(std::exchange(connection.socket, -1));
            connection.hasEnded = true;
        });
    }

    void shutdown() override
    {
        std::unique_lock lock(m_mutex);
        m_isStopping = true;
        for (const Connection& connection : m_connections) {
            if (connection.socket >= 0)
                ::shutdown(connection.socket, SHUT_RD);
        }
        // Each thread needs the mutex to finish, so joining with it held would hang. httplib calls
        // this after it has stopped accepting, so the list no longer grows.
        lock.unlock();
        for (Connection& connection : m_connections)
            connection.thread.join();
    }

private:
    struct Connection {
        int socket = -1;
        bool hasEnded = false;
        std::jthread thread;
    };

    static inline thread_local Connections* s_owner = nullptr;
    static inline thread_local Connection* s_current = nullptr;

    std::mutex m_mutex;
    // A list, because each thread keeps a reference to its entry while others are added and
    // removed.
    std::list<Connection> m_connections;
    bool m_isStopping = false;
};

HttpRequest Convert(const httplib::Request& from)
{
    HttpRequest request{from.method,
                        from.path,
                        {from.headers.begin(), from.headers.end()},
                        {from.params.begin(), from.params.end()},
                        ToBytes(from.body),
                        from.ssl != nullptr};
    // An upload named "photo" becomes up to three fields: "photo" with the content,
    // "photo.filename" and "photo.contentType".
    for (const auto& [name, part] : from.files) {
        request.fields.emplace_back(name, part.content);
        // What a file part says of itself, for handlers that take uploads.
        if (!part.filename.empty())
            request.fields.emplace_back(name + ".filename", part.filename);
        if (!part.content_type.empty())
            request.fields.emplace_back(name + ".contentType", part.content_type);
    }
    return request;
}

void Write(const HttpReply& reply, httplib::Response& to)
{
    to.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        to.set_header(name, value);
    // Announces a body of one byte and then fails to provide it, so the client sees the reply
    // break off after the headers.
    if (reply.breaksOff)
        to.set_content_provider(1, reply.contentType, [](size_t, size_t, httplib::DataSink&) { return false; });
    else
        to.set_content(std::string(AsText(reply.body)), reply.contentType);
}

} // namespace

struct HttpListener::State {
    std::unique_ptr<httplib::Server> server;
    // Declared after the server so that it is destroyed, and thereby joined, first: it runs the
    // server until then.
    std::jthread thread;
    uint16_t port = 0;
};

HttpListener::HttpListener(uint16_t port, Handler handler, const Certificate* certificate)
    : m_state(std::make_unique<State>())
{
    m_state->server = certificate
                          ? std::make_unique<httplib::SSLServer>(certificate->x509.get(), certificate->key.get())
                          : std::make_unique<httplib::Server>();
    httplib::Server& server = *m_state->server;
    // httplib takes ownership of the queue and deletes it when listening ends.
    server.new_task_queue = [] { return new Connections; };
    server.set_tcp_nodelay(true);
    // Only a secure connection is worth keeping, and only there is the socket known.
    server.set_keep_alive_max_count(certificate ? SIZE_MAX : 1);
    if (certificate)
        server.set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    // The default would let two processes share one port.
    server.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_post_routing_handler([](const httplib::Request& request, httplib::Response&) {
        if (request.ssl)
            Connections::Watch(SSL_get_fd(request.ssl));
    });

    const httplib::Server::Handler serve = [handler = std::move(handler)](const httplib::Request& request,
                                                                          httplib::Response& response) {
        Write(handler(Convert(request)), response);
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);

    // Both ways of binding give a negative number on failure, and otherwise the port in use.
    const int bound = port == 0 ? server.bind_to_any_port(LOOPBACK) : server.bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0)
        throw IoError("Cannot listen on port {}", port);
    m_state->port = static_cast<uint16_t>(bound);
    m_state->thread = std::jthread([&server] { server.listen_after_bind(); });
}

HttpListener::~HttpListener()
{
    // A server that is not running yet would miss the stop.
    while (!m_state->server->is_running())
        std::this_thread::yield();
    // Ends the accepting loop, which then shuts the connections down. The wait for that happens as
    // the state's thread is joined.
    m_state->server->stop();
}

uint16_t HttpListener::Port() const
{
    return m_state->port;
}

} // namespace Sandbox

/*
 * Runs web and file requests with libcurl on one thread, which the first queued command starts. A
 * Transfer arrives in a command, becomes a Connection that curl drives, and ends in Finish, which
 * gives the response to onDone. Timers and aborts come back as commands too, so connections change
 * on that thread alone. The mutex guards the command queue, the stop flag and changes to the
 * connection list, and is not held while onDone runs. Stop joins the thread, so it must be called
 * from another one.
 */
#include "engine/ports/Network.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"
#include "engine/base/Text.h"
#include "engine/ports/Folders.h"
#include "engine/ports/HostSettings.h"

#include <curl/curl.h>

namespace Engine::Detail {

namespace {

constexpr long MAX_REDIRECTS = 32;
constexpr long MAX_CONNECTIONS_PER_HOST = 6;
constexpr int IDLE_POLL_MILLISECONDS = 1000;
// Keeps a huge or infinite header value within what can be made a Duration.
constexpr double LONGEST_HOLD_SECONDS = 1e9;
constexpr const char* LOOPBACK_HOSTS = "localhost,127.0.0.1,::1";

ProcessWide<Network> s_network;

WebResponse Failure(std::string error)
{
    WebResponse response;
    response.result = WebResult::ConnectionError;
    response.error = std::move(error);
    return response;
}

// clang-format off
WebResponse Aborted() { return Failure("Request aborted"); }
bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }
// clang-format on

/// How long a reply with this header is held back before it counts as arrived; none unless positive.
double HoldSecondsOf(std::optional<std::string_view> value)
{
    // Text that is no number counts as 0, and a NaN fails the comparison below, so both mean no
    // hold. "2.5" gives 2.5, "-1" gives 0 and "1e12" gives 1e9.
    const double seconds = Text::Parse<double>(value.value_or("")).value_or(0);
    return seconds > 0 ? std::min(seconds, LONGEST_HOLD_SECONDS) : 0;
}

/// The header by which the host asks for a reply to be held back, where this transfer heeds one.
std::optional<std::string> HoldHeaderFor(const Transfer& transfer)
{
    return transfer.mayBeHeld ? HostSettings::Find(Web::HOLD_HEADER) : std::nullopt;
}

WebResponse TimedOut()
{
    WebResponse response = Failure("Request timeout");
    response.hasTimedOut = true;
    return response;
}

/// A line break would let a value add headers, or a whole request, of its own.
bool IsWellFormed(const WebRequest& request)
{
    return !HasLineBreak(request.method) && std::ranges::none_of(request.headers, [](const auto& header) {
        return HasLineBreak(header.first) || HasLineBreak(header.second);
    });
}

bool IsFileAddress(std::string_view url)
{
    return Text::EqualsIgnoreCase(url.substr(0, 5), "file:");
}

/// The package's own files are no reply from outside, and may be as large as it ships them.
uint64_t BoundOf(const WebRequest& request)
{
    // The request's own limit wins, even for a file; the host's setting comes next, and the
    // default covers a setting that is absent or does not parse.
    if (request.maxBytes > 0)
        return request.maxBytes;
    if (IsFileAddress(request.url))
        return UINT64_MAX;
    const auto setting = HostSettings::Find(Web::MAX_RESPONSE_BYTES);
    return setting ? Text::Parse<uint64_t>(*setting).value_or(Web::DEFAULT_MAX_RESPONSE_BYTES)
                   : Web::DEFAULT_MAX_RESPONSE_BYTES;
}

/// A server that accepts a request and never answers would hold its connection for good, and every later request to
/// that host would queue behind it; so every outside request ends some time. The package's files are read at once.
Duration TimeoutOf(const WebRequest& request)
{
    if (request.timeout > Duration::Zero() || IsFileAddress(request.url))
        return request.timeout;
    const double seconds = Text::Parse<double>(HostSettings::Find(Web::TIMEOUT_SECONDS).value_or(""))
                               .value_or(Web::DEFAULT_TIMEOUT_SECONDS);
    // A setting of zero or less gives the default, not an endless wait. Only a file address can
    // leave this function without a limit.
    return Duration::FromSeconds(seconds > 0 ? seconds : Web::DEFAULT_TIMEOUT_SECONDS);
}

/// The decoded path of a file address, or nothing for another scheme or an address that does not parse.
std::optional<std::filesystem::path> FilePathOf(const std::string& url)
{
    CURLU* parts = curl_url();
    char* scheme = nullptr;
    char* path = nullptr;
    std::optional<std::filesystem::path> file;
    // The flag lets curl parse schemes it does not support, so the comparison with "file" decides.
    // The path is decoded, "/a%20b" to "/a b", since MayRead compares real file names.
    if (curl_url_set(parts, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK
        && curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && Text::EqualsIgnoreCase(scheme, "file")
        && curl_url_get(parts, CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK)
        file = path;
    // Both strings were allocated by curl and must go back to it; either may still be null here,
    // which curl_free accepts.
    curl_free(path);
    curl_free(scheme);
    curl_url_cleanup(parts);
    return file;
}

/// Outside addresses are http or https; a file address may only read what the application ships with.
bool MayRead(const WebRequest& request)
{
    if (!IsFileAddress(request.url))
        return true;
    const auto* folders = Ports::Find<HostFolders>();
    const std::optional<std::filesystem::path> file = FilePathOf(request.url);
    if (!folders || folders->streamingAssets.empty() || !file)
        return false;
    std::error_code error;
    // Links and ".." are resolved on both sides before the comparison. The weak form also takes a
    // target that does not exist, which curl then reports as a failed read.
    const std::filesystem::path package = std::filesystem::weakly_canonical(folders->streamingAssets, error);
    const std::filesystem::path target = std::filesystem::weakly_canonical(*file, error);
    if (error)
        return false;
    // With the package at /app/data, /app/data/a.txt gives "a.txt" and passes, /app/other/x gives
    // "../other/x" and fails, and the folder itself gives "." and fails. The result is empty if no
    // relative path exists.
    const std::filesystem::path inside = target.lexically_relative(package);
    return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

std::string HostsWithoutProxy()
{
    // Setting CURLOPT_NOPROXY makes curl ignore these variables, so their hosts have to be merged
    // in by hand. The lower case name wins if both are set.
    const char* listed = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    // Curl takes "*" as every host only when it is the whole list, so it must not be joined to the
    // loopback names.
    if (listed && std::string_view(listed) == "*")
        return listed;
    return fmt::format("{},{}", LOOPBACK_HOSTS, listed ? listed : "");
}

} // namespace

/// A transfer's side on the network thread.
class Network::Connection {
public:
    Connection(CURLM* multi, std::shared_ptr<Transfer> started)
        : transfer(std::move(started))
        , m_multi(multi)
    {
    }

    ~Connection() { Close(); }

    // Runs once, on the network thread. The object must not move from here on, because curl keeps
    // its address; the list's nodes stay in place, even when Finish splices them out.
    void Open()
    {
        const WebRequest& request = transfer->request;
        m_easy = curl_easy_init();
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        // File is left out, so a redirect cannot lead to a file that MayRead has not checked. An
        // address that starts with "https:" is not redirected to plain http either.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Stops curl from using signals for its timeouts, which do not go well with threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_ACCEPT_ENCODING, "");
        // The engine's clock may stand still, so real time sets a limit too.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.WholeMilliseconds()));
        // CollectEnded gets from a finished curl handle back to its Connection by this pointer.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        SetMethod(request);
        SetHeaders(request);
        SetTrust();
        curl_multi_add_handle(m_multi, m_easy);
    }

    // Turns curl's result into the response and closes the handle. A status of 400 or more is a
    // ProtocolError that keeps its body and headers; a transfer that failed loses the part of the
    // body it had.
    void ReadOutcome(CURLcode code)
    {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        // Must come before the test of the code: OnBody's refusal reaches this point as a plain
        // write error.
        if (m_isTooLarge) {
            response = Failure(fmt::format("The reply is larger than {} bytes", m_maxBytes));
            response.wasTooLarge = true;
        } else if (code != CURLE_OK) {
            response = code == CURLE_OPERATION_TIMEDOUT ? TimedOut() : Failure(curl_easy_strerror(code));
        } else {
            // A file transfer has no status and leaves 0, which is shown as 200.
            response.status = status == 0 ? 200 : static_cast<int>(status);
            response.result = status < 400 ? WebResult::Success : WebResult::ProtocolError;
            if (!response.IsSuccess())
                response.error = fmt::format("HTTP status {}", status);
            // Reads the headers of the last response in a redirect chain. They belong to the curl
            // handle, so they are copied before Close frees it.
            for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_easy, CURLH_HEADER, -1, header));)
                response.headers.emplace_back(header->name, header->value);
        }
        Close();
    }

    std::optional<BusyScope> busy{std::in_place}; ///< None while the reply is held back.
    // Declared before timeout and m_maxBytes, whose initialisers read it; members are initialised
    // in the order of declaration.
    const std::shared_ptr<Transfer> transfer;
    const Duration timeout = TimeoutOf(transfer->request); ///< None if zero.
    WebResponse response;
    WorkerTimer deadline;
    WorkerTimer hold;

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        // Curl copies the strings it is given, so temporaries will do, except for
        // CURLOPT_POSTFIELDS. The argument is variadic and is not converted, so numbers must
        // already be long or curl_off_t as the option demands.
        curl_easy_setopt(m_easy, option, value);
    }

    void SetMethod(const WebRequest& request)
    {
        if (request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET") {
            // The size is given because a body may contain zero bytes. Curl reads the body in
            // place, and the shared Transfer keeps it alive. Other methods such as PUT are sent
            // like a POST with only the verb replaced.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.empty() ? "" : AsText(request.body).data());
            if (request.method != "POST")
                Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
    }

    void SetHeaders(const WebRequest& request)
    {
        m_headers = curl_slist_append(m_headers, "Expect:"); // Spares large bodies a round trip.
        // Curl takes "Name:" as an order to drop the header; "Name;" is its form for sending one
        // without a value.
        for (const auto& [name, value] : request.headers)
            m_headers = curl_slist_append(m_headers, (name + (value.empty() ? ";" : ": " + value)).c_str());
        Set(CURLOPT_HTTPHEADER, m_headers);
    }

    void SetTrust()
    {
        std::string trusted = HostSettings::Find(Web::TRUSTED_CERTIFICATE).value_or("");
        // The copy flag is needed because the string ends with this method, while curl reads the
        // certificates later.
        curl_blob text{trusted.data(), trusted.size(), CURL_BLOB_COPY};
        // The setting holds either the certificate text itself or the path of a file with it.
        if (trusted.starts_with("-----BEGIN")) {
            Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr)); // The system's folder of certificates still counts.
            Set(CURLOPT_CAINFO_BLOB, &text);
        } else if (!trusted.empty()) {
            Set(CURLOPT_CAINFO, trusted.c_str());
        }
    }

    // Gets the body piece by piece. The stored size never passes m_maxBytes, so the subtraction
    // cannot wrap: with a limit of 100 and 90 bytes stored, a piece of 10 fits and one of 11 ends
    // the transfer.
    static size_t OnBody(char* data, size_t, size_t size, void* context)
    {
        auto& self = *static_cast<Connection*>(context);
        // Bodies arrive inflated, so this bounds what a small compressed reply can grow to as well.
        if (size > self.m_maxBytes - self.response.body.size()) {
            self.m_isTooLarge = true;
            self.response.body = {};
            return CURL_WRITEFUNC_ERROR;
        }
        const ByteView bytes = AsBytes({data, size});
        self.response.body.insert(self.response.body.end(), bytes.begin(), bytes.end());

        // A reply that is held back counts as not yet arrived: were its bytes shown now, its progress would fall back
        // to nothing while it is held.
        if (!self.m_isHeldBack)
            self.m_isHeldBack = self.IsToBeHeldBack();
        if (*self.m_isHeldBack)
            return size;
        curl_off_t expected = 0;
        curl_easy_getinfo(self.m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // Curl reports -1 for an unknown length, which becomes 0. The length is that of the data
        // as sent, so the received count of a compressed reply can exceed it.
        self.transfer->expectedBytes = static_cast<uint64_t>(std::max<curl_off_t>(expected, 0));
        self.transfer->receivedBytes = self.response.body.size();
        return size;
    }

    // Asks curl, not the response, because the response gets its headers only in ReadOutcome.
    bool IsToBeHeldBack() const
    {
        const std::optional<std::string> name = HoldHeaderFor(*transfer);
        curl_header* header = nullptr;
        return name && curl_easy_header(m_easy, name->c_str(), 0, CURLH_HEADER, -1, &header) == CURLHE_OK
               && HoldSecondsOf(header->value) > 0;
    }

    void Close()
    {
        // ReadOutcome and the destructor both end here, and a refused request never had a handle,
        // so a null one must do nothing.
        if (!m_easy)
            return;
        // The handle has to leave the multi handle before it is cleaned up, and the header list
        // must outlive the handle that refers to it.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(std::exchange(m_easy, nullptr));
        curl_slist_free_all(m_headers);
    }

    CURLM* m_multi;
    const uint64_t m_maxBytes = BoundOf(transfer->request);
    bool m_isTooLarge = false;
    std::optional<bool> m_isHeldBack; ///< Known once the headers are in.
    CURL* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
};

Network& Network::Get()
{
    return *s_network;
}

// Defined here because the list of connections needs the complete Connection, which the header
// only declares.
Network::Network() = default;

Network::~Network()
{
    Stop();
}

void Network::Start(std::shared_ptr<Transfer> transfer)
{
    // After Stop the request is answered at once, on the caller's thread. Otherwise onDone runs on
    // the network thread.
    if (!Queue([this, transfer] { Open(transfer); }))
        std::exchange(transfer->onDone, nullptr)(Aborted());
}

void Network::Abort(std::shared_ptr<Transfer> transfer)
{
    // Commands run in the order queued, so an abort right after Start finds the connection open.
    // If the transfer has already ended, nothing happens.
    Later(transfer, &Network::Cancel)();
}

void Network::ReleaseHeld()
{
    Queue([this] {
        // The iterator moves on before Finish removes the element it pointed to. An empty busy
        // marks a reply that HoldBack keeps.
        for (auto next = m_connections.begin(); next != m_connections.end();) {
            if (Connection& connection = *next++; !connection.busy)
                Finish(connection);
        }
    });
}

std::vector<std::string> Network::OpenUrls()
{
    // Needed as the caller may be on any thread. The network thread reads the list without it,
    // being the only one to change it.
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> urls;
    for (const Connection& connection : m_connections)
        urls.push_back(connection.transfer->request.url);
    return urls;
}

void Network::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        // A second call returns here, as does one before any request, when there is no thread to
        // join.
        if (std::exchange(m_isStopped, true) || !m_multi)
            return;
        curl_multi_wakeup(m_multi);
    }
    // Joined without the lock, which the thread needs to finish its connections. The multi handle
    // goes last, when no transfer is attached to it.
    m_thread.join();
    curl_multi_cleanup(m_multi);
}

bool Network::Queue(std::function<void()> command)
{
    const std::lock_guard lock(m_mutex);
    if (m_isStopped)
        return false;
    // The thread starts under the lock, so two first requests cannot start two. Curl's global
    // set-up runs once per process, before any handle is made.
    if (!m_multi) {
        [[maybe_unused]] static const CURLcode INITIALISED = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
        m_thread = std::thread(&Network::Run, this);
    }
    m_commands.push_back({{}, std::move(command)});
    curl_multi_wakeup(m_multi);
    return true;
}

std::function<void()> Network::Later(const std::shared_ptr<Transfer>& transfer, void (Network::*step)(Connection&))
{
    return [this, transfer, step] {
        Queue([this, transfer, step] {
            // Looks the connection up anew instead of keeping a reference, since it may have ended
            // before the timer fired. The captured pointer keeps the Transfer alive, so no new one
            // can have its address.
            const auto found = std::ranges::find(m_connections, transfer, &Connection::transfer);
            if (found != m_connections.end())
                (this->*step)(*found);
        });
    };
}

void Network::Run()
{
    while (RunCommands()) {
        int running = 0;
        curl_multi_perform(m_multi, &running);
        CollectEnded();
        // Waits for network activity or for a wakeup from Queue or Stop. A wakeup sent before the
        // wait begins still ends it, so no command has to sit out the full second.
        curl_multi_poll(m_multi, nullptr, 0, IDLE_POLL_MILLISECONDS, nullptr);
    }
    // The last batch of commands may have opened connections, and these are aborted with the rest.
    // Each Cancel removes the front element, so the loop ends.
    while (!m_connections.empty())
        Cancel(m_connections.front());
}

bool Network::RunCommands()
{
    std::unique_lock lock(m_mutex);
    // Commands are taken out as a batch and run without the lock, because Open and Finish take it
    // themselves. The batch keeps its BusyScopes until all have run, so a new connection's own
    // scope begins before its command's ends.
    const std::vector<Command> commands = std::exchange(m_commands, {});
    const bool goesOn = !m_isStopped;
    lock.unlock();

    for (const Command& command : commands)
        Guarded(command.run);
    return goesOn;
}

void Network::Open(const std::shared_ptr<Transfer>& transfer)
{
    // Released before the checks below, because Finish takes the same mutex, which is not
    // recursive.
    std::unique_lock lock(m_mutex);
    Connection& connection = m_connections.emplace_back(m_multi, transfer);
    lock.unlock();

    if (!IsWellFormed(transfer->request)) {
        connection.response = Failure("The method or a header has a line break");
        return Finish(connection);
    }
    if (!MayRead(transfer->request)) {
        connection.response = Failure("Only the application's own files may be read by address");
        return Finish(connection);
    }
    if (connection.timeout > Duration::Zero())
        connection.deadline.Start(Later(transfer, &Network::TimeOut), connection.timeout);
    connection.Open();
}

void Network::CollectEnded()
{
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        Connection* connection = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
        // The result is read before the call, whose Close detaches the handle and with it
        // invalidates the message.
        connection->ReadOutcome(message->data.result);
        if (!HoldBack(*connection))
            Finish(*connection);
    }
}

bool Network::HoldBack(Connection& connection)
{
    const auto header = HoldHeaderFor(*connection.transfer);
    const double seconds = header ? HoldSecondsOf(connection.response.Header(*header)) : 0;
    if (seconds == 0)
        return false;

    // The deadline is left running, so a long hold can still end as a timeout.
    connection.hold.Start(Later(connection.transfer, &Network::Finish), Duration::FromSeconds(seconds));
    // A held reply does not count as work under way. ReleaseHeld also knows it by this.
    connection.busy.reset();
    return true;
}

void Network::TimeOut(Connection& connection)
{
    connection.response = TimedOut();
    Finish(connection);
}

void Network::Cancel(Connection& connection)
{
    connection.response = Aborted();
    Finish(connection);
}

void Network::Finish(Connection& connection)
{
    // Takes the node out of the list without destroying it, so the reference stays valid through
    // onDone and the connection dies at the end of this method, outside the lock.
    std::list<Connection> ended;
    {
        const std::lock_guard lock(m_mutex);
        ended.splice(ended.end(), m_connections,
                     std::ranges::find(m_connections, connection.transfer, &Connection::transfer));
    }
    connection.transfer->receivedBytes = connection.response.body.size();
    // The exchange empties onDone before it runs, so it is called once and what it captured is
    // released afterwards.
    Guarded([&] { std::exchange(connection.transfer->onDone, nullptr)(std::move(connection.response)); });
}

} // namespace Engine::Detail

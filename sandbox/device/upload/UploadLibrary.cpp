/*
 * Exports the C entry points of an upload library into the device's library table, and implements
 * the sessions, drivers, rates and topologies that their handles stand for. The application builds
 * these objects through the entries and hands them to a session, whose worker waits for admitted
 * steps. A step goes from Fetch through the rate's Claim and the driver's SendChunk to Respond;
 * after the last one, Run composes, cleans up and reports the end. Rates share a byte count
 * through a stage instance, and drivers find their storage in a static map by stage id.
 */
#include "engine/base/Guid.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/ports/HostSettings.h"
#include "engine/ports/Web.h"
#include "engine/runtime/Workers.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/NativeLibraries.h"
#include "upload/binding/UploadEntries.h"
#include "upload/messages/UploadMessages.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

// The phone's upload library: sessions that fetch each chunk from the application, claim a ticket of their rate, write
// the chunk to the stage's storage with its signed authority, report its response, and at the end compose the chunks
// into the target object and delete them. A session runs on a thread of its own, which every callback runs on; a
// failed session deletes the chunks it wrote.

namespace Sandbox {

namespace {

using namespace Drovan::Native;
namespace upload = qem::schema::upload;

// Doubles as a marker in Session::credits: once the credits stand at this value they are no longer
// counted down, so the session runs to its end without further steps.
constexpr uint32_t ALL_CHUNKS = UINT32_MAX;
// The limit of a pending-bytes rate that is created without one: 8 << 20 is 8388608 bytes.
constexpr int64_t DEFAULT_PENDING_BYTES = int64_t{8} << 20;
// The host setting that holds the storage's origin. It is read when a topology is created, not
// when a chunk is sent, so a later change reaches only topologies created after it.
constexpr const char* STORAGE_SETTING = "upload.storageUrl";
constexpr const char* DATE_HEADER = "X-Storage-Date";

// Errors go back through the callbacks that each module registered, on the calling thread.

struct Callbacks {
    // Indexed by ErrorKind for the kinds below ErrorKind::Argument. The registration entry fills
    // it in parameter order, so that order has to match the enum's.
    std::array<MessageCallback, 11> message{};
    // Indexed by the kind's distance from ErrorKind::Argument, so that Argument itself is at 0.
    std::array<ArgumentCallback, 3> argument{};
};

// Guards s_callbacks, which registration writes while session threads and entries may be
// reporting.
std::mutex s_callbacksLock;
std::array<Callbacks, MODULE_COUNT> s_callbacks;

// Looks up the module's callback for the kind and calls it. A callback that was not registered is
// null, and the error is then dropped silently.
void Report(Module module, ErrorKind kind, const std::string& message, const char* parameter = "")
{
    Callbacks callbacks;
    {
        // The callbacks are copied out and the lock is given back before one is called. A callback
        // that registers again on the same thread would otherwise lock the mutex twice.
        const std::lock_guard guard(s_callbacksLock);
        callbacks = s_callbacks[static_cast<size_t>(module)];
    }
    const auto index = static_cast<size_t>(kind);
    // The argument kinds follow the message kinds in the enum and have an array of their own, so
    // their index is counted from ErrorKind::Argument. Only these callbacks also receive the
    // parameter's name.
    if (kind >= ErrorKind::Argument) {
        if (auto callback = callbacks.argument[index - static_cast<size_t>(ErrorKind::Argument)])
            callback(message.c_str(), parameter);
    } else if (auto callback = callbacks.message[index]) {
        callback(message.c_str());
    }
}

/// Runs an entry's body, and reports what it throws instead of letting it cross the boundary.
template <class Result, class Body>
Result Reported(Module module, Body body)
{
    try {
        // The body runs on the caller's thread, and so does the error callback, before the entry
        // returns. After an error the entry answers with a value-initialised result: a null handle
        // or 0.
        return body();
    } catch (const Engine::ArgumentError& error) {
        // The more specific error has to be caught first, because the handler for std::exception
        // would take it as well if it derives from that.
        Report(module, ErrorKind::Argument, error.what(), "argument");
    } catch (const std::exception& error) {
        Report(module, ErrorKind::InvalidOperation, error.what());
    }
    return Result{};
}

// A shared object is a handle to a shared reference; each handle is a reference of its own.

template <class T>
Handle Share(std::shared_ptr<T> object)
{
    // An empty reference becomes a null handle, not a handle to nothing. This is how a refused
    // TryClaim shows up on the other side as null.
    return object ? new std::shared_ptr<T>(std::move(object)) : nullptr;
}

// Borrows the reference behind a handle without adding to its count. T must be exactly the type
// that the handle was shared as, since the cast from void* is unchecked: a PendingBytesRate handle
// holds a shared_ptr<Rate> and has to be read as Rate.
template <class T>
const std::shared_ptr<T>& Shared(Handle handle)
{
    // A null handle reads as an empty reference. Optional objects, such as a session's rate or
    // driver, rely on this to arrive as an empty shared_ptr.
    static const std::shared_ptr<T> NONE;
    return handle ? *static_cast<std::shared_ptr<T>*>(handle) : NONE;
}

// Gives up one reference. The object itself goes only with its last one, so deleting a rate's
// handle while a session still uses the rate is harmless to the session. Deleting a null handle
// does nothing.
template <class T>
void Unshare(Handle handle)
{
    delete static_cast<std::shared_ptr<T>*>(handle);
}

// Makes a second handle with a reference of its own, and leaves the first one as it was. Both have
// to be deleted for the object to go.
template <class Base, class Derived>
Handle Upcast(Handle handle)
{
    return Share<Base>(Shared<Derived>(handle));
}

/// A callback object of the application: function 0 with its argument, and the release.
template <class Function0>
struct Director {
    // Null until the bridge's connect entry fills the struct; Invoke and Release then do nothing.
    Function0 invoke = nullptr;
    void* invokeContext = nullptr;
    void (*release)(void*) = nullptr;
    void* releaseContext = nullptr;

    template <class... Args>
    void Invoke(Args... arguments) const
    {
        if (invoke)
            invoke(invokeContext, arguments...);
    }
    // Tells the application that the library will not invoke the callback again. It does not
    // delete the director, which the bridge's destroy entry does.
    void Release() const
    {
        if (release)
            release(releaseContext);
    }
};

/// A slot into which the application returns one table; the library keeps its own copy.
template <class Object>
struct Slot {
    std::unique_ptr<Object> value;
};

// What the application's fetcher is handed: the chunk's index to read, and three slots to fill. It
// must not be copied, because serviceInfo would go on pointing into the original.
struct ChunkFetcherParams {
    uint64_t index = 0;
    Slot<upload::UploadChunkBodyT> body;
    Slot<upload::UploadAuthT> auth;
    Slot<upload::UploadServiceInfoT> ownServiceInfo;
    // Points at the struct's own slot until the application sets another one. Readers therefore go
    // through this pointer and not through ownServiceInfo. A slot set from outside is not deleted
    // with the struct.
    Slot<upload::UploadServiceInfoT>* serviceInfo = &ownServiceInfo;
};

// Serialises a request into a complete buffer with a root. Rates need this form, because BytesOf
// reads the request from a buffer, not from an unpacked object.
Engine::Bytes Finished(const upload::UploadChunkRequestT& request)
{
    return Drovan::Messages::SerializeToBinary(request);
}

/// The table behind a record, copied: a record from the client holds the table itself.
template <class Table>
auto Unpacked(FBIntermediateBuffer record)
{
    // Throws instead of reading through a null pointer; entries that run inside Reported turn this
    // into an error callback and an empty result.
    if (!record.ptr)
        throw Engine::NullReferenceError("A missing table");
    return std::unique_ptr<typename Table::NativeTableType>(reinterpret_cast<const Table*>(record.ptr)->UnPack());
}

// Tickets and rates.

struct Ticket {
    // Permission to send one chunk. Holding the reference keeps the permission, and destroying the
    // last one gives it back, so subclasses do their work in the destructor. It needs to be
    // virtual, since tickets are held and destroyed as Ticket.
    virtual ~Ticket() = default;
};

/// Runs the application's callback when it is given up.
struct FuncTicket final : Ticket {
    explicit FuncTicket(Director<TicketFunction>* callback)
        : callback(callback)
    {
    }
    ~FuncTicket() override
    {
        // Runs on the thread that drops the last reference, which for a claimed ticket is usually
        // the session's worker. The release comes second, as the callback must not be invoked
        // after it.
        callback->Invoke();
        callback->Release();
    }
    // Borrowed: the ticket never deletes the bridge, so the application has to keep it alive until
    // the release has run.
    Director<TicketFunction>* callback;
};

// Decides when a chunk may be sent. Claim may wait for its ticket, while TryClaim answers at once
// with a ticket or null. The base's own behaviour grants without limit, which UnlimitedRate takes
// over unchanged.
struct Rate {
    virtual ~Rate() = default;
    virtual void Process() {}
    virtual bool AreFree() { return true; }
    /// The finished request buffer.
    virtual std::shared_ptr<Ticket> Claim(const Engine::Bytes&) { return std::make_shared<Ticket>(); }
    virtual std::shared_ptr<Ticket> TryClaim(const Engine::Bytes& request)
    {
        // Enough for a rate whose Claim does not wait. A rate that can block has to override this,
        // since the state may change between the two calls.
        return AreFree() ? Claim(request) : nullptr;
    }
};

struct UnlimitedRate final : Rate {};

/// The bytes written through one stage instance and not yet confirmed.
struct StageNamedInstance {
    // Guards pending. It belongs to the instance and not to a rate, because several rates may be
    // created over the same instance and then share one count.
    std::mutex lock;
    std::condition_variable released;
    int64_t pending = 0;
};

// Lets chunks through while the bytes under way on the stage stay within the limit. Claim adds a
// chunk's bytes to the count, and the destruction of its ticket takes them off again.
struct PendingBytesRate final : Rate {
    struct Held final : Ticket {
        Held(std::shared_ptr<StageNamedInstance> stage, int64_t bytes)
            : stage(std::move(stage))
            , bytes(bytes)
        {
        }
        ~Held() override
        {
            {
                const std::lock_guard guard(stage->lock);
                // Takes off exactly what the claim added, so the count returns to 0 once no ticket
                // is left.
                stage->pending -= bytes;
            }
            // Wakes all waiters and not just one, because they wait for different sizes: a large
            // chunk may still not fit where a small one behind it does.
            stage->released.notify_all();
        }
        // Keeps the count alive for the destructor, even when the rate and the application's
        // handle to the instance are already gone.
        std::shared_ptr<StageNamedInstance> stage;
        int64_t bytes;
    };

    PendingBytesRate(std::shared_ptr<StageNamedInstance> stage, int64_t limit)
        : stage(std::move(stage))
        , limit(limit)
    {
    }

    static int64_t BytesOf(const Engine::Bytes& request)
    {
        const upload::UploadChunkRequest& table = Drovan::Messages::ReadUploadChunkRequest(request);
        // Counts only the chunk's data, not the rest of the request. A request without a body or
        // data counts as 0 bytes.
        return table.body() && table.body()->data() ? table.body()->data()->size() : 0;
    }
    // An idle stage takes a chunk of any size; otherwise one larger than the limit could never be
    // sent. With a limit of 8388608, a chunk of 10000000 passes when nothing is pending, but with
    // 5000000 pending a chunk of 4000000 has to wait, since 9000000 is over the limit.
    bool Fits(int64_t bytes) const { return stage->pending == 0 || stage->pending + bytes <= limit; }
    bool AreFree() override
    {
        const std::lock_guard guard(stage->lock);
        // Knows no chunk size, so true is only a hint: with 5000000 pending of 8388608 it answers
        // true, yet TryClaim refuses a chunk of 4000000.
        return stage->pending < limit;
    }
    std::shared_ptr<Ticket> Claim(const Engine::Bytes& request) override
    {
        const int64_t bytes = BytesOf(request);
        std::unique_lock guard(stage->lock);
        // The wait gives the lock back while it sleeps and holds it again when it returns. The
        // check and the addition below thus happen under one lock, and two claims cannot take the
        // same room.
        stage->released.wait(guard, [&] { return Fits(bytes); });
        stage->pending += bytes;
        return std::make_shared<Held>(stage, bytes);
    }
    std::shared_ptr<Ticket> TryClaim(const Engine::Bytes& request) override
    {
        // The size is read before locking, so that parsing the request does not hold up other
        // claims. Unlike the base's version, this tests the chunk's real size and adds it under
        // one lock, and so never waits.
        const int64_t bytes = BytesOf(request);
        const std::lock_guard guard(stage->lock);
        if (!Fits(bytes))
            return nullptr;
        stage->pending += bytes;
        return std::make_shared<Held>(stage, bytes);
    }

    std::shared_ptr<StageNamedInstance> stage;
    int64_t limit;
};

/// A ticket of every inner rate, or none.
struct MultiRate final : Rate {
    // Holds the inner tickets together, so that dropping this one gives all of them back.
    struct All final : Ticket {
        std::vector<std::shared_ptr<Ticket>> tickets;
    };

    // Asks the rates in list order through the given claim. With Claim, the tickets already taken
    // are held while a later rate waits. An empty list yields a ticket with nothing in it, which
    // still counts as granted.
    template <class Each>
    std::shared_ptr<Ticket> ClaimAll(Each each)
    {
        auto all = std::make_shared<All>();
        for (const auto& rate : rates) {
            std::shared_ptr<Ticket> ticket = each(*rate);
            // One refusal refuses the whole. Leaving here destroys the tickets collected so far,
            // which returns what the earlier rates had counted.
            if (!ticket)
                return nullptr;
            all->tickets.push_back(std::move(ticket));
        }
        return all;
    }
    void Process() override
    {
        for (const auto& rate : rates)
            rate->Process();
    }
    bool AreFree() override
    {
        return std::ranges::all_of(rates, [](const auto& rate) { return rate->AreFree(); });
    }
    std::shared_ptr<Ticket> Claim(const Engine::Bytes& request) override
    {
        return ClaimAll([&](Rate& rate) { return rate.Claim(request); });
    }
    std::shared_ptr<Ticket> TryClaim(const Engine::Bytes& request) override
    {
        return ClaimAll([&](Rate& rate) { return rate.TryClaim(request); });
    }

    // References shared with the application's own handles. A rate that is listed twice is asked
    // twice.
    std::vector<std::shared_ptr<Rate>> rates;
};

// The slot through which an application's claim function returns its ticket, as the function
// itself returns nothing. Left empty, it means a refusal.
struct RateTicketReturn {
    std::shared_ptr<Ticket> ticket;
};

/// A rate whose overridden operations run in the application; the others are the library's own.
struct ApplicationRate final : Rate {
    Director<ProcessFunction> process;
    Director<AreFreeFunction> areFree;
    Director<ClaimFunction> claim;
    Director<ClaimFunction> tryClaim;

    void Process() override { process.Invoke(); }
    bool AreFree() override { return areFree.invoke ? areFree.invoke(areFree.invokeContext) != 0 : true; }
    static std::shared_ptr<Ticket> Ask(const Director<ClaimFunction>& director, const Engine::Bytes& request)
    {
        // An operation that the application did not override grants a plain ticket, as the base's
        // Claim does.
        if (!director.invoke)
            return std::make_shared<Ticket>();
        RateTicketReturn slot;
        // The request's bytes and the slot live only for this call, so the application has to
        // answer before it returns and must not keep either pointer.
        director.invoke(director.invokeContext, {request.data(), request.size(), 1}, &slot);
        return slot.ticket;
    }
    std::shared_ptr<Ticket> Claim(const Engine::Bytes& request) override { return Ask(claim, request); }
    std::shared_ptr<Ticket> TryClaim(const Engine::Bytes& request) override
    {
        // Without an override of its own, TryClaim is put together from AreFree and Claim, either
        // of which may run in the application.
        return tryClaim.invoke ? Ask(tryClaim, request) : Rate::TryClaim(request);
    }
};

// Storage.

struct Topology {
    Engine::Guid stage;
    std::string origin;
};

std::mutex s_topologiesLock;
// Weak references, so the map does not keep a topology alive. An expired entry stays until the
// same stage is created again.
std::map<Engine::Guid, std::weak_ptr<Topology>> s_topologies;

// Answers null both for a stage that was never created and for one whose last handle has been
// deleted.
std::shared_ptr<Topology> TopologyOf(const Engine::Guid& stage)
{
    const std::lock_guard guard(s_topologiesLock);
    const auto found = s_topologies.find(stage);
    return found != s_topologies.end() ? found->second.lock() : nullptr;
}

/// What the store knows of each session's chunks.
struct UploadSessionDB {
    std::mutex lock;
    // The last known status by chunk index, under the two halves of the session's id. A chunk that
    // is sent again overwrites its earlier status.
    std::map<std::pair<uint64_t, uint64_t>, std::map<uint64_t, upload::ChunkStatus>> chunks;
};

/// Sends chunks through the stage's storage.
struct Driver {
    Driver(const Engine::Guid& stage, std::shared_ptr<UploadSessionDB> store)
        : stage(stage)
        , store(std::move(store))
    {
    }

    // Pairs the object's path with the authority to act on it, or answers nothing if either is
    // missing. Bucket "media" and object "clip/0" give "media/clip/0". The authority is borrowed
    // from the request, so the result must not outlive it.
    static std::optional<std::pair<std::string, const upload::GCSSignedAuthT*>>
    Target(const upload::UploadServiceInfoT* info, const upload::GCSSignedAuthT* auth)
    {
        const upload::GCSServiceInfoT* object = info ? info->serviceInfo.AsGCSServiceInfo() : nullptr;
        if (!object || !auth)
            return std::nullopt;
        return std::pair{object->bucket + "/" + object->object, auth};
    }

    Engine::WebResponse Send(const std::string& method, const std::string& path, const upload::GCSSignedAuthT& auth,
                             Engine::Bytes body = {}) const
    {
        // Looked up for each request, so a driver may be created before its topology, and stops
        // reaching storage once the topology is gone. Without one, no request is made and the
        // caller sees a connection error.
        const std::shared_ptr<Topology> topology = TopologyOf(stage);
        if (!topology)
            return {.result = Engine::WebResult::ConnectionError, .error = "The stage has no storage"};
        Engine::WebRequest request;
        request.url = topology->origin + "/" + path;
        request.method = method;
        // The authority and date were signed by the application's side and are passed on as they
        // are; nothing is signed here.
        request.headers = {{"Authorization", auth.authorization},
                           {DATE_HEADER, auth.date},
                           {"Content-Type", method == "POST" ? "application/json" : "application/octet-stream"}};
        // The response's status is judged by the callers, since a refusal means something
        // different for a chunk, a composition and a deletion.
        request.body = std::move(body);
        return Engine::Web::Fetch(std::move(request));
    }

    /// Writes one chunk object and answers with its outcome.
    upload::UploadChunkResponseT SendChunk(const upload::UploadChunkRequestT& request) const
    {
        upload::UploadChunkResponseT response;
        // The response carries a copy of the chunk's description, so that the application can tell
        // which chunk it is about.
        response.chunkInfo = std::make_unique<upload::UploadChunkInfoT>(*request.chunkInfo);
        const upload::GCSSignedWriteURLT* write = request.chunkInfo && request.chunkInfo->auth
                                                      ? request.chunkInfo->auth->serviceAuth.AsGCSSignedWriteURL()
                                                      : nullptr;
        const auto target = Target(request.chunkInfo ? request.chunkInfo->serviceInfo.get() : nullptr,
                                   write ? write->writeAuth.get() : nullptr);
        // A chunk that lacks a part is answered as bad_state without touching the storage or the
        // session store.
        if (!target || !request.body) {
            response.status = upload::ChunkStatus::bad_state;
            response.statusMessage = "The chunk has no object, write authority or body";
            return response;
        }
        // The data is copied into the web request, because the request is const here and the
        // caller may still need it.
        const Engine::WebResponse reply = Send("PUT", target->first, *target->second, request.body->data);
        response.status = reply.IsSuccess() ? upload::ChunkStatus::stored : upload::ChunkStatus::rejected;
        // A status of 0 means that no HTTP answer came, so the transport's error is passed on.
        // Otherwise a 403, for example, gives "Storage answered 403".
        if (!reply.IsSuccess())
            response.statusMessage = reply.status ? "Storage answered " + std::to_string(reply.status) : reply.error;
        // Recording is optional: it needs a store and a session id. Rejected chunks are recorded
        // as well as stored ones. The lock is needed because drivers with the same store may send
        // on different threads.
        if (store && request.sessionInfo && request.sessionInfo->session) {
            const std::lock_guard guard(store->lock);
            const auto& id = *request.sessionInfo->session;
            store->chunks[{id.Upper(), id.Lower()}][request.chunkInfo->chunkIndex] = response.status;
        }
        return response;
    }

    Engine::Guid stage;
    std::shared_ptr<UploadSessionDB> store;
};

// One upload of info.outOf chunks on its own thread. The application admits steps from its
// threads, and the worker uses up one for each chunk, in index order. All fields that both sides
// change are guarded by lock, and changed is notified when the worker or a waiter may have to look
// again.
struct Session {
    Session(const upload::UploadSessionInfoT& info, std::shared_ptr<Driver> driver, std::shared_ptr<Rate> rate,
            Director<FetcherFunction>* fetcher, Director<FinishedFunction>* finished,
            Director<ResponseFunction>* response)
        : info(info)
        , driver(std::move(driver))
        , rate(std::move(rate))
        , fetcher(fetcher)
        , finishedCallback(finished)
        , responseCallback(response)
        , worker([this] { Run(); })
    {
    }

    // Ends a waiting worker and joins it, so the thread never outlives the fields it uses. A
    // cancelled session still deletes its chunks and calls the finished callback with 0, all
    // before the destructor returns.
    ~Session()
    {
        {
            const std::lock_guard guard(lock);
            cancelled = true;
        }
        changed.notify_all();
        worker.join();
    }

    /// The session holds a simulated clock from here until it waits again, for a step or for a ticket.
    void Admit(uint32_t chunks)
    {
        {
            const std::lock_guard guard(lock);
            // The sum is formed in 64 bits and capped, so it cannot wrap. Credits of 3 and 2 more
            // give 5; once at ALL_CHUNKS, admitting one more leaves them there.
            credits = chunks == ALL_CHUNKS ? ALL_CHUNKS : std::min<uint64_t>(ALL_CHUNKS, credits + chunks);
            // Taken on the caller's thread, so the clock is already held when the call returns,
            // before the worker has woken. During a claim it is left alone, since SetClaiming
            // takes it afterwards.
            if (!finished && !busy && !claiming)
                busy.emplace();
        }
        changed.notify_all();
    }

    /// Around a claim, which holds no clock: a rate may wait for what only the running game changes.
    void SetClaiming(bool isClaiming)
    {
        // Changed under the lock together with busy, so that Admit sees either both as they are
        // before the claim or both as they are in it.
        const std::lock_guard guard(lock);
        claiming = isClaiming;
        if (isClaiming)
            busy.reset();
        else if (!busy)
            busy.emplace();
    }

    bool IsFinished()
    {
        const std::lock_guard guard(lock);
        // True only after the callbacks have been released, not as soon as the last chunk is sent.
        return finished;
    }

    void WaitTillFinished()
    {
        std::unique_lock guard(lock);
        // Does not admit steps itself, so the caller has to do that first or it may wait forever.
        // It must not be called from one of the session's callbacks, because the worker sets
        // finished only after they return.
        changed.wait(guard, [&] { return finished; });
    }

    /// Waits until a step is admitted; false once the session is being deleted.
    bool NextStep()
    {
        std::unique_lock guard(lock);
        // Out of credits, the session has nothing to do until it is admitted again, so it lets the
        // clock go before it sleeps. With credits left it keeps it and goes straight on.
        if (credits == 0)
            busy.reset();
        changed.wait(guard, [&] { return cancelled || credits > 0; });
        // Checked before the credits, so deletion stops the session even if it still has steps
        // left.
        if (cancelled)
            return false;
        // Unlimited credits are not counted down; they would otherwise drop below the marker and
        // become an ordinary count.
        if (credits != ALL_CHUNKS)
            --credits;
        return true;
    }

    std::unique_ptr<upload::UploadChunkRequestT> Fetch(uint64_t index) const
    {
        ChunkFetcherParams params{.index = index};
        // The application has to fill the slots before it returns, since params lives on this
        // stack frame. The handle is of no use after the call.
        fetcher->Invoke(static_cast<Handle>(&params));
        // All three tables are required. An application that leaves one out ends the session,
        // because Upload reports the chunk as missing.
        if (!params.body.value || !params.auth.value || !params.serviceInfo->value)
            return nullptr;
        auto request = std::make_unique<upload::UploadChunkRequestT>();
        // Each request gets its own copy of the session's description, as the table owns its
        // parts.
        request->sessionInfo = std::make_unique<upload::UploadSessionInfoT>(info);
        request->chunkInfo = std::make_unique<upload::UploadChunkInfoT>();
        request->chunkInfo->chunkIndex = index;
        request->chunkInfo->serviceInfo = std::move(params.serviceInfo->value);
        request->chunkInfo->auth = std::move(params.auth.value);
        request->body = std::move(params.body.value);
        return request;
    }

    void Respond(const upload::UploadChunkResponseT& response) const
    {
        // The bytes belong to this frame, so the application must read the response during the
        // call.
        const Engine::Bytes bytes = Drovan::Messages::SerializeToBinary(response);
        responseCallback->Invoke(FBIntermediateBuffer{bytes.data(), bytes.size(), 1});
    }

    /// One chunk: false when it did not reach storage.
    bool Upload(uint64_t index, std::vector<std::unique_ptr<upload::UploadChunkRequestT>>& written)
    {
        // Whatever happens to the chunk, Respond is called once for it: here for a missing chunk,
        // or below for a refused, failed or stored one.
        std::unique_ptr<upload::UploadChunkRequestT> request = Fetch(index);
        upload::UploadChunkResponseT response;
        if (!request) {
            response.chunkInfo = std::make_unique<upload::UploadChunkInfoT>();
            response.chunkInfo->chunkIndex = index;
            response.status = upload::ChunkStatus::bad_state;
            response.statusMessage = "The application returned no chunk " + std::to_string(index);
            Respond(response);
            return false;
        }
        {
            const Engine::Bytes finishedRequest = Finished(*request);
            SetClaiming(true);
            // May block until other uploads on the stage give bytes back. A session without a rate
            // is not held back and gets a plain ticket.
            const std::shared_ptr<Ticket> ticket = rate ? rate->Claim(finishedRequest) : std::make_shared<Ticket>();
            SetClaiming(false);
            // A refusal is final for the session: the chunk is reported as rejected and not tried
            // again.
            if (!ticket) {
                response.chunkInfo = std::make_unique<upload::UploadChunkInfoT>(*request->chunkInfo);
                response.status = upload::ChunkStatus::rejected;
                response.statusMessage = "The rate granted no ticket";
            } else if (driver) {
                response = driver->SendChunk(*request);
            } else {
                response.chunkInfo = std::make_unique<upload::UploadChunkInfoT>(*request->chunkInfo);
                response.status = upload::ChunkStatus::bad_state;
                response.statusMessage = "The session has no driver";
            }
        }
        // The ticket went with the block above, so its bytes no longer count when the application
        // hears of the response. A claim made from inside the callback therefore does not wait for
        // this chunk.
        Respond(response);
        const bool stored = response.status == upload::ChunkStatus::stored;
        request->body = nullptr; // the bytes have gone; only the object and its authority are kept
        // Only stored chunks are remembered, because Compose and Delete work on objects that
        // exist. Both also rely on such a request having passed Target, and so having its object
        // and write authority.
        if (stored)
            written.push_back(std::move(request));
        return stored;
    }

    // Asks the storage to join the chunk objects into the session's target. Without a compose
    // authority, target or driver it answers false, and the session fails although its chunks were
    // stored.
    bool Compose(const std::vector<std::unique_ptr<upload::UploadChunkRequestT>>& written) const
    {
        const upload::GCSSignedComposeURLT* compose =
            info.sessionAuth ? info.sessionAuth->serviceAuth.AsGCSSignedComposeURL() : nullptr;
        const upload::GCSServiceInfoT* target = info.serviceInfo.AsGCSServiceInfo();
        if (!compose || !compose->composeAuth || !target || !driver)
            return false;
        // The sources are named in the order they were written, which is by chunk index. Two
        // chunks give {"sourceObjects":["clip/0","clip/1"]}. Only object names are sent; the
        // bucket in the path is the target's.
        Json::Array sources;
        for (const auto& chunk : written)
            sources.push_back(chunk->chunkInfo->serviceInfo->serviceInfo.AsGCSServiceInfo()->object);
        const Json body(Json::Members{{"sourceObjects", Json(std::move(sources))}});
        return driver
            ->Send("POST", target->bucket + "/" + target->object, *compose->composeAuth, Engine::ToBytes(body.Dump()))
            .IsSuccess();
    }

    /// The chunk objects are only parts: they go whether or not the whole was composed.
    void Delete(const std::vector<std::unique_ptr<upload::UploadChunkRequestT>>& written) const
    {
        // A failed deletion is logged and does not change the session's result. A chunk that came
        // without a delete authority is skipped silently.
        for (const auto& chunk : written) {
            const auto* write = chunk->chunkInfo->auth->serviceAuth.AsGCSSignedWriteURL();
            const auto target = Driver::Target(chunk->chunkInfo->serviceInfo.get(), write->deleteAuth.get());
            if (target && !driver->Send("DELETE", target->first, *target->second).IsSuccess())
                Engine::LogWarning("The chunk object {} could not be deleted", target->first);
        }
    }

    void Run()
    {
        std::vector<std::unique_ptr<upload::UploadChunkRequestT>> written;
        // A session of 0 chunks has nothing to compose and counts as failed.
        bool succeeded = info.outOf > 0;
        // Stops at the first failure. With three chunks of which the second is rejected, chunk 0
        // is in written, chunk 2 is never fetched, nothing is composed, and chunk 0 is deleted.
        for (uint64_t index = 0; succeeded && index < info.outOf; ++index) {
            if (!NextStep())
                succeeded = false;
            else
                succeeded = Upload(index, written);
        }
        // Has to come before Delete, since the storage composes from the chunk objects that Delete
        // removes.
        succeeded = succeeded && Compose(written);
        // Without a driver no chunk can have been stored, and there would be nothing to send the
        // deletions with.
        if (driver)
            Delete(written);
        // The application learns the result while the session does not yet count as finished. The
        // three releases follow, after the last use of the callbacks.
        finishedCallback->Invoke(static_cast<Bool32>(succeeded));
        fetcher->Release();
        finishedCallback->Release();
        responseCallback->Release();
        {
            const std::lock_guard guard(lock);
            // Set last, so that a thread returning from WaitTillFinished can rely on no callback
            // of this session still running. The clock is let go in the same step, and Admit will
            // not take it again.
            finished = true;
            busy.reset();
        }
        changed.notify_all();
    }

    upload::UploadSessionInfoT info;
    std::shared_ptr<Driver> driver;
    std::shared_ptr<Rate> rate;
    // The three directors are borrowed. The application owns them and has to keep them until the
    // worker has released them at the end of Run.
    Director<FetcherFunction>* fetcher;
    Director<FinishedFunction>* finishedCallback;
    Director<ResponseFunction>* responseCallback;

    std::mutex lock;
    std::condition_variable changed;
    // Chunks that may still be started, or ALL_CHUNKS for no limit.
    uint64_t credits = 0;
    bool cancelled = false;
    // Set while the worker is inside the rate's Claim, so that Admit does not take the clock on
    // its behalf.
    bool claiming = false;
    bool finished = false;
    // Engaged while the session holds the clock; emptying it lets the clock go.
    std::optional<Engine::BusyScope> busy;
    // Must stay the last field. Fields are constructed in this order, and the thread reads the
    // others as soon as it starts.
    std::thread worker;
};

// Registers a function under the entry's full native name. The cast turns a lambda without
// captures into a pointer of the entry's declared signature, so a lambda that does not fit is a
// compile error and not a broken call at run time.
template <class Function, class Signature>
void Export(NativeLibraries& libraries, Entry<Signature> entry, Function function)
{
    libraries.Export(LIBRARY_NAME, std::string(ENTRY_PREFIX) + "Drovan_" + entry.name,
                     static_cast<std::add_pointer_t<Signature>>(function));
}

// Exports the three entries of one slot type. Returning a table unpacks it into the slot's own
// copy and replaces an earlier one, so the application may free its buffer afterwards.
template <class Object>
void ExportSlot(NativeLibraries& libraries, const SlotEntries& entries)
{
    Export(libraries, entries.create, [] { return static_cast<Handle>(new Slot<Object>()); });
    Export(libraries, entries.destroy, [](Handle slot) { delete static_cast<Slot<Object>*>(slot); });
    Export(libraries, entries.ret, [](Handle slot, FBIntermediateBuffer table) {
        static_cast<Slot<Object>*>(slot)->value = Unpacked<typename Object::TableType>(table);
    });
}

template <class Function0>
void ExportBridge(NativeLibraries& libraries, const BridgeEntries<Function0>& entries)
{
    Export(libraries, entries.create, [] { return static_cast<Handle>(new Director<Function0>()); });
    Export(libraries, entries.destroy, [](Handle bridge) { delete static_cast<Director<Function0>*>(bridge); });
    // Overwrites the whole director. It has to be called before the bridge is given to a session
    // or ticket, because an unconnected one ignores its calls.
    Export(libraries, entries.connect,
           [](Handle bridge, Function0 invoke, void* invokeContext, void (*release)(void*), void* releaseContext) {
               *static_cast<Director<Function0>*>(bridge) = {invoke, invokeContext, release, releaseContext};
           });
}

using RateList = std::vector<std::shared_ptr<Rate>>;

// For list entries that must not store an empty reference: MultiRate dereferences its elements
// without a check.
std::shared_ptr<Rate> SharedRate(Handle rate)
{
    if (!rate)
        throw Engine::ArgumentError("A missing rate");
    return Shared<Rate>(rate);
}

// Returns a copy on purpose. Callers may then insert a list into itself, which would be invalid
// with iterators into the vector that is growing.
RateList ListOf(Handle list)
{
    if (!list)
        throw Engine::ArgumentError("A missing list");
    return *static_cast<RateList*>(list);
}

/// The index of a range of that many elements that lies inside the list; an index may also stand just past the end.
ptrdiff_t CheckedRange(const RateList& rates, int32_t index, int32_t count)
{
    // Both numbers are widened before they are added, so large values cannot overflow int32_t. In
    // a list of 3, index 3 with count 0 is accepted, while index 2 with count 2 reaches 4 and
    // throws. The signs are checked first, as a negative number would widen to a huge one.
    if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > rates.size())
        throw Engine::OutOfRangeError("Index {} and count {} lie outside a list of {}", index, count, rates.size());
    return index;
}

// Exports the four operations of a rate, read from its handle as T. The calls are virtual, so the
// object's real class decides what happens.
template <class T>
void ExportRate(NativeLibraries& libraries, const RateEntries& entries)
{
    Export(libraries, entries.process, [](Handle rate) { Shared<T>(rate)->Process(); });
    Export(libraries, entries.areFreeTickets,
           [](Handle rate) { return static_cast<Bool32>(Shared<T>(rate)->AreFree()); });
    Export(libraries, entries.claimTicket, [](Handle rate, FBIntermediateBuffer request) {
        return Reported<Handle>(Module::DrovanRate, [&] {
            // The incoming record is a bare table, so it is unpacked and serialised again to give
            // the rate the complete buffer it reads. A null result means either a refusal or an
            // error that has just been reported.
            return Share(Shared<T>(rate)->Claim(Finished(*Unpacked<upload::UploadChunkRequest>(request))));
        });
    });
    Export(libraries, entries.tryClaimTicket, [](Handle rate, FBIntermediateBuffer request) {
        return Reported<Handle>(Module::DrovanRate, [&] {
            return Share(Shared<T>(rate)->TryClaim(Finished(*Unpacked<upload::UploadChunkRequest>(request))));
        });
    });
}

// Exports one module's registration entries. The module is a template argument because the lambdas
// have to convert to plain function pointers and so cannot capture it.
template <size_t I>
void ExportModuleRegistrations(NativeLibraries& libraries)
{
    const std::string module = ModuleName(static_cast<Module>(I));
    using M = MessageCallback;
    libraries.Export(LIBRARY_NAME, ENTRY_PREFIX + ("SWIGRegisterExceptionCallbacks_" + module),
                     static_cast<void (*)(M, M, M, M, M, M, M, M, M, M, M)>(
                         [](M a, M b, M c, M d, M e, M f, M g, M h, M i, M j, M k) {
                             const std::lock_guard guard(s_callbacksLock);
                             // Registering again replaces the whole set, and the lock keeps Report
                             // from copying a half-written one.
                             s_callbacks[I].message = {a, b, c, d, e, f, g, h, i, j, k};
                         }));
    libraries.Export(LIBRARY_NAME, ENTRY_PREFIX + ("SWIGRegisterExceptionArgumentCallbacks_" + module),
                     static_cast<void (*)(ArgumentCallback, ArgumentCallback, ArgumentCallback)>(
                         [](ArgumentCallback a, ArgumentCallback b, ArgumentCallback c) {
                             const std::lock_guard guard(s_callbacksLock);
                             s_callbacks[I].argument = {a, b, c};
                         }));
    // The entry has to exist for a client that calls it, but the callback is not kept.
    libraries.Export(LIBRARY_NAME, ENTRY_PREFIX + ("SWIGRegisterStringCallback_" + module),
                     static_cast<void (*)(StringCallback)>([](StringCallback) {}));
}

// Expands to one call for each module index, since a run-time loop could not supply the template
// argument.
template <size_t... I>
void ExportAllRegistrations(NativeLibraries& libraries, std::index_sequence<I...>)
{
    (ExportModuleRegistrations<I>(libraries), ...);
}

void ExportSessions(NativeLibraries& libraries)
{
    ExportSlot<upload::UploadAuthT>(libraries, UploadAuthSlot);
    ExportSlot<upload::UploadChunkBodyT>(libraries, UploadChunkBodySlot);
    ExportSlot<upload::UploadChunkRequestT>(libraries, UploadChunkRequestSlot);
    ExportSlot<upload::UploadServiceInfoT>(libraries, UploadServiceInfoSlot);
    ExportBridge(libraries, ApplicationChunkFetcherBridge);
    ExportBridge(libraries, FinishedCallbackBridge);
    ExportBridge(libraries, ResponseCallbackBridge);
    ExportBridge(libraries, RequestCallbackBridge);
    ExportBridge(libraries, FuncRateTicketCallbackBridge);

    // These entries work both on params that the application creates and on the ones that
    // Session::Fetch hands to its fetcher. The latter live on the worker's stack and must not go
    // to the delete entry.
    Export(libraries, new_ChunkFetcherParams, [] { return static_cast<Handle>(new ChunkFetcherParams()); });
    Export(libraries, delete_ChunkFetcherParams,
           [](Handle params) { delete static_cast<ChunkFetcherParams*>(params); });
    Export(libraries, ChunkFetcherParams_index_get,
           [](Handle params) { return static_cast<ChunkFetcherParams*>(params)->index; });
    // Answers with a pointer into the params, not a slot of its own, so it must not be passed to
    // the slot's destroy entry.
    Export(libraries, ChunkFetcherParams_bodyReturn_get,
           [](Handle params) { return static_cast<Handle>(&static_cast<ChunkFetcherParams*>(params)->body); });
    Export(libraries, ChunkFetcherParams_authReturn_get,
           [](Handle params) { return static_cast<Handle>(&static_cast<ChunkFetcherParams*>(params)->auth); });
    Export(libraries, ChunkFetcherParams_serviceInfoReturn_get,
           [](Handle params) { return static_cast<Handle>(static_cast<ChunkFetcherParams*>(params)->serviceInfo); });
    Export(libraries, ChunkFetcherParams_serviceInfoReturn_set, [](Handle params, Handle slot) {
        static_cast<ChunkFetcherParams*>(params)->serviceInfo = static_cast<Slot<upload::UploadServiceInfoT>*>(slot);
    });

    Export(libraries, new_Session,
           [](Guid16, FBIntermediateBuffer info, Handle driver, Handle rate, Handle fetcher, Handle finished,
              Handle response) {
               return Reported<Handle>(Module::DrovanSession, [&] {
                   // Run and its helpers use the three callbacks without checking them, so they
                   // are refused here, before a thread is started. A missing rate or driver is
                   // accepted: the first means no limit, the second makes the first chunk fail as
                   // bad_state.
                   if (!fetcher || !finished || !response)
                       throw Engine::ArgumentError("A session needs its three callbacks");
                   return Share(std::make_shared<Session>(*Unpacked<upload::UploadSessionInfo>(info),
                                                          Shared<Driver>(driver), Shared<Rate>(rate),
                                                          static_cast<Director<FetcherFunction>*>(fetcher),
                                                          static_cast<Director<FinishedFunction>*>(finished),
                                                          static_cast<Director<ResponseFunction>*>(response)));
               });
           });
    // If this is the last reference, the call blocks until the worker has cleaned up and ended.
    Export(libraries, delete_Session, &Unshare<Session>);
    Export(libraries, Session_process__SWIG_0,
           [](Handle session, uint32_t chunks) { Shared<Session>(session)->Admit(chunks); });
    Export(libraries, Session_process__SWIG_1, [](Handle session) { Shared<Session>(session)->Admit(1); });
    Export(libraries, Session_isFinished,
           [](Handle session) { return static_cast<Bool32>(Shared<Session>(session)->IsFinished()); });
    Export(libraries, Session_waitTillFinished, [](Handle session) {
        // Admitting everything first is essential: a session without credits would never finish,
        // and the wait below would not return.
        Shared<Session>(session)->Admit(ALL_CHUNKS);
        Shared<Session>(session)->WaitTillFinished();
    });
}

// Sends a single chunk outside a session, on the calling thread and without asking a rate. The
// callback has been invoked and released by the time it returns.
void SendChunk(Handle driver, FBIntermediateBuffer chunk, Handle callback)
{
    Reported<int>(Module::DrovanDriver, [&] {
        auto* director = static_cast<Director<ResponseFunction>*>(callback);
        // Checked before sending, so that no object is written whose outcome nobody could be told.
        if (!director)
            throw Engine::ArgumentError("A chunk needs its callback");
        const upload::UploadChunkResponseT response =
            Shared<Driver>(driver)->SendChunk(*Unpacked<upload::UploadChunkRequest>(chunk));
        const Engine::Bytes bytes = Drovan::Messages::SerializeToBinary(response);
        director->Invoke(FBIntermediateBuffer{bytes.data(), bytes.size(), 1});
        director->Release();
        return 0;
    });
}

void ExportDrivers(NativeLibraries& libraries)
{
    // One Driver class serves as both kinds of driver, so their handles hold the same type and
    // share the delete function.
    Export(libraries, delete_Driver, &Unshare<Driver>);
    Export(libraries, delete_InterprocDriver, &Unshare<Driver>);
    // Has nothing to do, as a driver sends within the call and keeps no queue.
    Export(libraries, Driver_process, [](Handle) {});
    Export(libraries, InterprocDriver_process, [](Handle) {});
    Export(libraries, Driver_sendChunk, [](Handle driver, Guid16, FBIntermediateBuffer chunk, Handle callback) {
        SendChunk(driver, chunk, callback);
    });
    Export(
        libraries, InterprocDriver_sendChunk,
        [](Handle driver, Guid16, FBIntermediateBuffer chunk, Handle callback) { SendChunk(driver, chunk, callback); });
    Export(libraries, new_InterprocDriver, [](Guid16 stage, Handle store) {
        Engine::Guid id;
        // Copies the id out of the caller's array, which need not live beyond the call.
        std::copy_n(stage, id.bytes.size(), id.bytes.begin());
        // A null store is accepted; the driver then sends without recording a status.
        return Share(std::make_shared<Driver>(id, Shared<UploadSessionDB>(store)));
    });
    // Base and derived are the same class here, so the upcast only adds a handle with its own
    // reference.
    Export(libraries, InterprocDriver_SWIGSmartPtrUpcast, &Upcast<Driver, Driver>);

    Export(libraries, createDefaultGCSTopology, [](Guid16 stage) -> Handle {
        // Without the setting no topology is made and the handle is null. Drivers for the stage
        // then answer with a connection error.
        const std::optional<std::string> origin = Engine::HostSettings::Find(STORAGE_SETTING);
        if (!origin)
            return nullptr;
        auto topology = std::make_shared<Topology>();
        std::copy_n(stage, topology->stage.bytes.size(), topology->stage.bytes.begin());
        topology->origin = *origin;
        const std::lock_guard guard(s_topologiesLock);
        // The map gets a weak reference and the returned handle the owning one. A second topology
        // for the same stage replaces the entry, so later requests go to the newer origin.
        s_topologies[topology->stage] = topology;
        return Share(std::move(topology));
    });
    Export(libraries, delete_Topology, &Unshare<Topology>);
    Export(libraries, new_LocalUploadSessionDBAccessor, [] { return Share(std::make_shared<UploadSessionDB>()); });
    Export(libraries, delete_LocalUploadSessionDBAccessor, &Unshare<UploadSessionDB>);
    Export(libraries, delete_UploadSessionDBAccessor, &Unshare<UploadSessionDB>);
    Export(libraries, LocalUploadSessionDBAccessor_SWIGSmartPtrUpcast, &Upcast<UploadSessionDB, UploadSessionDB>);
    // Ignores both arguments: each call makes a separate count, even for the same stage and name.
    // Rates share a limit only if they are given handles to the same instance.
    Export(libraries, new_StageNamedInstance, [](Guid16, const char*) {
        return static_cast<Handle>(new std::shared_ptr<StageNamedInstance>(std::make_shared<StageNamedInstance>()));
    });
    Export(libraries, delete_StageNamedInstance, &Unshare<StageNamedInstance>);
}

void ExportRates(NativeLibraries& libraries)
{
    // All rate handles are made with Share<Rate>, whatever the object's class, so each table is
    // exported with T as Rate. Reading one as its derived class would misinterpret the stored
    // pointer.
    ExportRate<Rate>(libraries, RateOps);
    ExportRate<Rate>(libraries, UnlimitedRateOps);
    ExportRate<Rate>(libraries, PendingBytesRateOps);
    // A multi-rate's processing goes through the base's entry, and the virtual call then reaches
    // MultiRate::Process.
    ExportRate<Rate>(libraries, {RateOps.process, MultiRateOps.claimTicket, MultiRateOps.tryClaimTicket,
                                 MultiRateOps.areFreeTickets});
    ExportRate<Rate>(libraries, ApplicationRateOps);
    Export(libraries, new_UnlimitedRate, [] { return Share<Rate>(std::make_shared<UnlimitedRate>()); });
    Export(libraries, new_PendingBytesRate__SWIG_0, [](Handle stage, int64_t limit) {
        return Reported<Handle>(Module::DrovanRate, [&] {
            // The rate locks the instance in its operations without checking it, so a null one is
            // refused at creation.
            if (!stage)
                throw Engine::ArgumentError("A pending-bytes rate needs its stage instance");
            return Share<Rate>(std::make_shared<PendingBytesRate>(Shared<StageNamedInstance>(stage), limit));
        });
    });
    Export(libraries, new_PendingBytesRate__SWIG_1, [](Handle stage) {
        return Reported<Handle>(Module::DrovanRate, [&] {
            if (!stage)
                throw Engine::ArgumentError("A pending-bytes rate needs its stage instance");
            return Share<Rate>(
                std::make_shared<PendingBytesRate>(Shared<StageNamedInstance>(stage), DEFAULT_PENDING_BYTES));
        });
    });
    for (const auto upcast : {UnlimitedRate_SWIGSmartPtrUpcast, PendingBytesRate_SWIGSmartPtrUpcast,
                              MultiRate_SWIGSmartPtrUpcast, ApplicationRate_SWIGSmartPtrUpcast})
        Export(libraries, upcast, &Upcast<Rate, Rate>);
    for (const auto release :
         {delete_Rate, delete_UnlimitedRate, delete_PendingBytesRate, delete_MultiRate, delete_ApplicationRate})
        Export(libraries, release, &Unshare<Rate>);
    Export(libraries, new_RateTicket, [] { return Share(std::make_shared<Ticket>()); });
    Export(libraries, delete_RateTicket, &Unshare<Ticket>);

    Export(libraries, new_RateVector__SWIG_0, [] { return static_cast<Handle>(new RateList()); });
    Export(libraries, delete_RateVector, [](Handle list) { delete static_cast<RateList*>(list); });
    Export(libraries, RateVector_size,
           [](Handle list) { return static_cast<uint32_t>(static_cast<RateList*>(list)->size()); });
    Export(libraries, RateVector_Clear, [](Handle list) { static_cast<RateList*>(list)->clear(); });
    Export(libraries, RateVector_Add, [](Handle list, Handle rate) {
        Reported<int>(Module::DrovanMultiRate, [&] {
            if (!rate)
                throw Engine::ArgumentError("A missing rate");
            static_cast<RateList*>(list)->push_back(Shared<Rate>(rate));
            return 0;
        });
    });
    // The answer is a new handle that the caller has to delete. It keeps the rate alive even after
    // the list drops it.
    Export(libraries, RateVector_getitem, [](Handle list, int32_t index) {
        return Reported<Handle>(Module::DrovanMultiRate,
                                [&] { return Share(Engine::At(*static_cast<RateList*>(list), index)); });
    });
    Export(libraries, RateVector_getitemcopy, [](Handle list, int32_t index) {
        return Reported<Handle>(Module::DrovanMultiRate,
                                [&] { return Share(Engine::At(*static_cast<RateList*>(list), index)); });
    });
    Export(libraries, new_RateVector__SWIG_1, [](Handle other) {
        return Reported<Handle>(Module::DrovanMultiRate, [&] {
            if (!other)
                throw Engine::ArgumentError("A missing list to copy");
            return static_cast<Handle>(new RateList(*static_cast<RateList*>(other)));
        });
    });
    Export(libraries, new_RateVector__SWIG_2, [](int32_t capacity) {
        return Reported<Handle>(Module::DrovanMultiRate, [&] {
            if (capacity < 0)
                throw Engine::OutOfRangeError("A capacity below zero");
            // The capacity only reserves memory; the new list is still empty.
            auto* list = new RateList();
            list->reserve(static_cast<size_t>(capacity));
            return static_cast<Handle>(list);
        });
    });
    Export(libraries, RateVector_capacity,
           [](Handle list) { return static_cast<uint32_t>(static_cast<RateList*>(list)->capacity()); });
    Export(libraries, RateVector_reserve,
           [](Handle list, uint32_t capacity) { static_cast<RateList*>(list)->reserve(capacity); });
    Export(libraries, RateVector_setitem, [](Handle list, int32_t index, Handle rate) {
        Reported<int>(Module::DrovanMultiRate, [&] {
            Engine::At(*static_cast<RateList*>(list), index) = SharedRate(rate);
            return 0;
        });
    });
    // A count of 0 allows index == size, which appends. Both the index and the rate are checked
    // before the vector is touched, so an error leaves the list unchanged.
    Export(libraries, RateVector_Insert, [](Handle list, int32_t index, Handle rate) {
        Reported<int>(Module::DrovanMultiRate, [&] {
            RateList& rates = *static_cast<RateList*>(list);
            rates.insert(rates.begin() + CheckedRange(rates, index, 0), SharedRate(rate));
            return 0;
        });
    });
    Export(libraries, RateVector_AddRange, [](Handle list, Handle other) {
        Reported<int>(Module::DrovanMultiRate, [&] {
            // The copy is taken before the insertion, so adding a list to itself doubles it
            // correctly.
            const RateList added = ListOf(other);
            RateList& rates = *static_cast<RateList*>(list);
            rates.insert(rates.end(), added.begin(), added.end());
            return 0;
        });
    });
    Export(libraries, RateVector_InsertRange, [](Handle list, int32_t index, Handle other) {
        Reported<int>(Module::DrovanMultiRate, [&] {
            const RateList added = ListOf(other);
            RateList& rates = *static_cast<RateList*>(list);
            rates.insert(rates.begin() + CheckedRange(rates, index, 0), added.begin(), added.end());
            return 0;
        });
    });
    // Overwrites elements and never grows the list: in a list of 4, three values at index 2 would
    // reach 5 and throw before anything is copied.
    Export(libraries, RateVector_SetRange, [](Handle list, int32_t index, Handle other) {
        Reported<int>(Module::DrovanMultiRate, [&] {
            const RateList values = ListOf(other);
            RateList& rates = *static_cast<RateList*>(list);
            std::ranges::copy(values, rates.begin() + CheckedRange(rates, index, static_cast<int32_t>(values.size())));
            return 0;
        });
    });
    Export(libraries, RateVector_GetRange, [](Handle list, int32_t index, int32_t count) {
        return Reported<Handle>(Module::DrovanMultiRate, [&] {
            const RateList& rates = *static_cast<RateList*>(list);
            const auto from = rates.begin() + CheckedRange(rates, index, count);
            // The new list has its own elements, but these refer to the same rates. The caller has
            // to delete it.
            return static_cast<Handle>(new RateList(from, from + count));
        });
    });
    Export(libraries, RateVector_RemoveAt, [](Handle list, int32_t index) {
        Reported<int>(Module::DrovanMultiRate, [&] {
            RateList& rates = *static_cast<RateList*>(list);
            // The count of 1 excludes the position just past the end: in a list of 3, index 3
            // reaches 4 and throws.
            rates.erase(rates.begin() + CheckedRange(rates, index, 1));
            return 0;
        });
    });
    Export(libraries, RateVector_RemoveRange, [](Handle list, int32_t index, int32_t count) {
        Reported<int>(Module::DrovanMultiRate, [&] {
            RateList& rates = *static_cast<RateList*>(list);
            const auto from = rates.begin() + CheckedRange(rates, index, count);
            // A count of 0 passes the check and removes nothing.
            rates.erase(from, from + count);
            return 0;
        });
    });
    Export(libraries, RateVector_Reverse__SWIG_0,
           [](Handle list) { std::ranges::reverse(*static_cast<RateList*>(list)); });
    Export(libraries, RateVector_Reverse__SWIG_1, [](Handle list, int32_t index, int32_t count) {
        Reported<int>(Module::DrovanMultiRate, [&] {
            RateList& rates = *static_cast<RateList*>(list);
            const auto from = rates.begin() + CheckedRange(rates, index, count);
            std::reverse(from, from + count);
            return 0;
        });
    });
    // The elements all refer to one rate object, not to copies of it. A count of 0 gives an empty
    // list, but the rate is still required.
    Export(libraries, RateVector_Repeat, [](Handle rate, int32_t count) {
        return Reported<Handle>(Module::DrovanMultiRate, [&] {
            if (count < 0)
                throw Engine::OutOfRangeError("A count below zero");
            return static_cast<Handle>(new RateList(static_cast<size_t>(count), SharedRate(rate)));
        });
    });
    Export(libraries, MultiRate_createMultiRate, [](Handle list) {
        auto rate = std::make_shared<MultiRate>();
        // Copies the list, so changing or deleting it afterwards does not affect the multi-rate.
        rate->rates = *static_cast<RateList*>(list);
        return Share<Rate>(std::move(rate));
    });

    Export(libraries, new_ApplicationRate, [] { return Share<Rate>(std::make_shared<ApplicationRate>()); });
    // The handle must stand for an ApplicationRate, since the cast is unchecked. Only functions
    // and their contexts are passed, so the directors have no release, and a null function leaves
    // that operation to the library.
    Export(libraries, ApplicationRate_director_connect,
           [](Handle rate, ProcessFunction process, void* processContext, AreFreeFunction areFree, void* areFreeContext,
              ClaimFunction claim, void* claimContext, ClaimFunction tryClaim, void* tryClaimContext) {
               auto& application = static_cast<ApplicationRate&>(*Shared<Rate>(rate));
               application.process = {process, processContext};
               application.areFree = {areFree, areFreeContext};
               application.claim = {claim, claimContext};
               application.tryClaim = {tryClaim, tryClaimContext};
           });
    // The library's own behaviour, which never calls back.
    const auto grant = [](Handle, FBIntermediateBuffer, Handle slot) {
        static_cast<RateTicketReturn*>(slot)->ticket = std::make_shared<Ticket>();
    };
    for (const auto entry :
         {ApplicationRate_applicationClaimTicket, ApplicationRate_applicationClaimTicketSwigExplicitApplicationRate,
          ApplicationRate_applicationTryClaimTicket,
          ApplicationRate_applicationTryClaimTicketSwigExplicitApplicationRate})
        Export(libraries, entry, +grant);
    Export(libraries, ApplicationRate_areFreeTicketsSwigExplicitApplicationRate, [](Handle) { return Bool32{1}; });
    Export(libraries, ApplicationRate_processSwigExplicitApplicationRate, [](Handle) {});
    Export(libraries, new_RateTicketReturn, [] { return static_cast<Handle>(new RateTicketReturn()); });
    Export(libraries, delete_RateTicketReturn, [](Handle slot) { delete static_cast<RateTicketReturn*>(slot); });
    // Shares the ticket with the slot; the application still has to delete its own handle. Until
    // it does, the ticket is not given back, even if the session has dropped its reference.
    Export(libraries, RateTicketReturn_ret,
           [](Handle slot, Handle ticket) { static_cast<RateTicketReturn*>(slot)->ticket = Shared<Ticket>(ticket); });

    Export(libraries, FuncRateTicket_createFuncRateTicket, [](Handle bridge) -> Handle {
        if (!bridge)
            return nullptr;
        // The application's callback runs when the last reference to this ticket goes, so a handle
        // that is never deleted keeps it from running.
        return Share<Ticket>(std::make_shared<FuncTicket>(static_cast<Director<TicketFunction>*>(bridge)));
    });
    Export(libraries, FuncRateTicket_SWIGSmartPtrUpcast, &Upcast<Ticket, Ticket>);
    Export(libraries, delete_FuncRateTicket, &Unshare<Ticket>);
}

// Adds the entries to the device's library table. The registered callbacks and the topologies are
// static and not part of the device, so devices in one process share them.
const Device::Extension UPLOAD([](Device& device) {
    NativeLibraries& libraries = device.Get<NativeLibraries>();
    ExportAllRegistrations(libraries, std::make_index_sequence<MODULE_COUNT>());
    ExportSessions(libraries);
    ExportDrivers(libraries);
    ExportRates(libraries);
});

} // namespace

} // namespace Sandbox

/*
 * Gets a bundle without blocking the main thread: a request with a key tries the cache first, and
 * a miss or a request without a key leads to a download. The request and its Fetch coroutine share
 * one BundleFetch, where the coroutine leaves the decoded file or an error. Hashing, decoding and
 * cache access run on workers, which the coroutine polls once a frame. The archive is opened only
 * when Archive is called.
 */
#include "engine/content/bundles/BundleRequest.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/ports/Web.h"
#include "engine/runtime/Workers.h"

#include <future>

namespace Engine {

// Workers do not touch this; their jobs capture copies of the cache, the key and the bytes.
struct Detail::BundleFetch {
    std::string url;
    std::optional<BundleKey> key;
    uint64_t maxBytes = 0;
    // Empty until a download starts, so a request served from the cache has none.
    WebOperation transfer;
    bool isAborted = false;
    BundleResult result = BundleResult::InProgress;
    std::string error;
    std::optional<BundleFile> file; ///< Until the archive is opened.
    Hash128 hash;
    Ref<BundleArchive> archive;
};

namespace {

using Detail::BundleFetch;

/// A stalled transfer must end some time, so that it can be tried again.
constexpr double TIMEOUT_SECONDS = 120;

/// What a worker made of some bytes.
struct Checked {
    // Set only if the checks passed. After a plain cache miss the error is empty as well.
    std::optional<BundleFile> file;
    Hash128 hash;
    std::string error;
};

// With a key, the hash is compared before anything is decoded, and the name inside must match too.
// Without one, only the checks in Decode apply.
Checked Check(ByteView bytes, const std::optional<BundleKey>& key)
{
    const Hash128 hash = Hash128::Of(bytes);
    if (key && key->hash != hash)
        return {.error = fmt::format("The bundle '{}' does not match its hash", key->name)};
    try {
        BundleFile file = BundleFile::Decode(bytes);
        if (key && key->name != file.name)
            return {.error = fmt::format("The bundle '{}' calls itself '{}'", key->name, file.name)};
        return {std::move(file), hash};
    } catch (const FormatError& error) {
        return {.error = error.what()};
    }
}

Checked ReadCached(const BundleCache& cache, const BundleKey& key)
{
    const std::optional<Bytes> bytes = cache.Read(key);
    return bytes ? Check(*bytes, key) : Checked();
}

Checked CheckAndStore(const BundleCache& cache, const std::optional<BundleKey>& key, ByteView bytes)
{
    Checked checked = Check(bytes, key);
    try {
        // Only bytes that passed the checks are stored. A failure to store is logged and the
        // bundle is used all the same.
        if (key && checked.file)
            cache.Store(*key, bytes);
    } catch (const IoError& error) {
        LogWarning("The bundle '{}' is not cached: {}", key->name, error.what());
    }
    return checked;
}

Task<Checked> OnWorker(std::function<Checked()> job)
{
    // A packaged_task can only be moved; behind a shared_ptr the lambda that runs it can be
    // copied.
    const auto work = std::make_shared<std::packaged_task<Checked()>>(std::move(job));
    std::future<Checked> outcome = work->get_future();
    Workers::Run([work] { (*work)(); });
    // Gives up at least one frame even if the job ends at once. Waiting for zero seconds only asks
    // for the state and does not block.
    do
        co_await NextFrame();
    while (outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    // Also rethrows whatever exception the job ended with.
    co_return outcome.get();
}

void Fail(BundleFetch& fetch, BundleResult result, std::string error)
{
    fetch.result = result;
    fetch.error = std::move(error);
}

Task<> Fetch(std::shared_ptr<BundleFetch> fetch)
{
    // A copy, because Current is for the main thread only and SetCurrent may replace the cache
    // while this request is under way.
    const BundleCache cache = BundleCache::Current();
    const std::optional<BundleKey> key = fetch->key;
    if (key && !Files::StaysInside(key->name)) {
        co_await NextFrame();
        co_return Fail(*fetch, BundleResult::DataProcessingError, fmt::format("Unsafe bundle name '{}'", key->name));
    }

    Checked checked;
    if (key)
        checked = co_await OnWorker([cache, key] { return ReadCached(cache, *key); });
    // An abort during the cache read finds no transfer to stop, so the flag is checked before one
    // begins.
    if (fetch->isAborted)
        co_return Fail(*fetch, BundleResult::ConnectionError, "Request aborted");

    // Reached with no file after a miss, after a cached file that failed its checks, or without a
    // key. The transfer is kept in fetch so that Abort and Progress can reach it during the wait.
    if (!checked.file) {
        fetch->transfer = Web::Send(
            {.url = fetch->url, .timeout = Duration::FromSeconds(TIMEOUT_SECONDS), .maxBytes = fetch->maxBytes});
        WebResponse response = co_await fetch->transfer;
        if (response.wasTooLarge) {
            co_return Fail(*fetch, BundleResult::DataProcessingError,
                           fmt::format("The bundle at {} is larger than {} bytes", fetch->url, fetch->maxBytes));
        }
        if (!response.IsSuccess()) {
            // A protocol error keeps its kind; every other failure is reported as a connection
            // error.
            const bool wasRefused = response.result == WebResult::ProtocolError;
            co_return Fail(*fetch, wasRefused ? BundleResult::ProtocolError : BundleResult::ConnectionError,
                           response.error);
        }
        checked = co_await OnWorker(
            [cache, key, bytes = std::move(response.body)] { return CheckAndStore(cache, key, bytes); });
    }
    if (!checked.file)
        co_return Fail(*fetch, BundleResult::DataProcessingError, checked.error);
    fetch->file = std::move(checked.file);
    fetch->hash = checked.hash;
    fetch->result = BundleResult::Success;
}

} // namespace

// The initialiser of m_task reads m_fetch, so m_fetch must be declared first in the class.
BundleRequest::BundleRequest(std::string url, std::optional<BundleKey> key, uint64_t maxBytes)
    : m_fetch(std::make_shared<BundleFetch>(BundleFetch{std::move(url), std::move(key), maxBytes}))
    , m_task(Fetch(m_fetch))
{
}

// clang-format off
BundleRequest BundleRequest::Send(std::string url, uint64_t maxBytes) { return {std::move(url), std::nullopt, maxBytes}; }
BundleRequest BundleRequest::Send(std::string url, BundleKey key, uint64_t maxBytes) { return {std::move(url), std::move(key), maxBytes}; }
const std::string& BundleRequest::Url() const { return m_fetch->url; }
BundleResult BundleRequest::Result() const { return m_fetch->result; }
const std::string& BundleRequest::ErrorText() const { return m_fetch->error; }
// clang-format on

float BundleRequest::Progress() const
{
    // Comes first because a bundle from the cache has no transfer to ask.
    if (Result() == BundleResult::Success)
        return 1;
    return m_fetch->transfer ? m_fetch->transfer.Progress() : 0;
}

uint64_t BundleRequest::DownloadedBytes() const
{
    return m_fetch->transfer ? m_fetch->transfer.DownloadedBytes() : 0;
}

void BundleRequest::Abort() const
{
    m_fetch->isAborted = true;
    if (m_fetch->transfer)
        m_fetch->transfer.Abort();
}

Ref<BundleArchive> BundleRequest::Archive() const
{
    // The exchange empties file, so the archive is opened once and later calls return the same
    // Ref. Before success there is no file and the Ref is empty.
    if (m_fetch->file)
        m_fetch->archive = BundleArchive::Open(*std::exchange(m_fetch->file, std::nullopt), m_fetch->hash);
    return m_fetch->archive;
}

} // namespace Engine

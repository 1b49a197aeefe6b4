/*
 * Runs whole uploads through the signed-URL service, the sandbox's upload library and the server's
 * storage. A test writes a file, starts a session with signed paths for the parts and the target,
 * and steps it until it has finished; callbacks fill a shared outcome, and the storage shows what
 * was left behind. Further tests cover a rate that holds chunks back, failures part way, and a
 * rate disposed from two threads. In sanitizer builds, allocation hooks also count how many copies
 * of a chunk exist at once.
 */
#include "engine/base/Files.h"
#include "engine/ports/SystemInfo.h"
#include "sandbox/server/features/upload/Storage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SandboxTest.h"
#include "upload/binding/Rates.h"
#include "upload/service/GcsSignedUrlUploadService.h"

#include <array>
#include <atomic>
#include <latch>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#define CORVANE_ALLOCATION_HOOKS 1
#endif
#endif

namespace Ormek::Drovan {
namespace {

using Engine::Bytes;
using qem::schema::upload::ChunkStatus;
using testing::Each;
using testing::ElementsAre;

constexpr const char* BUCKET = "captures";
constexpr const char* DATE = "20261229T120000Z";

/// The whole road: the service, the upload library of the sandbox's phone and the server's storage.
class UploadServiceThreads : public Sandbox::WithSandbox<Di::EngineTest> {
protected:
    // What the session's callbacks report. The result is atomic so that it can be read while an
    // upload runs, and the lock keeps the status list and the message text together when a
    // response is added.
    struct Outcome {
        std::atomic<int> finished{-1}; ///< -1 while running, then 0 or 1
        std::mutex lock;
        std::vector<ChunkStatus> statuses;
        std::string messages;
    };

    Authentication Signed(const std::string& method, const std::string& path)
    {
        // The signature covers the method, the bucket with the path, and the date, so one made for
        // PUT does not serve for DELETE on the same part.
        return {GetServer().State<Sandbox::Storage>()->Sign(method, std::string(BUCKET) + "/" + path, DATE), DATE};
    }

    std::shared_ptr<DrovanUploadData> DataFor(int chunks, const std::string& target)
    {
        std::vector<ChunkData> chunkData;
        // Each part gets its own pair of signatures, one to store it and one to delete it after
        // composing. For two chunks of "scans/room.bin" the parts end in .part0 and .part1. The
        // chunk's path has a leading slash that the signed path lacks.
        for (int index = 0; index < chunks; ++index) {
            const std::string path = target + ".part" + std::to_string(index);
            chunkData.push_back({"/" + path, Signed("PUT", path), Signed("DELETE", path)});
        }
        return std::make_shared<DrovanUploadData>(BUCKET, chunks, ComposeData{target, Signed("POST", target)},
                                                  std::move(chunkData));
    }

    std::unique_ptr<IDrovanSession> Start(const std::string& file, int chunks, std::vector<::Drovan::Rate*> rates = {})
    {
        return service.CreateDrovanUploadSession(
            topology.Stage(), (Folder() / file).string(), DataFor(chunks, "scans/room.bin"), chunks, rates,
            [this](bool succeeded) { outcome.finished = succeeded; },
            [this](const IDrovanUploadChunkResponse& response) {
                const std::lock_guard guard(outcome.lock);
                outcome.statuses.push_back(response.Status());
                outcome.messages += response.StatusMessage().value_or("") + "; ";
            });
    }

    /// Steps the session each frame, as its caller would.
    bool RunToEnd(IDrovanSession& session, double seconds = 30)
    {
        return RunUntil(
            [&] {
                // A finished session is not stepped again. The state is asked for once more
                // afterwards, because this very step may have finished it.
                if (!session.IsFinished())
                    session.Process();
                return session.IsFinished();
            },
            seconds);
    }

    Bytes WriteFile(const std::string& name, size_t size)
    {
        Bytes bytes(size);
        // The value grows by 7 and wraps at 256: 3, 10, 17, and so on up to 255 and then 6.
        // Neighbouring bytes differ, so parts joined at a wrong offset are likely to show when the
        // file is compared.
        for (size_t index = 0; index < size; ++index)
            bytes[index] = static_cast<uint8_t>(index * 7 + 3);
        Engine::Files::Write(Folder() / name, bytes);
        return bytes;
    }

    // Returns a copy, so what a test looks at does not change with the storage afterwards.
    std::map<std::string, Bytes> Objects() { return GetServer().State<Sandbox::Storage>()->objects; }

    GcsSignedUrlUploadService service;
    BackendTopology topology;
    Outcome outcome;
};

TEST_F(UploadServiceThreads, ComposesTheChunksIntoTheTargetAndDeletesThem)
{
    // The sizes do not divide evenly, which tests the cut between chunks. Two bytes over three
    // chunks leave two chunks empty: each logs an error, yet all three are stored and the file is
    // still put together.
    const struct {
        size_t size;
        int chunks;
        int emptyChunks;
    } cases[] = {{100'003, 4, 0}, {10, 3, 0}, {2, 3, 2}};
    for (const auto& each : cases) {
        // The fixture serves all cases of the loop, so the outcome of the previous upload has to
        // be cleared before the next session reports.
        outcome.finished = -1;
        outcome.statuses.clear();
        const Bytes file = WriteFile("room.bin", each.size);
        const auto session = Start("room.bin", each.chunks);
        ASSERT_TRUE(RunToEnd(*session)) << each.size;
        EXPECT_EQ(TakeErrors("Filestream is reading empty byte"), each.emptyChunks);
        EXPECT_EQ(outcome.finished, 1);
        EXPECT_EQ(outcome.statuses, std::vector<ChunkStatus>(each.chunks, ChunkStatus::stored)) << outcome.messages;
        const auto objects = Objects();
        ASSERT_EQ(objects.size(), 1u) << "the parts are deleted";
        EXPECT_EQ(objects.at("captures/scans/room.bin"), file);
    }
}

TEST_F(UploadServiceThreads, AWifiOnlyRateHoldsTheChunksUntilTheNetworkChanges)
{
    WriteFile("room.bin", 4000);
    Engine::SystemInfo& system = GetDevice().System();
    system.reachability = Engine::Reachability::CarrierNetwork;
    const auto wifi = ::Drovan::WifiOnlyRate::Make(Engine::Duration::FromMilliseconds(5));
    const auto session = Start("room.bin", 4, {wifi.get()});
    // False means that two seconds went by without the session finishing, and no object was stored
    // in that time.
    EXPECT_FALSE(RunToEnd(*session, 2));
    EXPECT_TRUE(Objects().empty());

    // Only the device's network changes; the same session then goes on and finishes without being
    // started anew.
    system.reachability = Engine::Reachability::LocalNetwork;
    ASSERT_TRUE(RunToEnd(*session));
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_EQ(Objects().size(), 1u);
    // The session was given a plain pointer to the rate, so it is disposed before the rate is.
    session->Dispose();
    EXPECT_TRUE(session->IsFinished());
    wifi->Dispose();
}

TEST_F(UploadServiceThreads, AnApplicationRateDisposedFromTwoThreadsAtOnceGivesItselfUpOnce)
{
    const auto wifi = ::Drovan::WifiOnlyRate::Make(Engine::Duration::FromMilliseconds(5));
    // Both threads wait until the other has arrived, so that their Dispose calls overlap as
    // closely as possible.
    std::latch start(2);
    const auto dispose = [&] {
        start.arrive_and_wait();
        wifi->Dispose();
    };
    std::thread first(dispose);
    std::thread second(dispose);
    first.join();
    second.join();
    EXPECT_EQ(wifi->LevelHandle(0), nullptr);
    EXPECT_EQ(wifi.use_count(), 1) << "the rate's hold on itself is given up once";
}

TEST_F(UploadServiceThreads, FailsAndLeavesNothingWhenAChunkCannotBeFetchedOrStored)
{
    {
        const auto session = Start("missing.bin", 4);
        ASSERT_TRUE(RunToEnd(*session));
        EXPECT_EQ(TakeErrors("Failed to fetch chunk 0"), 1);
        EXPECT_EQ(outcome.finished, 0);
        EXPECT_THAT(outcome.statuses, ElementsAre(ChunkStatus::bad_state));
    }
    // A folder opens as a stream but is no file to read.
    outcome.finished = -1;
    outcome.statuses.clear();
    {
        // An empty name joined to the folder gives the folder's own path.
        const auto session = Start("", 4);
        ASSERT_TRUE(RunToEnd(*session));
        EXPECT_EQ(TakeErrors("Failed to fetch chunk"), 1);
        EXPECT_EQ(outcome.finished, 0);
        EXPECT_TRUE(Objects().empty());
    }
    outcome.finished = -1;
    outcome.statuses.clear();
    WriteFile("room.bin", 4000);
    // Refuses only the third part. Parts 0 and 1 are stored by then, so the session has something
    // to clean up, and part 3 reports no status at all.
    GetServer().Inject("/storage/captures/scans/room.bin.part2", Sandbox::Fault::Refuse(403));
    const auto session = Start("room.bin", 4);
    ASSERT_TRUE(RunToEnd(*session));
    EXPECT_EQ(outcome.finished, 0);
    EXPECT_THAT(outcome.statuses, ElementsAre(ChunkStatus::stored, ChunkStatus::stored, ChunkStatus::rejected));
    EXPECT_TRUE(Objects().empty()) << "the parts written before are deleted";

    EXPECT_THROW(Start("room.bin", 0), Engine::ArgumentError);
}

#ifdef CORVANE_ALLOCATION_HOOKS
/// Watches the blocks of at least a chunk's size while an upload runs. The service's message buffer for a chunk
/// starts at the chunk's size plus the builder's initial size, which tells it apart from the library's copies; the
/// blocks made while the service holds that buffer are the copies of that chunk (the storage keeps the parts written
/// before, which are no copies of it).
struct ChunkBlocks {
    // The hooks run inside the allocator, so their records are fixed arrays of atomics: a
    // container that allocates would call the hooks again from within. When all 64 slots are
    // taken, a further block goes unrecorded.
    static constexpr size_t SLOTS = 64;
    static inline std::atomic<bool> watching{false};
    static inline std::atomic<size_t> chunkSize{0};
    static inline std::array<std::atomic<const volatile void*>, SLOTS> blocks{};
    static inline std::array<std::atomic<int>, SLOTS> holds{}; ///< the hold the block was made in, 0 for none
    static inline std::array<std::atomic<bool>, SLOTS> ownBuffer{};
    static inline std::atomic<int> alive{0};
    static inline std::atomic<int> ownAlive{0};
    static inline std::atomic<int> ownMade{0};    ///< also the number of the current hold
    static inline std::atomic<int> mostCopies{0}; ///< of one chunk alive at once, the service's buffer included

    static void OnAllocate(const volatile void* block, size_t size)
    {
        if (!watching || size < chunkSize)
            return;
        const size_t own = chunkSize + GcsSignedUrlUploadService::FLAT_BUFFER_INITIAL_SIZE;
        const bool isOwn = size >= own && size < own + 64;
        for (size_t slot = 0; slot < SLOTS; ++slot) {
            // Reset for each slot, because a failed exchange overwrites it with the block found
            // there. The exchange also ensures that two threads allocating at once cannot take the
            // same slot.
            const volatile void* empty = nullptr;
            if (!blocks[slot].compare_exchange_strong(empty, block))
                continue;
            ownBuffer[slot] = isOwn;
            ++alive;
            if (isOwn) {
                ++ownAlive;
                // Each new service buffer opens the next hold, and large blocks made while one is
                // alive get that hold's number. Blocks made with no such buffer alive get 0 and
                // count for no chunk.
                holds[slot] = ++ownMade;
            } else {
                holds[slot] = ownAlive > 0 ? ownMade.load() : 0;
            }
            if (const int hold = holds[slot]; hold > 0) {
                // Counts the live blocks of this hold. If the second buffer is alive with one
                // library copy made beside it, both carry 2 and the count is 2; a stored part from
                // hold 1 is not counted.
                int copies = 0;
                for (size_t other = 0; other < SLOTS; ++other)
                    copies += blocks[other].load() && holds[other] == hold;
                int most = mostCopies;
                // Raises the maximum without a lock. A failed exchange loads the current value
                // into most, and the loop ends once that is no smaller than copies.
                while (copies > most && !mostCopies.compare_exchange_weak(most, copies)) {}
            }
            return;
        }
    }

    // Does not look at watching, so a block recorded during the upload is still taken off when it
    // is freed later.
    static void OnFree(const volatile void* block)
    {
        if (!block || alive == 0)
            return;
        for (size_t slot = 0; slot < SLOTS; ++slot) {
            const volatile void* expected = block;
            if (blocks[slot].load() == block) {
                // The counters and the hold are settled before the slot is emptied, because from
                // then on another thread may claim it and write its own values there.
                if (ownBuffer[slot])
                    --ownAlive;
                holds[slot] = 0;
                if (blocks[slot].compare_exchange_strong(expected, nullptr))
                    --alive;
                return;
            }
        }
    }
};
#endif

TEST_F(UploadServiceThreads, ALargeUploadHoldsEachChunkAtMostTwiceAndHandsItOverWithoutACopy)
{
#ifndef CORVANE_ALLOCATION_HOOKS
    GTEST_SKIP() << "The allocation hooks come with the sanitizer builds";
#else
    constexpr int CHUNKS = 4;
    constexpr size_t CHUNK = 1'000'003;
    // An exact multiple of the chunk size, and written before watching starts, so that preparing
    // the file is not counted.
    const Bytes file = WriteFile("room.bin", CHUNK * CHUNKS);
    // Static, so the hooks are installed once in the process; afterwards the watching flag decides
    // whether they record new blocks.
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(ChunkBlocks::OnAllocate, ChunkBlocks::OnFree);
    ASSERT_TRUE(installed);
    // Set before watching is turned on, as the hooks would otherwise compare sizes with zero and
    // record every allocation.
    ChunkBlocks::chunkSize = CHUNK;
    ChunkBlocks::watching = true;
    const auto session = Start("room.bin", CHUNKS);
    const bool ended = RunToEnd(*session);
    // Turned off before the checks, since copying the stored file out for the comparison allocates
    // a block of about four chunks.
    ChunkBlocks::watching = false;
    ASSERT_TRUE(ended);
    EXPECT_EQ(outcome.finished, 1) << outcome.messages;
    EXPECT_EQ(Objects().at("captures/scans/room.bin"), file);

    // One buffer per chunk, never grown, and none left once the chunk was handed over.
    EXPECT_EQ(ChunkBlocks::ownMade, CHUNKS);
    EXPECT_EQ(ChunkBlocks::ownAlive, 0);
    // While the service holds a chunk, the only other copy is the one the library keeps: a read into a second
    // buffer, a grown builder or a copy on the hand-over would make a third.
    EXPECT_LE(ChunkBlocks::mostCopies, 2);
    EXPECT_GE(ChunkBlocks::mostCopies, 1);
#endif
}

TEST(GcsInfoProvider, StripsOneLeadingSlash)
{
    // Either kind of slash is removed, but only one: "//a" keeps its second slash. A path without
    // one, and an empty path, come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b", "a/b"}, {"\\a", "a"}, {"//a", "/a"}, {"a/b", "a/b"}, {"", ""}};
    for (const auto& [path, stripped] : cases)
        EXPECT_EQ(GcsInfoProvider::StripFilePathSlash(path), stripped) << path;
}

} // namespace
} // namespace Ormek::Drovan

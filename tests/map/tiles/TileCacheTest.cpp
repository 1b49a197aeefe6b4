/*
 * Checks the tile caches on real files: LruDiskCache, which keeps rows with costs in an SQLite
 * file and trims the oldest, and MapTileCache, which leaves reads and writes to a worker and
 * answers through futures, on which the tests wait with Await. Several tests close a cache, alter
 * its file by SQL or raw bytes and open it again, to see what is repaired and what is logged.
 * Files outlive the caches within a test, but not the test.
 */
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "map/tiles/storage/LruDiskCache.h"
#include "map/tiles/storage/MapTileCache.h"
#include "tests/map/tiles/PipelineTest.h"

#include <fstream>

namespace Veltrix::Platform::Maps::Internal::Storage {
namespace {

using testing::HasSubstr;

// The cost equals the size of the tile data, and the low byte of the key fills that data, so
// comparing a whole row shows if another row's data came back.
CacheRecord Row(int64_t key, size_t tileBytes, int64_t epoch = 1)
{
    return {.Key = key,
            .Cost = static_cast<int64_t>(tileBytes),
            .TileData = Bytes(tileBytes, uint8_t(key)),
            .Epoch = epoch};
}

class TileCacheTest : public TileTest {
protected:
    // Blocks until the cache has answered. A miss is an empty optional, not a failure.
    std::optional<MapTileData> Read(MapTileCache& cache, const TileCoord& coord, int32_t epoch)
    {
        return Await(cache.RequestTileAsync(coord, epoch, {})).Value();
    }

    // Returns only after the cache has dealt with the tile, so a Read that follows sees it. The
    // result is false when nothing was stored.
    bool Write(MapTileCache& cache, const TileCoord& coord, Bytes tile, Bytes labels = {})
    {
        Threading::Promise<bool> stored;
        cache.QueueTileForAdd(Fetched(coord, std::move(tile), std::move(labels)), stored);
        return Await(stored.GetFuture()).Value();
    }

    TempFolder m_folder;
};

TEST_F(TileCacheTest, KeepsTilesByEpochAcrossRestarts)
{
    const TileCoord tile(15, 100, 200);
    {
        MapTileCache cache("gtc", m_folder.Path(), 1000, false);
        const TileFuture early = cache.RequestTileAsync(tile, 1, {}); // Served once the worker runs.
        cache.Initialize();
        EXPECT_EQ(Await(early).Value(), std::nullopt);
        EXPECT_TRUE(Write(cache, tile, ToBytes("features"), ToBytes("labels")));
        // The same object must work again after Shutdown, with the stored rows still there.
        cache.Shutdown();
        cache.Initialize();

        const std::optional<MapTileData> found = Read(cache, tile, 1);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->Coord, tile);
        EXPECT_EQ(found->Epoch, 1);
        EXPECT_EQ(found->Data->Epoch, -1);
        EXPECT_EQ(found->Data->TileDataBytes, ToBytes("features"));
        EXPECT_EQ(found->Data->CompressedLabelData, ToBytes("labels"));
        EXPECT_EQ(Read(cache, tile, 2), std::nullopt);
    }
    {
        MapTileCache reopened("gtc", m_folder.Path(), 1000, false);
        reopened.Initialize();
        EXPECT_TRUE(Read(reopened, tile, 1));
        EXPECT_EQ(Read(reopened, TileCoord(15, 101, 200), 1), std::nullopt);
    }

    // The last argument, true, empties the cache at opening.
    MapTileCache cleared("gtc", m_folder.Path(), 1000, true);
    cleared.Initialize();
    EXPECT_EQ(Read(cleared, tile, 1), std::nullopt);
}

TEST_F(TileCacheTest, CountsCostsAndTrimsTheOldestRowsToThreeQuartersOfTheLimit)
{
    LruDiskCache cache("vtc", m_folder.Path(), 100, false);
    EXPECT_EQ(cache.InsertOrAssign(Row(1, 40)), LruDiskCache::Insertion::Added);
    EXPECT_EQ(cache.InsertOrAssign(Row(1, 30)), LruDiskCache::Insertion::Replaced);
    EXPECT_EQ(cache.TotalCost(), 30);
    EXPECT_EQ(cache.InsertOrAssign(Row(2, 30)), LruDiskCache::Insertion::Added);
    EXPECT_EQ(cache.InsertOrAssign({.Key = 3}), LruDiskCache::Insertion::Added);
    EXPECT_EQ(cache.At(3), CacheRecord{.Key = 3});

    // 101 is above the limit: 26 must go, which the oldest row gives.
    EXPECT_EQ(cache.InsertOrAssign(Row(4, 41)), LruDiskCache::Insertion::Added);
    // The trim aims at 75. Row 1 costs 30, more than the 26 needed, so 101 - 30 = 71 remain and
    // row 2 stays.
    EXPECT_EQ(cache.TotalCost(), 71);
    EXPECT_EQ(cache.At(1), std::nullopt);
    EXPECT_EQ(cache.At(2), Row(2, 30));
    EXPECT_EQ(cache.At(4), Row(4, 41));

    // The first cache still has the file open; the second must take the total from the file.
    LruDiskCache reopened("vtc", m_folder.Path(), 100, false);
    EXPECT_EQ(reopened.TotalCost(), 71);
}

TEST_F(TileCacheTest, CostsThatADamagedFileHoldsCannotOverflowTheTotal)
{
    {
        LruDiskCache cache("vtc", m_folder.Path(), 100, false);
        cache.InsertOrAssign(Row(1, 10));
        cache.InsertOrAssign(Row(2, 20));
    }
    {
        auto damaged = SQLite::SQLiteDatabase::FromFilePath(m_folder / "vtc");
        // The two costs are the lowest and the greatest int64_t, which add up to -1. An access
        // time of 0 makes row 2 the oldest.
        damaged.ExecuteNonQuery("update cache set cost = -9223372036854775808 where key = 1");
        damaged.ExecuteNonQuery("update cache set cost = 9223372036854775807, last_access = 0 where key = 2");
    }
    {
        LruDiskCache cache("vtc", m_folder.Path(), 100, false);
        EXPECT_EQ(cache.TotalCost(), -1); // The costs as the file holds them.
        // Replacing the row that claims the lowest cost goes past the greatest total: the oldest row is trimmed.
        EXPECT_EQ(cache.InsertOrAssign(Row(1, 5)), LruDiskCache::Insertion::Replaced);
        // -1 + 9223372036854775808 + 5 is above the greatest int64_t, which counts as over the
        // limit; without row 2 only the new cost of 5 is left.
        EXPECT_EQ(cache.TotalCost(), 5);
        EXPECT_EQ(cache.At(2), std::nullopt);
        EXPECT_EQ(cache.At(1), Row(1, 5));
    }
    LruDiskCache reopened("vtc", m_folder.Path(), 100, false);
    EXPECT_EQ(reopened.TotalCost(), 5);
}

TEST_F(TileCacheTest, ATrimWhoseCountOfCostsOverflowsLeavesTheTotalOfTheRowsLeft)
{
    {
        LruDiskCache cache("vtc", m_folder.Path(), 100, false);
        for (int64_t key = 1; key <= 3; ++key)
            cache.InsertOrAssign(Row(key, 10));
    }
    {
        auto damaged = SQLite::SQLiteDatabase::FromFilePath(m_folder / "vtc");
        // The two oldest rows, 1 and 3, get the costs 50 and 9223372036854775797. Together with
        // the negative cost of row 2 the sum is 140.
        damaged.ExecuteNonQuery("update cache set cost = 50, last_access = 0 where key = 1");
        damaged.ExecuteNonQuery("update cache set cost = -9223372036854775707, last_access = 2 where key = 2");
        damaged.ExecuteNonQuery("update cache set cost = 9223372036854775797, last_access = 1 where key = 3");
    }
    LruDiskCache cache("vtc", m_folder.Path(), 100, false);
    // Opening does not trim, though 140 is over the limit of 100; the next insertion does.
    ASSERT_EQ(cache.TotalCost(), 140);
    // 70 must go: the two oldest rows give it, and their costs add up past the greatest total.
    EXPECT_EQ(cache.InsertOrAssign(Row(4, 5)), LruDiskCache::Insertion::Added);
    // 140 + 5 - 75 = 70. Row 1 gives only 50, so row 3 goes as well, and 50 plus its cost passes
    // the greatest int64_t by 40. The total left is that of rows 2 and 4.
    EXPECT_EQ(cache.At(3), std::nullopt);
    EXPECT_EQ(cache.TotalCost(), 5 - 9223372036854775707);
}

TEST_F(TileCacheTest, ItsFilesAreReadableByThePlayerAlone)
{
    // The file exists with wider permissions before the cache opens it, so opening must narrow
    // them, not only create new files with 0600.
    Files::WriteText(m_folder / "gtc", "");
    std::filesystem::permissions(m_folder / "gtc", std::filesystem::perms(0644));
    LruDiskCache older("gtc", m_folder.Path(), 100, false);
    EXPECT_THAT(TakeLog(), HasSubstr("was empty and starts afresh"));
    LruDiskCache cache("vtc", m_folder.Path(), 100, false);
    // The transaction stays open during the loop, so any file that SQLite keeps beside the
    // database while writing is checked too.
    cache.Begin();
    EXPECT_EQ(cache.InsertOrAssign(Row(1, 5)), LruDiskCache::Insertion::Added);
    for (const std::filesystem::path& file : Files::List(m_folder.Path()))
        EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600)) << file;
}

TEST_F(TileCacheTest, ReplacesAFileThatIsNoCacheOfThisVersion)
{
    Files::WriteText(m_folder / "gtc", std::string(4096, 'x'));
    {
        LruDiskCache cache("gtc", m_folder.Path(), 100, false);
        EXPECT_THAT(TakeLog(), HasSubstr("file is not a database"));
        EXPECT_EQ(cache.InsertOrAssign(Row(1, 5)), LruDiskCache::Insertion::Added);
    }
    {
        auto old = SQLite::SQLiteDatabase::FromFilePath(m_folder / "vtc");
        old.ExecuteNonQuery("create table version(ver integer)");
        // This is a readable database, but with version 3 and no cache table; the insertion below
        // works only if the tables are made anew.
        old.ExecuteNonQuery("insert into version (ver) values (3)");
    }
    LruDiskCache cache("vtc", m_folder.Path(), 100, false);
    EXPECT_TRUE(cache.HasStorage());
    EXPECT_EQ(cache.InsertOrAssign(Row(1, 5)), LruDiskCache::Insertion::Added);
}

TEST_F(TileCacheTest, MakesItsTablesAtOnceAndQuietlyRebuildsACacheWhoseTablesWereHalfMade)
{
    const auto makeFile = [&](std::string_view name, std::initializer_list<const char*> statements) {
        auto file = SQLite::SQLiteDatabase::FromFilePath(m_folder / name);
        for (const char* sql : statements)
            file.ExecuteNonQuery(sql);
    };
    const auto hasTable = [&](std::string_view name, std::string_view table) {
        auto file = SQLite::SQLiteDatabase::FromFilePath(m_folder / name);
        // Declared after file, so the statement is gone before the database closes; a live
        // statement would keep the handle busy.
        auto query = file.PrepareStatement("select name from sqlite_master where name = ?;");
        query.Bind(1, table);
        return query.Step();
    };

    // A start that died after its first tables, as one before the schema's transaction could.
    makeFile("gtc", {"create table version(ver integer)",
                     "create table cache(key integer primary key, epoch integer, cost integer, tileData blob, "
                     "labelData blob, last_access integer);"});
    {
        // The version table exists but has no row. Such a file is rebuilt without a word in the
        // log, unlike a damaged one.
        LruDiskCache cache("gtc", m_folder.Path(), 100, false);
        EXPECT_EQ(TakeLog(), "");
        EXPECT_EQ(cache.InsertOrAssign(Row(1, 5)), LruDiskCache::Insertion::Added);
    }
    EXPECT_EQ(LruDiskCache("gtc", m_folder.Path(), 100, false).At(1), Row(1, 5));

    // A schema that fails half-way leaves none of its tables behind.
    makeFile("vtc", {"create table idx1(x integer)"});
    // The table idx1 takes the name that the schema needs for its index, so creating the index
    // fails after the tables are made; the transaction takes them back.
    EXPECT_FALSE(LruDatabase().OpenDatabase(m_folder / "vtc"));
    EXPECT_THAT(TakeLog(), HasSubstr("Unable to create cache index"));
    EXPECT_FALSE(hasTable("vtc", "cache"));
    EXPECT_FALSE(hasTable("vtc", "version"));
}

TEST_F(TileCacheTest, ReplacesAFileWhoseDamageShowsOnlyInAQuery)
{
    {
        // 300 rows of 100 bytes are 30,000 bytes of data, so the file goes past the 24,576 bytes
        // that stay intact below; in a shorter file size - 6 * 4096 would wrap around.
        LruDiskCache cache("vtc", m_folder.Path(), 1'000'000, false);
        for (int64_t key = 1; key <= 300; ++key)
            cache.InsertOrAssign(Row(key, 100));
    }
    LruDiskCache cache("vtc", m_folder.Path(), 1'000'000, false);
    {
        // Spoil every page after the schema and the small tables while the cache is open, as another writer would,
        // with the change counter moved on so that the open cache reads them again; the version is still readable.
        std::fstream file(m_folder / "vtc", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(0, std::ios::end);
        const auto size = static_cast<size_t>(file.tellp());
        file.seekp(6 * 4096);
        file << std::string(size - 6 * 4096, '\xA5');
        // Bytes 24 to 27 of an SQLite file are its change counter; without a new value the open
        // cache could go on using pages it has in memory.
        file.seekp(24);
        file << std::string(4, '\x7F');
    }
    // The damage is met inside a transaction. At answers with a miss, and the Commit below must
    // still work after the file has been replaced.
    cache.Begin();
    EXPECT_EQ(cache.At(250), std::nullopt);
    EXPECT_THAT(TakeLog(), HasSubstr("is damaged: it is deleted and starts afresh"));
    EXPECT_EQ(cache.InsertOrAssign(Row(1, 5)), LruDiskCache::Insertion::Added);
    cache.Commit();
    EXPECT_EQ(cache.TotalCost(), 5);
    EXPECT_EQ(cache.At(1), Row(1, 5));
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(TileCacheTest, SaysWhichFileWasDamagedAndThatItStartsAfresh)
{
    const std::filesystem::path path = m_folder / "vtc";
    const auto flipped = [](size_t at) { return [at](Bytes& file) { file[at] ^= 0xFF; }; };
    struct Case {
        std::string_view name;
        std::function<void(Bytes&)> spoil;
        std::string_view said;
    };
    const Case cases[] = {
        {"half of it", [](Bytes& file) { file.resize(file.size() / 2); },
         "is damaged: it is deleted and starts afresh"},
        {"random bytes",
         [](Bytes& file) {
             // The fixed seed makes the damage the same in each run.
             Engine::Random random(7);
             for (uint8_t& byte : file)
                 byte = static_cast<uint8_t>(random.NextUInt64());
         },
         "is damaged: it is deleted and starts afresh"},
        {"another file's content", [](Bytes& file) { file = ToBytes(std::string(5000, 'x')); },
         "is damaged: it is deleted and starts afresh"},
        // The third page's header, which only the vacuum at the opening reads.
        {"a flipped byte", flipped(2 * 4096 + 10), "is damaged: it is deleted and starts afresh"},
        {"nothing", [](Bytes& file) { file.clear(); }, "was empty and starts afresh"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The case before left a working cache here, whose rows must not mix with the new ones.
        std::filesystem::remove(path);
        {
            // Closed at the end of this block, so that the file is complete before its bytes are
            // read and spoiled.
            LruDiskCache cache("vtc", m_folder.Path(), 1'000'000, false);
            for (int64_t key = 1; key <= 300; ++key)
                cache.InsertOrAssign(Row(key, 100));
        }
        Bytes file = Files::Read(path);
        row.spoil(file);
        Files::Write(path, file);
        // Drops what the set-up logged, so the check below sees only the opening.
        TakeLog();

        LruDiskCache cache("vtc", m_folder.Path(), 1'000'000, false);
        EXPECT_THAT(TakeLog(), HasSubstr(fmt::format("The tile cache {} {}", path.string(), row.said)));
        EXPECT_EQ(cache.TotalCost(), 0);
        EXPECT_EQ(cache.InsertOrAssign(Row(1, 5)), LruDiskCache::Insertion::Added);
        EXPECT_EQ(cache.At(1), Row(1, 5));
        EXPECT_EQ(TakeLog(), "");
    }
}

TEST_F(TileCacheTest, WithoutStorageWritesAreDroppedQuietlyAndReadsMiss)
{
    // /dev/null is no directory, so nothing can be made below it and the cache runs without
    // storage.
    MapTileCache cache("gtc", "/dev/null/tiles", 1000, false);
    cache.Initialize();
    const TileCoord tile(15, 1, 2);
    for (const TileCoord& written : {tile, TileCoord(15, 1, 3)}) {
        Threading::Promise<bool> stored;
        cache.QueueTileForAdd(Fetched(written, ToBytes("features")), stored);
        // The promise is kept with the value false: a dropped write is no failure.
        const auto result = Await(stored.GetFuture());
        ASSERT_TRUE(result.HasValue());
        EXPECT_FALSE(result.Value()) << "not stored";
    }
    EXPECT_EQ(Read(cache, tile, 1), std::nullopt);
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("Failed to create the cache directory"));
    EXPECT_THAT(log, HasSubstr("Failed to open cache database"));
    EXPECT_THAT(log, testing::Not(HasSubstr("writing map tile"))) << "the cache said once that it has no storage";
}

TEST_F(TileCacheTest, ACancelledRequestFailsAtOnceAndADisposedCacheAnswersWhatIsLeft)
{
    // Initialize is not called, so no worker takes requests and the second one stays queued until
    // Dispose.
    MapTileCache cache("gtc", m_folder.Path(), 1000, false);
    Threading::CancellationSource cancelled;
    cancelled.Cancel();
    EXPECT_THROW(cache.RequestTileAsync({15, 1, 2}, 1, cancelled.Token()), CancelledError);

    const TileFuture stranded = cache.RequestTileAsync({15, 1, 2}, 1, {});
    cache.Dispose();
    EXPECT_FALSE(Await(stranded).HasValue());
    // After Dispose a request still gets a future, and it fails rather than waiting forever.
    EXPECT_FALSE(Await(cache.RequestTileAsync({15, 1, 2}, 1, {})).HasValue());
}

TEST(TileCacheThreads, ServesManyThreadsAtOnceAndStopsInMidFlight)
{
    TempFolder folder;
    // Round 0 destroys the cache right after the threads end, round 1 shuts it down while they may
    // still run, and round 2 checks what was stored.
    for (int round = 0; round < 3; ++round) {
        // Declared before the cache, so it outlives the cache and the callbacks that count in it.
        std::atomic<int> found = 0;
        MapTileCache cache("vtc", folder.Path(), 30'000, false);
        cache.Initialize();
        std::vector<std::thread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&, thread] {
                for (int i = 0; i < 50; ++i) {
                    const TileCoord coord(16, thread, i);
                    cache.QueueTileForAdd(Fetched(coord, Bytes(100, uint8_t(i))));
                    cache.RequestTileAsync(coord, 1, {}).Then([&](const auto& outcome) {
                        found += outcome.HasValue() && outcome.Value().has_value();
                    });
                }
            });
        }
        // The threads may go on queueing after this, so a cache that was shut down must still take
        // their calls.
        if (round == 1)
            cache.Shutdown();
        for (std::thread& thread : threads)
            thread.join();
        if (round == 2) {
            // Writes are served in order, so once the last one is stored, all are.
            Threading::Promise<bool> last;
            // The threads use columns 0 to 3, so this tile in column 9 is none of theirs.
            cache.QueueTileForAdd(Fetched({16, 9, 9}, {}), last);
            EXPECT_TRUE(Await(last.GetFuture()).Value());
            EXPECT_TRUE(Await(cache.RequestTileAsync({16, 3, 49}, 1, {})).Value());
        }
    }
}

} // namespace
} // namespace Veltrix::Platform::Maps::Internal::Storage

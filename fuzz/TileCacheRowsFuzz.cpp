#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "map/tiles/storage/LruDiskCache.h"
#include "tests/support/TempFolder.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cstdlib>

using namespace Engine;
using namespace Veltrix::Platform::Maps::Internal::Storage;

namespace {

constexpr const char* FILE_NAME = "tiles.db";
constexpr int64_t MAX_COST = 64;
constexpr int COLUMN_COUNT = 6; // key, epoch, cost, tileData, labelData, last_access

const std::filesystem::path& Folder()
{
    static const TempFolder folder;
    return folder.Path();
}

/// Any kind of value in any column, as another version or a damaged page may have left it.
void BindValue(FuzzedDataProvider& input, sqlite3_stmt* insert, int column)
{
    const std::string text = input.ConsumeRandomLengthString(64);
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        sqlite3_bind_null(insert, column);
        break;
    case 1:
        sqlite3_bind_int64(insert, column, input.ConsumeIntegral<int64_t>());
        break;
    case 2:
        sqlite3_bind_int64(insert, column, input.ConsumeIntegralInRange<int64_t>(-2, 40));
        break;
    case 3:
        sqlite3_bind_double(insert, column, input.ConsumeFloatingPoint<double>());
        break;
    default:
        if (input.ConsumeBool())
            sqlite3_bind_text(insert, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_blob(insert, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

void WriteRows(FuzzedDataProvider& input)
{
    sqlite3* db = nullptr;
    sqlite3_open((Folder() / FILE_NAME).c_str(), &db);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "insert or replace into cache values (?, ?, ?, ?, ?, ?);", -1, &insert, nullptr);
    for (int rows = input.ConsumeIntegralInRange(0, 6); rows > 0; --rows) {
        sqlite3_bind_int64(insert, 1, input.ConsumeIntegralInRange<int64_t>(0, 3));
        for (int column = 2; column <= COLUMN_COUNT; ++column)
            BindValue(input, insert, column);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

} // namespace

// Rows of a tile cache as another version or a damaged file may hold them: each reads as a record or as a miss, and
// the cache stays usable.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LogSink quiet([](LogLevel, std::string_view) {});
    const Runtime runtime;
    FuzzedDataProvider input(data, size);
    Files::RemoveAll(Folder());
    LruDiskCache(FILE_NAME, Folder(), MAX_COST, true).Commit(); // Makes the schema in a new file.
    WriteRows(input);

    LruDiskCache cache(FILE_NAME, Folder(), MAX_COST, false);
    for (int64_t key = 0; key <= 3; ++key) {
        if (const auto record = cache.At(key); record && record->Key != key)
            std::abort();
    }
    const CacheRecord stored{.Key = 2, .Cost = 6, .TileData = ToBytes("tile"), .LabelData = ToBytes("ab"), .Epoch = 7};
    cache.Begin();
    const auto insertion = cache.InsertOrAssign(stored);
    cache.Commit();
    // Trimming may take the row at once, as the others may claim later accesses.
    if (const auto back = cache.At(2); insertion != LruDiskCache::Insertion::Failed && back && *back != stored)
        std::abort();
    cache.Trim(0);
    return 0;
}

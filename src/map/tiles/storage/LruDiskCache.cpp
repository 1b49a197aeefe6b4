#include "map/tiles/storage/LruDiskCache.h"

#include "engine/runtime/Time.h"
#include "map/tiles/Log.h"

#include <chrono>
#include <cstdlib>
#include <limits>
#include <mutex>

namespace Veltrix::Platform::Maps::Internal::Storage {

namespace {

/// Ticks from year 1 to 1601-01-01, where the epochs table counts from.
constexpr int64_t TICKS_TO_1601 = 504'911'232'000'000'000;

void SetTemporaryDirectory(const std::filesystem::path& directory)
{
    // Every cache's worker sets it; they must not do so at once.
    static std::mutex s_mutex;
    const std::lock_guard lock(s_mutex);
    setenv("SQLITE_TMPDIR", directory.c_str(), 1);
}

void DeleteFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// A row's cost is read back from a file that may be damaged; a sum that would overflow stays at the nearest bound, and
// says so, for a total held at a bound is no longer the sum of the rows.
int64_t AddCost(int64_t total, int64_t cost, bool& clamped)
{
    int64_t sum = 0;
    if (!__builtin_add_overflow(total, cost, &sum))
        return sum;
    clamped = true;
    return cost > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SubtractCost(int64_t total, int64_t cost, bool& clamped)
{
    int64_t difference = 0;
    if (!__builtin_sub_overflow(total, cost, &difference))
        return difference;
    clamped = true;
    return cost < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

} // namespace

LruDiskCache::LruDiskCache(std::string name, std::filesystem::path parentDir, int64_t maxCost, bool clearOnOpen)
    : m_name(std::move(name))
    , m_parentDir(std::move(parentDir))
    , m_maxCost(maxCost)
{
    try {
        if (!OpenDatabase(clearOnOpen))
            Logging::Log::Error("Failed to open cache database");
    } catch (const std::exception& error) {
        Logging::Log::Error(fmt::format("Unhandled exception during cache initialization: {}", error.what()));
        m_db.reset();
    }
}

bool LruDiskCache::OpenDatabase(bool clearOnOpen)
{
    SetTemporaryDirectory(m_parentDir);
    std::error_code ignored;
    if (!std::filesystem::exists(m_parentDir, ignored))
        std::filesystem::create_directories(m_parentDir, ignored);
    if (!std::filesystem::is_directory(m_parentDir, ignored)) {
        Logging::Log::Error("Failed to create the cache directory");
        return false;
    }

    const std::filesystem::path dbPath = DbPath();
    m_db.reset();
    m_db = std::make_unique<LruDatabase>();
    if (clearOnOpen)
        DeleteFile(dbPath);
    // SQLite takes an emptied file for a new one; the tiles it held are gone all the same.
    if (std::filesystem::is_regular_file(dbPath, ignored) && std::filesystem::file_size(dbPath, ignored) == 0)
        Logging::Log::Warning(fmt::format("The tile cache {} was empty and starts afresh", dbPath.string()));

    bool opened = m_db->OpenDatabase(dbPath);
    if (opened) {
        const auto start = std::chrono::steady_clock::now();
        if (!m_db->CompactDatabase()) {
            const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
            Logging::Log::Error(
                fmt::format("Failed to compact database {} in {} msecs", dbPath.string(), elapsed.count()));
            // The vacuum reads every page: damage that it meets would spoil the lookups that follow.
            opened = !m_db->SawDamage();
        }
    }
    if (!opened) {
        // A file that is no cache of this version is replaced quietly; one that SQLite finds damaged is said.
        if (m_db->SawDamage())
            Logging::Log::Warning(
                fmt::format("The tile cache {} is damaged: it is deleted and starts afresh", dbPath.string()));
        DeleteFile(dbPath);
        m_db.reset();
        m_db = std::make_unique<LruDatabase>();
        if (!m_db->OpenDatabase(dbPath)) {
            Logging::Log::Error(fmt::format(
                "LruDiskCache.OpenDatabase() {} failed to open on the second try, aborting.", dbPath.string()));
            m_db.reset();
            DeleteFile(dbPath);
            return false;
        }
    }
    m_totalCost = m_db->GetTotalCost();
    return true;
}

void LruDiskCache::ReplaceIfDamaged()
{
    if (!m_db || !m_db->SawDamage())
        return;
    Logging::Log::Warning(
        fmt::format("The tile cache {} is damaged: it is deleted and starts afresh", DbPath().string()));
    m_db.reset();
    m_totalCost = 0;
    try {
        if (!OpenDatabase(true))
            Logging::Log::Error("Failed to open cache database");
    } catch (const std::exception& error) {
        Logging::Log::Error(fmt::format("Unhandled exception during cache initialization: {}", error.what()));
        m_db.reset();
    }
    // The batch that found the damage goes on in a transaction of the new file.
    if (m_db && m_inTransaction)
        m_db->BeginTransaction();
}

void LruDiskCache::Begin()
{
    if (!m_db)
        return;
    m_db->BeginTransaction();
    m_inTransaction = true;
}

void LruDiskCache::Commit()
{
    if (!m_db)
        return;
    m_db->CommitTransaction();
    m_inTransaction = false;
}

std::optional<CacheRecord> LruDiskCache::At(int64_t key)
{
    if (!m_db)
        return std::nullopt;
    std::optional<CacheRecord> record = m_db->FindItem(key);
    if (record)
        m_db->UpdateLastAccess(key);
    ReplaceIfDamaged();
    return record;
}

LruDiskCache::Insertion LruDiskCache::InsertOrAssign(const CacheRecord& record)
{
    if (!m_db)
        return Insertion::Failed;
    const std::optional<CacheRecord> old = m_db->FindItem(record.Key);
    if (!m_db->SetItem(record)) {
        ReplaceIfDamaged();
        return Insertion::Failed;
    }
    bool clamped = false;
    m_totalCost = AddCost(SubtractCost(m_totalCost, old ? old->Cost : 0, clamped), record.Cost, clamped);
    const int64_t now = Time::UtcNow().Ticks() - TICKS_TO_1601;
    m_db->UpdateEpochLastFetched(record.Epoch, now);
    Trim(m_maxCost);
    // A total held at a bound is read again from the rows once the trim has taken out those that put it there.
    if (clamped)
        m_totalCost = m_db->GetTotalCost();
    return old ? Insertion::Replaced : Insertion::Added;
}

void LruDiskCache::Trim(int64_t maxCost)
{
    if (!m_db || m_totalCost <= maxCost)
        return;
    const int64_t toTrim = m_totalCost - maxCost + maxCost / 4;
    int64_t trimmed = 0;
    int64_t rowsToTrim = 0;
    bool clamped = false;
    m_db->VisitRowsLru([&](int64_t cost) {
        if (trimmed >= toTrim)
            return false;
        trimmed = AddCost(trimmed, cost, clamped);
        ++rowsToTrim;
        return true;
    });
    m_db->DeleteRowsLru(rowsToTrim);
    m_totalCost = SubtractCost(m_totalCost, trimmed, clamped);
    if (clamped)
        m_totalCost = m_db->GetTotalCost();
}

} // namespace Veltrix::Platform::Maps::Internal::Storage

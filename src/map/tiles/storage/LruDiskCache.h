#pragma once

#include "map/tiles/storage/LruDatabase.h"

#include <memory>

namespace Veltrix::Platform::Maps::Internal::Storage {

/// A size-bounded store of tiles in one SQLite file that drops the least recently used rows. A file that cannot be
/// used is replaced by an empty one; when that fails too, the cache runs without storage and every lookup misses.
class LruDiskCache {
public:
    enum class Insertion { Failed, Added, Replaced };

    /// Opens the file at once.
    LruDiskCache(std::string name, std::filesystem::path parentDir, int64_t maxCost, bool clearOnOpen);

    bool HasStorage() const { return m_db != nullptr; }
    int64_t TotalCost() const { return m_totalCost; }

    void Begin();
    void Commit();
    std::optional<CacheRecord> At(int64_t key);
    /// Only a row that was really written counts towards the total.
    Insertion InsertOrAssign(const CacheRecord& record);
    void Trim(int64_t maxCost);

private:
    bool OpenDatabase(bool clearOnOpen);
    /// A file found damaged after it was opened is replaced by an empty one.
    void ReplaceIfDamaged();
    std::filesystem::path DbPath() const { return m_parentDir / m_name; }

    std::unique_ptr<LruDatabase> m_db;
    std::string m_name;
    std::filesystem::path m_parentDir;
    int64_t m_totalCost = 0;
    int64_t m_maxCost;
    bool m_inTransaction = false;
};

} // namespace Veltrix::Platform::Maps::Internal::Storage

#pragma once

#include "map/tiles/storage/CacheRecord.h"
#include "map/tiles/storage/SQLiteDatabase.h"

#include <functional>
#include <optional>

namespace Veltrix::Platform::Maps::Internal::Storage {

/// The schema of a tile cache and its prepared statements. Every call logs its SQLite failures and reports them as
/// false or as a miss.
class LruDatabase {
public:
    static constexpr int32_t SCHEMA_VERSION = 4;

    LruDatabase() = default;
    LruDatabase(const LruDatabase&) = delete;
    LruDatabase& operator=(const LruDatabase&) = delete;
    ~LruDatabase() { Dispose(); }

    /// Creates the schema in a new file. False for a file of another version or one that is no database.
    bool OpenDatabase(const std::filesystem::path& dbPath);
    /// Finalizes the statements, then closes the connection.
    void Dispose();
    void DisposeConnection() { Dispose(); }

    std::optional<CacheRecord> FindItem(int64_t key);
    bool SetItem(const CacheRecord& record);
    bool UpdateLastAccess(int64_t key);
    /// `time` in 100-nanosecond intervals since 1601-01-01 UTC.
    bool UpdateEpochLastFetched(int64_t epoch, int64_t time);
    /// Oldest access first; the visitor answers whether to go on.
    bool VisitRowsLru(const std::function<bool(int64_t cost)>& visitor);
    bool DeleteRowsLru(int64_t rows);
    int64_t GetTotalCost();
    bool BeginTransaction();
    bool CommitTransaction();
    bool CompactDatabase();

    /// -1 without a row.
    int32_t Version();
    bool SetVersion(int32_t version);
    bool TableExists(std::string_view name);
    bool CreateDatabase();
    bool PrepareInitialStatements();
    bool PrepareVersionStatements();
    bool PrepareStatements();

    /// True once SQLite has reported the file as damaged or as no database.
    bool SawDamage() const { return m_sawDamage; }

private:
    using Statement = std::optional<SQLite::SQLiteStatement>;

    /// Inside the schema's transaction: finds the version, or makes the tables of a new file.
    bool OpenSchema();

    bool TrySQLiteCall(const std::function<void()>& action);
    bool Prepare(Statement& statement, const std::string& sql);
    /// Runs the statement once with the bindings that `bind` makes, and clears them again.
    bool Execute(Statement& statement, const std::function<void(SQLite::SQLiteStatement&)>& bind);
    void Unbind(Statement& statement);

    std::optional<SQLite::SQLiteDatabase> m_db;
    Statement m_stmtTableExists;
    Statement m_stmtBeginTransaction;
    Statement m_stmtCommitTransaction;
    Statement m_stmtGetVersion;
    Statement m_stmtSetVersion;
    Statement m_stmtFindItem;
    Statement m_stmtUpdateEpochLastFetched;
    Statement m_stmtSetItem;
    Statement m_stmtUpdateLastAccess;
    Statement m_stmtVisitLru;
    Statement m_stmtDeleteRowsLru;
    Statement m_stmtGetTotalCost;
    Statement m_stmtVacuum;
    bool m_sawDamage = false;
};

} // namespace Veltrix::Platform::Maps::Internal::Storage

/*
 * Stores tile rows in an SQLite file and offers the pieces for evicting the least recently used: a
 * total cost, a walk from the oldest row and a delete of the oldest rows. OpenDatabase comes
 * first; it checks or creates the schema and compiles the statements that the other methods reuse.
 * SQLite failures are logged and turned into false, empty or zero results, while m_sawDamage
 * records whether one of them meant a damaged file. A reused statement is reset after use, so that
 * it holds no lock and can run again.
 */
#include "map/tiles/storage/LruDatabase.h"

#include "map/tiles/Log.h"

namespace Veltrix::Platform::Maps::Internal::Storage {

using namespace SQLite;

namespace {

/// Providers of one group share a file; a writer waits this long for another's transaction to end.
constexpr int BUSY_TIMEOUT_MS = 5000;

const std::string TABLE_EXISTS = "select name from sqlite_master where type='table' and name=?;";
const std::string BEGIN_TRANSACTION = "begin transaction;";
// Takes the write lock at once, so that a second connection to the file waits for the schema rather than failing.
const std::string BEGIN_SCHEMA_TRANSACTION = "begin immediate transaction;";
const std::string ROLLBACK_TRANSACTION = "rollback transaction;";
const std::string COMMIT_TRANSACTION = "commit transaction;";
const std::string GET_VERSION = "select ver from version;";
const std::string SET_VERSION = "insert into version (ver) values (?);";
// FindItem reads these columns by position, so their order must match its indices 0 to 3.
const std::string FIND_ITEM = "select epoch, cost, tileData, labelData from cache where key = ?;";
const std::string UPDATE_EPOCH_LAST_FETCHED = "insert or replace into epochs (epoch, last_fetched) values (?, ?);";
// Replacing writes the whole row anew, so storing a tile also renews its last access.
const std::string SET_ITEM = "insert or replace into cache (key, epoch, cost, tileData, labelData, last_access) values "
                             "(?, ?, ?, ?, ?, strftime('%s', 'now', 'utc'));";
const std::string UPDATE_LAST_ACCESS = "update cache set last_access = strftime('%s', 'now', 'utc') where key = ?;";
const std::string VISIT_LRU = "select cost from cache order by last_access asc;";
// The subquery does the limiting, since SQLite accepts a limit directly on a delete only when
// built with that option.
const std::string DELETE_ROWS_LRU =
    "delete from cache where key in (select key from cache order by last_access asc limit ?);";
// Over an empty table this yields one row holding null, not an empty result.
const std::string GET_TOTAL_COST = "select sum(cost) from cache;";
const std::string VACUUM = "vacuum;";

const std::string CREATE_VERSION_TABLE = "create table version(ver integer)";
const std::string CREATE_CACHE_TABLE = "create table cache(key integer primary key, epoch integer, cost integer, "
                                       "tileData blob, labelData blob, last_access integer);";
// Lets both eviction queries read rows in access order without sorting the table.
const std::string CREATE_CACHE_INDEX = "create index idx1 on cache(last_access);";
const std::string CREATE_EPOCHS_TABLE = "create table epochs(epoch integer primary key, last_fetched integer);";

// Only these two codes say that the file itself is bad. Others, such as a busy timeout or misuse,
// leave the damage flag alone.
bool IsDamage(SQLiteReturnCode code)
{
    return code == SQLiteReturnCode::Corrupt || code == SQLiteReturnCode::NotADb;
}

} // namespace

bool LruDatabase::OpenDatabase(const std::filesystem::path& dbPath)
{
    try {
        m_db = SQLiteDatabase::FromFilePath(dbPath);
        m_db->SetBusyTimeout(BUSY_TIMEOUT_MS);
    } catch (const SQLiteException& error) {
        Logging::Log::Error(fmt::format("Error opening db: {}", error.what()));
        Dispose();
        return false;
    }
    // These statements name none of the cache's own tables, so they compile even on a new, empty
    // file.
    if (!PrepareInitialStatements())
        return false;
    // The schema is made in one transaction: a start that dies half-way through leaves no half-made cache.
    if (!TrySQLiteCall([&] { m_db->ExecuteNonQuery(BEGIN_SCHEMA_TRANSACTION); }))
        return false;
    if (!OpenSchema()) {
        // Run as plain SQL because no rollback statement is prepared. Its own failure is logged
        // and the open fails either way.
        TrySQLiteCall([&] { m_db->ExecuteNonQuery(ROLLBACK_TRANSACTION); });
        return false;
    }
    // The item statements name the cache and epochs tables, so SQLite cannot compile them until
    // OpenSchema has made or found those.
    return CommitTransaction() && PrepareStatements();
}

bool LruDatabase::OpenSchema()
{
    // The version table must exist before the next step, because SQLite refuses to compile a query
    // on a missing table.
    if (!TableExists("version") && !TrySQLiteCall([&] { m_db->ExecuteNonQuery(CREATE_VERSION_TABLE); }))
        return false;
    if (!PrepareVersionStatements())
        return false;

    const int32_t version = Version();
    if (version == -1) {
        // Tables without a version row were left by an older start that died while making them: no cache of ours.
        if (TableExists("cache") || TableExists("epochs"))
            return false;
        return CreateDatabase();
    }
    // A file with another schema version is refused, neither migrated nor emptied here.
    return version == SCHEMA_VERSION;
}

// Statements go before the connection, because SQLite does not fully close a connection that still
// has unfinalized statements. Safe to repeat, as resetting an empty holder does nothing.
void LruDatabase::Dispose()
{
    for (Statement* statement :
         {&m_stmtTableExists, &m_stmtBeginTransaction, &m_stmtCommitTransaction, &m_stmtGetVersion, &m_stmtSetVersion,
          &m_stmtFindItem, &m_stmtUpdateEpochLastFetched, &m_stmtSetItem, &m_stmtUpdateLastAccess, &m_stmtVisitLru,
          &m_stmtDeleteRowsLru, &m_stmtGetTotalCost, &m_stmtVacuum})
        statement->reset();
    m_db.reset();
}

// Empty when the key is absent, but also when the cache is closed or the read fails; the last two
// are logged. Reading does not renew the row's last access, which is left to UpdateLastAccess.
std::optional<CacheRecord> LruDatabase::FindItem(int64_t key)
{
    std::optional<CacheRecord> record;
    TrySQLiteCall([&] {
        if (!m_stmtFindItem)
            throw SQLiteException(static_cast<int>(SQLiteReturnCode::Misuse), "The cache is not open");
        SQLiteStatement& find = *m_stmtFindItem;
        try {
            // Parameters are numbered from 1, result columns from 0.
            find.Bind(1, key);
            if (find.Step()) {
                record = CacheRecord{.Key = key,
                                     .Cost = find.GetInt64Value(1),
                                     .TileData = find.GetBlobValue(2),
                                     .LabelData = find.GetBlobValue(3),
                                     .Epoch = find.GetInt64Value(0)};
            }
        } catch (...) {
            record.reset();
            Unbind(m_stmtFindItem);
            throw;
        }
        // Step stops on the found row with the select still active, and its read lock lasts until
        // the statement is reset.
        Unbind(m_stmtFindItem);
    });
    return record;
}

bool LruDatabase::SetItem(const CacheRecord& record)
{
    bool isDone = false;
    const bool ran = TrySQLiteCall([&] {
        if (!m_stmtSetItem)
            throw SQLiteException(static_cast<int>(SQLiteReturnCode::Misuse), "The cache is not open");
        SQLiteStatement& set = *m_stmtSetItem;
        try {
            set.Bind(1, record.Key);
            set.Bind(2, record.Epoch);
            set.Bind(3, record.Cost);
            set.Bind(4, ByteView(record.TileData));
            set.Bind(5, ByteView(record.LabelData));
            isDone = set.ExecuteNonQuery();
        } catch (...) {
            Unbind(m_stmtSetItem);
            throw;
        }
        Unbind(m_stmtSetItem);
    });
    // Both are needed: the call may end without an exception and still report that the insert did
    // not complete.
    return ran && isDone;
}

bool LruDatabase::UpdateLastAccess(int64_t key)
{
    return Execute(m_stmtUpdateLastAccess, [&](SQLiteStatement& update) { update.Bind(1, key); });
}

// The epoch is the table's primary key, so a second call for it replaces the earlier time.
bool LruDatabase::UpdateEpochLastFetched(int64_t epoch, int64_t time)
{
    return Execute(m_stmtUpdateEpochLastFetched, [&](SQLiteStatement& update) {
        update.Bind(1, epoch);
        update.Bind(2, time);
    });
}

// Passes costs from the least recently used row onwards until the visitor returns false. To free
// 25 from rows costing 10, 20 and 30, a visitor can stop at the second row, having counted 2 rows
// for DeleteRowsLru.
bool LruDatabase::VisitRowsLru(const std::function<bool(int64_t cost)>& visitor)
{
    TrySQLiteCall([&] {
        if (!m_stmtVisitLru)
            return;
        try {
            while (m_stmtVisitLru->Step() && visitor(m_stmtVisitLru->GetInt64Value(0))) {}
        } catch (...) {
            m_stmtVisitLru->TryReset();
            throw;
        }
        // The visitor may have stopped the walk early, so the statement is reset to end the scan
        // before rows are deleted or the walk is repeated.
        m_stmtVisitLru->TryReset();
    });
    return true;
}

bool LruDatabase::DeleteRowsLru(int64_t rows)
{
    return Execute(m_stmtDeleteRowsLru, [&](SQLiteStatement& remove) { remove.Bind(1, rows); });
}

// Zero stands for an empty cache, a closed one and a failed query alike.
int64_t LruDatabase::GetTotalCost()
{
    int64_t total = 0;
    TrySQLiteCall([&] {
        if (!m_stmtGetTotalCost)
            return;
        try {
            if (m_stmtGetTotalCost->Step())
                total = m_stmtGetTotalCost->GetInt64Value(0);
        } catch (...) {
            m_stmtGetTotalCost->TryReset();
            throw;
        }
        m_stmtGetTotalCost->Reset();
    });
    return total;
}

bool LruDatabase::BeginTransaction()
{
    // The empty function tells Execute that there is nothing to bind or to clear afterwards.
    return Execute(m_stmtBeginTransaction, {});
}

bool LruDatabase::CommitTransaction()
{
    return Execute(m_stmtCommitTransaction, {});
}

// SQLite cannot vacuum inside a transaction, so one begun with BeginTransaction has to be
// committed first.
bool LruDatabase::CompactDatabase()
{
    // Through the error's code, which tells damage from other failures.
    bool isDone = false;
    const bool ran = TrySQLiteCall([&] {
        if (!m_stmtVacuum)
            throw SQLiteException(static_cast<int>(SQLiteReturnCode::Misuse), "The cache is not open");
        isDone = m_stmtVacuum->ExecuteNonQuery();
    });
    return ran && isDone;
}

// Gives -1 when the table has no row, and also when the read fails or no statement is prepared.
int32_t LruDatabase::Version()
{
    int32_t version = -1;
    TrySQLiteCall([&] {
        if (!m_stmtGetVersion)
            return;
        try {
            if (m_stmtGetVersion->Step())
                version = m_stmtGetVersion->GetIntValue(0);
        } catch (...) {
            m_stmtGetVersion->TryReset();
            throw;
        }
        m_stmtGetVersion->Reset();
    });
    return version;
}

// Adds a row rather than changing one. CreateDatabase calls it only after Version has found none.
bool LruDatabase::SetVersion(int32_t version)
{
    return Execute(m_stmtSetVersion, [&](SQLiteStatement& set) { set.Bind(1, version); });
}

bool LruDatabase::TableExists(std::string_view name)
{
    bool exists = false;
    TrySQLiteCall([&] {
        if (!m_stmtTableExists)
            return;
        SQLiteStatement& query = *m_stmtTableExists;
        try {
            query.Bind(1, name);
            // The name itself is not read: a row coming back is the whole answer.
            exists = query.Step();
        } catch (...) {
            exists = false;
            Unbind(m_stmtTableExists);
            throw;
        }
        Unbind(m_stmtTableExists);
    });
    return exists;
}

// Stops at the first step that fails, and the version row is written last. The caller's
// transaction covers all four steps, so its rollback removes whatever was made before the failure.
bool LruDatabase::CreateDatabase()
{
    const auto create = [&](const std::string& sql, std::string_view failure) {
        if (TrySQLiteCall([&] { m_db->ExecuteNonQuery(sql); }))
            return true;
        Logging::Log::Error(failure);
        return false;
    };
    return create(CREATE_CACHE_TABLE, "Unable to create cache table")
           && create(CREATE_CACHE_INDEX, "Unable to create cache index")
           && create(CREATE_EPOCHS_TABLE, "Unable to create epoch table") && SetVersion(SCHEMA_VERSION);
}

bool LruDatabase::PrepareInitialStatements()
{
    return Prepare(m_stmtTableExists, TABLE_EXISTS) && Prepare(m_stmtBeginTransaction, BEGIN_TRANSACTION)
           && Prepare(m_stmtCommitTransaction, COMMIT_TRANSACTION);
}

bool LruDatabase::PrepareVersionStatements()
{
    return Prepare(m_stmtGetVersion, GET_VERSION) && Prepare(m_stmtSetVersion, SET_VERSION);
}

bool LruDatabase::PrepareStatements()
{
    return Prepare(m_stmtFindItem, FIND_ITEM) && Prepare(m_stmtUpdateEpochLastFetched, UPDATE_EPOCH_LAST_FETCHED)
           && Prepare(m_stmtSetItem, SET_ITEM) && Prepare(m_stmtUpdateLastAccess, UPDATE_LAST_ACCESS)
           && Prepare(m_stmtVisitLru, VISIT_LRU) && Prepare(m_stmtDeleteRowsLru, DELETE_ROWS_LRU)
           && Prepare(m_stmtGetTotalCost, GET_TOTAL_COST) && Prepare(m_stmtVacuum, VACUUM);
}

// Catches SQLite's exceptions only; anything else, such as one thrown by a visitor, passes through
// to the caller.
bool LruDatabase::TrySQLiteCall(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const SQLiteException& error) {
        // Once set, the flag stays set here, so a later harmless error cannot hide earlier damage.
        m_sawDamage = m_sawDamage || IsDamage(error.PrimaryCode());
        Logging::Log::Error(fmt::format("SQLite error: {}", error.what()));
        return false;
    }
}

bool LruDatabase::Prepare(Statement& statement, const std::string& sql)
{
    return TrySQLiteCall([&] {
        if (!m_db)
            throw SQLiteException(static_cast<int>(SQLiteReturnCode::Misuse), "The cache is not open");
        statement = m_db->PrepareStatement(sql);
    });
}

// For statements that return no rows. A statement that was never prepared gives false without a
// log entry, and a failed bind clears the parameters already set before returning.
bool LruDatabase::Execute(Statement& statement, const std::function<void(SQLiteStatement&)>& bind)
{
    if (!statement)
        return false;
    if (bind && !TrySQLiteCall([&] { bind(*statement); })) {
        Unbind(statement);
        return false;
    }
    const bool isDone = statement->TryExecuteNonQuery();
    // No exception carries the code on this path, so it is taken from the connection, and before
    // Unbind, whose own calls could replace the last error.
    if (!isDone && m_db)
        m_sawDamage = m_sawDamage || IsDamage(static_cast<SQLiteReturnCode>(m_db->GetLastErrorCode()));
    if (bind)
        Unbind(statement);
    return isDone;
}

void LruDatabase::Unbind(Statement& statement)
{
    if (!statement)
        return;
    // Reset comes first because SQLite rejects new bindings on a statement that is still running.
    // It keeps the old values, so they are cleared separately and cannot leak into the next use.
    statement->TryReset();
    TrySQLiteCall([&] { statement->ClearBindings(); });
}

} // namespace Veltrix::Platform::Maps::Internal::Storage

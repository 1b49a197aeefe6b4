#include "map/tiles/storage/SQLiteDatabase.h"

#include "map/tiles/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Veltrix::Platform::Maps::Internal::Storage::SQLite {

namespace {

constexpr mode_t OWNER_ONLY = 0600;

/// The caches hold where the player has been, so their files are the player's alone. The journals that the library
/// makes beside a database take its permissions.
void KeepPrivate(const std::filesystem::path& path)
{
    if (path == ":memory:")
        return;
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OWNER_ONLY);
    if (descriptor < 0)
        return; // Opening the database then says why.
    fchmod(descriptor, OWNER_ONLY);
    close(descriptor);
}

} // namespace

SQLiteDatabase SQLiteDatabase::FromFilePath(const std::filesystem::path& path)
{
    SQLiteDatabase database;
    database.OpenConnection(path);
    return database;
}

void SQLiteDatabase::OpenConnection(const std::filesystem::path& path)
{
    KeepPrivate(path);
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(path.c_str(), &handle);
    m_databaseHandle.reset(handle);
    if (result != SQLITE_OK)
        Logging::Log::Error(fmt::format("Error opening db: {}", GetLastError()));
    SQLiteException::ThrowOnError(result);
}

SQLiteStatement SQLiteDatabase::PrepareStatement(const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(m_databaseHandle.get(), sql.c_str(), -1, &statement, nullptr);
    SQLiteException::ThrowOnError(result, "Unable to prepare statement '{}'", sql);
    return SQLiteStatement(statement);
}

void SQLiteDatabase::ExecuteNonQuery(const std::string& sql)
{
    SQLiteStatement statement = PrepareStatement(sql);
    statement.Step();
    statement.Dispose();
}

int SQLiteDatabase::GetLastErrorCode() const
{
    return sqlite3_errcode(m_databaseHandle.get()) & 0xFF;
}

std::string SQLiteDatabase::GetLastError() const
{
    return m_databaseHandle ? sqlite3_errmsg(m_databaseHandle.get()) : "";
}

void SQLiteDatabase::SetBusyTimeout(int milliseconds)
{
    SQLiteException::ThrowOnError(sqlite3_busy_timeout(m_databaseHandle.get(), milliseconds));
}

std::string SQLiteDatabase::GetErrorString(int resultCode)
{
    return sqlite3_errstr(resultCode);
}

void SQLiteDatabase::Closer::operator()(sqlite3* handle) const
{
    const int result = sqlite3_close(handle);
    if (result == SQLITE_OK)
        return;
    Logging::Log::Error(fmt::format("Failed to close database handle: {}", ReturnCodeName(result)));
    // Statements are still open. This lets the last of them take the connection with it.
    sqlite3_close_v2(handle);
}

} // namespace Veltrix::Platform::Maps::Internal::Storage::SQLite

#include "map/tiles/storage/SQLiteDatabase.h"

#include "map/tiles/Log.h"

#include <sqlite3.h>

namespace Veltrix::Platform::Maps::Internal::Storage::SQLite {

SQLiteDatabase SQLiteDatabase::FromFilePath(const std::filesystem::path& path)
{
    SQLiteDatabase database;
    database.OpenConnection(path);
    return database;
}

void SQLiteDatabase::OpenConnection(const std::filesystem::path& path)
{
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

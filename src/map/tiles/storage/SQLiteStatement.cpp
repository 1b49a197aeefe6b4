/*
 * Wraps one prepared SQLite statement through its cycle: bind parameters, step, read columns,
 * reset, finalize. Result codes pass through `ThrowOnError`, or through the log in the `Try`
 * forms. The column getters read the current row, so they belong between a `Step` that returned
 * true and the next step or reset.
 */
#include "map/tiles/storage/SQLiteStatement.h"

#include "map/tiles/Log.h"

#include <sqlite3.h>

namespace Veltrix::Platform::Maps::Internal::Storage::SQLite {

namespace {

// `ThrowOnError` throws on any non-zero code, yet a normal step ends in 100 (row) or 101 (done),
// so both become 0 here.
int StepError(int stepResult)
{
    return stepResult == SQLITE_ROW || stepResult == SQLITE_DONE ? SQLITE_OK : stepResult;
}

/// An empty view may have no address, which SQLite would bind as NULL.
const char* Address(std::string_view text)
{
    return text.empty() ? "" : text.data();
}

} // namespace

SQLiteStatement::SQLiteStatement(sqlite3_stmt* handle)
    : m_stmt(handle, sqlite3_finalize)
{
}

void SQLiteStatement::Bind(int index, int32_t value)
{
    SQLiteException::ThrowOnError(sqlite3_bind_int(m_stmt.get(), index, value));
}

void SQLiteStatement::Bind(int index, int64_t value)
{
    SQLiteException::ThrowOnError(sqlite3_bind_int64(m_stmt.get(), index, value));
}

void SQLiteStatement::Bind(int index, std::string_view text)
{
    SQLiteException::ThrowOnError(
        sqlite3_bind_text64(m_stmt.get(), index, Address(text), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void SQLiteStatement::Bind(int index, ByteView blob)
{
    SQLiteException::ThrowOnError(
        sqlite3_bind_blob64(m_stmt.get(), index, Address(AsText(blob)), blob.size(), SQLITE_STATIC));
}

void SQLiteStatement::ClearBindings()
{
    // After `Dispose` the handle is null, which is reported as misuse instead of being passed to
    // SQLite.
    SQLiteException::ThrowOnError(m_stmt ? sqlite3_clear_bindings(m_stmt.get()) : SQLITE_MISUSE);
}

bool SQLiteStatement::Step()
{
    const int result = sqlite3_step(m_stmt.get());
    SQLiteException::ThrowOnError(StepError(result));
    return result == SQLITE_ROW;
}

void SQLiteStatement::Reset()
{
    SQLiteException::ThrowOnError(sqlite3_reset(m_stmt.get()));
}

void SQLiteStatement::TryReset()
{
    if (const int result = sqlite3_reset(m_stmt.get()); result != SQLITE_OK)
        Logging::Log::Error(fmt::format("SQLite call failed (error '{}')", sqlite3_errstr(result)));
}

bool SQLiteStatement::ExecuteNonQuery()
{
    const int result = sqlite3_step(m_stmt.get());
    // Resetting before the check leaves the statement reusable after a failure. `sqlite3_reset`
    // repeats the error of the last step, so a failed step usually throws from here already.
    Reset();
    SQLiteException::ThrowOnError(StepError(result));
    return result == SQLITE_DONE;
}

bool SQLiteStatement::TryExecuteNonQuery()
{
    const int result = sqlite3_step(m_stmt.get());
    // A failed step is usually logged twice, since the reset returns its error again.
    TryReset();
    if (StepError(result) != SQLITE_OK)
        Logging::Log::Error(fmt::format("Failed to execute SQLite statement (error '{}')", sqlite3_errstr(result)));
    return result == SQLITE_DONE;
}

int32_t SQLiteStatement::GetIntValue(int column) const
{
    return sqlite3_column_int(m_stmt.get(), column);
}

int64_t SQLiteStatement::GetInt64Value(int column) const
{
    return sqlite3_column_int64(m_stmt.get(), column);
}

Bytes SQLiteStatement::GetBlobValue(int column) const
{
    // SQLite gives a null pointer for both NULL and a zero-length blob, so both come back as empty
    // `Bytes`.
    const auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(m_stmt.get(), column));
    return blob ? Bytes(blob, blob + sqlite3_column_bytes(m_stmt.get(), column)) : Bytes();
}

void SQLiteStatement::Dispose()
{
    // `release` gives up the handle first, so the destructor can't finalize it again even when
    // this throws.
    SQLiteException::ThrowOnError(sqlite3_finalize(m_stmt.release()));
}

} // namespace Veltrix::Platform::Maps::Internal::Storage::SQLite

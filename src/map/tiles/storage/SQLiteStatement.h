#pragma once

#include "engine/base/Bytes.h"
#include "map/tiles/storage/SQLiteException.h"

#include <memory>

struct sqlite3_stmt;

namespace Veltrix::Platform::Maps::Internal::Storage::SQLite {

/// One prepared statement. Parameters count from 1, columns from 0. All but the `Try` forms throw `SQLiteException`.
class SQLiteStatement {
public:
    explicit SQLiteStatement(sqlite3_stmt* handle);

    void Bind(int index, int32_t value);
    void Bind(int index, int64_t value);
    /// Texts and blobs are not copied: they must stay as they are until the statement has run and been reset.
    void Bind(int index, std::string_view text);
    void Bind(int index, ByteView blob);
    void ClearBindings();

    /// True when a row is ready.
    bool Step();
    void Reset();
    void TryReset();
    /// Steps once and resets. True when the statement ran to its end.
    bool ExecuteNonQuery();
    bool TryExecuteNonQuery();

    int32_t GetIntValue(int column) const;
    int64_t GetInt64Value(int column) const;
    Bytes GetBlobValue(int column) const;

    /// Finalizes now and reports a failure; the destructor does it silently.
    void Dispose();

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_stmt;
};

} // namespace Veltrix::Platform::Maps::Internal::Storage::SQLite

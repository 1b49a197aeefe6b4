#pragma once

#include "map/tiles/storage/SQLiteStatement.h"

#include <filesystem>

struct sqlite3;

namespace Veltrix::Platform::Maps::Internal::Storage::SQLite {

/// One connection, used by one thread at a time.
class SQLiteDatabase {
public:
    /// Creates the file if it is missing.
    static SQLiteDatabase FromFilePath(const std::filesystem::path& path);
    static std::string GetErrorString(int resultCode);

    SQLiteStatement PrepareStatement(const std::string& sql);
    void ExecuteNonQuery(const std::string& sql);
    std::string GetLastError() const;
    /// The primary code of the connection's latest failure, or 0.
    int GetLastErrorCode() const;
    /// How long a statement waits for another connection's lock before it fails as busy.
    void SetBusyTimeout(int milliseconds);

    /// Closes now; the destructor does the same.
    void Dispose() { m_databaseHandle.reset(); }

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    SQLiteDatabase() = default;
    void OpenConnection(const std::filesystem::path& path);

    std::unique_ptr<sqlite3, Closer> m_databaseHandle;
};

} // namespace Veltrix::Platform::Maps::Internal::Storage::SQLite

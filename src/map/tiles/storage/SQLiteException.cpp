/*
 * Turns SQLite result codes into readable names and into exceptions. Both paths split a code the
 * same way: the low part selects the primary code, and the next byte selects a more specific
 * variant. Naming looks that variant up in a table, while the exception keeps just the primary
 * code for callers to test.
 */
#include "map/tiles/storage/SQLiteException.h"

#include "engine/base/Enum.h"

#include <sqlite3.h>

#include <map>

namespace Veltrix::Platform::Maps::Internal::Storage::SQLite {

namespace {

SQLiteReturnCode PrimaryOf(int resultCode)
{
    return static_cast<SQLiteReturnCode>(resultCode & static_cast<int>(SQLiteReturnCode::NonExtendedMask));
}

/// What the second byte of an extended code adds to the primary name, counted from 1.
std::string_view ExtendedSuffix(int resultCode)
{
    using Code = SQLiteReturnCode;
    // clang-format off
    static const std::map<Code, std::vector<std::string_view>> SUFFIXES = {
        {Code::Ok, {"LoadPermanently", "Symlink"}},
        {Code::Error, {"MissingCollSeq", "Retry", "Snapshot"}},
        {Code::Abort, {"", "Rollback"}},
        {Code::Busy, {"Recovery", "Snapshot", "Timeout"}},
        {Code::Locked, {"SharedCache", "VTab"}},
        {Code::ReadOnly, {"Recovery", "CantLock", "Rollback", "DbMoved", "CantInit", "Directory"}},
        {Code::IoErr, {"Read", "ShortRead", "Write", "FSync", "DirFSync", "Truncate", "FStat", "Unlock", "RdLock",
            "Delete", "Blocked", "NoMem", "Access", "CheckReservedLock", "Lock", "Close", "DirClose", "ShmOpen",
            "ShmSize", "ShmLock", "ShmMap", "Seek", "DeleteNoEnt", "MMap", "GetTempPath", "ConvPath", "VNode", "Auth",
            "BeginAtomic", "CommitAtomic", "RollbackAtomic", "Data", "CorruptFs"}},
        {Code::Corrupt, {"VTab", "Sequence", "Index"}},
        {Code::CantOpen, {"NoTempDir", "IsDir", "FullPath", "ConvPath", "DirtyWal", "Symlink"}},
        {Code::Constraint, {"Check", "CommitHook", "ForeignKey", "Function", "NotNull", "PrimaryKey", "Trigger",
            "Unique", "VTab", "RowId", "Pinned", "DataType"}},
        {Code::Auth, {"User"}},
        {Code::Notice, {"RecoverWal", "RecoverRollback"}},
        {Code::Warning, {"AutoIndex"}},
    };
    // clang-format on
    const auto suffixes = SUFFIXES.find(PrimaryOf(resultCode));
    // Variants count from 1 and the lists from 0. For 517, 517 >> 8 is 2, so index 1 under Busy
    // gives "Snapshot"; a plain 5 gives -1 and no suffix. List order therefore matters, and the
    // blank entry under Abort holds the place of variant 1.
    const int index = (resultCode >> 8) - 1;
    if (suffixes == SUFFIXES.end() || index < 0 || index >= std::ssize(suffixes->second))
        return {};
    return suffixes->second[index];
}

} // namespace

std::string ReturnCodeName(int resultCode)
{
    const std::string_view suffix = ExtendedSuffix(resultCode);
    // Plain codes, unlisted variants and blank entries end here, and the lookup gets the whole
    // code, not its primary part.
    if (suffix.empty())
        return EnumName(static_cast<SQLiteReturnCode>(resultCode));
    return fmt::format("{}{}", PrimaryOf(resultCode), suffix);
}

SQLiteException::SQLiteException(int resultCode, std::string_view message)
    : Error("{} (error '{}')", message, sqlite3_errstr(resultCode))
    , m_primaryCode(PrimaryOf(resultCode))
{
}

// Anything but SQLITE_OK throws, including SQLITE_ROW and SQLITE_DONE, so a successful step's
// result must not be passed in.
void SQLiteException::ThrowOnError(int resultCode, std::string_view message)
{
    if (resultCode != SQLITE_OK)
        throw SQLiteException(resultCode, message);
}

} // namespace Veltrix::Platform::Maps::Internal::Storage::SQLite

#pragma once

#include "engine/base/Error.h"

#include <string_view>

namespace Veltrix::Platform::Maps::Internal::Storage::SQLite {

/// SQLite's primary result codes. An extended code has one of them in its low byte.
enum class SQLiteReturnCode {
    // clang-format off
    Unknown = -1, Ok, Error, Internal, Perm, Abort, Busy, Locked, NoMem, ReadOnly, Interrupt, IoErr, Corrupt, NotFound,
    Full, CantOpen, Protocol, Empty, Schema, TooBig, Constraint, Mismatch, Misuse, NoLfs, Auth, Format, Range, NotADb,
    Notice, Warning, Row = 100, Done, NonExtendedMask = 255,
    // clang-format on
};

constexpr int EnumMax(SQLiteReturnCode)
{
    return 255;
}

/// The name of a primary or extended code, such as "IoErrShortRead".
std::string ReturnCodeName(int resultCode);

/// A failed SQLite call.
class SQLiteException : public Error {
public:
    SQLiteException(int resultCode, std::string_view message);

    static void ThrowOnError(int resultCode, std::string_view message = "SQLite call failed");
    template <class First, class... Rest>
    static void ThrowOnError(int resultCode, fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
    {
        if (resultCode != 0)
            throw SQLiteException(resultCode,
                                  fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }

    SQLiteReturnCode PrimaryCode() const { return m_primaryCode; }

private:
    SQLiteReturnCode m_primaryCode;
};

} // namespace Veltrix::Platform::Maps::Internal::Storage::SQLite

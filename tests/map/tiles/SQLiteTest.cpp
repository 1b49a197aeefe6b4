/*
 * Checks the SQLite wrapper against an in-memory database that lives as long as one test.
 * Parameters are bound by numbers from 1, while columns are read by numbers from 0.
 */
#include "map/tiles/storage/SQLiteDatabase.h"
#include "tests/map/tiles/TileTest.h"

namespace Veltrix::Platform::Maps::Internal::Storage::SQLite {
namespace {

using testing::HasSubstr;

class SQLiteTest : public TileTest {
protected:
    SQLiteTest() { m_database.ExecuteNonQuery("CREATE TABLE t (id INTEGER UNIQUE, name TEXT, data BLOB NOT NULL)"); }

    SQLiteDatabase m_database = SQLiteDatabase::FromFilePath(":memory:");
};

TEST_F(SQLiteTest, ValuesComeBackWhole)
{
    SQLiteStatement insert = m_database.PrepareStatement("INSERT INTO t VALUES (?, ?, ?)");
    insert.Bind(1, INT64_MIN);
    insert.Bind(2, "Zoë 😀");
    // An empty view must be stored as an empty blob, for NULL would break the column's constraint.
    insert.Bind(3, ByteView());
    EXPECT_TRUE(insert.ExecuteNonQuery());

    SQLiteStatement select = m_database.PrepareStatement("SELECT id, name, data, NULL FROM t");
    // ExecuteNonQuery must leave the select rewound, or Step would go past its only row.
    EXPECT_FALSE(select.ExecuteNonQuery());
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.GetInt64Value(0), INT64_MIN);
    EXPECT_EQ(select.GetBlobValue(1), ToBytes("Zoë 😀"));
    EXPECT_EQ(select.GetBlobValue(2), Bytes());
    EXPECT_EQ(select.GetBlobValue(3), Bytes());
    EXPECT_FALSE(select.Step());
}

TEST_F(SQLiteTest, FailuresAreThrownOrLoggedAndLeaveTheStatementUsable)
{
    EXPECT_EQ(ErrorOf([&] { m_database.PrepareStatement("FLY"); }),
              "Unable to prepare statement 'FLY' (error 'SQL logic error')");

    // While its parameter is unbound, data is NULL and breaks NOT NULL.
    SQLiteStatement insert = m_database.PrepareStatement("INSERT INTO t VALUES (1, '', ?)");
    EXPECT_EQ(ErrorOf([&] { insert.ExecuteNonQuery(); }), "SQLite call failed (error 'constraint failed')");
    EXPECT_FALSE(insert.TryExecuteNonQuery());
    EXPECT_THAT(TakeLog(), HasSubstr("Failed to execute SQLite statement (error 'constraint failed')"));
    // The statement has no parameter 2; the failures before leave parameter 1 bindable.
    EXPECT_THROW(insert.Bind(2, 0), SQLiteException);
    insert.Bind(1, 0);
    EXPECT_TRUE(insert.TryExecuteNonQuery());

    // The statement insert is still alive, so the handle is busy; Dispose logs that and does not
    // throw.
    m_database.Dispose();
    EXPECT_THAT(TakeLog(), HasSubstr("Failed to close database handle: Busy"));
    EXPECT_THROW(m_database.ExecuteNonQuery("SELECT 1"), SQLiteException);

    EXPECT_THROW(SQLiteDatabase::FromFilePath("/dev/null/db"), SQLiteException);
    EXPECT_THAT(TakeLog(), HasSubstr("Error opening db: unable to open database file"));
    // An extended code holds its primary code in the low byte: 522 is 2 * 256 + 10, 2067 is 8 *
    // 256 + 19.
    EXPECT_EQ(ReturnCodeName(522) + ReturnCodeName(2067) + ReturnCodeName(256),
              "IoErrShortReadConstraintUniqueOkLoadPermanently");
}

} // namespace
} // namespace Veltrix::Platform::Maps::Internal::Storage::SQLite

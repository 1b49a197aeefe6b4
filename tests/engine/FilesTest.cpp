#include "engine/base/Files.h"

#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Files, ReplacesWholeFilesAndLeavesNoDraftBehind)
{
    const TempFolder folder;
    const std::string large(40'000, 'x');
    Files::WriteText(folder / "a/file", large + large);
    Files::WriteText(folder / "a/file", large);
    EXPECT_THROW(Files::WriteText(folder / "a", "a folder is in the way"), IoError);

    EXPECT_EQ(Files::ReadText(folder / "a/file"), large);
    EXPECT_THAT(Files::ListRecursively(folder.Path()), testing::ElementsAre(folder / "a/file"));
    EXPECT_THROW(Files::Read(folder / "a"), IoError);
    EXPECT_THROW(Files::Read(folder / "missing"), IoError);
    EXPECT_FALSE(Files::Remove(folder / "missing"));
}

TEST(Files, RefusesNamesThatLeaveTheirFolder)
{
    using namespace std::string_view_literals;
    EXPECT_EQ(Files::Inside("/cache", "a/..b"), "/cache/a/..b");
    for (const auto name : {""sv, "."sv, "./"sv, ".."sv, "a/../../b"sv, "/etc"sv, "..\\b"sv, "..\0b"sv})
        EXPECT_THROW(Files::Inside("/cache", name), IoError) << name;
}

} // namespace
} // namespace Engine

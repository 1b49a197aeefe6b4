/*
 * Checks writing, listing, reading and removing files in temporary folders, and the joining of
 * names to a folder. Whole-file writes go through draft files in the target folder, so the tests
 * look both at the final content and at which drafts remain.
 */
#include "engine/base/Files.h"

#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace Engine {
namespace {

TEST(Files, ReplacesWholeFilesAndLeavesNoDraftBehind)
{
    const TempFolder folder;
    const std::string large(40'000, 'x');
    // The second text is half as long as the first, so a write over the old content without
    // cutting it would leave a tail.
    Files::WriteText(folder / "a/file", large + large);
    Files::WriteText(folder / "a/file", large);
    // This write has to fail, since a is a folder by now; the listing below also shows that the
    // failure left no draft.
    EXPECT_THROW(Files::WriteText(folder / "a", "a folder is in the way"), IoError);

    EXPECT_EQ(Files::ReadText(folder / "a/file"), large);
    EXPECT_THAT(Files::ListRecursively(folder.Path()), testing::ElementsAre(folder / "a/file"));
    EXPECT_THROW(Files::Read(folder / "a"), IoError);
    EXPECT_THROW(Files::Read(folder / "missing"), IoError);
    EXPECT_FALSE(Files::Remove(folder / "missing"));
}

TEST(Files, RemovesOnlyTheDraftsOfProcessesThatAreGone)
{
    const TempFolder folder;
    const std::string own = fmt::format(".{}-7.tmp", getpid());
    const std::string dead = ".2147483647-3.tmp"; // Above the largest process id there can be.
    // Process 1 is running, .x-1.tmp holds no process id and a.tmp lacks the leading dot, so these
    // must survive along with this process's own draft.
    for (const std::string& name : {dead, own, std::string(".1-0.tmp"), std::string(".x-1.tmp"), std::string("a.tmp")})
        Files::AppendText(folder / name, "draft");
    // Writing a file is what triggers the clearing of dead drafts in its folder.
    Files::WriteText(folder / "file", "whole");

    EXPECT_FALSE(Files::Exists(folder / dead));
    EXPECT_THAT(Files::List(folder.Path()),
                testing::UnorderedElementsAre(folder / own, folder / ".1-0.tmp", folder / ".x-1.tmp", folder / "a.tmp",
                                              folder / "file"));
}

TEST(Files, RefusesNamesThatLeaveTheirFolder)
{
    using namespace std::string_view_literals;
    EXPECT_EQ(Files::Inside("/cache", "a/..b"), "/cache/a/..b");
    // The sv suffix keeps the length, so the last name retains its zero byte and the letter after
    // it; a plain C string would end at the two dots.
    for (const auto name : {""sv, "."sv, "./"sv, ".."sv, "a/../../b"sv, "/etc"sv, "..\\b"sv, "..\0b"sv})
        EXPECT_THROW(Files::Inside("/cache", name), IoError) << name;
}

} // namespace
} // namespace Engine

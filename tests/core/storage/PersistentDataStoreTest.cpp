/*
 * Exercises a store that keeps one record as JSON in a file, against real files in the test's own
 * folder. The fixture's constructor provides that folder as the host's, so the store and the raw
 * reads at File() meet at the same path. Loaded() goes through a fresh store, so its answer comes
 * from disk and not from the memory of the store under test. The last two tests fork: the child
 * runs into the failure or the kill, and the parent then judges what is left.
 */
#include "core/api/storage/PersistentDataStore.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/ports/Folders.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/EngineTest.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tavro {

namespace {

struct Diary {
    static void Describe(TypeBuilder<Diary>& type) { type.Field<&Diary::Day>().Field<&Diary::Text>(); }
    bool operator==(const Diary&) const = default;

    // A field that the file lacks takes this initialiser, not the store's default: {"Text": "hi"}
    // loads with Day 1, not 7.
    int Day = 1;
    std::string Text;
};

class PersistentDataStoreTest : public EngineTest {
protected:
    PersistentDataStoreTest() { Ports::Provide<HostFolders>(std::make_shared<HostFolders>(Folder())); }

    static PersistentDataStore<Diary> Store() { return {Diary{7, "default"}, "Diary.json"}; }
    Files::Path File() const { return Folder() / "Diary.json"; }

    static Diary Loaded()
    {
        auto store = Store();
        store.Load();
        return *store.Data();
    }
};

TEST_F(PersistentDataStoreTest, KeepsWhatWasSavedUntilItIsErased)
{
    auto store = Store();
    std::vector<Diary> updates;
    store.DataUpdatedEvent += Unowned([&](std::shared_ptr<Diary> diary) { updates.push_back(*diary); });
    store.Load();
    EXPECT_EQ(Files::ReadText(File()), "");

    store.Data()->Day = 8;
    // The 8 is only in the first store's memory so far, so a second store still gets the default.
    EXPECT_EQ(Loaded().Day, 7);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Files::ReadText(File()), R"({"Day":8,"Text":"default"})");

    store.Erase();
    EXPECT_EQ(Files::ReadText(File()), R"({"Day":7,"Text":"default"})");
    // Saving must not announce anything: an update from Save would carry Day 8, and both entries
    // here hold the default.
    EXPECT_EQ(updates, std::vector<Diary>(2, {7, "default"}));
}

TEST_F(PersistentDataStoreTest, AlwaysLoadsARecordAndSetsDamageAside)
{
    const std::tuple<const char*, Diary, bool> cases[] = {
        {"null", {7, "default"}, false},
        {R"({"Text": "hi", "Mood": 3})", {1, "hi"}, false},
        {R"({"Day": 3, "Te)", {7, "default"}, true},
        {R"({"Day": "three"})", {7, "default"}, true},
        {"[]", {7, "default"}, true},
    };
    for (const auto& [text, expected, isDamaged] : cases) {
        SCOPED_TRACE(text);
        Files::WriteText(File(), text);
        EXPECT_EQ(Loaded(), expected);
        // The count is compared with a bool, so damage must be reported exactly once and sound
        // text not at all.
        EXPECT_EQ(TakeErrors("is damaged"), isDamaged);
        EXPECT_EQ(Files::ReadText(isDamaged ? Folder() / "Diary.json.damaged" : File()), text);
    }
}

TEST_F(PersistentDataStoreTest, ReportsAFileThatItCannotReadOrReplace)
{
    // A folder in the file's place defeats both reading and replacing, even when the test runs as
    // root.
    Files::CreateFolder(File());
    auto store = Store();
    store.Load();
    EXPECT_EQ(store.Data()->Day, 7);
    EXPECT_EQ(TakeErrors("while reading file"), 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(TakeErrors("while writing file"), 1);
}

TEST_F(PersistentDataStoreTest, AFullOrReadOnlyDiskKeepsTheOldFile)
{
    auto store = Store();
    // Erase writes the default to disk, which gives both failures an old file to preserve.
    store.Erase();
    store.Data()->Text.assign(10'000, 'x');

    // Each failure is set up in a child, so that it ends with the child.
    const std::function<void()> failures[] = {
        [] {
            const rlimit nearlyFull{100, 100};
            // Writing past the size limit raises SIGXFSZ, which would end the child; once ignored,
            // the write fails with an error that Save can report.
            signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &nearlyFull);
        },
        [&] {
            constexpr uid_t NOBODY = 65534; // Permissions do not stop root.
            // Must come before setuid, since the new user could not change a folder that belongs
            // to root.
            std::filesystem::permissions(Folder(), std::filesystem::perms(0555));
            if (geteuid() == 0 && setuid(NOBODY) != 0)
                _exit(2);
        },
    };
    for (const auto& fail : failures) {
        const pid_t child = fork();
        if (child == 0) {
            fail();
            _exit(!store.Save() && TakeErrors("while writing file") == 1 ? 0 : 1);
        }
        int status = -1;
        waitpid(child, &status, 0);
        // The mode belongs to the folder and not to the child, so it outlives the child and is put
        // back here.
        std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(Loaded(), (Diary{7, "default"}));
        EXPECT_EQ(Files::List(Folder()).size(), 1u);
    }
}

TEST_F(PersistentDataStoreTest, AProcessKilledWhileSavingLeavesTheOldRecordOrTheNew)
{
    const Diary records[] = {{1, std::string(20'000, 'a')}, {2, std::string(30'000, 'b')}};
    const std::string texts[] = {ToJson(records[0]), ToJson(records[1])};
    const StoredFile file("Diary.json");
    file.Write(texts[0]);

    for (int run = 0; run < 200; ++run) {
        // Drawn in the parent, so that the generator moves on. Drawn in the child, each fork would
        // start from the same state and repeat one delay.
        const itimerval moment{.it_value = {.tv_usec = SharedRandom().Range(1, 3000)}};
        const pid_t child = fork();
        if (child == 0) {
            // Timers are not inherited through fork, so the child sets its own. SIGKILL cannot be
            // caught, so no clean-up runs after it.
            signal(SIGALRM, [](int) { raise(SIGKILL); });
            setitimer(ITIMER_REAL, &moment, nullptr);
            for (int next = run;; ++next)
                file.Write(texts[next % 2]);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const Diary found = Loaded();
        // A missing or damaged file would load as Day 7, which matches neither record.
        ASSERT_TRUE(found == records[0] || found == records[1]) << "run " << run;
    }
}

} // namespace

} // namespace Tavro

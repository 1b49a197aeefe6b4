#include "engine/base/Files.h"
#include "engine/ports/SystemInfo.h"
#include "sandbox/server/features/Storage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SandboxTest.h"
#include "upload/binding/Rates.h"
#include "upload/service/GcsSignedUrlUploadService.h"

#include <atomic>

namespace Ormek::Drovan {
namespace {

using Engine::Bytes;
using qem::schema::upload::ChunkStatus;
using testing::Each;
using testing::ElementsAre;

constexpr const char* BUCKET = "captures";
constexpr const char* DATE = "20261229T120000Z";

/// The whole road: the service, the upload library of the sandbox's phone and the server's storage.
class UploadServiceThreads : public Sandbox::WithSandbox<Di::EngineTest> {
protected:
    struct Outcome {
        std::atomic<int> finished{-1}; ///< -1 while running, then 0 or 1
        std::mutex lock;
        std::vector<ChunkStatus> statuses;
        std::string messages;
    };

    Authentication Signed(const std::string& method, const std::string& path)
    {
        return {GetServer().State<Sandbox::Storage>()->Sign(method, std::string(BUCKET) + "/" + path, DATE), DATE};
    }

    std::shared_ptr<DrovanUploadData> DataFor(int chunks, const std::string& target)
    {
        std::vector<ChunkData> chunkData;
        for (int index = 0; index < chunks; ++index) {
            const std::string path = target + ".part" + std::to_string(index);
            chunkData.push_back({"/" + path, Signed("PUT", path), Signed("DELETE", path)});
        }
        return std::make_shared<DrovanUploadData>(BUCKET, chunks, ComposeData{target, Signed("POST", target)},
                                                  std::move(chunkData));
    }

    std::unique_ptr<IDrovanSession> Start(const std::string& file, int chunks, std::vector<::Drovan::Rate*> rates = {})
    {
        return service.CreateDrovanUploadSession(
            topology.Stage(), (Folder() / file).string(), DataFor(chunks, "scans/room.bin"), chunks, rates,
            [this](bool succeeded) { outcome.finished = succeeded; },
            [this](const IDrovanUploadChunkResponse& response) {
                const std::lock_guard guard(outcome.lock);
                outcome.statuses.push_back(response.Status());
                outcome.messages += response.StatusMessage().value_or("") + "; ";
            });
    }

    /// Steps the session each frame, as its caller would.
    bool RunToEnd(IDrovanSession& session, double seconds = 30)
    {
        return RunUntil(
            [&] {
                if (!session.IsFinished())
                    session.Process();
                return session.IsFinished();
            },
            seconds);
    }

    Bytes WriteFile(const std::string& name, size_t size)
    {
        Bytes bytes(size);
        for (size_t index = 0; index < size; ++index)
            bytes[index] = static_cast<uint8_t>(index * 7 + 3);
        Engine::Files::Write(Folder() / name, bytes);
        return bytes;
    }

    std::map<std::string, Bytes> Objects() { return GetServer().State<Sandbox::Storage>()->objects; }

    GcsSignedUrlUploadService service;
    BackendTopology topology;
    Outcome outcome;
};

TEST_F(UploadServiceThreads, ComposesTheChunksIntoTheTargetAndDeletesThem)
{
    const struct {
        size_t size;
        int chunks;
        int emptyChunks;
    } cases[] = {{100'003, 4, 0}, {10, 3, 0}, {2, 3, 2}};
    for (const auto& each : cases) {
        outcome.finished = -1;
        outcome.statuses.clear();
        const Bytes file = WriteFile("room.bin", each.size);
        const auto session = Start("room.bin", each.chunks);
        ASSERT_TRUE(RunToEnd(*session)) << each.size;
        EXPECT_EQ(TakeErrors("Filestream is reading empty byte"), each.emptyChunks);
        EXPECT_EQ(outcome.finished, 1);
        EXPECT_EQ(outcome.statuses, std::vector<ChunkStatus>(each.chunks, ChunkStatus::stored)) << outcome.messages;
        const auto objects = Objects();
        ASSERT_EQ(objects.size(), 1u) << "the parts are deleted";
        EXPECT_EQ(objects.at("captures/scans/room.bin"), file);
    }
}

TEST_F(UploadServiceThreads, AWifiOnlyRateHoldsTheChunksUntilTheNetworkChanges)
{
    WriteFile("room.bin", 4000);
    Engine::SystemInfo& system = GetDevice().System();
    system.reachability = Engine::Reachability::CarrierNetwork;
    const auto wifi = ::Drovan::WifiOnlyRate::Make(Engine::Duration::FromMilliseconds(5));
    const auto session = Start("room.bin", 4, {wifi.get()});
    EXPECT_FALSE(RunToEnd(*session, 2));
    EXPECT_TRUE(Objects().empty());

    system.reachability = Engine::Reachability::LocalNetwork;
    ASSERT_TRUE(RunToEnd(*session));
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_EQ(Objects().size(), 1u);
    session->Dispose();
    EXPECT_TRUE(session->IsFinished());
    wifi->Dispose();
}

TEST_F(UploadServiceThreads, FailsAndLeavesNothingWhenAChunkCannotBeFetchedOrStored)
{
    {
        const auto session = Start("missing.bin", 4);
        ASSERT_TRUE(RunToEnd(*session));
        EXPECT_EQ(TakeErrors("Failed to fetch chunk 0"), 1);
        EXPECT_EQ(outcome.finished, 0);
        EXPECT_THAT(outcome.statuses, ElementsAre(ChunkStatus::bad_state));
    }
    // A folder opens as a stream but is no file to read.
    outcome.finished = -1;
    outcome.statuses.clear();
    {
        const auto session = Start("", 4);
        ASSERT_TRUE(RunToEnd(*session));
        EXPECT_EQ(TakeErrors("Failed to fetch chunk"), 1);
        EXPECT_EQ(outcome.finished, 0);
        EXPECT_TRUE(Objects().empty());
    }
    outcome.finished = -1;
    outcome.statuses.clear();
    WriteFile("room.bin", 4000);
    GetServer().Inject("/storage/captures/scans/room.bin.part2", Sandbox::Fault::Refuse(403));
    const auto session = Start("room.bin", 4);
    ASSERT_TRUE(RunToEnd(*session));
    EXPECT_EQ(outcome.finished, 0);
    EXPECT_THAT(outcome.statuses, ElementsAre(ChunkStatus::stored, ChunkStatus::stored, ChunkStatus::rejected));
    EXPECT_TRUE(Objects().empty()) << "the parts written before are deleted";

    EXPECT_THROW(Start("room.bin", 0), Engine::ArgumentError);
}

TEST(GcsInfoProvider, StripsOneLeadingSlash)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b", "a/b"}, {"\\a", "a"}, {"//a", "/a"}, {"a/b", "a/b"}, {"", ""}};
    for (const auto& [path, stripped] : cases)
        EXPECT_EQ(GcsInfoProvider::StripFilePathSlash(path), stripped) << path;
}

} // namespace
} // namespace Ormek::Drovan

/*
 * Judges each upload from two sides: the session's callbacks write its outcome to shared counters,
 * and the server's object map shows what was really kept. Start signs the requests and creates a
 * session, RunToEnd drives it, and Play compares both records afterwards. The uploads share one
 * storage and one target, so each success is cleared away before the next upload, while the failed
 * ones have to leave the map empty by themselves.
 */
#include "engine/base/Files.h"
#include "engine/ports/SystemInfo.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/features/upload/Storage.h"
#include "upload/binding/Rates.h"
#include "upload/service/GcsSignedUrlUploadService.h"

#include <atomic>

// An application that embeds the client uploads a room scan to the server's storage in four chunks: once over Wi-Fi,
// once held back while the phone is on its carrier's network, then a scan that is missing and one whose chunk the
// storage refuses, which end in failure and leave nothing behind.

namespace Sandbox {

namespace {

using namespace Ormek::Drovan;

// Play spells out the paths built from the bucket and the target, once as the stored object's key
// and once for the injected fault, so a change here has to be made there too.
constexpr const char* BUCKET = "captures";
constexpr const char* TARGET = "scans/room.bin";
constexpr const char* DATE = "20261229T120000Z";
constexpr int CHUNKS = 4;
// Four does not divide this: 4 times 62,500 leaves one byte over, so the chunks cannot all be
// equal and a lost remainder would show in the comparison.
constexpr size_t SCAN_BYTES = 250'001;

// The callbacks hold their own copies of the counters' pointers, so they write to the same
// counters after Start has returned this by value. An ended upload leaves 1 in finished for
// success and 0 for failure.
struct Upload {
    std::unique_ptr<IDrovanSession> session;
    std::shared_ptr<std::atomic<int>> finished = std::make_shared<std::atomic<int>>(-1); ///< -1 while running
    std::shared_ptr<std::atomic<int>> stored = std::make_shared<std::atomic<int>>(0);
};

// The signature covers the method and the path, so one made for PUT does not serve for DELETE. The
// path comes without a leading slash, as the bucket and the slash are added here.
Authentication Signed(Server& server, const std::string& method, const std::string& path)
{
    return {server.State<Storage>()->Sign(method, std::string(BUCKET) + "/" + path, DATE), DATE};
}

// The rates are passed as plain pointers and stay the caller's, who has to keep them alive while
// the session runs.
Upload Start(Journey& journey, const Engine::Guid& stage, const std::filesystem::path& file,
             std::vector<::Drovan::Rate*> rates = {})
{
    std::vector<ChunkData> chunks;
    for (int index = 0; index < CHUNKS; ++index) {
        const std::string path = std::string(TARGET) + ".part" + std::to_string(index);
        // A chunk carries a signed DELETE beside its PUT because its part, room.bin.part0 for the
        // first, has to go again after composing or after a failure.
        chunks.push_back({path, Signed(journey.GetServer(), "PUT", path), Signed(journey.GetServer(), "DELETE", path)});
    }
    auto data = std::make_shared<DrovanUploadData>(
        BUCKET, CHUNKS, ComposeData{std::string("/") + TARGET, Signed(journey.GetServer(), "POST", TARGET)},
        std::move(chunks));
    Upload upload;
    upload.session = GcsSignedUrlUploadService().CreateDrovanUploadSession(
        stage, file.string(), data, CHUNKS, rates,
        [finished = upload.finished](bool succeeded) { *finished = succeeded; },
        [stored = upload.stored](const IDrovanUploadChunkResponse& response) {
            if (response.Status() == qem::schema::upload::ChunkStatus::stored)
                ++*stored;
        });
    return upload;
}

/// Steps the session each frame until it ends, as its application would.
void RunToEnd(Journey& journey, Upload& upload, std::string_view what)
{
    journey.WaitFor(what, [&] {
        if (!upload.session->IsFinished())
            upload.session->Process();
        // Asked again after the step, so that a session which ends in this frame ends the wait in
        // it too.
        return upload.session->IsFinished();
    });
}

std::map<std::string, Bytes> Objects(Journey& journey)
{
    return journey.GetServer().State<Storage>()->objects;
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMapUnseen(journey);
    const std::filesystem::path scan = journey.DataFolder() / "room-scan.bin";
    Bytes bytes(SCAN_BYTES);
    // The first term alone repeats every 256 bytes; the second shifts the pattern every 997. Byte
    // 0 is 0, byte 256 is 0 again, but byte 1,024 is 1.
    for (size_t index = 0; index < bytes.size(); ++index)
        bytes[index] = static_cast<uint8_t>(index * 31 + index / 997);
    Files::Write(scan, bytes);
    BackendTopology topology;

    Upload first = Start(journey, topology.Stage(), scan);
    RunToEnd(journey, first, "the scan uploaded");
    journey.Expect(*first.finished == 1 && *first.stored == CHUNKS, "four chunks stored and the upload a success");
    journey.Expect(Objects(journey).size() == 1 && Objects(journey).at("captures/scans/room.bin") == bytes,
                   "the composed object equals the scan, and its parts are gone");
    first.session->Dispose();
    // The next upload is checked for having stored nothing while it is held back, which this
    // object would spoil.
    journey.GetServer().State<Storage>()->objects.clear();

    SystemInfo& phone = journey.GetDevice().System();
    phone.reachability = Reachability::CarrierNetwork;
    const auto wifi = ::Drovan::WifiOnlyRate::Make(Duration::FromMilliseconds(20));
    Upload held = Start(journey, topology.Stage(), scan, {wifi.get()});
    // Stepped by hand for a fixed number of frames, since RunToEnd would wait for an end that must
    // not come yet.
    for (int frame = 0; frame < 120; ++frame) {
        held.session->Process();
        journey.RunFrames();
    }
    journey.Expect(*held.finished == -1 && Objects(journey).empty(), "no chunk sent over the carrier's network");
    // The same session goes on from here, so this also shows that being held back did not end it.
    phone.reachability = Reachability::LocalNetwork;
    RunToEnd(journey, held, "the held scan uploaded on Wi-Fi");
    journey.Expect(*held.finished == 1 && Objects(journey).size() == 1, "the held scan composed");
    held.session->Dispose();
    // The session was given a pointer to this rate, so the session is disposed of first.
    wifi->Dispose();
    journey.GetServer().State<Storage>()->objects.clear();

    journey.Log().ExpectError("Failed to fetch chunk 0");
    Upload missing = Start(journey, topology.Stage(), journey.DataFolder() / "no-such-scan.bin");
    RunToEnd(journey, missing, "the missing scan's upload to end");
    journey.Expect(*missing.finished == 0 && Objects(journey).empty(), "a missing scan fails and stores nothing");

    // Parts count from 0, so this refuses the third chunk, and only once. Parts 0 and 1 make the
    // expected count of 2; a count of 3 would mean that another chunk was stored despite the
    // refusal.
    journey.GetServer().Inject("/storage/captures/scans/room.bin.part2", Fault::Refuse(403), {.times = 1});
    Upload refused = Start(journey, topology.Stage(), scan);
    RunToEnd(journey, refused, "the refused upload to end");
    journey.Expect(*refused.finished == 0 && *refused.stored == 2, "the refused chunk ends the upload");
    journey.Expect(Objects(journey).empty(), "the chunks stored before it are deleted");
    topology.Dispose();
}

const Script SCRIPT("Uploads a room scan in chunks to the server's storage", &Play);

} // namespace

} // namespace Sandbox

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "protocol/platform/ClientTelemetryPlatform.h"
#include "telemetry/prelogin/PreLoginTelemetryStorage.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>

using namespace Tavro;
using Veltrix::Platform::Analytics::Telemetry::ClientTelemetryBatchProto;

namespace {

const std::filesystem::path& Folder()
{
    static const TempFolder folder;
    return folder.Path();
}

} // namespace

// A stored pre-login batch as a crash or a full disk left it: the pop reads it as the batch it holds or drops it, and
// still reads the batch beside it; no file of the prefix stays behind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LogSink quiet([](LogLevel, std::string_view) {});
    Files::RemoveAll(Folder());
    PreLoginTelemetryStorage storage(Folder());
    const Engine::Bytes contents(data, data + size);
    Files::Write(Folder() / "prelogin-0-0.dat", contents);
    const ClientTelemetryBatchProto good{.ApiVersion = "1"};
    if (!storage.WriteToDisk(good, "prelogin"))
        std::abort();

    const auto batches = storage.PopTelemetryFromDisk("prelogin");
    if (std::ranges::count(batches, good) == 0 || !Files::List(Folder()).empty())
        std::abort();
    if (batches.size() == 2) {
        const auto& fuzzed = batches[0] == good ? batches[1] : batches[0];
        if (fuzzed.ToBytes() != ClientTelemetryBatchProto::Parse(contents).ToBytes())
            std::abort();
    }
    return 0;
}

#include "engine/base/Files.h"
#include "platform/telemetry/TelemetryFileManager.h"
#include "protocol/platform/ClientTelemetryPlatform.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>

using namespace Veltrix::Platform::Analytics::Telemetry;

namespace {

const std::filesystem::path& Folder()
{
    static const Engine::TempFolder folder;
    return folder.Path();
}

} // namespace

// A stored fallback file: it is read back as the batch it holds, or set aside whole; it never stops the pass, and
// the file after it is always read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Files::RemoveAll(Folder());
    TelemetryFileManager manager(Folder().string());
    const Engine::Bytes contents(data, data + size);
    const ClientTelemetryBatchProto good{.ApiVersion = "1"};
    Engine::Files::Write(Folder() / "_1_1.dat", contents);
    Engine::Files::Write(Folder() / "_2_2.dat", good.ToBytes());

    const auto stored = manager.PopTelemetryFromDisk("");
    if (stored.empty() || stored.back().FileName != "_2_2.dat" || *stored.back().Batch != good)
        std::abort();
    const bool isReadable = stored.size() == 2;
    if (isReadable && stored[0].Batch->ToBytes() != ClientTelemetryBatchProto::Parse(contents).ToBytes())
        std::abort();
    if (!isReadable && Engine::Files::Read(Folder() / "_1_1.dat.unreadable") != contents)
        std::abort();
    for (const auto& batch : stored)
        manager.Settle(batch.FileName, true);
    Engine::Files::RemoveAll(Folder());
    return 0;
}

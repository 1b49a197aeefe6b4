#include "engine/base/Files.h"
#include "platform/telemetry/TelemetryFileManager.h"
#include "platform/telemetry/TelemetryRecorderUtilities.h"
#include "platform/telemetry/TelemetryUploader.h"
#include "tests/platform/telemetry/TelemetryTest.h"

#include <thread>

namespace Veltrix::Platform::Analytics::Telemetry {
namespace {

namespace Downloader = ClientTelemetrySettingsDownloader;
using Quarnix::RpcStatus;

using TelemetryPipelineThreads = TelemetryTest;

TEST_F(TelemetryPipelineThreads, StoresReadsBackAndUploadsWhileWorkersWrite)
{
    constexpr int ROUNDS = 40;
    auth.SetConnected(true);
    Downloader::Initialize(&rpc, &auth, nullptr, nullptr, true);
    auto files = std::make_shared<TelemetryFileManager>(DataFolder().string());
    TelemetryUploader uploader(&rpc, &auth, files, {});
    uploader.ConditionalFlush();
    int recorded = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        for (int i = 0; i < 5; ++i, ++recorded)
            uploader.AddEvent(TelemetryRecorderUtilities::CreateTelemetryRecordProto(Bytes(20, 1), 1),
                              round % 2 ? TelemetryScopeId::GAME : TelemetryScopeId::COMMON);
        // Writes go to the workers while the main thread reads back what is already stored.
        uploader.Pause();
        uploader.Flush();
        uploader.Resume();
        uploader.ConditionalFlush();
        RunFrames();
        rpc.Answer(COLLECT, round % 3 ? RpcStatus::Success : RpcStatus::ServerError);
    }
    // Each pass sends what is stored and answers it; the workers are idle before every frame, so once the folder is
    // empty every batch was answered.
    ASSERT_TRUE(RunUntil([&] {
        uploader.ConditionalFlush();
        rpc.Answer(COLLECT, RpcStatus::Success);
        return Files::List(DataFolder()).empty();
    })) << Files::List(DataFolder()).size()
        << " files left";
    int delivered = 0;
    for (const auto& sent : rpc.sent) {
        if (sent.request->Method() == COLLECT)
            delivered += static_cast<int>(sent.request->Payload().As<ClientTelemetryBatchProto>().Events.size());
    }
    EXPECT_TRUE(Files::List(DataFolder()).empty());
    EXPECT_GE(delivered, recorded); // Each at least once: a refused batch is dropped, a cut-off one sent again.
    TakeErrors("Rpc upload error status");
}

TEST_F(TelemetryPipelineThreads, LogsFromManyThreadsWhileHandlersRegister)
{
    constexpr int LINES = 200;
    std::vector<std::jthread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([] {
            const InternalLogHandler logger(LogOptions::Flush);
            for (int i = 0; i < LINES; ++i)
                logger.Info("line {0}", i);
        });
    }
    std::vector<std::shared_ptr<RecordingLogHandler>> late;
    for (int i = 0; i < 10; ++i) {
        late.push_back(std::make_shared<RecordingLogHandler>());
        LogService::RegisterLogHandler(late.back());
    }
    writers.clear();
    EXPECT_EQ(log->Count("[CTEL_PLAT] [Flush]: line"), 4 * LINES);
}

} // namespace
} // namespace Veltrix::Platform::Analytics::Telemetry

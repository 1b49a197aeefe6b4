#include "engine/base/Bytes.h"
#include "telemetry/crash/CrashReporterImpl.h"

#include <cstdlib>

using Veltrix::FirebaseCrashlytics::Internal::Impl;

// A stack trace from a report: every frame it yields must be a whole one, taken from a line of the trace.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view trace = Engine::AsText({data, size});
    const size_t lineCount = static_cast<size_t>(std::count(trace.begin(), trace.end(), '\n')) + 1;
    const auto frames = Impl::ParseStackTraceString(trace);
    if (frames.size() > lineCount)
        std::abort();
    for (const auto& frame : frames) {
        if (frame.className.empty() || frame.method.empty() || frame.file.empty() || frame.line.empty())
            std::abort();
        if (frame.method.find('.') != std::string::npos)
            std::abort();
    }
    return 0;
}

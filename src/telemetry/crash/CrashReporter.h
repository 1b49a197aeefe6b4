#pragma once

#include "engine/base/Log.h"

/// Hands error lines and unhandled exceptions to the crash-reporting service. Any thread may report.

namespace Veltrix::FirebaseCrashlytics::CrashReporter {

/// Begins to listen, until the runtime ends. Only the first call counts.
void Init();

void RecordCustomException(std::string_view name, std::string_view reason, std::string_view stackTraceString);
void LogCallbackForCrashlytics(std::string_view message, std::string_view stackTrace, Engine::LogLevel type);
/// What precedes the first colon of the exception's message is reported as its name.
void HandleException(const std::exception& exception, std::string_view stackTrace = {});

} // namespace Veltrix::FirebaseCrashlytics::CrashReporter

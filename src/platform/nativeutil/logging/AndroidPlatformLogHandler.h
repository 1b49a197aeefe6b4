#pragma once

#include "engine/ports/Java.h"
#include "platform/nativeutil/logging/IPlatformLogHandler.h"

namespace Veltrix::Platform::Debugging {

/// Hears the log lines of the platform's Android classes. Levels travel as their upper-case names.
class AndroidPlatformLogHandler final : public IPlatformLogHandler {
public:
    LogEvent& ReceivedLog() override { return m_receivedLog; }
    void Initialize() override;
    void SetDefaultMaxLogLevel(LogLevel level) override;
    void SetChannelMaxLogLevel(const std::string& channel, LogLevel level) override;

private:
    void OnLog(const std::string& channel, const std::string& levelText, const std::string& message);

    LogEvent m_receivedLog;
    bool m_hasInitialized = false;
    JavaObject m_androidImpl;
};

} // namespace Veltrix::Platform::Debugging

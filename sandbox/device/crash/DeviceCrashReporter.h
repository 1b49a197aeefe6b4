#pragma once

#include "sandbox/device/JavaClasses.h"

#include <mutex>

namespace Sandbox {

/// The phone's crash-reporting library and the activity's "ReportCrash", which note what they are handed. Any thread.
class DeviceCrashReporter final : public virtual Object {
public:
    struct Frame {
        std::string className;
        std::string method;
        std::string file;
        int32_t line = 0;
        bool operator==(const Frame&) const = default;
    };
    /// One exception handed to the library.
    struct LoggedException {
        std::string message;
        std::vector<Frame> stackTrace;
    };
    /// One call of "ReportCrash".
    struct CrashReport {
        std::string message;
        std::string stackTrace;
        std::string type;
    };

    explicit DeviceCrashReporter(JavaClasses& java);

    std::vector<LoggedException> Exceptions() const;
    std::vector<CrashReport> Reports() const;

private:
    JavaObject MakeException(const std::string& message);
    void LogException(const JavaObject& exception);
    void ReportCrash(const std::string& message, const std::string& stackTrace, const std::string& type);

    mutable std::mutex m_mutex;
    std::vector<LoggedException> m_exceptions;
    std::vector<CrashReport> m_reports;
};

} // namespace Sandbox

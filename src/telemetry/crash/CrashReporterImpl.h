#pragma once

#include "engine/base/Log.h"
#include "engine/base/Pattern.h"
#include "engine/ports/Java.h"

#include <memory>
#include <mutex>
#include <optional>

namespace Veltrix::FirebaseCrashlytics::Internal {

/// One line of a stack trace. A frame without file information names its class as the file, and line "0".
struct StackFrame {
    std::string className;
    std::string method;
    std::string file;
    std::string line;

    bool operator==(const StackFrame&) const = default;
};

/// Reports to the log only; the base of the device's implementation.
class Impl {
public:
    static constexpr std::string_view KitName = "Crashlytics";
    static constexpr std::string_view UNKNOWN_FILE = "<filename unknown>";
    static constexpr std::string_view StringDelimiters[] = {"\n"};

    static const Pattern& FrameRegexWithoutFileInfo();
    static const Pattern& FrameRegexWithFileInfo();

    virtual ~Impl() = default;

    virtual void RecordCustomException(std::string_view name, std::string_view reason,
                                       std::string_view stackTraceString);
    virtual void LogCallbackForCrashlytics(std::string_view message, std::string_view stackTrace,
                                           Engine::LogLevel type);

    /// The device's implementation, on every platform.
    static std::unique_ptr<Impl> Make();
    /// An information line that begins "[Crashlytics]: ".
    static void Log(std::string_view message);
    static std::optional<StackFrame> ParseFrameString(const Pattern& regex, std::string_view frame);
    /// Empty when the first line is no frame of either form.
    static std::vector<StackFrame> ParseStackTraceString(std::string_view stackTrace);
};

/// Reports through the crash reporter's Java library and the activity's "ReportCrash".
class AndroidImpl final : public Impl {
public:
    struct JavaInteropException : Engine::Error {
        using Error::Error;
    };

    void RecordCustomException(std::string_view name, std::string_view reason,
                               std::string_view stackTraceString) override;
    void LogCallbackForCrashlytics(std::string_view message, std::string_view stackTrace,
                                   Engine::LogLevel type) override;

private:
    /// Throws JavaInteropException when there is none.
    JavaObject CurrentActivity();

    std::mutex m_mutex;
    JavaObject m_activity;
};

/// The name that the Java side knows a log level by: "Error", "Assert", "Warning", "Log" or "Exception".
std::string_view LogTypeName(Engine::LogLevel type);

} // namespace Veltrix::FirebaseCrashlytics::Internal

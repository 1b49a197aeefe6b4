/*
 * Stands in for the Java classes through which a game reports exceptions and crashes, and records
 * what arrives. The constructor binds the Java names to methods here; LogException later reads
 * back the objects that MakeException and MakeStackTraceElement built. One mutex guards both
 * records.
 */
#include "sandbox/device/crash/DeviceCrashReporter.h"

#include "sandbox/device/Device.h"

namespace Sandbox {

namespace {

constexpr const char* EXCEPTION = "java.lang.Exception";
constexpr const char* STACK_TRACE_ELEMENT = "java.lang.StackTraceElement";
constexpr const char* CRASHLYTICS = "com.crashlytics.android.Crashlytics";

const Device::Extension CRASH_REPORTER([](Device& device) { device.Add<DeviceCrashReporter>(device.Java()); });

// The field names must match those that LogException reads, or the frame cannot be read back.
JavaObject MakeStackTraceElement(const std::string& className, const std::string& method, const std::string& file,
                                 int32_t line)
{
    return JavaProxy(STACK_TRACE_ELEMENT)
        .Field("declaringClass", className)
        .Field("methodName", method)
        .Field("fileName", file)
        .Field("lineNumber", line)
        .ToObject();
}

} // namespace

DeviceCrashReporter::DeviceCrashReporter(JavaClasses& java)
{
    java.Define(EXCEPTION).Method(JavaObject::CONSTRUCTOR, this, &DeviceCrashReporter::MakeException);
    java.Define(STACK_TRACE_ELEMENT).Method(JavaObject::CONSTRUCTOR, Unowned(&MakeStackTraceElement));
    java.Define(CRASHLYTICS).Method("logException", this, &DeviceCrashReporter::LogException);
    java.Activity().Method("ReportCrash", this, &DeviceCrashReporter::ReportCrash);
}

// Copies under the lock, so the caller can go through the result while other threads add to the
// record.
std::vector<DeviceCrashReporter::LoggedException> DeviceCrashReporter::Exceptions() const
{
    const std::lock_guard lock(m_mutex);
    return m_exceptions;
}

std::vector<DeviceCrashReporter::CrashReport> DeviceCrashReporter::Reports() const
{
    const std::lock_guard lock(m_mutex);
    return m_reports;
}

// Both closures share one trace through the pointer, which keeps it alive as long as either of
// them. Each exception has its own, empty until setStackTrace replaces it.
JavaObject DeviceCrashReporter::MakeException(const std::string& message)
{
    // The trace is kept beside the object, as the Java class keeps it inside.
    const auto trace = std::make_shared<std::vector<JavaObject>>();
    return JavaProxy(EXCEPTION)
        .Field("detailMessage", message)
        .Method("setStackTrace", Unowned([trace](std::vector<JavaObject> elements) { *trace = std::move(elements); }))
        .Method("getStackTrace", Unowned([trace] { return *trace; }))
        .ToObject();
}

void DeviceCrashReporter::LogException(const JavaObject& exception)
{
    LoggedException logged{exception.Get<std::string>("detailMessage"), {}};
    for (const JavaObject& element : exception.Call<std::vector<JavaObject>>("getStackTrace")) {
        // Filled by position, so the order must follow the members of Frame.
        logged.stackTrace.push_back({element.Get<std::string>("declaringClass"), element.Get<std::string>("methodName"),
                                     element.Get<std::string>("fileName"), element.Get<int32_t>("lineNumber")});
    }
    // Locked only now, so that no Java object is read or called while the mutex is held.
    const std::lock_guard lock(m_mutex);
    m_exceptions.push_back(std::move(logged));
}

void DeviceCrashReporter::ReportCrash(const std::string& message, const std::string& stackTrace,
                                      const std::string& type)
{
    const std::lock_guard lock(m_mutex);
    // Also by position: message, stack trace, then type, as CrashReport declares them.
    m_reports.push_back({message, stackTrace, type});
}

} // namespace Sandbox

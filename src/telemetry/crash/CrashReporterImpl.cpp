/*
 * Turns a textual stack trace into Java stack frames and hands exceptions and error lines to the
 * Java side. ParseStackTraceString picks one of two frame patterns from the first line and applies
 * it to all lines through ParseFrameString. AndroidImpl then builds a Java exception from the
 * frames, or passes a line to the activity, which it looks up on first need and keeps. Failures
 * leave as exceptions, which the caller has to catch.
 */
#include "telemetry/crash/CrashReporterImpl.h"

#include "engine/base/Text.h"

#include <charconv>

namespace Veltrix::FirebaseCrashlytics::Internal {

namespace {

// Dots match any character, as in a line of the runtime's traces.
constexpr std::string_view FRAME_ARGS = R"(\s?\(.*\))";
// The class part is greedy and the method part admits no dot, so the last dot before the arguments
// divides them: "Game.Menu.Open (Int32 id)" gives class "Game.Menu" and method "Open".
constexpr std::string_view FRAME_WITHOUT_FILE_INFO = R"((?<class>[^\s]+)\.(?<method>[^\s\.]+))";
// The greedy start runs to the last separator that still fits, which strips the directories: "
// [0x00012] in /src/ui/Menu.cs:42" gives file "Menu.cs" and line "42".
constexpr std::string_view FRAME_FILE_INFO = R"( .*[/|\\](?<file>.+):(?<line>\d+))";

constexpr std::string_view JAVA_EXCEPTION = "java.lang.Exception";
constexpr std::string_view JAVA_STACK_TRACE_ELEMENT = "java.lang.StackTraceElement";
constexpr std::string_view CRASHLYTICS = "com.crashlytics.android.Crashlytics";

/// A line number that does not fit counts as unknown.
int32_t ParseLine(std::string_view text)
{
    int32_t line = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), line);
    // The whole text has to be used up: "42" gives 42, while "42a" and a number beyond the int32_t
    // range both give 0.
    return error == std::errc() && end == text.data() + text.size() ? line : 0;
}

} // namespace

const Pattern& Impl::FrameRegexWithoutFileInfo()
{
    // Built on the first call and then shared; the language makes that initialization happen once
    // even when several threads arrive together.
    static const Pattern pattern(fmt::format("(?s){}{}", FRAME_WITHOUT_FILE_INFO, FRAME_ARGS));
    return pattern;
}

const Pattern& Impl::FrameRegexWithFileInfo()
{
    static const Pattern pattern(fmt::format("(?s){}{}{}", FRAME_WITHOUT_FILE_INFO, FRAME_ARGS, FRAME_FILE_INFO));
    return pattern;
}

void Impl::RecordCustomException(std::string_view name, std::string_view reason, std::string_view /*stackTrace*/)
{
    Log(fmt::format("Would record custom exception if running on a physical device: {}, {}", name, reason));
}

void Impl::LogCallbackForCrashlytics(std::string_view /*message*/, std::string_view /*stackTrace*/,
                                     Engine::LogLevel /*type*/)
{
}

std::unique_ptr<Impl> Impl::Make()
{
    return std::make_unique<AndroidImpl>();
}

void Impl::Log(std::string_view message)
{
    Engine::LogInfo("[{}]: {}", KitName, message);
}

std::optional<StackFrame> Impl::ParseFrameString(const Pattern& regex, std::string_view frame)
{
    const std::optional<Pattern::Match> match = regex.FindIn(frame);
    if (!match)
        return std::nullopt;
    const std::optional<std::string> className = match->Group("class");
    const std::optional<std::string> method = match->Group("method");
    if (!className || !method)
        return std::nullopt;
    // Where the pattern yields no file or line, the class name and "0" stand in, so a StackFrame
    // has all four fields filled from either pattern.
    StackFrame parsed{*className, *method, match->Group("file").value_or(*className),
                      match->Group("line").value_or("0")};
    // The placeholder names no real file, so the frame takes the same form as one without file
    // information, and its line number goes too.
    if (parsed.file == UNKNOWN_FILE) {
        parsed.file = parsed.className;
        parsed.line = "0";
    }
    return parsed;
}

std::vector<StackFrame> Impl::ParseStackTraceString(std::string_view stackTrace)
{
    const std::vector<std::string> lines = Text::Split(stackTrace, Impl::StringDelimiters[0]);
    const Pattern* regex = nullptr;
    // The first line decides for the whole trace. Under the pattern with file information, later
    // lines that lack it are left out; under the other, later lines that have it still match but
    // lose their file and line. The fuller pattern is tried first because the shorter one also
    // matches its lines.
    if (FrameRegexWithFileInfo().CountIn(lines.front(), 2) == 1)
        regex = &FrameRegexWithFileInfo();
    else if (FrameRegexWithoutFileInfo().CountIn(lines.front(), 2) == 1)
        regex = &FrameRegexWithoutFileInfo();
    else
        return {};
    std::vector<StackFrame> frames;
    for (const std::string_view line : lines) {
        if (std::optional<StackFrame> frame = ParseFrameString(*regex, line))
            frames.push_back(std::move(*frame));
    }
    return frames;
}

void AndroidImpl::RecordCustomException(std::string_view name, std::string_view reason,
                                        std::string_view stackTraceString)
{
    // The references live until the report has been made.
    std::vector<JavaObject> references;
    // The Java class is the same for every report, so the name travels in the text: "LoadError"
    // and "no icon" become "LoadError : no icon".
    const JavaObject exception = JavaObject::New(JAVA_EXCEPTION, fmt::format("{} : {}", name, reason));
    references.push_back(exception);
    std::vector<JavaObject> elements;
    for (const StackFrame& frame : ParseStackTraceString(stackTraceString)) {
        // The argument order is that of Java's StackTraceElement constructor: declaring class,
        // method, file, line.
        elements.push_back(JavaObject::New(JAVA_STACK_TRACE_ELEMENT, frame.className, frame.method, frame.file,
                                           ParseLine(frame.line)));
        references.push_back(elements.back());
    }
    // Replaces the trace that Java recorded when the exception was constructed, which would show
    // this call and not the place of the failure. With no parsed frames the trace becomes empty.
    exception.Call("setStackTrace", elements);
    const JavaObject crashlytics = JavaObject::Class(CRASHLYTICS);
    references.push_back(crashlytics);
    crashlytics.Call("logException", exception);
    references.clear();
}

void AndroidImpl::LogCallbackForCrashlytics(std::string_view message, std::string_view stackTrace,
                                            Engine::LogLevel type)
{
    // The log sink passes on lines of other levels too; they stop here, before the activity is
    // looked up.
    if (type != Engine::LogLevel::Error && type != Engine::LogLevel::Exception)
        return;
    CurrentActivity().Call("ReportCrash", message, stackTrace, LogTypeName(type));
}

JavaObject AndroidImpl::CurrentActivity()
{
    const std::lock_guard lock(m_mutex);
    // Only a found activity is kept, so after a failure the next call looks again. The caller gets
    // its own JavaObject and makes its Java call after the lock is released.
    if (!m_activity)
        m_activity = Java::Activity();
    if (!m_activity)
        throw JavaInteropException("Couldn't get an instance of the Crashlytics class!");
    return m_activity;
}

std::string_view LogTypeName(Engine::LogLevel type)
{
    switch (type) {
    case Engine::LogLevel::Info:
        return "Log";
    case Engine::LogLevel::Warning:
        return "Warning";
    case Engine::LogLevel::Error:
        return "Error";
    case Engine::LogLevel::Exception:
        return "Exception";
    }
    // Reached only by a value that matches none of the cases above.
    return "Log";
}

} // namespace Veltrix::FirebaseCrashlytics::Internal

#include "debug/api/bugreporter/BugReport.h"

#include "core/api/rpc/HttpEncoder.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace Tavro {

namespace {

// Every \r and \n here is the two characters of a JSON escape, as the text stands inside a JSON string.
constexpr std::string_view DESCRIPTION_FORMAT =
    "{0}\\r\\n\\r\\nServer URL: {1}\\r\\n\\r\\nPlayer Codename: {2}\\r\\n\\r\\nDevice Info: {3}\\r\\n\\r\\n"
    "Battery Info: {4}\\r\\n\\r\\nCurrent Time (UTC): {5}\\r\\n\\r\\nLast Server Timestamp (UTC): {6}\\r\\n\\r\\n"
    "Current Scene: {7}\\r\\n\\r\\nCurrent View Controller: {8}\\r\\n\\r\\nLogs:\\r\\n{9}";

constexpr std::string_view NO_LOGS = "No Logs";

/// Escaped for a JSON string, in ASCII.
std::string Escaped(std::string_view text)
{
    return BugReportBody::ToAscii(HttpEncoder::JavaScriptStringEncode(text));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// The length of the escape or character that begins at `at` of an escaped text.
size_t StepAt(std::string_view escaped, size_t at)
{
    if (escaped[at] != '\\' || at + 1 >= escaped.size())
        return 1;
    return std::min(escaped[at + 1] == 'u' ? size_t{6} : size_t{2}, escaped.size() - at);
}

/// The first place at or after `count` where no escape is cut.
size_t BoundaryFrom(std::string_view escaped, size_t count)
{
    size_t at = 0;
    while (at < count && at < escaped.size())
        at += StepAt(escaped, at);
    return std::min(at, escaped.size());
}

/// The last place at or before `count` where no escape is cut.
size_t BoundaryUpTo(std::string_view escaped, size_t count)
{
    size_t at = 0;
    while (at < escaped.size()) {
        const size_t next = at + StepAt(escaped, at);
        if (next > count)
            break;
        at = next;
    }
    return at;
}

/// Removes what counts as a control character in the text: below a blank, DEL, and U+0080 to U+009F.
std::string WithoutControls(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<uint8_t>(text[i]);
        if (byte < 0x20 || byte == 0x7f)
            continue;
        if (byte == 0xc2 && i + 1 < text.size() && static_cast<uint8_t>(text[i + 1]) >= 0x80
            && static_cast<uint8_t>(text[i + 1]) <= 0x9f) {
            ++i;
            continue;
        }
        kept += text[i];
    }
    return kept;
}

std::string Format(const BugReporterInformationData& data, std::string_view description, std::string_view logs)
{
    // Every value stands inside the issue's JSON string: a quote in a device's name must not break the body.
    return fmt::format(fmt::runtime(DESCRIPTION_FORMAT), description, Escaped(data.ServerUrl), Escaped(data.Codename),
                       Escaped(data.DeviceInfo), Escaped(data.BatteryInfo), Escaped(data.CurrentTimestamp),
                       Escaped(data.LastServerTimestamp), Escaped(data.CurrentScene),
                       Escaped(data.CurrentViewController), logs);
}

} // namespace

std::string BugReporterConsoleLog::ToString(std::string_view culture) const
{
    return fmt::format("Time [{}], Frame [{}] <{}> {}\n{}", Time.ToString("T", culture), Frame, EnumName(LogType),
                       Message, StackTrace);
}

std::string BugReporterInformationData::SanitizedLogs() const
{
    if (!ConsoleLogs || ConsoleLogs->empty())
        return std::string(NO_LOGS);
    std::string logs;
    for (std::string entry : *ConsoleLogs) {
        ReplaceAll(entry, "\n", "\r\n");
        ReplaceAll(entry, "\r", "\r\n");
        logs += HttpEncoder::JavaScriptStringEncode(entry);
    }
    return WithoutControls(logs);
}

std::string BugReportBody::ToAscii(std::string_view text)
{
    std::string ascii;
    ascii.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        if (lead < 0x80) {
            ascii += text[i++];
            continue;
        }
        const size_t length = lead >= 0xf0 && lead < 0xf8 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        size_t taken = 1;
        while (taken < length && i + taken < text.size() && (static_cast<uint8_t>(text[i + taken]) & 0xc0) == 0x80)
            ++taken;
        ascii += '?';
        // A broken sequence gives up only its lead byte.
        i += taken == length ? length : 1;
    }
    return ascii;
}

std::string BugReportBody::Description(const BugReporterInformationData& data, size_t maxLength,
                                       std::string_view trimmedMarker)
{
    const std::string description = Escaped(data.Description);
    const std::string logs = ToAscii(data.SanitizedLogs());
    std::string text = Format(data, description, logs);
    if (text.size() < maxLength)
        return text;
    // The cut moves on to the end of an escape that it would split, so the text may come out a little shorter.
    const std::string marker = Escaped(trimmedMarker);
    const size_t drop = text.size() - maxLength + marker.size();
    if (drop <= logs.size()) {
        return Format(data, description, marker + logs.substr(BoundaryFrom(logs, drop)));
    }
    // Even without its logs the report is too long: its own end goes.
    text = Format(data, description, marker);
    if (text.size() > maxLength)
        text.resize(BoundaryUpTo(text, maxLength));
    return text;
}

std::string BugReportBody::Issue(const BugReporterInformationData& data, std::string_view escapedDescription,
                                 int64_t projectId)
{
    return fmt::format(R"({{"fields":{{"summary":"{}","issuetype":{{"id":"10004"}},"project":{{"id":{}}},)"
                       R"("description":{{"type":"doc","version":1,"content":[{{"type":"paragraph","content":)"
                       R"([{{"text":"{}","type":"text"}}]}}]}},"labels":["bugreporter"],"customfield_10121":{}}}}})",
                       Escaped(data.Title), projectId, escapedDescription, data.BuildInfo);
}

bool BugReportBody::IsIssueKey(std::string_view text)
{
    constexpr size_t LONGEST = 64;
    const size_t hyphen = text.find('-');
    if (text.size() > LONGEST || hyphen == std::string_view::npos || hyphen == 0 || hyphen + 1 == text.size())
        return false;
    if (text[0] < 'A' || text[0] > 'Z')
        return false;
    for (const char c : text.substr(0, hyphen))
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    for (const char c : text.substr(hyphen + 1))
        if (c < '0' || c > '9')
            return false;
    return true;
}

BugReportBody::Form BugReportBody::FilePart(std::string_view fieldName, std::string_view fileName,
                                            std::string_view contentType, ByteView bytes)
{
    const std::string_view content = AsText(bytes);
    std::string boundary;
    do
        boundary = fmt::format("----CorvaneReport{:016x}", SharedRandom().NextUInt64());
    while (content.find(boundary) != std::string_view::npos);
    std::string body = fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\n"
                                   "Content-Type: {}\r\n\r\n",
                                   boundary, fieldName, fileName, contentType);
    body += content;
    body += fmt::format("\r\n--{}--\r\n", boundary);
    return {.ContentType = "multipart/form-data; boundary=" + boundary, .Body = ToBytes(body)};
}

} // namespace Tavro

#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/DateTime.h"
#include "map/tiles/kit/LatLng.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavro {

using VeltrixLabs::Client::LatLng;

enum class BugReporterSendResult : int32_t { Error = 0, Success = 1 };

/// The kinds of console message, named as the report shows them.
enum class BugReporterLogType : int32_t { Error, Assert, Warning, Log, Exception };

/// One console message as it arrived.
struct BugReporterConsoleLog {
    DateTime Time; ///< Local clock.
    int32_t Frame = 0;
    BugReporterLogType LogType = BugReporterLogType::Log;
    std::string Message;
    std::string StackTrace;

    /// "Time [3:04:05 PM], Frame [12] <Warning> message", a line feed, then the stack trace; the time in the culture's
    /// long form.
    std::string ToString(std::string_view culture = {}) const;
};

/// What the tester chose on the form.
struct BugReporterOptions {
    std::string Title;
    std::string Description;
    bool CaptureScreenshot = false;
    bool CaptureConsoleLogs = false;
};

/// One report: the form's texts and the facts about the device, the build and the game.
struct BugReporterInformationData {
    std::string Title;
    std::string Codename;
    std::string ServerUrl;
    int32_t BuildInfo = 0;
    std::string DeviceInfo;
    std::string CurrentScene;
    std::string CurrentTimestamp;
    std::string LastServerTimestamp;
    std::string CurrentViewController;
    std::optional<LatLng> LatLng;
    std::string BatteryInfo;
    std::string Description;
    /// The screen as a PNG picture. Held as encoded bytes, so that the capture's texture may go as soon as the session
    /// ends without taking the attachment with it.
    std::optional<Bytes> Screenshot;
    std::optional<std::vector<std::string>> ConsoleLogs;

    /// The logs as one escaped text for the description, or "No Logs".
    std::string SanitizedLogs() const;
};

struct BugReporterDidSubmitSignal {
    BugReporterOptions Options;
};

/// The texts sent to the issue tracker.
namespace BugReportBody {

inline constexpr size_t MAX_DESCRIPTION = 32767;
inline constexpr std::string_view TRIMMED_LOGS_MESSAGE = "<<< LOGS ARE TRIMMED! >>>";

/// Every character beyond ASCII becomes one "?", as the body is sent in ASCII. Bytes that are no UTF-8 count as one
/// character each.
std::string ToAscii(std::string_view text);

/// The description, escaped for a JSON string, at most `maxLength` characters long. Too long a text loses the front of
/// its logs, behind the marker; when the logs are gone and it is still too long, its own end is cut. Neither cut falls
/// inside an escape.
std::string Description(const BugReporterInformationData& data, size_t maxLength = MAX_DESCRIPTION,
                        std::string_view trimmedMarker = TRIMMED_LOGS_MESSAGE);

/// The issue as JSON, in ASCII, with the escaped description as made above. The project id is written as a number.
std::string Issue(const BugReporterInformationData& data, std::string_view escapedDescription, int64_t projectId);

/// Whether the text is an issue key such as "BUG-12": a project key of capitals, digits and underscores beginning
/// with a capital, a hyphen, and a number. Only such a key goes into the attachment's address.
bool IsIssueKey(std::string_view text);

/// A multipart form with one file part, and the content type that names its boundary.
struct Form {
    std::string ContentType;
    Bytes Body;
};
Form FilePart(std::string_view fieldName, std::string_view fileName, std::string_view contentType, ByteView bytes);

} // namespace BugReportBody

} // namespace Tavro

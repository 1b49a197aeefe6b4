#include "debug/api/bugreporter/BugReport.h"
#include "engine/base/Bytes.h"
#include "engine/base/Json.h"

#include <cstdlib>

using namespace Tavro;

namespace {

/// The next piece of the input, up to a zero byte.
std::string Take(std::string_view& input)
{
    const size_t end = std::min(input.find('\0'), input.size());
    std::string piece(input.substr(0, end));
    input.remove_prefix(std::min(end + 1, input.size()));
    return piece;
}

} // namespace

// A report's body always parses, in ASCII, and gives back the summary and description as the tracker reads them;
// a trimmed description stays within its bound.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t maxLength = 200 + data[0] * 8;
    std::string_view input = Engine::AsText({data + 1, size - 1});
    BugReporterInformationData report{.Title = Take(input), .Codename = Take(input), .Description = Take(input)};
    report.ConsoleLogs.emplace();
    while (!input.empty())
        report.ConsoleLogs->push_back(Take(input));
    const std::string description = BugReportBody::Description(report, maxLength);
    if (description.size() > maxLength)
        std::abort();
    const std::string body = BugReportBody::Issue(report, description, 10100);
    for (const char c : body)
        if (static_cast<unsigned char>(c) >= 0x80)
            std::abort();
    const Engine::Json json = Engine::Json::Parse(body); // Throws, and so fails, for a body that does not parse.
    if (BugReportBody::ToAscii(json["fields"]["summary"].AsString()) != BugReportBody::ToAscii(report.Title)
        || json["fields"]["project"]["id"].AsInteger() != 10100)
        std::abort();
    return 0;
}

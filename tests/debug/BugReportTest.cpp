/*
 * Checks how a bug report becomes the JSON body of an issue and how a screenshot becomes an upload
 * form. Report() supplies a filled record that the tests alter. BugReportBody::Description()
 * returns text that is already escaped for a JSON string, and Issue() puts it into the body, so
 * the tests parse the outcome and compare plain values. The length limit counts escaped
 * characters, which is why trimmed texts are decoded again: half an escape would not parse.
 */
#include "debug/api/bugreporter/BugReport.h"
#include "engine/base/Json.h"

#include <gtest/gtest.h>

namespace Tavro {

namespace {

BugReporterInformationData Report(std::vector<std::string> logs)
{
    return {.Title = "Map stays dark",
            .Codename = "Ada",
            .ServerUrl = "https://game",
            .BuildInfo = 812,
            .Description = "It froze",
            .ConsoleLogs = std::move(logs)};
}

/// The text as the tracker reads it out of a JSON string; throws if it is no whole string.
std::string Decoded(std::string_view escaped)
{
    return Json::Parse(fmt::format("\"{}\"", escaped)).AsString();
}

} // namespace

TEST(BugReportTest, LogsBecomeOneEscapedBlock)
{
    EXPECT_EQ(Report({}).SanitizedLogs(), "No Logs");
    EXPECT_EQ(BugReporterInformationData{}.SanitizedLogs(), "No Logs");
    // A line feed ends as carriage return, line feed, line feed; quotes are escaped; DEL and C1 controls go.
    EXPECT_EQ(Report({"a\nb", "say \"hi\"\x7f\xc2\x90"}).SanitizedLogs(), R"(a\r\n\nbsay \"hi\")");
}

TEST(BugReportTest, EveryValueIsEscapedAndTheBodyParses)
{
    BugReporterInformationData report = Report({"Warning: \"x\" & <y>"});
    report.Title = "Café \"crash\"\n";
    report.Codename = "Bo \"the\" \\ Great\r";
    report.DeviceInfo = "Pixel\t9 \xe2\x80\xa8";
    report.Description = "Über";
    // Parsing is itself a check, since one unescaped quote or control character in a value would
    // make it throw. The 10100 must return below as the project's id.
    const Json body = Json::Parse(BugReportBody::Issue(report, BugReportBody::Description(report), 10100));

    const Json& fields = body["fields"];
    EXPECT_EQ(fields["summary"].AsString(), "Caf? \"crash\"\n");
    EXPECT_EQ(fields["issuetype"]["id"].AsString(), "10004");
    EXPECT_EQ(fields["project"]["id"].AsInteger(), 10100);
    EXPECT_EQ(fields["labels"].AsArray().at(0).AsString(), "bugreporter");
    EXPECT_EQ(fields["customfield_10121"].AsInteger(), 812);
    const std::string text =
        fields["description"]["content"].AsArray().at(0)["content"].AsArray().at(0)["text"].AsString();
    EXPECT_TRUE(text.starts_with("?ber\r\n\r\nServer URL: https://game\r\n\r\nPlayer Codename: Bo \"the\" \\ Great\r"))
        << text;
    // The device info keeps its U+2028 as it is, whereas the Ü in the description of the same text
    // became a question mark.
    EXPECT_NE(text.find("Device Info: Pixel\t9 \u2028"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("Logs:\r\nWarning: \"x\" & <y>")) << text;
}

TEST(BugReportTest, AReportAtTheLimitLosesTheFrontOfItsLogs)
{
    // The marker at the end tells which side was cut: it has to survive while some of the x
    // characters before it go.
    const BugReporterInformationData report = Report({std::string(400, 'x') + "last"});
    const size_t full = BugReportBody::Description(report).size();

    // At the limit, not only above it.
    const std::string trimmed = BugReportBody::Description(report, full);
    // The notice takes up room that the cut logs gave free, so the trimmed text is exactly as long
    // as the full one.
    EXPECT_EQ(trimmed.size(), full);
    EXPECT_NE(Decoded(trimmed).find("Logs:\r\n<<< LOGS ARE TRIMMED! >>>xxx"), std::string::npos) << trimmed;
    EXPECT_TRUE(trimmed.ends_with("xlast"));
    EXPECT_EQ(BugReportBody::Description(report, full + 1).size(), full);
}

TEST(BugReportTest, NoCutFallsInsideAnEscape)
{
    // Two-character and six-character escapes, so that every limit meets one at some offset.
    const BugReporterInformationData report = Report({std::string(60, '"') + std::string(60, '&') + "\n"});
    const size_t full = BugReportBody::Description(report).size();
    // The quotes and ampersands alone take 60 * 2 + 60 * 6 = 480 characters once escaped, so the
    // rising limit moves the cut through both kinds.
    for (size_t limit = 150; limit <= full; ++limit) {
        const std::string description = BugReportBody::Description(report, limit);
        ASSERT_LE(description.size(), limit);
        // The longest escape has six characters, so at most five are left over when the next one
        // does not fit.
        ASSERT_GE(description.size() + 5, limit) << "no more than an escape short";
        ASSERT_NO_THROW(Decoded(description)) << limit;
    }
    // Without its logs still too long: its own end goes, also at an escape.
    for (size_t limit = 20; limit < 40; ++limit) {
        BugReporterInformationData longer = report;
        // 100 quotes are 200 characters once escaped, far above these limits even with no logs.
        // Odd and even limits both occur, so some of them would split a two-character escape.
        longer.Description = std::string(100, '"');
        const std::string description = BugReportBody::Description(longer, limit);
        ASSERT_LE(description.size(), limit);
        ASSERT_NO_THROW(Decoded(description)) << limit;
    }
}

TEST(BugReportTest, OnlyIssueKeysGoIntoTheAttachmentAddress)
{
    for (const char* key : {"CVB-1", "BUG_2-1024", "A-0"})
        EXPECT_TRUE(BugReportBody::IsIssueKey(key)) << key;
    // A slash or a question mark would change the address that the key is put into, so the whole
    // text must match and not just its beginning.
    for (const char* key :
         {"", "CVB", "CVB-", "-1", "cvb-1", "1CV-2", "CVB-1/../../admin", "CVB-1?x=1", "CV B-1", "CVB-1-2"})
        EXPECT_FALSE(BugReportBody::IsIssueKey(key)) << key;
}

TEST(BugReportTest, TheScreenshotIsOneFilePart)
{
    // The bytes contain something that looks like a closing delimiter, and they must still arrive
    // unchanged.
    const Bytes png = ToBytes("\x89PNG--boundary--");
    const BugReportBody::Form form = BugReportBody::FilePart("file", "screenshot", "image/png", png);
    // Read from the header because the body must use the same one; 9 is the length of "boundary=".
    const std::string boundary = form.ContentType.substr(form.ContentType.find("boundary=") + 9);
    const std::string body(AsText(form.Body));
    EXPECT_TRUE(form.ContentType.starts_with("multipart/form-data; boundary="));
    EXPECT_EQ(body, fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"file\"; filename=\"screenshot\"\r\n"
                                "Content-Type: image/png\r\n\r\n\x89PNG--boundary--\r\n--{0}--\r\n",
                                boundary));
}

TEST(BugReportTest, TextsBeyondAsciiBecomeOneQuestionMarkEach)
{
    // The emoji takes four bytes in UTF-8 and still gives one mark, as does the single byte that
    // is no valid UTF-8.
    EXPECT_EQ(BugReportBody::ToAscii("Café Über 😀 \xff!"), "Caf? ?ber ? ?!");
    // A lead byte with nothing after it must not make the reader run past the end.
    EXPECT_EQ(BugReportBody::ToAscii("\xc3"), "?");
}

} // namespace Tavro

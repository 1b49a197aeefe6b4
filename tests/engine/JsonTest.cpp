/*
 * Checks that Json writes exact, stable text. The first test compares values with fixed strings;
 * the second builds the same values in Json and in nlohmann's ordered_json, which keeps members in
 * insertion order, and compares their dumps byte by byte. Values are tested alone and nested,
 * since indentation depends on depth.
 */
#include "engine/base/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Stored files are read back by earlier installs, so the text that a value makes must not change by a byte.
TEST(Json, DumpsTheTextThatStoredFilesHold)
{
    const Json nested = Json::Parse(R"({"a":1,"b":[true,false,null,[]],"c":{},"d":{"e":[{"f":"g"}]}})");
    EXPECT_EQ(nested.Dump(), R"({"a":1,"b":[true,false,null,[]],"c":{},"d":{"e":[{"f":"g"}]}})");
    // Empty lists and objects stay on one line even when the rest is indented.
    EXPECT_EQ(nested.Dump(1), "{\n \"a\": 1,\n \"b\": [\n  true,\n  false,\n  null,\n  []\n ],\n \"c\": {},\n"
                              " \"d\": {\n  \"e\": [\n   {\n    \"f\": \"g\"\n   }\n  ]\n }\n}");
    // An indent of 0 still breaks lines but adds no spaces, unlike the compact form without an
    // argument.
    EXPECT_EQ(nested["d"].Dump(0), "{\n\"e\": [\n{\n\"f\": \"g\"\n}\n]\n}");

    struct Case {
        Json value;
        std::string_view text;
    };
    // Whole doubles keep their .0, which tells them from integers when read back. NaN and infinity
    // have no JSON form and become null. Control characters below 0x20 are escaped while 0x7f goes
    // out raw, and a byte that is not valid UTF-8 becomes the replacement character, EF BF BD.
    const Case cases[] = {
        {Json(), "null"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        {0.1, "0.1"},
        {1.0, "1.0"},
        {-0.0, "-0.0"},
        {1e300, "1e+300"},
        {1.5e-7, "1.5e-07"},
        {std::nan(""), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {"quote\" back\\ \b\f\n\r\t \x01\x1f\x7f", R"("quote\" back\\ \b\f\n\r\t \u0001\u001f)"
                                                   "\x7f\""},
        {"\xc3\xa9 \xf0\x9f\x98\x80", "\"\xc3\xa9 \xf0\x9f\x98\x80\""},
        {"cut \xc3 and \xff stray", "\"cut \xef\xbf\xbd and \xef\xbf\xbd stray\""},
        {Json::Members{{"k\"ey\n", "v"}}, R"({"k\"ey\n":"v"})"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.Dump(), text);
}

// The text is written without the library, so it is held against the library's own text for awkward values, alone
// and inside a list and an object, compact and at every indent.
TEST(Json, DumpsWhatTheLibraryWouldForAwkwardValues)
{
    using Library = nlohmann::ordered_json;
    struct Case {
        Json ours;
        Library theirs;
    };
    std::vector<Case> cases;
    // The large integers straddle the type limits: 9223372036854775808 no longer fits a signed
    // 64-bit integer, and 18446744073709551616 no longer fits an unsigned one, so it can only be
    // kept as a double.
    for (const std::string_view text : {"0",
                                        "-0",
                                        "-1",
                                        "-9223372036854775808",
                                        "9223372036854775807",
                                        "9223372036854775808",
                                        "18446744073709551615",
                                        "18446744073709551616",
                                        "-0.0",
                                        "0.1",
                                        "1.0",
                                        "-1.5e-7",
                                        "5e-324",
                                        "1.7976931348623157e308",
                                        R"("\u0000 \u001f \u007f \" \\ \/ \b \f \n \r \t")",
                                        R"("\u00e9 \ud83d\ude00 \u2028 \uffff")",
                                        R"("")",
                                        "[]",
                                        "{}",
                                        "[[]]",
                                        "[{}]",
                                        R"({"":{}})",
                                        R"({"z":[],"a":{"":[{}]},"m":[1,[2,[3,{}]]]})",
                                        R"([null,true,false,"x",{"k\"\\":[]}])"}) {
        // Both sides parse the same text, so a difference in reading shows up here as well as one
        // in writing.
        cases.push_back({Json::Parse(text), Library::parse(text)});
    }
    // NaN and infinity cannot come from JSON text, so these numbers are handed over directly.
    for (const double number : {-0.0, std::nan(""), -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::denorm_min(), 1e21, 123456789.0})
        cases.push_back({number, number});
    // These bytes are broken in different ways: a sequence cut short, a byte that cannot start
    // one, an encoded surrogate and an overlong form. How many replacement characters each one
    // yields has to match too.
    for (const std::string text : {"cut \xc3", "\xff stray", "\xed\xa0\x80 surrogate", "\xc0\xaf overlong",
                                   "\xe2\x82 short \xf0\x9f\x98\x80 whole", "\x7f raw", "tab\there"})
        cases.push_back({text, text});
    // Invalid bytes are tried in a member's key as well as in its value.
    cases.push_back({Json::Members{{"\xc3", "\xff"}, {"a", Json::Array{}}}, Library::object({{"\xc3", "\xff"}})});
    cases.back().theirs["a"] = Library::array();

    for (const auto& [ours, theirs] : cases) {
        // The value appears at three depths: directly in the list, as a member of the object
        // inside it, and in a list within that object.
        const Json wrapped = Json::Array{ours, Json::Members{{"key", ours}, {"next", Json::Array{ours}}}};
        const Library libraryWrapped =
            Library::array({theirs, Library::object({{"key", theirs}, {"next", Library::array({theirs})}})});
        // An indent of -1 asks for the compact form.
        for (const int indent : {-1, 0, 1, 4}) {
            const auto text = [indent](const Library& value) {
                // The replace handler is needed because the library's default throws on invalid
                // UTF-8; the false keeps characters beyond ASCII unescaped.
                return value.dump(indent, ' ', false, Library::error_handler_t::replace);
            };
            EXPECT_EQ(ours.Dump(indent), text(theirs)) << text(theirs) << " at indent " << indent;
            EXPECT_EQ(wrapped.Dump(indent), text(libraryWrapped)) << text(theirs) << " at indent " << indent;
        }
    }
}

} // namespace
} // namespace Engine

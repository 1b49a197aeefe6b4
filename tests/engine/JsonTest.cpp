#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Stored files are read back by earlier installs, so the text that a value makes must not change by a byte.
TEST(Json, DumpsTheTextThatStoredFilesHold)
{
    const Json nested = Json::Parse(R"({"a":1,"b":[true,false,null,[]],"c":{},"d":{"e":[{"f":"g"}]}})");
    EXPECT_EQ(nested.Dump(), R"({"a":1,"b":[true,false,null,[]],"c":{},"d":{"e":[{"f":"g"}]}})");
    EXPECT_EQ(nested.Dump(1), "{\n \"a\": 1,\n \"b\": [\n  true,\n  false,\n  null,\n  []\n ],\n \"c\": {},\n"
                              " \"d\": {\n  \"e\": [\n   {\n    \"f\": \"g\"\n   }\n  ]\n }\n}");
    EXPECT_EQ(nested["d"].Dump(0), "{\n\"e\": [\n{\n\"f\": \"g\"\n}\n]\n}");

    struct Case {
        Json value;
        std::string_view text;
    };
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

} // namespace
} // namespace Engine

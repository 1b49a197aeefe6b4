/*
 * Holds text formatting, UTF-8 string handling, number parsing, byte encodings and GUID text to
 * exact results. Most tests walk a table of inputs beside what they must give, and a failing row
 * often names itself by the input streamed into the message, so a new rule is usually one more
 * row. The tests share no state.
 */
#include "engine/base/Text.h"

#include "engine/base/Encoding.h"
#include "engine/base/Guid.h"
#include "engine/base/Random.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Text, FormatsNumbers)
{
    // Halves round away from zero on the decimal digits, not on the binary value: 2.675 is stored
    // slightly below that, yet gives 2.68, and 0.35f gives 0.4. A negative number that rounds to
    // zero loses its sign, so -0.04 gives 0.0.
    const struct {
        Text::FormatArgument value;
        const char* format;
        const char* expected;
        const char* culture = "";
    } cases[] = {
        {7, "00", "07"},
        {-123, "00", "-123"},
        {0, "#,##0", "0"},
        {1234567, "#,##0", "1,234,567"},
        {1234.56, "#,##0.0", "1.234,6", "de-DE"},
        {0.25, "0.0", "0.3"},
        {2.675, "0.00", "2.68"},
        {0.35f, "f1", "0.4"},
        {-0.04, "0.0", "0.0"},
        {999.96, "N1", "1,000.0"},
        {0.5, "N0", "1"},
        {0.004, "F0", "0"},
        {0.05, "0.##", "0.05"},
        {2.0, "0.##", "2"},
        {12.5, ".0", "12.5"},
        {0.5, "#.0", ".5"},
        {0.256, "0%", "26%"},
        {1500, "0,.0'k'", "1.5k"},
        {123456, "00-00", "1234-56"},
        {-3, "+0;(0);none", "(3)"},
        {0, "+0;(0);none", "none"},
        {0.1234, "P2", "12.34 %"},
        {0.5, "P0", "50%", "en-US"},
        {-42, "D4", "-0042"},
        {-1, "X", "FFFFFFFF"},
        {255, "x4", "00ff"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {0.1 + 0.2, "", "0.3"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {1e15, "", "1E+15"},
        {0.00001f, "", "1E-05"},
        {0.0001, "", "0.0001"},
        {1234.5, "E2", "1.23E+003"},
        {NAN, "0.0", "NaN"},
        {1.5, "", "1.5", "zz-ZZ"},
    };
    for (const auto& [value, format, expected, culture] : cases)
        EXPECT_EQ(value.ToString(format, culture), expected) << format;
}

TEST(Text, FillsCompositeFormats)
{
    // Padding counts characters, not bytes: é takes two bytes but still gets two spaces to fill
    // its three places. Doubled braces are literal, so the last item gives a brace, 05 and a
    // brace.
    EXPECT_EQ(Text::Format("{1}|{0,3}|{2,-3}|{{{0:00}}}", 5, true, "é"), "True|  5|é  |{05}");
    EXPECT_EQ(Text::Format("{0} {1:mm\\:ss}{2}", DayOfWeek::Friday, Duration::FromSeconds(65), std::optional<int>()),
              "Friday 01:05");
    // The one argument is a double, so {1} has nothing to refer to and D, a format for whole
    // numbers, is refused.
    for (const char* bad : {"{", "}", "{}", "{1}", "{a}", "{ 0}", "{0", "{0,}", "{0,99999999}", "{0:D}", "{0:{0}"})
        EXPECT_THROW(Text::Format(bad, 1.5), FormatError) << bad;
}

TEST(Text, CountsUtf16UnitsAndNeverHalvesACharacter)
{
    // Units add up as é 1, the emoji 2 for its surrogate pair, x 1, and the malformed byte 1.
    EXPECT_EQ(Text::Length("é😀x\xFF"), 5);
    EXPECT_EQ(Text::Substring("é😀x", 1, 2), "😀");
    // Unit 2 is the second half of the emoji, so the whole emoji is left out.
    EXPECT_EQ(Text::Substring("é😀x", 2), "x");
    EXPECT_EQ(Text::Left("é😀x", 2), "é");
    // Two units from index 2 would end at 4, past the length of 3; the range is not clamped.
    EXPECT_THROW(Text::Substring("abc", 2, 2), OutOfRangeError);
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16("é😀")), "é😀");
    EXPECT_FALSE(Text::IsValidUtf8("\xC3"));
}

TEST(Text, SplitsTrimsAndCompares)
{
    EXPECT_THAT(Text::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Text::Split(",a,,b", ',', Text::EmptyParts::Remove), ElementsAre("a", "b"));
    // The inserted text contains the sought text and must not be searched again.
    EXPECT_EQ(Text::Replace("aXXbXX", "XX", "XXX"), "aXXXbXXX");
    EXPECT_EQ(Text::Trim("\u3000 a b\n"), "a b");
    EXPECT_EQ(Text::Trim("//", "/"), "");
    EXPECT_EQ(Text::ToUpper("i") + Text::ToUpper("i", "tr-TR"), "Iİ");
    EXPECT_TRUE(Text::ContainsIgnoreCase("CAFÉ", "fé"));
    // By default ä sorts beside a, while Swedish places it after z, which turns the result round.
    EXPECT_LT(Text::Compare("äb", "Z"), 0);
    EXPECT_GT(Text::Compare("äb", "Z", "sv-SE"), 0);
    EXPECT_EQ(Text::CompareIgnoreCase("a", "A"), 0);
}

TEST(Text, ParsesOnlyWholeNumbersThatFit)
{
    EXPECT_EQ(Text::Parse<int>(" +12 "), 12);
    EXPECT_EQ(Text::Parse<double>("-1.5e2"), -150);
    // An empty optional is unequal to false, so this also proves that the text was parsed.
    EXPECT_EQ(Text::Parse<bool>("FALSE"), false);
    for (const char* bad : {"", "+", "+-1", "1x", "1.0", "2147483648"})
        EXPECT_FALSE(Text::Parse<int>(bad)) << bad;
    EXPECT_FALSE(Text::Parse<float>("nan"));
}

TEST(TextThreads, CulturesLoadOnAnyThread)
{
    // The threads join when the vector is destroyed, so their expectations are done before the
    // test ends. Each culture appears twice to let two threads ask for the same one.
    std::vector<std::jthread> threads;
    for (const char* culture : {"es-ES", "it-IT", "es-ES", "it-IT"}) {
        threads.emplace_back([culture] {
            EXPECT_EQ(Text::ToString(1.5, "0.0", culture), "1,5");
            EXPECT_LT(Text::Compare("a", "B", culture), 0);
        });
    }
}

TEST(Encoding, MatchesKnownTextsAndRefusesMalformedOnes)
{
    using namespace Encoding;
    // The bytes FB FF encode to the + and / that the URL alphabet replaces.
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFB\xFF", "Zm9v+/8="}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
        EXPECT_EQ(FromBase64(coded), ToBytes(plain));
        EXPECT_EQ(FromBase64Url(ToBase64Url(AsBytes(plain))), ToBytes(plain));
    }
    for (const char* bad : {"Zg", "Z===", "Zg=a", "Zm-_"})
        EXPECT_FALSE(FromBase64(bad)) << bad;
    EXPECT_EQ(FromBase64(" Zm9v\r\n+/8=\t"), ToBytes("foo\xFB\xFF"));
    EXPECT_EQ(ToHex(*FromHex("00aF")), "00af");
    // Both operands must be empty: one has a digit that is not hexadecimal, the other an odd
    // number of digits.
    EXPECT_FALSE(FromHex("0g") || FromHex("abc"));
    EXPECT_EQ(EscapeForm("a é+&"), "a+%C3%A9%2B%26");
    // Broken escapes stay as they are.
    EXPECT_EQ(UnescapeForm("a+%C3%a9%2B%zz%"), "a é+%zz%");
}

TEST(Guid, ReadsWhatItWrites)
{
    Random random(1);
    const Guid id = Guid::New(random);
    EXPECT_THAT(id.ToString(), testing::MatchesRegex(".{8}-.{4}-4.{3}-[89ab].{3}-.{12}"));
    EXPECT_EQ(Guid::Parse("{" + Text::ToUpper(id.ToString()) + "}"), id);
    EXPECT_EQ(Guid::Parse(id.ToCompactString()), id);
    // Hyphens count only in their proper places.
    EXPECT_FALSE(Guid::Parse("----" + id.ToCompactString()));
}

} // namespace
} // namespace Engine

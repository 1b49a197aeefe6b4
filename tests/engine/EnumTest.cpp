/*
 * Checks that enum values turn into their names and back, through fmt and through the parsing
 * functions. The two sample enums cover a negative value, a large one and gaps between values.
 */
#include "engine/base/Enum.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

enum class Tone { Muted = -1, Low, High = 4096 };
enum class Reply { Ok = 200, Gone = 410 };
// Overload resolution picks this by the enum type; 410 is the value of Gone, the greatest
// enumerator, and must keep up with it.
constexpr int EnumMax(Reply)
{
    return 410;
}

TEST(Enum, HasNamesBothWays)
{
    // Tone has no enumerator for 7, so the number itself is written.
    EXPECT_EQ(fmt::format("{} {} {} {}", Tone::Muted, Tone::High, Tone{7}, Reply::Gone), "Muted High 7 Gone");
    EXPECT_EQ(ParseEnum<Tone>("Low"), Tone::Low);
    EXPECT_EQ(ParseEnum<Tone>("low"), std::nullopt);
    EXPECT_EQ(ParseEnum<Tone>("low", true), Tone::Low);
    // Digits name no value; only the reading that takes numbers takes them, named or not.
    for (const char* digits : {"7", "1", "-1"})
        EXPECT_EQ(ParseEnum<Tone>(digits), std::nullopt) << digits;
    EXPECT_EQ(ParseEnumOrNumber<Tone>("7"), Tone{7});
    EXPECT_EQ(ParseEnumOrNumber<Tone>("low", true), Tone::Low);
    EXPECT_EQ(ParseEnumOrNumber<Tone>("7x"), std::nullopt);
    EXPECT_EQ(EnumValues<Reply>(), (std::vector{Reply::Ok, Reply::Gone}));
}

} // namespace
} // namespace Engine

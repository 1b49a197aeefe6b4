/*
 * Pins down the wire format of Sample with tables of hex strings: the exact bytes written, the
 * form that odd but valid input takes when written again, and the input that must throw
 * DecodeError. The last two tests cover the limits on depth and size, and writing into a buffer
 * the caller owns.
 */
#include "tests/protocol/Sample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace Testing {
namespace {

using Engine::Bytes;
using Protocol::DecodeError;

// Reads hex numbers parted by spaces, so a lone 0 is a whole byte, and stops at the first token
// that is not hex. An empty text gives no bytes.
Bytes Hex(const char* text)
{
    Bytes bytes;
    std::istringstream stream(text);
    for (unsigned byte; stream >> std::hex >> byte;)
        bytes.push_back(static_cast<uint8_t>(byte));
    return bytes;
}

Sample NestedSample(int depth)
{
    Sample root;
    for (Sample* level = &root; depth > 0; --depth)
        level = &level->Child.Mutable();
    return root;
}

TEST(WireTest, EncodesExactly)
{
    // Members set through SetFlag and SetWord are written even at their default: false gives 50 00
    // and the empty word 6a 00.
    Sample unsetFlag{.LAST = 1, .Between = 1};
    unsetFlag.SetFlag(false);
    Sample emptyWord{.Between = 1};
    emptyWord.SetWord("");

    // Negative zero counts as the default and is left out, while -1 is sign-extended to 64 bits
    // and takes ten bytes. The tag c0 bb 01 is 24000, which is field 3000 with wire type 0.
    const std::pair<Sample, const char*> cases[] = {
        {{}, ""},
        {{.Real = -0.0F}, ""},
        {{.Real = NAN}, "15 00 00 c0 7f"},
        {{.Number = -1}, "08 ff ff ff ff ff ff ff ff ff 01"},
        {{.Color = Sample::Types::Color(-2)}, "28 fe ff ff ff ff ff ff ff ff 01"},
        {{.Child = Sample{}}, "22 00"},
        {{.Numbers = {0, 300}}, "32 03 00 ac 02"},
        {{.Texts = {"", "a"}}, "3a 00 3a 01 61"},
        {{.Amounts = {{9, 0}, {0, 5}, {2, 1}}}, "42 02 08 09 42 02 10 05 42 04 08 02 10 01"},
        {{.Named = {{"", {}}}}, "4a 02 12 00"},
        {unsetFlag, "50 00 58 01 c0 bb 01 01"},
        {emptyWord, "58 01 6a 00"},
    };
    for (const auto& [message, expected] : cases) {
        EXPECT_EQ(message.ToBytes(), Hex(expected)) << message;
        EXPECT_EQ(message.CalculateSize(), Hex(expected).size()) << message;
    }
}

TEST(WireTest, DecodesToTheCanonicalForm)
{
    // In the case of the kept key, the third entry holds value 2, an unknown field 3 and then key
    // 9. It overwrites the value of the first entry, which stays ahead of key 1.
    const struct {
        const char *rule, *input, *output;
    } cases[] = {
        {"unknown fields go", "98 06 01 99 06 0 0 0 0 0 0 0 0 9a 06 01 ff 9d 06 0 0 0 0 08 01", "08 01"},
        {"unknown groups go", "9b 06 08 07 0b 0c 9c 06", ""},
        {"another wire type is unknown", "0d 01 00 00 00 20 01", ""},
        {"the last scalar wins", "08 01 08 02 1a 01 61 1a 00", "08 02"},
        {"an unlisted enumerator stays", "28 63", "28 63"},
        {"bad UTF-8 stays", "1a 02 c3 28", "1a 02 c3 28"},
        {"packed and unpacked mix", "30 01 32 02 02 03 30 04", "32 04 01 02 03 04"},
        {"a sub-message merges", "22 02 08 01 22 02 28 01", "22 04 08 01 28 01"},
        {"the same member merges", "62 02 08 01 62 02 28 01", "62 04 08 01 28 01"},
        {"another member replaces", "62 02 08 01 50 00 62 02 28 01", "62 02 28 01"},
        {"a key keeps its place", "42 04 08 09 10 01 42 02 08 01 42 06 10 02 18 07 08 09",
         "42 04 08 09 10 02 42 02 08 01"},
        {"a map's message is replaced", "4a 04 12 02 08 01 4a 00", "4a 02 12 00"},
    };
    for (const auto& [rule, input, output] : cases)
        EXPECT_EQ(Sample::Parse(Hex(input)).ToBytes(), Hex(output)) << rule;
}

TEST(WireTest, RefusesMalformedInput)
{
    // The length 80 80 80 80 10 is 2^32, which a cut to 32 bits would turn into an empty string.
    // In the cases that leave their record, the bytes are there, but beyond the length of the
    // enclosing field.
    const std::pair<const char*, const char*> cases[] = {
        {"tag zero", "08 01 00"},
        {"field number zero", "02 00"},
        {"cut tag", "80"},
        {"cut varint", "08 80"},
        {"cut float", "15 00 00"},
        {"cut string", "1a 02 61"},
        {"eleven-byte varint", "08 80 80 80 80 80 80 80 80 80 80 01"},
        {"huge length", "7a ff ff ff ff 07"},
        {"negative length", "22 ff ff ff ff ff ff ff ff ff 01"},
        {"length that is 0 in 32 bits", "1a 80 80 80 80 10"},
        {"varint leaves its record", "22 01 08 01"},
        {"string leaves its record", "22 02 1a 02 08 01"},
        {"packed value leaves its record", "32 01 80 01"},
        {"no such wire type", "0e"},
        {"stray group end", "0c"},
        {"open group", "0b 08 01"},
    };
    for (const auto& [fault, input] : cases)
        EXPECT_THROW(Sample::Parse(Hex(input)), DecodeError) << fault;
}

TEST(WireTest, LimitsDepthAndSize)
{
    EXPECT_EQ(Sample::Parse(NestedSample(64).ToBytes()), NestedSample(64));
    EXPECT_THROW(Sample::Parse(NestedSample(65).ToBytes()), DecodeError);
    // Each 0x0b opens a group in field 1, so this nests 100,000 of them; it has to end in an
    // exception, not in an exhausted stack.
    EXPECT_THROW(Sample::Parse(Bytes(100'000, 0x0b)), DecodeError);

    // One byte of tag and four of length, which holds for texts from 2^21 to 2^28 - 1 bytes. The
    // message is then exactly as long as the limit allows.
    constexpr size_t TAG_AND_LENGTH = 5;
    Sample large{.Text = std::string(Protocol::MAX_INPUT_BYTES - TAG_AND_LENGTH, 'a')};
    Bytes bytes = large.ToBytes();
    EXPECT_EQ(Sample::Parse(bytes).Text.size(), large.Text.size());
    // Adds the two bytes 08 01, which takes the message over the limit.
    large.Number = 1;
    EXPECT_THROW(Sample::Parse(large.ToBytes()), DecodeError);
}

TEST(WireTest, WritesIntoAGivenBufferOnlyWhenItFits)
{
    const Sample message{.Text = "ab"};
    // The message needs four bytes; the fifth keeps its 0xee to show that nothing is written past
    // the end.
    Bytes buffer(5, 0xee);
    EXPECT_THROW(message.WriteTo(std::span(buffer).first(3)), Engine::ArgumentError);
    EXPECT_EQ(message.WriteTo(buffer), 4U);
    EXPECT_EQ(buffer, Hex("1a 02 61 62 ee"));
}

} // namespace
} // namespace Testing

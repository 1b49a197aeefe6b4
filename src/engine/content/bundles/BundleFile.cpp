/*
 * Turns a bundle into bytes and back. Encode appends length-prefixed blocks behind a header whose
 * checksum it fills in last. Decode uses up a shrinking view of the same layout and checks the
 * mark and the checksum before it reads any name.
 */
#include "engine/content/bundles/BundleFile.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/content/bundles/Hash128.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::string_view MAGIC = "CVB1";
constexpr size_t HEADER_SIZE = MAGIC.size() + sizeof(Hash128::bytes);
constexpr size_t LENGTH_SIZE = 4;

void AppendBlock(Bytes& out, ByteView block)
{
    // The cast keeps the low eight bits of each shift: a length of 300 is written as 44, 1, 0, 0.
    for (size_t i = 0; i < LENGTH_SIZE; ++i)
        out.push_back(static_cast<uint8_t>(block.size() >> (8 * i)));
    out.insert(out.end(), block.begin(), block.end());
}

ByteView Take(ByteView& rest, size_t count)
{
    if (count > rest.size())
        throw FormatError("The bundle is cut short");
    // Gives the front part and moves rest past it: of 10 bytes, a count of 4 returns the first 4
    // and leaves 6.
    return std::exchange(rest, rest.subspan(count)).first(count);
}

ByteView TakeBlock(ByteView& rest)
{
    const ByteView digits = Take(rest, LENGTH_SIZE);
    size_t length = 0;
    // Widened before the shift, because a byte promoted to int could overflow when shifted by 24.
    for (size_t i = 0; i < LENGTH_SIZE; ++i)
        length |= size_t{digits[i]} << (8 * i);
    return Take(rest, length);
}

std::string TakeName(ByteView& rest)
{
    const std::string_view name = AsText(TakeBlock(rest));
    if (!Files::StaysInside(name))
        throw FormatError("The bundle holds the unsafe name '{:.80}'", name);
    return std::string(name);
}

} // namespace

Bytes BundleFile::Encode() const
{
    Bytes out = ToBytes(MAGIC);
    // Leaves room for the checksum, which can be computed only when the blocks are there.
    out.resize(HEADER_SIZE);
    AppendBlock(out, AsBytes(name));
    for (const ContentFile& file : files) {
        AppendBlock(out, AsBytes(file.name));
        AppendBlock(out, file.bytes);
    }
    std::ranges::copy(Hash128::Of(ByteView(out).subspan(HEADER_SIZE)).bytes, out.begin() + MAGIC.size());
    return out;
}

BundleFile BundleFile::Decode(ByteView bytes)
{
    if (AsText(Take(bytes, MAGIC.size())) != MAGIC)
        throw FormatError("The file is no bundle");
    const ByteView checksum = Take(bytes, sizeof(Hash128::bytes));
    // Both calls to Take have moved bytes past the header, so it now spans just what Encode
    // hashed.
    if (!std::ranges::equal(checksum, Hash128::Of(bytes).bytes))
        throw FormatError("The bundle is damaged");

    BundleFile bundle{TakeName(bytes)};
    // No file count is stored; the files end where the bytes do, and a partial block makes Take
    // throw.
    while (!bytes.empty()) {
        std::string name = TakeName(bytes);
        const ByteView contents = TakeBlock(bytes);
        bundle.files.push_back({std::move(name), {contents.begin(), contents.end()}});
    }
    return bundle;
}

} // namespace Engine

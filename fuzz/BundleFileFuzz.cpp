#include "engine/base/Error.h"
#include "engine/content/bundles/BundleFile.h"
#include "engine/content/bundles/Hash128.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input is also tried behind a header that vouches for it, or nothing would get past the checksum.
    const Bytes bare(data, data + size);
    Bytes vouched = ToBytes("CVB1");
    std::ranges::copy(Hash128::Of(bare).bytes, std::back_inserter(vouched));
    std::ranges::copy(bare, std::back_inserter(vouched));
    for (const Bytes& bytes : {bare, vouched}) {
        try {
            if (BundleFile::Decode(bytes).Encode() != bytes)
                std::abort();
        } catch (const FormatError&) {
        }
    }
    return 0;
}

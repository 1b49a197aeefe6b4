#pragma once

#include "engine/content/ContentSource.h"

namespace Engine {

/// A bundle as it is stored and sent: "CVB1", the Hash128 of all that follows, the bundle's name, then each file's
/// name and bytes. Each of those comes after its length, in four bytes with the lowest first.
struct BundleFile {
    std::string name;
    std::vector<ContentFile> files;

    Bytes Encode() const;
    /// Throws FormatError if the bytes are damaged, or a name in them would lead out of a folder.
    static BundleFile Decode(ByteView bytes);

    bool operator==(const BundleFile&) const = default;
};

} // namespace Engine

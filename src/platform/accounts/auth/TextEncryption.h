#pragma once

#include "engine/base/Bytes.h"

#include <string>

/// Text to Base64 of AES-256-CBC with PKCS#7 padding, and back. Without a key and vector, the host's are used.
/// What does not decrypt throws FormatError.
namespace Veltrix::Platform::Auth::TextEncryption {

std::string EncryptText(std::string_view text);
std::string EncryptText(std::string_view text, ByteView key, ByteView vector);
std::string DecryptText(std::string_view text);
std::string DecryptText(std::string_view text, ByteView key, ByteView vector);

struct Transform {
    bool Encrypts;
    ByteView Key;
    ByteView Vector;
};

Bytes TransformBytes(ByteView bytes, const Transform& transform);

} // namespace Veltrix::Platform::Auth::TextEncryption

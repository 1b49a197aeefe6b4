#pragma once

#include "engine/base/Error.h"
#include "engine/base/Guid.h"

#include <array>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

/// The C interface of the upload library "ormek_client_platform", and the errors that it reports. Objects are
/// opaque handles; identifiers are the addresses of their 16 bytes in GUID memory order; texts are NUL-terminated UTF-8
/// that the library copies. A failure is reported through a module's registered callback, on the calling thread, before
/// the entry returns, and is raised by the caller afterwards.
namespace Drovan::Native {

inline constexpr const char* LIBRARY_NAME = "ormek_client_platform";
inline constexpr const char* ENTRY_PREFIX = "Ormek_";

using Handle = void*;

/// A FlatBuffers table passed by value: to the library, the table's start inside its buffer, with no size; from
/// the library, the start of a finished buffer of `size` bytes, which the receiver copies.
struct FBIntermediateBuffer {
    const uint8_t* ptr = nullptr;
    uint64_t size = 0;
    uint8_t hasSize = 0;
};
static_assert(sizeof(FBIntermediateBuffer) == 24);

/// An identifier's 16 bytes as the library reads them: GUID memory order, whose first three fields (4, 2 and 2
/// bytes) are little-endian, unlike the written order that `Engine::Guid` holds.
inline std::array<uint8_t, 16> MemoryOrder(const Engine::Guid& id)
{
    std::array<uint8_t, 16> bytes = id.bytes;
    std::swap(bytes[0], bytes[3]);
    std::swap(bytes[1], bytes[2]);
    std::swap(bytes[4], bytes[5]);
    std::swap(bytes[6], bytes[7]);
    return bytes;
}

/// The binding modules; each reports its errors on its own.
enum class Module {
    DrovanSession,
    DrovanDriver,
    DrovanBackendTopology,
    DrovanUploadSessionDBAccessor,
    QemStage,
    DrovanUploadFlatbuffers,
    DrovanRate,
    DrovanMultiRate,
    DrovanApplicationRate,
    DrovanFuncRateTicket,
};
inline constexpr int MODULE_COUNT = 10;
const char* ModuleName(Module module);

/// The kinds of error the library reports, in the order of their registration.
enum class ErrorKind {
    Application,
    Arithmetic,
    DivideByZero,
    IndexOutOfRange,
    InvalidCast,
    InvalidOperation,
    IO,
    NullReference,
    OutOfMemory,
    Overflow,
    System,
    Argument,
    ArgumentNull,
    ArgumentOutOfRange,
};

using MessageCallback = void (*)(const char* message);
using ArgumentCallback = void (*)(const char* message, const char* parameter);
using StringCallback = const char* (*)(const char* text);

/// What the library reported, raised by the operation that called it.
class UploadLibraryError : public Engine::Error {
public:
    UploadLibraryError(ErrorKind kind, const std::string& message, std::string parameter = {},
                       std::shared_ptr<const UploadLibraryError> inner = nullptr);

    ErrorKind Kind() const { return m_kind; }
    const std::string& Parameter() const { return m_parameter; }
    const UploadLibraryError* Inner() const { return m_inner.get(); }

private:
    ErrorKind m_kind;
    std::string m_parameter;
    std::shared_ptr<const UploadLibraryError> m_inner;
};

/// The entry's address, resolved once. The module's callbacks are registered before its first entry is used.
/// Throws NotSupportedError when the library lacks the entry.
void* Resolve(Module module, const char* name);

/// Whether an error waits for this thread in the module, and taking it.
bool Pending(Module module);
std::shared_ptr<const UploadLibraryError> Retrieve(Module module);
/// Throws what waits for this thread, if anything.
void Raise(Module module);

template <class Signature>
struct Entry {
    template <class... Args>
    auto operator()(Args... arguments) const
    {
        return reinterpret_cast<Signature*>(Resolve(module, name))(arguments...);
    }

    Module module;
    const char* name; ///< After the prefix.
};

/// A function of the library and the context it is called with; both null for an operation not overridden.
template <class Function>
struct Director {
    Function function = nullptr;
    void* context = nullptr;
};

} // namespace Drovan::Native

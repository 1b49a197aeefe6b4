#pragma once

#include "upload/binding/Proxy.h"
#include "upload/messages/UploadMessages.h"

namespace Drovan {

/// A slot of the library into which the client returns one table of the given type.
template <class Table>
class ReturnSlot final : public Proxy {
public:
    /// A new slot, owned.
    ReturnSlot();
    /// A slot that the library hands out; a view unless `owns`.
    ReturnSlot(Native::Handle handle, bool owns);

    /// Hands the table itself over, not its buffer's root, and copies nothing: the library copies what it keeps
    /// during the call.
    void ret(const Table& newValue);
};

using UploadAuth_Ret = ReturnSlot<Messages::UploadAuth>;
using UploadChunkBody_Ret = ReturnSlot<Messages::UploadChunkBody>;
using UploadChunkRequest_Ret = ReturnSlot<Messages::UploadChunkRequest>;
using UploadServiceInfo_Ret = ReturnSlot<Messages::UploadServiceInfo>;

} // namespace Drovan

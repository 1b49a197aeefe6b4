#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <string>

namespace Tavro {

struct GiftItem;

/// A gift box between two players. The ids are the server's obfuscated player ids, opaque to the client.
class IGiftBox : public virtual Object {
public:
    virtual uint64_t Id() const = 0;
    virtual const std::string& ReceiverId() const = 0;
    virtual const std::string& SenderId() const = 0;
    virtual const GiftItem& Item() const = 0;
    virtual bool HasOpened() const = 0;
};

} // namespace Tavro

#pragma once

#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <memory>

// The contact conversations, declared for interfaces and signals; "missions/narrative/ContactThread.h" defines them.

namespace Tavro {

struct ContactThread;
struct ContactThreadDetails;

using ContactThreads = OrderedMap<int64_t, ContactThread>;
using ContactThreadDetailsPtr = std::shared_ptr<const ContactThreadDetails>;

} // namespace Tavro

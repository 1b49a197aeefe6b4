#pragma once

#include "tools/messagegen/Schema.h"

#include <map>

namespace MessageGen {

/// A request id with the messages that it sends and gets back.
struct ActionPair {
    const EnumValueDescriptor* id;
    const Descriptor* request;
    const Descriptor* reply;
};

/// The pairs of every enumeration of request ids among the files, by the file of the request. Throws
/// std::invalid_argument for an option that names no message, or a name that fits more than one.
std::map<const FileDescriptor*, std::vector<ActionPair>> PairActions(const std::vector<const FileDescriptor*>& files);

} // namespace MessageGen

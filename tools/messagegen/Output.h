#pragma once

#include "tools/messagegen/Schema.h"

namespace MessageGen {

std::string HeaderText(const FileDescriptor& file);
/// The file's messages and enumerations declared only, for headers that name them without holding one.
std::string ForwardHeaderText(const FileDescriptor& file);
std::string SourceText(const FileDescriptor& file);

/// The source of `Protocol::AllMessageTypes`. It includes no message header, so a new schema costs it nothing.
std::string IndexText(const std::vector<const FileDescriptor*>& files);

} // namespace MessageGen

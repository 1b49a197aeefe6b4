#pragma once

#include "tools/messagegen/Actions.h"

namespace MessageGen {

std::string HeaderText(const FileDescriptor& file);
/// The file's messages and enumerations declared only, for headers that name them without holding one, with the
/// traits of the request ids whose requests the file holds.
std::string ForwardHeaderText(const FileDescriptor& file, const std::vector<ActionPair>& actions);
std::string SourceText(const FileDescriptor& file);

/// The source of `Protocol::AllMessageTypes`. It includes no message header, so a new schema costs it nothing.
std::string IndexText(const std::vector<const FileDescriptor*>& files);

} // namespace MessageGen

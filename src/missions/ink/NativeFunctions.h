#pragma once

#include "missions/ink/InkContent.h"

#include <vector>

namespace Tavro::Ink {

/// Applies an operator or built-in function to its arguments, first to last; throws StoryError on a type it
/// cannot take.
Value CallNative(const NativeObject& function, std::vector<Value>& arguments, const StoryContent& content);

} // namespace Tavro::Ink

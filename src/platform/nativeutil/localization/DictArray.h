#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"

#include <string>

namespace Veltrix::Platform::Localization::Internal {

/// A table as it is stored: keys and values alternately. A last text without a partner does not count.
struct DictArray {
    using Dictionary = OrderedMap<std::string, std::string>;

    static void Describe(TypeBuilder<DictArray>& type);
    static DictArray From(const Dictionary& dictionary);

    size_t Count() const { return data.size() / 2; }
    const std::string& Key(size_t index) const { return data.at(2 * index); }
    const std::string& Value(size_t index) const { return data.at(2 * index + 1); }
    /// Of equal keys the last counts.
    Dictionary ToDictionary() const;

    std::vector<std::string> data;
};

} // namespace Veltrix::Platform::Localization::Internal

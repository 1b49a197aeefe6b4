#pragma once

#include "engine/base/Text.h"
#include "engine/object/Object.h"

namespace Veltrix::Platform::Localization {

/// The texts of a platform module, apart from the game's. An unknown key reads as itself.
class ILocalizer : public virtual Object {
public:
    virtual std::string Localize(const std::string& key) const = 0;
    /// A text that is no valid composite format for these arguments is given unformatted.
    virtual std::string LocalizeFormat(const std::string& key, const std::vector<Text::FormatArgument>& args) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
};

} // namespace Veltrix::Platform::Localization

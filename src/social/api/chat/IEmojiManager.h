#pragma once

#include "engine/base/Namespaces.h"
#include "engine/object/Object.h"

#include <optional>

namespace Nerin {
class UISpriteAsset;
} // namespace Nerin

namespace Tavro {

/// The emoji sprite sheet, once its bundle has loaded.
class IEmojiManager : public virtual Object {
public:
    virtual const std::optional<Nerin::UISpriteAsset>& EmojiAsset() const = 0;
};

} // namespace Tavro

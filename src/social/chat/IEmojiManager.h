#pragma once

#include "ui/kit/UITextView.h"

#include <optional>

namespace Tavro {

/// The emoji sprite sheet, once its bundle has loaded.
class IEmojiManager : public virtual Object {
public:
    virtual const std::optional<Nerin::UISpriteAsset>& EmojiAsset() const = 0;
};

} // namespace Tavro

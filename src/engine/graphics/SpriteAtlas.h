#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/object/Event.h"

#include <map>

namespace Engine {

/// Sprites by name.
class SpriteAtlas final : public Asset {
public:
    using Supply = Callback<void(Ref<SpriteAtlas>)>;

    static void Describe(TypeBuilder<SpriteAtlas>& type);

    /// Raised once for a tag, when a sprite first needs that atlas, and again if what was supplied is unloaded.
    static Event<std::string, Supply>& Requested();
    /// The atlas supplied for the tag so far.
    static Ref<SpriteAtlas> Request(const std::string& tag);

    /// Empty if there is none.
    Ref<Sprite> GetSprite(std::string_view name) const;

    std::map<std::string, Ref<Sprite>, std::less<>> sprites;
};

} // namespace Engine

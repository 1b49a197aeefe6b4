/*
 * Keeps one process-wide table of atlases by tag and raises an event to ask for those it lacks.
 * Whoever listens answers through a callback, at once or later.
 */
#include "engine/graphics/SpriteAtlas.h"

#include "engine/base/ProcessWide.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

namespace {

struct LateAtlases : virtual Object {
    Event<std::string, SpriteAtlas::Supply> requested;
    std::map<std::string, Ref<SpriteAtlas>> byTag; ///< An empty entry has been asked for.
};

ProcessWide<LateAtlases> s_late;

} // namespace

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type)
{
    type.Field<&SpriteAtlas::sprites>();
}

Event<std::string, SpriteAtlas::Supply>& SpriteAtlas::Requested()
{
    return s_late->requested;
}

Ref<SpriteAtlas> SpriteAtlas::Request(const std::string& tag)
{
    // With no listener the tag is not entered, so it can still be asked for once somebody listens.
    if (Requested().Count() == 0 && !s_late->byTag.contains(tag))
        return nullptr;
    const auto [entry, isNew] = s_late->byTag.try_emplace(tag);
    if (isNew || entry->second.TargetLifetime().HasEnded()) {
        entry->second = nullptr;
        Requested().RaiseGuarded(tag, {&*s_late, [tag](Ref<SpriteAtlas> atlas) { s_late->byTag[tag] = atlas; }});
    }
    // Read after the event, so an atlas supplied during it is returned by this very call.
    return entry->second;
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const
{
    const auto found = sprites.find(name);
    return found != sprites.end() ? found->second : nullptr;
}

} // namespace Engine

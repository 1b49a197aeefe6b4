/*
 * Answers the engine's requests for sprite atlases from the atlas archive, between Initialize and
 * Dispose.
 */
#include "assets/archives/TavroBundledSpriteAtlasManager.h"

#include "assets/archives/ArtworkArchives.h"

namespace Tavro {

void TavroBundledSpriteAtlasManager::Describe(TypeBuilder<TavroBundledSpriteAtlasManager>& type)
{
    type.Inject(&TavroBundledSpriteAtlasManager::m_bundledSpriteAtlasArchive);
}

void TavroBundledSpriteAtlasManager::Initialize()
{
    SpriteAtlas::Requested() += {this, &TavroBundledSpriteAtlasManager::RequestAtlas};
}

void TavroBundledSpriteAtlasManager::Dispose()
{
    // Undoes the subscription made in Initialize, so that no later request reaches this object.
    SpriteAtlas::Requested().RemoveAllOf(*this);
}

Task<> TavroBundledSpriteAtlasManager::RequestAtlas(std::string tag, SpriteAtlas::Supply supply)
{
    // If no atlas is found, supply is not called and the request stays unanswered.
    if (const Ref<SpriteAtlas> atlas = co_await m_bundledSpriteAtlasArchive->GetAsync(tag))
        supply(atlas);
}

} // namespace Tavro

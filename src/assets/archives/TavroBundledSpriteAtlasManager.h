#pragma once

#include "di/Lifecycle.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/routine/Task.h"

namespace Tavro {

class BundledSpriteAtlasArchive;

/// Supplies, from content bundles, the atlases that sprites ask the engine for.
class TavroBundledSpriteAtlasManager final : public IInitializable, public IDisposable {
public:
    static void Describe(TypeBuilder<TavroBundledSpriteAtlasManager>& type);

    void Initialize() override;
    void Dispose() override;

private:
    Task<> RequestAtlas(std::string tag, SpriteAtlas::Supply supply);

    Ref<BundledSpriteAtlasArchive> m_bundledSpriteAtlasArchive;
};

} // namespace Tavro

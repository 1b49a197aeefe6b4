#pragma once

#include "assets/archives/AssetArchiveBase.h"
#include "companions/api/TinkrelTypes.h"
#include "engine/graphics/Sprite.h"

namespace Tavro {

/// The emblems of the companions' affinities.
class TinkrelAffinityIconArchive final : public AssetArchiveBase<TinkrelAffinityType, Sprite> {
public:
    static void Describe(TypeBuilder<TinkrelAffinityIconArchive>& type);
};

/// The emblems of the companions' zodiac signs.
class TinkrelZodiacIconArchive final : public AssetArchiveBase<TinkrelZodiacType, Sprite> {
public:
    static void Describe(TypeBuilder<TinkrelZodiacIconArchive>& type);
};

/// The emblems of the companions' metals, in the client's order of metals.
class TinkrelMetalIconArchive final : public AssetArchiveBase<TinkrelMetalType, Sprite> {
public:
    static void Describe(TypeBuilder<TinkrelMetalIconArchive>& type);
};

} // namespace Tavro

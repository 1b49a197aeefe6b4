#pragma once

#include "characters/api/boostcores/BoostCoreID.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Asset.h"

namespace Tavro {

/// One boost core's animated frame: the sprite sheet whose sprites are its frames, in order.
class BoostCoreFrameAsset final : public Asset {
public:
    static constexpr float DEFAULT_INTERVAL_MS = 50;

    static void Describe(TypeBuilder<BoostCoreFrameAsset>& type);

    const BoostCoreID& Identifier() const { return m_identifier; }
    const std::string& SpriteBaseName() const { return m_spriteBaseName; }
    Engine::Duration AnimationFrameInterval() const;

private:
    BoostCoreID m_identifier;
    std::string m_spriteBaseName;
    float m_intervalInMilliseconds = DEFAULT_INTERVAL_MS;
};

} // namespace Tavro

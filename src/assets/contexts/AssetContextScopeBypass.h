#pragma once

#include "core/api/state/GameState.h"
#include "engine/scene/Asset.h"

namespace Tavro {

/// The game states whose beginning changes no context.
class AssetContextScopeBypass final : public Asset {
public:
    static void Describe(TypeBuilder<AssetContextScopeBypass>& type);

    const std::vector<GameState>& Scope() const { return m_scope; }
    bool Contains(GameState gameState) const;

private:
    void DropCombinedStates();

    std::vector<GameState> m_scope;
};

} // namespace Tavro

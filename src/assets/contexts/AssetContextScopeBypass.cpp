/*
 * Tells whether a game state is on the authored list, comparing whole values and not shared flags,
 * which is why entries that combine states are removed after loading.
 */
#include "assets/contexts/AssetContextScopeBypass.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <bit>

namespace Tavro {

void AssetContextScopeBypass::Describe(TypeBuilder<AssetContextScopeBypass>& type)
{
    type.Field<&AssetContextScopeBypass::m_scope>().AfterLoad(&AssetContextScopeBypass::DropCombinedStates);
}

bool AssetContextScopeBypass::Contains(GameState gameState) const
{
    return std::ranges::find(m_scope, gameState) != m_scope.end();
}

void AssetContextScopeBypass::DropCombinedStates()
{
    // An entry with bits 0110 is dropped, while 0100 and zero stay.
    std::erase_if(m_scope, [](GameState state) { return std::popcount(static_cast<uint32_t>(state)) > 1; });
}

} // namespace Tavro

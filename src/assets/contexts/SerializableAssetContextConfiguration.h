/*
 * Holds a scope and two flags as an asset and answers the describable interface straight from
 * them, so a value set through an update method is what the next query returns.
 */
#pragma once

#include "assets/api/contexts/IAssetContext.h"
#include "engine/scene/Asset.h"

namespace Tavro {

/// The authored scope and flags of a context that is defined in code.
class SerializableAssetContextConfiguration : public Asset, public IAssetContextDescribable {
public:
    static void Describe(TypeBuilder<SerializableAssetContextConfiguration>& type);

    GameState Scope() const override { return m_scope; }
    bool ActivateImmediately() const override { return m_activateImmediately; }
    bool RequiresAllBundlesLoaded() const override { return m_requiresAllBundlesLoaded; }

    void UpdateScope(GameState scope) { m_scope = scope; }
    void UpdateActivateContextImmediately(bool value) { m_activateImmediately = value; }
    void UpdateRequiresAllBundlesLoaded(bool value) { m_requiresAllBundlesLoaded = value; }

private:
    // The complement of None, so an asset left as it is does not have None as its scope.
    GameState m_scope = ~GameState::None;
    bool m_activateImmediately = false;
    // Starts false, whereas ScriptableAssetContextBase starts the same setting at true.
    bool m_requiresAllBundlesLoaded = false;
};

} // namespace Tavro

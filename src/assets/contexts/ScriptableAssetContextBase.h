#pragma once

#include "assets/contexts/SubscribingAssetContext.h"
#include "engine/scene/Asset.h"

namespace Tavro {

/// The base of the contexts that are authored as assets. One that is bound inside a scene must be authored with
/// m_activateContextImmediately, since its game state has begun by then.
class ScriptableAssetContextBase : public Asset, public SubscribingAssetContext {
public:
    static void Describe(TypeBuilder<ScriptableAssetContextBase>& type);

    ~ScriptableAssetContextBase() override;

    const BundleNames& AssetBundleNames() override { return m_bundleNames; }
    GameState Scope() const override { return m_scope; }
    bool ActivateImmediately() const override { return m_activateContextImmediately; }
    bool RequiresAllBundlesLoaded() const override { return m_requiresAllBundlesLoaded; }

    void UpdateScope(GameState scope) { m_scope = scope; }
    void UpdateActivateContextImmediately(bool value) { m_activateContextImmediately = value; }
    void UpdateRequiresAllBundlesLoaded(bool value) { m_requiresAllBundlesLoaded = value; }

    /// Runs once all authored fields are read.
    virtual void OnAfterDeserialize();

protected:
    /// Repeats are dropped.
    virtual BundleNames GetAssetBundleNames() const = 0;

private:
    BundleNames m_bundleNames;
    GameState m_scope = ~GameState::None;
    bool m_activateContextImmediately = false;
    bool m_requiresAllBundlesLoaded = true;
};

} // namespace Tavro

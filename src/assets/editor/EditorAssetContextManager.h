#pragma once

#include "assets/contexts/AssetContextManager.h"
#include "assets/editor/AssetSource.h"

namespace Tavro {

/// For runs inside an authoring tool: when assets come from its database, there are no bundles to switch.
class EditorAssetContextManager final : public AssetContextManager {
public:
    static void Describe(TypeBuilder<EditorAssetContextManager>& type);

    using AssetContextManager::OnSignalFired;
    void OnSignalFired(const GameStateWillChangeSignal& signal) override;
    void Subscribe(IAssetContext& assetContext) override;
    void Unsubscribe(IAssetContext& assetContext) override;

private:
    bool UsesBundles() const { return m_editorAssetSource != AssetSource::AssetDatabase; }

    AssetSource m_editorAssetSource = AssetSource::RemoteBundles;
};

} // namespace Tavro

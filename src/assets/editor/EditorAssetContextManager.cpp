/*
 * Switches asset contexts through the base class when assets come from bundles, and otherwise
 * leaves the contexts out altogether.
 */
#include "assets/editor/EditorAssetContextManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"

namespace Tavro {

void EditorAssetContextManager::Describe(TypeBuilder<EditorAssetContextManager>& type)
{
    type.Inject(&EditorAssetContextManager::m_editorAssetSource);
}

void EditorAssetContextManager::OnSignalFired(const GameStateWillChangeSignal& signal)
{
    if (UsesBundles())
        return AssetContextManager::OnSignalFired(signal);
    // Nothing has to load here, so both signals follow at once, in the order will switch, then
    // ready, and whoever waits for the second can go on.
    m_signalBus->Fire(AssetContextsWillSwitchSignal{signal.PreviousState, signal.CurrentState});
    m_signalBus->Fire(AssetContextsReadySignal{signal.PreviousState, signal.CurrentState});
}

void EditorAssetContextManager::Subscribe(IAssetContext& assetContext)
{
    if (UsesBundles())
        AssetContextManager::Subscribe(assetContext);
}

void EditorAssetContextManager::Unsubscribe(IAssetContext& assetContext)
{
    if (UsesBundles())
        AssetContextManager::Unsubscribe(assetContext);
}

} // namespace Tavro

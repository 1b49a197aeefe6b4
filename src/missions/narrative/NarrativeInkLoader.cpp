/*
 * Resolves a template id to an asset bundle, loads the text asset of that name from it and builds
 * an ink story from the text.
 */
#include "missions/narrative/NarrativeInkLoader.h"

#include "assets/api/bundles/IAssetBundleManager.h"
#include "engine/base/Log.h"
#include "engine/content/TextAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/ink/Story.h"

namespace Tavro {

void NarrativeInkLoader::Describe(TypeBuilder<NarrativeInkLoader>& type)
{
    type.Inject(&NarrativeInkLoader::m_assetBundleManager);
}

// The id is taken by value so that the coroutine owns it across the co_await.
Task<std::shared_ptr<Ink::Story>> NarrativeInkLoader::LoadStoryAsync(std::string templateId)
{
    // An empty id is a caller's mistake and throws, while an id without a bundle or a script gives
    // a null story.
    if (templateId.empty())
        throw ArgumentError("Cannot load story for the provided null or empty argument. (Parameter 'templateId')");
    const std::optional<std::string> bundle = m_assetBundleManager->TryGetAssetBundleNameFromShortName(templateId);
    if (!bundle || bundle->empty()) {
        LogWarning("Could not find valid bundle name from {}. It's possible this narrative is not ready yet.",
                   templateId);
        co_return nullptr;
    }
    const Ref<TextAsset> script = co_await m_assetBundleManager->TryLoadAssetAsync<TextAsset>(*bundle, templateId);
    if (!script)
        co_return nullptr;
    co_return std::make_shared<Ink::Story>(script->text);
}

} // namespace Tavro

/*
 * Requests the shader bundle and warms up the variant collections in it, so that m_shadersAreReady
 * turns later requests into no-ops.
 */
#include "assets/bundles/ShaderCollectionManager.h"

#include "assets/api/bundles/AssetBundle.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro::ShaderManagement {

namespace {

constexpr const char* SHADER_BUNDLE_NAME = "shaders";
constexpr std::string_view VARIANT_COLLECTION_FILE_EXT = ".shadervariants";

} // namespace

void ShaderCollectionManager::Describe(TypeBuilder<ShaderCollectionManager>& type)
{
    type.Inject(&ShaderCollectionManager::m_assetBundleManager).Inject(&ShaderCollectionManager::m_assetSource);
}

void ShaderCollectionManager::LoadShaderBundle()
{
    if (!m_shadersAreReady)
        m_assetBundleManager->LoadAssetBundle(SHADER_BUNDLE_NAME, {this, [this](auto bundle) { Process(bundle); }});
}

Task<> ShaderCollectionManager::Process(std::shared_ptr<AssetBundle> assetBundle)
{
    // The flag stays false here, so the next LoadShaderBundle call asks for the bundle again.
    if (!assetBundle)
        co_return;
    std::vector<Task<Ref<ShaderVariantCollection>>> loads;
    for (const std::string& name : assetBundle->GetAllAssetNames()) {
        if (name.ends_with(VARIANT_COLLECTION_FILE_EXT))
            loads.push_back(m_assetBundleManager->TryLoadAssetAsync<ShaderVariantCollection>(SHADER_BUNDLE_NAME, name));
    }
    // Every load has been started by now, so they overlap, while the warm-ups run one after
    // another in list order. A collection that failed to load is null and is skipped without
    // holding back the ready flag.
    for (const auto& load : loads) {
        if (const auto collection = co_await load; collection && !collection->IsWarmedUp())
            collection->WarmUp();
    }
    m_shadersAreReady = true;
}

} // namespace Tavro::ShaderManagement

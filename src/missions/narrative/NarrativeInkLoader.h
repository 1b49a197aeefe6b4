#pragma once

#include "missions/api/narrative/INarrativeInkLoader.h"

namespace Tavro {

class IAssetBundleManager;

/// Finds the bundle whose name ends with a story's template id, and reads the text asset of that name in it.
class NarrativeInkLoader final : public INarrativeInkLoader {
public:
    static void Describe(TypeBuilder<NarrativeInkLoader>& type);

    Task<std::shared_ptr<Ink::Story>> LoadStoryAsync(std::string templateId) override;

private:
    Ref<IAssetBundleManager> m_assetBundleManager;
};

} // namespace Tavro

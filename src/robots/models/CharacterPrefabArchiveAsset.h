/*
 * Pairs protocol IDs with model templates in two separate lists, one for each ID type. The type of
 * the ID picks the overload and so the list, and the model comes back through the reference
 * argument.
 */
#pragma once

#include "engine/scene/Asset.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"

#include <vector>

namespace Tavro {

class CharacterModel;

/// Model templates placed by hand, which are used before any downloaded one.
class CharacterPrefabArchiveAsset final : public Asset {
public:
    struct CharacterBinding {
        static void Describe(TypeBuilder<CharacterBinding>& type);

        Protos::Common::Character ID{};
        Ref<CharacterModel> Prefab;
    };

    struct TinkrelBinding {
        static void Describe(TypeBuilder<TinkrelBinding>& type);

        Protos::Tinkrel::Tinkrel ID{};
        Ref<CharacterModel> Prefab;
    };

    static void Describe(TypeBuilder<CharacterPrefabArchiveAsset>& type);

    // The result tells whether a binding has the ID; on false the model has been set to null.
    bool TryGetAsset(Protos::Common::Character character, Ref<CharacterModel>& model) const;
    bool TryGetAsset(Protos::Tinkrel::Tinkrel tinkrel, Ref<CharacterModel>& model) const;

private:
    std::vector<CharacterBinding> m_characterAssets;
    std::vector<TinkrelBinding> m_tinkrelAssets;
};

} // namespace Tavro

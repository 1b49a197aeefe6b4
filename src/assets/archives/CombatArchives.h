#pragma once

#include "assets/archives/AssetArchiveBase.h"
#include "assets/archives/StaticSpriteArchiveBase.h"
#include "assets/views/AsyncImageViewBase.h"
#include "protocol/combatv2/CombatV2Common.h"
#include "protocol/common/Character.h"

namespace Tarrow {
class Effect;
}

namespace Tavro {

/// The icon of each combat stat.
class CombatStatIconAssetArchive final : public AssetArchiveBase<Protos::CombatV2::CombatStatV2, Sprite> {
public:
    static void Describe(TypeBuilder<CombatStatIconAssetArchive>& type);
};

/// The hit effects, by name, and the one for any other name.
class CombatEffectPrefabAssetArchive final : public Asset, public IAssetArchive<std::string, Tarrow::Effect> {
public:
    struct Binding {
        static void Describe(TypeBuilder<Binding>& type);

        std::string ID;
        Ref<Tarrow::Effect> Prefab;
    };

    static void Describe(TypeBuilder<CombatEffectPrefabAssetArchive>& type);

    std::optional<Ref<Tarrow::Effect>> TryGet(const std::string& id) const override;

private:
    void BuildTable();

    std::vector<Binding> m_assets;
    Ref<Tarrow::Effect> m_defaultAsset; ///< For a name that has no binding.
    std::unordered_map<std::string, Ref<Tarrow::Effect>> m_archive;
};

/// The pictures of the enemies.
class EnemyCharacterImageArchive final : public StaticSpriteArchiveBase<Protos::Common::Character> {
public:
    static void Describe(TypeBuilder<EnemyCharacterImageArchive>& type);
};

/// Shows an enemy's picture.
class EnemyCharacterImageView final : public AsyncImageViewBase<EnemyCharacterImageArchive, Protos::Common::Character> {
public:
    static void Describe(TypeBuilder<EnemyCharacterImageView>& type);
};

} // namespace Tavro

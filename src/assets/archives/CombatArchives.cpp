/*
 * Describes the combat archives to reflection and serves the effect look-up. Loading fills
 * m_assets, BuildTable then indexes it in m_archive, and TryGet reads that index.
 */
#include "assets/archives/CombatArchives.h"

#include "foundation/tarrow/effects/Effect.h"

namespace Tavro {

// clang-format off
void CombatStatIconAssetArchive::Describe(TypeBuilder<CombatStatIconAssetArchive>& type) { type.NoMembers(); }
void EnemyCharacterImageArchive::Describe(TypeBuilder<EnemyCharacterImageArchive>& type) { type.NoMembers(); }
void EnemyCharacterImageView::Describe(TypeBuilder<EnemyCharacterImageView>& type) { type.NoMembers(); }
// clang-format on

void CombatEffectPrefabAssetArchive::Binding::Describe(TypeBuilder<Binding>& type)
{
    type.Field<&Binding::ID>().Field<&Binding::Prefab>(Optional);
}

void CombatEffectPrefabAssetArchive::Describe(TypeBuilder<CombatEffectPrefabAssetArchive>& type)
{
    // BuildTable must run after the fields are loaded, or the index would be built from an empty
    // list.
    type.Field<&CombatEffectPrefabAssetArchive::m_assets>()
        .Field<&CombatEffectPrefabAssetArchive::m_defaultAsset>(Optional)
        .AfterLoad(&CombatEffectPrefabAssetArchive::BuildTable);
}

std::optional<Ref<Tarrow::Effect>> CombatEffectPrefabAssetArchive::TryGet(const std::string& id) const
{
    // A binding wins even if its optional prefab is null, so the result can hold a null reference;
    // the default serves unbound names only.
    if (const auto found = m_archive.find(id); found != m_archive.end())
        return found->second;
    return m_defaultAsset ? std::optional(m_defaultAsset) : std::nullopt;
}

void CombatEffectPrefabAssetArchive::BuildTable()
{
    m_archive.clear();
    for (const Binding& binding : m_assets)
        m_archive[binding.ID] = binding.Prefab;
}

} // namespace Tavro

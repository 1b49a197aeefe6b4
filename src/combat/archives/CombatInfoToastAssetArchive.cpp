/*
 * Flattens three binding lists into one table at deserialization and answers typed look-ups from
 * it. The table serves two ends: its bundle names go to the context base, and each GetAsync
 * overload turns its enum into a key for the shared Load, which waits for the context before it
 * searches the table and loads the asset.
 */
#include "combat/archives/CombatInfoToastAssetArchive.h"

namespace Tavro {

void CombatInfoToastAssetArchive::Describe(TypeBuilder<CombatInfoToastAssetArchive>& type)
{
    using Self = CombatInfoToastAssetArchive;
    type.Field<&Self::m_stats>(Optional).Field<&Self::m_statusEffects>(Optional).Field<&Self::m_texts>(Optional).Inject(
        &Self::m_assetBundleManager);
}

void CombatInfoToastAssetArchive::OnAfterDeserialize()
{
    // The table comes first: the context's bundles are those of its entries.
    m_archive.clear();
    // Enum numbers of the three lists may coincide, so the kind is part of the key: stat 1 and
    // text 1 stay separate entries. An id bound twice in one list keeps the later path.
    for (const StatBinding& binding : m_stats)
        m_archive[{CombatInfoToastType::CombatStat, int64_t(binding.ID)}] = {binding.AssetBundleName,
                                                                             binding.AssetName};
    for (const StatusEffectBinding& binding : m_statusEffects)
        m_archive[{CombatInfoToastType::StatusEffect, int64_t(binding.ID)}] = {binding.AssetBundleName,
                                                                               binding.AssetName};
    for (const TextBinding& binding : m_texts)
        m_archive[{CombatInfoToastType::Text, int64_t(binding.ID)}] = {binding.AssetBundleName, binding.AssetName};
    ScriptableAssetContextBase::OnAfterDeserialize();
}

BundleNames CombatInfoToastAssetArchive::GetAssetBundleNames() const
{
    BundleNames names;
    // A bundle that holds several templates is listed once per entry; duplicates are not removed
    // here.
    for (const auto& [key, path] : m_archive)
        names.push_back(path.AssetBundleName);
    return names;
}

Task<Ref<CombatStatCombatToastView>> CombatInfoToastAssetArchive::GetAsync(Protos::CombatV2::CombatStatV2 stat)
{
    return Load<CombatStatCombatToastView>(this, {CombatInfoToastType::CombatStat, int64_t(stat)});
}

Task<Ref<StatusEffectCombatToastView>> CombatInfoToastAssetArchive::GetAsync(CombatStatusEffectType type)
{
    return Load<StatusEffectCombatToastView>(this, {CombatInfoToastType::StatusEffect, int64_t(type)});
}

Task<Ref<TextCombatToastView>> CombatInfoToastAssetArchive::GetAsync(CombatToastTextType type)
{
    return Load<TextCombatToastView>(this, {CombatInfoToastType::Text, int64_t(type)});
}

// Static, so that a look-up outlives the archive and ends empty.
template <class TView>
Task<Ref<TView>> CombatInfoToastAssetArchive::Load(Ref<CombatInfoToastAssetArchive> archive, Key key)
{
    // False ends the look-up empty before the table or the bundle manager is touched.
    if (!co_await archive->UntilContextActivatedAsync())
        co_return nullptr;
    // Unlike operator[], find adds no blank entry for an unbound key, which GetAssetBundleNames
    // would then list.
    const auto found = archive->m_archive.find(key);
    if (found == archive->m_archive.end())
        co_return nullptr;
    co_return co_await archive->m_assetBundleManager->template TryLoadAssetAsync<TView>(found->second.AssetBundleName,
                                                                                        found->second.AssetName);
}

} // namespace Tavro

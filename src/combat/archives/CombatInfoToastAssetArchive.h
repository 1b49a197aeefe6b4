#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "combat/views/toasts/CombatToastViews.h"

#include <map>

namespace Tavro {

/// Where the template of each fight toast lies: one a stat, one a status effect's kind and one a kind of text. It is
/// the context of their bundles, and a look-up waits until that is active.
class CombatInfoToastAssetArchive final : public ScriptableAssetContextBase {
public:
    using StatBinding = AssetPathBinding<Protos::CombatV2::CombatStatV2>;
    using StatusEffectBinding = AssetPathBinding<CombatStatusEffectType>;
    using TextBinding = AssetPathBinding<CombatToastTextType>;

    static void Describe(TypeBuilder<CombatInfoToastAssetArchive>& type);

    /// Each is empty when no template is bound for the key, or the context ended before it was active.
    Task<Ref<CombatStatCombatToastView>> GetAsync(Protos::CombatV2::CombatStatV2 stat);
    Task<Ref<StatusEffectCombatToastView>> GetAsync(CombatStatusEffectType type);
    Task<Ref<TextCombatToastView>> GetAsync(CombatToastTextType type);

    void OnAfterDeserialize() override;

protected:
    BundleNames GetAssetBundleNames() const override;

private:
    struct Path {
        std::string AssetBundleName;
        std::string AssetName;
    };
    using Key = std::pair<CombatInfoToastType, int64_t>;

    template <class TView>
    static Task<Ref<TView>> Load(Ref<CombatInfoToastAssetArchive> archive, Key key);

    Ref<IAssetBundleManager> m_assetBundleManager;
    std::vector<StatBinding> m_stats;
    std::vector<StatusEffectBinding> m_statusEffects;
    std::vector<TextBinding> m_texts;
    std::map<Key, Path> m_archive;
};

} // namespace Tavro

/*
 * Turns the authored list of bundle entries into a table by name, and answers queries by wave and
 * loading mode from that table. The list stays as it was loaded, while overrides go into the
 * table's copies. Initialize has to run before the lookups find anything; both loading and the
 * constructor that takes entries see to that.
 */
#include "assets/delivery/AssetBundleDeliveryConfig.h"

#include "core/api/editor/EnumAsset.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void DeliveryConfig::Describe(TypeBuilder<DeliveryConfig>& type)
{
    // The two overrides are not registered, so they last only for the run and are not part of the
    // authored data.
    type.Field<&DeliveryConfig::AssetBundleName>()
        .Field<&DeliveryConfig::Priority>()
        .Field<&DeliveryConfig::m_deliveryMode>()
        .Field<&DeliveryConfig::m_loadingMode>();
}

Tarrow::MemberAttributes DeliveryConfig::Attributes()
{
    return Tarrow::MemberAttributes().Add("AssetBundleName", AssetBundleNameAttribute());
}

DeliveryConfig::DeliveryConfig(std::string assetBundleName, AssetBundleDeliveryMode deliveryMode,
                               AssetLoadingMode loadingMode, int priority)
    : AssetBundleName(std::move(assetBundleName))
    , Priority(priority)
    , m_deliveryMode(deliveryMode)
    , m_loadingMode(loadingMode)
{
}

BundleNames ToAssetBundleNames(const std::vector<DeliveryConfig>& configs)
{
    // Order, repeats and empty names are kept, so the result lines up with the input entry by
    // entry.
    BundleNames names;
    for (const DeliveryConfig& config : configs)
        names.push_back(config.AssetBundleName);
    return names;
}

void AssetBundleDeliveryConfig::Describe(TypeBuilder<AssetBundleDeliveryConfig>& type)
{
    type.Field<&AssetBundleDeliveryConfig::m_configs>().AfterLoad(&AssetBundleDeliveryConfig::Initialize);
}

AssetBundleDeliveryConfig::AssetBundleDeliveryConfig(std::vector<DeliveryConfig> configs)
    : m_configs(std::move(configs))
{
    Initialize();
}

void AssetBundleDeliveryConfig::Initialize()
{
    // The later entry replaces the earlier one: A as Deferred followed by A as InstallTime leaves
    // A as InstallTime. Entries without a name stay in the list but cannot be looked up.
    for (const DeliveryConfig& config : m_configs) {
        if (!config.AssetBundleName.empty())
            m_configsByName.insert_or_assign(config.AssetBundleName, config);
    }
}

std::vector<DeliveryConfig> AssetBundleDeliveryConfig::GetBundlesByDeliveryMode(AssetBundleDeliveryMode mode) const
{
    std::vector<DeliveryConfig> configs = m_configsByName.Values();
    // The mode is compared after overrides: an entry authored as Deferred and overridden to
    // FastFollow is returned for FastFollow, not for Deferred.
    std::erase_if(configs, [&](const DeliveryConfig& config) { return config.DeliveryMode() != mode; });
    return configs;
}

std::vector<DeliveryConfig> AssetBundleDeliveryConfig::GetBundlesByLoadingMode(AssetLoadingMode mode) const
{
    std::vector<DeliveryConfig> configs = m_configsByName.Values();
    std::erase_if(configs, [&](const DeliveryConfig& config) { return config.LoadingMode() != mode; });
    return configs;
}

bool AssetBundleDeliveryConfig::SetBundleConfigOverrides(const std::string& assetBundleName,
                                                         std::optional<AssetBundleDeliveryMode> deliveryModeOverride,
                                                         std::optional<AssetLoadingMode> loadingModeOverride)
{
    DeliveryConfig* config = m_configsByName.TryGet(assetBundleName);
    if (!config)
        return false;
    // Both overrides are replaced together, so passing only a delivery mode also clears an earlier
    // loading override. The entry in m_configs is not touched, which is what lets Initialize
    // restore it.
    config->DeliveryModeOverride = deliveryModeOverride;
    config->LoadingModeOverride = loadingModeOverride;
    return true;
}

void AssetBundleDeliveryConfig::OnValidate() const
{
    // Counts in the list, since the table has already merged repeats. A, B, A gives one warning,
    // for two copies of A.
    OrderedMap<std::string, int> counts;
    for (const DeliveryConfig& config : m_configs)
        ++counts[config.AssetBundleName];
    for (const auto& [name, count] : counts) {
        if (count > 1)
            LogWarning("Found {0} copies of \"{1}\".", count, name);
    }
}

} // namespace Tavro

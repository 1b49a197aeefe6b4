#pragma once

#include "assets/api/bundles/AssetLoading.h"
#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Asset.h"
#include "foundation/tarrow/editor/Attributes.h"

namespace Tavro {

/// The wave in which a bundle is downloaded.
enum class AssetBundleDeliveryMode : int32_t {
    InstallTime, ///< For the first-time user experience.
    FastFollow,  ///< Before the map. So is every bundle that has no entry.
    Deferred,    ///< Once the map is reached.
};

enum class AssetLoadingMode : int32_t {
    ByContext,
    OnDemand, ///< Opened when an asset is asked for; no context waits for it.
};

/// How one bundle arrives and is opened.
class DeliveryConfig {
public:
    static void Describe(TypeBuilder<DeliveryConfig>& type);
    static Tarrow::MemberAttributes Attributes();

    DeliveryConfig() = default;
    DeliveryConfig(std::string assetBundleName, AssetBundleDeliveryMode deliveryMode, AssetLoadingMode loadingMode,
                   int priority);

    AssetBundleDeliveryMode DeliveryMode() const { return DeliveryModeOverride.value_or(m_deliveryMode); }
    AssetLoadingMode LoadingMode() const { return LoadingModeOverride.value_or(m_loadingMode); }

    std::string AssetBundleName;
    int32_t Priority = 0; ///< Smaller ones are downloaded first.
    std::optional<AssetBundleDeliveryMode> DeliveryModeOverride;
    std::optional<AssetLoadingMode> LoadingModeOverride;

private:
    AssetBundleDeliveryMode m_deliveryMode{};
    AssetLoadingMode m_loadingMode{};
};

BundleNames ToAssetBundleNames(const std::vector<DeliveryConfig>& configs);

/// The authored table of waves, loading modes and priorities. Of two entries for one bundle, the later counts.
class AssetBundleDeliveryConfig final : public Asset, public IInitializable {
public:
    static void Describe(TypeBuilder<AssetBundleDeliveryConfig>& type);

    AssetBundleDeliveryConfig() = default;
    explicit AssetBundleDeliveryConfig(std::vector<DeliveryConfig> configs);

    /// Puts the authored entries back in place of any overrides.
    void Initialize() override;

    const OrderedMap<std::string, DeliveryConfig>& Configs() const { return m_configsByName; }
    /// As authored, with repeats and empty names.
    BundleNames GetAllAssetBundleNames() const { return ToAssetBundleNames(m_configs); }
    std::vector<DeliveryConfig> GetBundlesByDeliveryMode(AssetBundleDeliveryMode mode) const;
    std::vector<DeliveryConfig> GetBundlesByLoadingMode(AssetLoadingMode mode) const;
    const DeliveryConfig* TryGetBundleDeliveryConfig(const std::string& assetBundleName) const
    {
        return m_configsByName.TryGet(assetBundleName);
    }

    /// An empty value clears that override. False if the bundle has no entry.
    bool SetBundleConfigOverrides(const std::string& assetBundleName,
                                  std::optional<AssetBundleDeliveryMode> deliveryModeOverride,
                                  std::optional<AssetLoadingMode> loadingModeOverride);

    /// For authoring tools: warns of names that stand more than once.
    void OnValidate() const;

private:
    std::vector<DeliveryConfig> m_configs;
    OrderedMap<std::string, DeliveryConfig> m_configsByName;
};

} // namespace Tavro

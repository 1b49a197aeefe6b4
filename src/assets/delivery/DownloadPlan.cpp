/*
 * Decides which bundles a download pass must fetch and which it can take from the cache.
 * WantedBundles picks the names that belong to the wave, then Make strikes out those already
 * available or current in the cache, and turns the server's entries for the rest into transfers.
 * It only reads the facts, so the same facts give the same plan.
 */
#include "assets/delivery/DownloadPlan.h"

#include "engine/base/Enum.h"
#include "engine/content/bundles/BundleManifest.h"
#include "protocol/asset/Asset.h"

namespace Tavro {

namespace {

using Mode = AssetBundleDeliveryMode;

BundleNameSet WantedBundles(const DownloadPlan::Facts& facts, Mode deliveryMode)
{
    if (!IsDefined(deliveryMode))
        throw ArgumentError("Unsupported AssetBundleDeliveryMode provided: {}.", deliveryMode);
    BundleNameSet wanted;
    for (const std::string& name : facts.manifest.BundleNames()) {
        const DeliveryConfig* config = facts.config.TryGetBundleDeliveryConfig(name);
        // A bundle without an entry goes with FastFollow.
        const Mode mode = config ? config->DeliveryMode() : Mode::FastFollow;
        // FastFollow asks for InstallTime bundles again, so one that the first wave failed to
        // bring is still fetched.
        if (mode == deliveryMode || (mode == Mode::InstallTime && deliveryMode == Mode::FastFollow))
            wanted.insert(name);
        if (mode == deliveryMode && mode == Mode::InstallTime) {
            // Direct dependencies join the InstallTime wave whatever their own mode: a Deferred
            // bundle that an InstallTime one needs is fetched with it.
            const BundleNames& dependencies = facts.manifest.DirectDependencies(name);
            wanted.insert(dependencies.begin(), dependencies.end());
        }
    }
    return wanted;
}

/// With no address to fetch it from, a cached bundle is taken whatever its hash.
const AssetBundleCacheData* FindCurrent(const DownloadPlan::Facts& facts, const std::string& name)
{
    const AssetBundleCacheData* cached = facts.cached.TryGet(name);
    // A record without a valid hash or address does not count as cached.
    if (!cached || !cached->BundleHash.IsValid() || cached->Uri.empty())
        return nullptr;
    const bool hasAddress = std::ranges::find(facts.addresses, name, &BundleAddress::name) != facts.addresses.end();
    return !hasAddress || cached->BundleHash == facts.manifest.HashOf(name) ? cached : nullptr;
}

} // namespace

DownloadPlan DownloadPlan::Make(const Facts& facts, Mode deliveryMode)
{
    DownloadPlan plan;
    BundleNameSet wanted = WantedBundles(facts, deliveryMode);
    // Goes through the whole manifest, not just the wanted names, so cached bundles of other waves
    // are located too.
    for (const std::string& name : facts.manifest.BundleNames()) {
        if (facts.available.contains(name)) {
            wanted.erase(name);
        } else if (const AssetBundleCacheData* cached = FindCurrent(facts, name)) {
            wanted.erase(name);
            plan.located.push_back(*cached);
        }
    }
    for (const auto& [name, entry] : facts.addresses) {
        if (!wanted.contains(name) || entry.AssetPath.empty())
            continue;
        // An entry whose record has no valid hash is left out of the plan.
        if (AssetBundleCacheData record(facts.manifest, entry); record.BundleHash.IsValid())
            plan.transfers.push_back(std::move(record));
    }
    return plan;
}

} // namespace Tavro

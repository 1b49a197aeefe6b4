/*
 * Registers the bundle records as the history's one stored field; the store itself registers none.
 */
#include "assets/delivery/AssetBundleDataStore.h"

namespace Tavro {

void AssetBundleHistoryData::Describe(TypeBuilder<AssetBundleHistoryData>& type)
{
    type.Field<&AssetBundleHistoryData::CachedData>();
}

void AssetBundleDataStore::Describe(TypeBuilder<AssetBundleDataStore>& type)
{
    type.NoMembers();
}

} // namespace Tavro

#include "core/localization/LocalizationDataStore.h"

namespace Tavro {

void BundleData::StringBundle::Describe(TypeBuilder<StringBundle>& type)
{
    type.Field("Name", &StringBundle::Name)
        .Field("Checksum", &StringBundle::Checksum)
        .Field("Strings", &StringBundle::Strings);
}

void BundleData::Describe(TypeBuilder<BundleData>& type)
{
    type.Field("StringBundles", &BundleData::StringBundles);
}

void LocalizationDataStore::Describe(TypeBuilder<LocalizationDataStore>& type)
{
    type.NoMembers();
}

} // namespace Tavro

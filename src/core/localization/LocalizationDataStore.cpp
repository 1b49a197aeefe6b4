/*
 * Registers the fields of the cached bundle data for reflection: the map of bundles and, in each,
 * its name, checksum and texts.
 */
#include "core/localization/LocalizationDataStore.h"

namespace Tavro {

void BundleData::StringBundle::Describe(TypeBuilder<StringBundle>& type)
{
    type.Field<&StringBundle::Name>().Field<&StringBundle::Checksum>().Field<&StringBundle::Strings>();
}

void BundleData::Describe(TypeBuilder<BundleData>& type)
{
    type.Field<&BundleData::StringBundles>();
}

void LocalizationDataStore::Describe(TypeBuilder<LocalizationDataStore>& type)
{
    type.NoMembers();
}

} // namespace Tavro

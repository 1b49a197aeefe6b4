/*
 * Registers the serialized fields of an enumeration asset and checks the asset type handed to its
 * attribute.
 */
#include "core/api/editor/EnumAsset.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void EnumAsset::Describe(TypeBuilder<EnumAsset>& type)
{
    type.Field<&EnumAsset::m_enumName>("m_name").Field<&EnumAsset::m_values>();
}

EnumAssetAttribute::EnumAssetAttribute(const Type& assetType)
    : AssetType(&assetType)
{
    // EnumAsset itself is refused like an unrelated type; the mistake is only logged, and
    // AssetType keeps the pointer.
    if (&assetType == &TypeOf<EnumAsset>() || !assetType.IsA(TypeOf<EnumAsset>())) {
        LogError(
            "Enum Asset Error: Asset type {} must derive from EnumAsset to display values in the inspector properly.",
            assetType.Name());
    }
}

} // namespace Tavro

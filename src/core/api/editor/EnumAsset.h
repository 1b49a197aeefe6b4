#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Asset.h"

namespace Tavro {

/// An enumeration that content defines. Each subclass stands for one.
class EnumAsset : public Asset {
public:
    static void Describe(TypeBuilder<EnumAsset>& type);

    const std::string& Name() const { return m_enumName; }
    const std::vector<std::string>& Values() const { return m_values; }

private:
    std::string m_enumName;
    std::vector<std::string> m_values;
};

/// For authoring tools: the text field takes a value of that enumeration.
struct EnumAssetAttribute {
    explicit EnumAssetAttribute(const Type& assetType);

    const Type* AssetType;
};

/// For authoring tools: the text field takes a bundle's name.
struct AssetBundleNameAttribute {};

} // namespace Tavro

#pragma once

#include "engine/object/Object.h"

#include <string_view>

namespace Tavro {

/// Where content comes from. Only an authoring tool has a database.
enum class AssetSource : int32_t { AssetDatabase, RemoteBundles };

/// The developer's choice of source, which on a device is no choice.
namespace EditorAssetSourceUtility {

inline constexpr std::string_view PREFS_KEY = "EDITOR_ASSET_SOURCE_SETTING";
inline constexpr int DEFAULT_PREFS_VALUE = 0;

constexpr AssetSource GetAssetSource()
{
    return AssetSource::RemoteBundles;
}
constexpr void SetAssetSource(AssetSource) {}

} // namespace EditorAssetSourceUtility

/// Gives the container the current source.
class EditorAssetSourceSetter final : public virtual Object {
public:
    AssetSource EditorAssetSource() const { return EditorAssetSourceUtility::GetAssetSource(); }
    void SetEditorAssetSource(AssetSource source) { EditorAssetSourceUtility::SetAssetSource(source); }
};

} // namespace Tavro

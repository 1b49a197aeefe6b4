#pragma once

#include "core/storage/PersistentDataStoreBehavior.h"
#include "engine/base/OrderedMap.h"

#include <map>

namespace Tavro {

/// The texts of one string id, by language number.
using TextsByLanguage = std::map<int32_t, std::string>;
using StringTable = OrderedMap<std::string, TextsByLanguage>;

/// The string bundles that have been downloaded, by asset name.
struct BundleData {
    struct StringBundle {
        static void Describe(TypeBuilder<StringBundle>& type);

        std::string Name;
        std::string Checksum;
        StringTable Strings;
    };

    static void Describe(TypeBuilder<BundleData>& type);

    OrderedMap<std::string, StringBundle> StringBundles;
};

/// Keeps the string bundles between runs.
class LocalizationDataStore final : public PersistentDataStoreBehavior<BundleData> {
public:
    static void Describe(TypeBuilder<LocalizationDataStore>& type);

    std::string_view Filename() const override { return "LocalizationCache.json"; }
};

} // namespace Tavro

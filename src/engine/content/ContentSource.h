#pragma once

#include "engine/base/Bytes.h"
#include "engine/reflect/Type.h"

#include <map>

namespace Engine {

namespace Detail {
class Loader;
}

/// A file as it was authored. Its name has its ending, and in built-in content its folders too.
struct ContentFile {
    std::string name;
    Bytes bytes;

    /// The name less ".json" or ".txt".
    std::string_view AssetName() const;
    bool IsJson() const { return name.ends_with(".json"); }
    bool IsScene() const { return name.ends_with(".scene.json"); }
    bool operator==(const ContentFile&) const = default;
};

/// A set of content files, and what has been loaded from them. A file is loaded once, when it is first asked for.
/// Asset names match in any case.
class ContentSource : public virtual Object {
public:
    explicit ContentSource(std::string name)
        : m_name(std::move(name))
    {
    }

    const std::string& Name() const { return m_name; }
    /// Sorted, and without the scenes.
    std::vector<std::string> AssetNames() const;
    /// Null if there is none.
    const ContentFile* FindFile(std::string_view assetName) const;
    /// Takes the place of a file of the same asset name.
    void AddFile(ContentFile file);

    /// An asset, a template, or a component of a template's root. Empty if there is no such file or it holds
    /// something else; throws ContentError if the file is wrong.
    template <class T>
    Ref<T> Load(std::string_view assetName)
    {
        return Load(assetName, TypeOf<T>()).template As<T>();
    }
    Ref<Object> Load(std::string_view assetName, const Type& type);

    /// Of the file's asset and those written inside it, the ones of that type.
    template <class T>
    std::vector<Ref<T>> LoadWithSubAssets(std::string_view assetName)
    {
        std::vector<Ref<T>> assets;
        for (const Ref<Object>& asset : LoadWithSubAssets(assetName, TypeOf<T>()))
            assets.push_back(asset.As<T>());
        return assets;
    }
    std::vector<Ref<Object>> LoadWithSubAssets(std::string_view assetName, const Type& type);

protected:
    /// Destroys the templates and assets that were loaded. Copies of the templates stay.
    void DestroyLoaded();

private:
    friend class Detail::Loader;

    struct Entry {
        ContentFile file;
        Ref<Object> main;
        std::vector<Ref<Object>> inner; ///< The assets and templates written inside it.
    };

    Entry* FindEntry(std::string_view assetName);

    std::string m_name;
    std::map<std::string, Entry, std::less<>> m_entries; ///< By asset name in lower case.
};

} // namespace Engine

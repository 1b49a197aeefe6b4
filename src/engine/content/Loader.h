#pragma once

#include "engine/content/ContentSource.h"
#include "engine/content/References.h"
#include "engine/reflect/Fields.h"
#include "engine/scene/Asset.h"

#include <deque>

namespace Engine::Detail {

/// A reader for which an unknown field is a fault.
class StrictReader : public FieldReader {
public:
    void OnUnknownField(const Type& type, std::string_view name) override;
};

/// One load of a file, with all the files that it leads to. It makes a tree's objects and components before it reads
/// any of their fields, so references may point anywhere, also in a circle. A load that fails leaves nothing behind.
class Loader {
public:
    static void Load(ContentSource& source, ContentSource::Entry& entry);
    /// Gives the roots, which are dormant.
    static std::vector<Ref<SceneObject>> LoadScene(ContentSource& source, const ContentFile& file, Scene& scene);

private:
    class Reader;

    struct File {
        ContentSource* source;
        ContentSource::Entry* entry;

        std::string Path() const { return source->Name() + "/" + entry->file.name; }
    };

    /// Where a piece of JSON stands, and so what its references mean.
    struct Site {
        File file;
        File owner; ///< The file being loaded, which differs from `file` inside an instance.
        ObjectScope* scope;
        std::string place;

        Site Then(std::string_view step) const;
    };

    /// What is said of a component: first by its template, then by each instance around it.
    struct Sayings {
        Ref<Component> component;
        std::vector<std::pair<const Json*, Site>> layers;
        std::vector<std::string> fieldNames;
    };

    Loader() = default;
    ~Loader();

    const Json& Document(const File& file);
    File FindFile(const ReferenceText& reference, const File& from) const;
    Object& Open(const File& file);
    void Finish();

    SceneObject& NewTemplate(std::string name);
    Asset& NewAsset(const Type& type, std::string name);
    void BuildRoot(SceneObject& root, const Json& json, Site site);
    void Build(SceneObject& object, const Json& json, const Site& site);
    void BuildInstance(SceneObject& object, const Json& reference, const Site& site);
    void BuildMember(SceneObject& object, const std::string& name, const Json& json, const Site& site);
    void BuildChild(SceneObject& parent, const std::string& name, const Json& json, const Site& site);
    void AddSaying(SceneObject& object, const ComponentKey& key, const Json& fields, const Site& site);

    void ReadAsset(Asset& asset, const Json& json, const Site& site, const SceneObject* holder);
    void ReadComponent(Sayings& sayings);
    Ref<Object> Resolve(std::string_view text, const Type& wanted, const Site& site, const SceneObject* holder);
    Object& ResolveInFile(const ReferenceText& reference, const File& from);
    Ref<Object> MakeInline(const Json& json, const Type& wanted, const Site& site, const SceneObject* holder);

    std::map<const ContentSource::Entry*, Json> m_documents;
    std::deque<Json> m_inlineTemplates;
    std::deque<ObjectScope> m_scopes;
    std::deque<Sayings> m_sayings;
    std::unordered_map<const Component*, Sayings*> m_sayingsOf;
    std::vector<Ref<Object>> m_made; ///< Destroyed again unless the load finishes.
    size_t m_objectCount = 0;
    int m_depth = 0;
};

} // namespace Engine::Detail

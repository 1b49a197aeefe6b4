/*
 * Turns content files into objects in two passes. Build and its helpers walk the JSON, make scene
 * objects and components, and note for each component which pieces of JSON speak of it. Finish
 * then reads these notes into fields; references met there can open further files, which adds
 * notes to the same list. Assets are the exception, as their fields are read right when they are
 * made. Placing wraps the steps so that an error tells its file and place, and m_made holds what
 * the load has made until it is complete.
 */
#include "engine/content/Loader.h"

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/content/bundles/BundleArchive.h"
#include "engine/graphics/Layers.h"
#include "engine/graphics/Png.h"
#include "engine/graphics/Texture.h"
#include "engine/ports/HostSettings.h"

#include <ranges>

namespace Engine::Detail {

namespace {

constexpr int MAX_DEPTH = 100;
/// A few small files that each hold several instances of the next could otherwise fill the memory.
constexpr size_t MAX_OBJECTS = 50'000;

/// A fault that already names its file and place.
struct PlacedError : ContentError {
    using ContentError::ContentError;
};

/// Runs the step, and gives what it throws the place that `where` then tells.
template <class Where, class Step>
void Placing(const Where& where, const Step& step)
{
    try {
        step();
    } catch (const PlacedError&) {
        // An inner Placing has already put a place in front, so the error goes on unchanged and is
        // not prefixed again at each level.
        throw;
    } catch (const Error& error) {
        // `where` runs only once the step has failed, so it can tell how far a reader had come.
        throw PlacedError("{}: {}", where(), error.what());
    }
}

std::string Where(const auto& site)
{
    return fmt::format("{}: {}", site.file.Path(), site.place.empty() ? "the top" : site.place);
}

class Descent {
public:
    explicit Descent(int& depth)
        : m_depth(depth)
    {
        // The check stands before the increment because a constructor that throws gets no
        // destructor call, so the count would stay one too high. A hundred guards may be alive at
        // once; the next one throws.
        if (m_depth == MAX_DEPTH)
            throw FormatError("nested more than {} deep: is a template an instance of itself?", MAX_DEPTH);
        ++m_depth;
    }
    ~Descent() { --m_depth; }

private:
    int& m_depth;
};

// Gives a copy in which the strings are expanded at any depth, while member names stay as they
// are. Enter and Leave have to pair up around each step, since the reader's place goes into the
// error message.
Json WithHostSettings(const Json& json, FieldReader& reader)
{
    if (json.IsString())
        return HostSettings::Expand(json.AsString());
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.AsArray()) {
            // items.size() is the index of the item about to be added, so places count from 0.
            reader.Enter(items.size());
            items.push_back(WithHostSettings(item, reader));
            reader.Leave();
        }
        return items;
    }
    if (!json.IsObject())
        return json;
    Json::Members members;
    for (const auto& [name, member] : json.AsObject()) {
        reader.Enter(name);
        members.emplace_back(name, WithHostSettings(member, reader));
        reader.Leave();
    }
    return members;
}

/// False if the object has no such field.
bool ReadNamedField(Object& object, std::string_view name, const Json& json, FieldReader& reader)
{
    void* complete = CompleteObject(object);
    const auto parts = TypeOf(object).Parts(complete);
    // The parts are searched from last to first and the first match ends the search, so of two
    // parts with a field of the same name only the later one is read.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        const auto& fields = part->type->Describe().fields;
        if (const auto field = std::ranges::find(fields, name, &FieldInfo::name); field != fields.end()) {
            field->ops->read(json, field->In(part->In(complete)), reader);
            return true;
        }
    }
    return false;
}

void ReadComponentMember(Component& component, std::string_view name, const Json& json, FieldReader& reader)
{
    // Fields of the type go first: one that is itself called "enabled" or "wakeOrder" takes the
    // value instead of the setters below.
    if (ReadNamedField(component, name, json, reader))
        return;
    if (name == "enabled")
        component.SetEnabled(json.AsBool());
    else if (name == "wakeOrder")
        component.SetWakeOrder(static_cast<int>(ReadInteger(json, INT32_MIN, INT32_MAX)));
    else
        reader.OnUnknownField(TypeOf(component), name);
}

const Type& NamedType(const Json& name)
{
    const Type* type = FindType(name.AsString());
    if (!type)
        throw FormatError("unknown type '{}'", name.AsString());
    return *type;
}

void SetLayerOfTree(SceneObject& object, const Json& layer)
{
    const int number =
        layer.IsString() ? Layers::Find(layer.AsString()) : static_cast<int>(ReadInteger(layer, 0, Layers::COUNT - 1));
    if (number < 0)
        throw FormatError("unknown layer '{}'", layer.AsString());
    // This reaches only what is in the tree by now. Children added later copy the layer of their
    // parent in BuildChild.
    for (const Ref<Transform>& each : object.GetComponentsInChildren<Transform>(true))
        each->GetSceneObject().SetLayer(number);
}

std::string LastStep(std::string_view text, char separator)
{
    // Without a separator rfind gives npos, and npos + 1 wraps to 0, so the whole text stays:
    // "UI/Button" gives "Button", and "Button" gives "Button".
    return std::string(text.substr(text.rfind(separator) + 1));
}

} // namespace

void StrictReader::OnUnknownField(const Type& type, std::string_view name)
{
    throw FormatError("unknown field '{}' of {}", name, type.Name());
}

/// Reads the fields that stand at one site.
class Loader::Reader final : public StrictReader {
public:
    // The site is kept by reference and must outlive the reader. Its place is entered first, so
    // that places told by this reader start at the top of the file and not at the piece being
    // read.
    Reader(Loader& loader, const Site& site, const SceneObject* holder)
        : m_loader(loader)
        , m_site(site)
        , m_holder(holder)
    {
        if (!site.place.empty())
            Enter(site.place);
    }

    Ref<Object> Resolve(const Json& reference, const Type& wanted) override
    {
        // An object written where a reference is expected is made on the spot, at the reader's
        // current place. A string is looked up with the file and scope of the site.
        if (reference.IsObject())
            return m_loader.MakeInline(reference, wanted, Here(), m_holder);
        return m_loader.Resolve(reference.AsString(), wanted, m_site, m_holder);
    }

    template <class Read>
    void ReadMembers(const Json& json, const Read& read)
    {
        // If `read` throws, Leave is skipped, so the reader still stands at the failing member
        // when the place is asked for.
        Placing([this] { return Where(Here()); },
                [&] {
                    for (const auto& [name, member] : json.AsObject()) {
                        Enter(name);
                        read(name, member);
                        Leave();
                    }
                });
    }

private:
    Site Here() const { return {m_site.file, m_site.owner, m_site.scope, Place()}; }

    Loader& m_loader;
    const Site& m_site;
    const SceneObject* m_holder;
};

Loader::Site Loader::Site::Then(std::string_view step) const
{
    // From an empty place, the steps "Panel" and "Icon" give "Panel" and then "Panel.Icon".
    return {file, owner, scope, fmt::format("{}{}{}", place, place.empty() ? "" : ".", step)};
}

void Loader::Load(ContentSource& source, ContentSource::Entry& entry)
{
    Loader loader;
    loader.Open({&source, &entry});
    loader.Finish();
}

std::vector<Ref<SceneObject>> Loader::LoadScene(ContentSource& source, const ContentFile& sceneFile, Scene& scene)
{
    Loader loader;
    const File file{&source, source.FindEntry(sceneFile.AssetName())};
    const Site site{file, file, &loader.m_scopes.emplace_back()};
    // A scene has its roots side by side, so a path that begins with '/' starts above them and not
    // at the first one.
    site.scope->isScene = true;
    std::vector<Ref<SceneObject>> roots;
    Placing([&] { return Where(site); },
            [&] {
                for (const auto& [name, json] : loader.Document(file).AsObject()) {
                    SceneObject& root = *roots.emplace_back(SceneObject::CreateDormant(name, scene));
                    // Noted before it is built, so that the root is destroyed too if BuildRoot
                    // throws.
                    loader.m_made.emplace_back(root);
                    loader.BuildRoot(root, json, site.Then(name));
                }
            });
    loader.Finish();
    // Each load of a scene makes its assets anew, so they go as soon as nothing uses them.
    std::erase_if(file.entry->inner, [](const Ref<Object>& inner) { return !inner.As<SceneObject>(); });
    return roots;
}

Loader::~Loader()
{
    // Finish clears the list as its last step, so there is something to destroy here only when an
    // exception has cut the load short.
    for (const Ref<Object>& made : m_made)
        DestroyImmediate(made);
}

const Json& Loader::Document(const File& file)
{
    // Each file is parsed once per load. The sayings keep pointers into these documents, which
    // works because a std::map does not move its elements when others are added.
    if (const auto known = m_documents.find(file.entry); known != m_documents.end())
        return known->second;
    const std::string_view text = AsText(file.entry->file.bytes);
    Json json;
    Placing([&] { return file.Path(); }, [&] { json = Json::Parse(text); });
    // Only a text that contains "${" is walked and copied. The reader is declared outside the step
    // so that its place can still be read after a failure.
    if (FieldReader reader; text.find("${") != std::string_view::npos)
        Placing([&] { return file.Path() + ": " + reader.Place(); }, [&] { json = WithHostSettings(json, reader); });
    return m_documents[file.entry] = std::move(json);
}

Loader::File Loader::FindFile(const ReferenceText& reference, const File& from) const
{
    ContentSource* source = from.source;
    std::string name(reference.file);
    // Without a source the file is sought in the folder of the one that refers to it: from
    // "UI/Panel.json", "Button" becomes "UI/Button". With no slash in that name, npos + 1 is 0 and
    // nothing is put in front.
    if (reference.source.empty())
        name.insert(0, from.entry->file.name.substr(0, from.entry->file.name.rfind('/') + 1));
    else if (reference.source == Content::BUILT_IN)
        source = &Content::BuiltIn();
    else
        source = BundleArchive::Find(reference.source).Get();
    if (!source)
        throw FormatError("the bundle '{}' is not open", reference.source);

    ContentSource::Entry* entry = source->FindEntry(name);
    if (!entry || entry->file.IsScene())
        throw FormatError("unknown file '{}/{}'", source->Name(), name);
    return {source, entry};
}

Object& Loader::Open(const File& file)
{
    ContentSource::Entry& entry = *file.entry;
    // main is set before the content is read, so a reference that leads back here in a circle gets
    // the object as it stands, perhaps with fields still unread, instead of opening the file
    // without end.
    if (entry.main)
        return *entry.main;
    // A load that was cut short may have left entries here, and MakeInline only appends.
    entry.inner.clear();
    const std::string name = LastStep(entry.file.AssetName(), '/');
    const Site site{file, file, &m_scopes.emplace_back()};
    Placing([&] { return Where(site); },
            [&] {
                if (entry.file.name.ends_with(Png::FILE_ENDING)) {
                    entry.main = NewAsset(TypeOf<Texture>(), name);
                    Png::Decode(entry.file.bytes, *entry.main.As<Texture>());
                } else if (!entry.file.IsJson()) {
                    entry.main = NewAsset(TypeOf<TextAsset>(), name);
                    entry.main.As<TextAsset>()->text = AsText(entry.file.bytes);
                } else if (const Json* type = Document(file).Find("$type")) {
                    entry.main = NewAsset(NamedType(*type), name);
                    ReadAsset(*entry.main.As<Asset>(), Document(file), site, nullptr);
                } else {
                    entry.main = NewTemplate(name);
                    BuildRoot(*entry.main.As<SceneObject>(), Document(file), site);
                }
            });
    return *entry.main;
}

void Loader::Finish()
{
    // The loop goes by index because adding to a deque invalidates its iterators. References to
    // its elements stay valid, so the Sayings being read may be held while others are added.
    for (size_t i = 0; i < m_sayings.size(); ++i) // It grows as references lead to more templates.
        ReadComponent(m_sayings[i]);

    // AddSaying gives each Sayings at least one layer, so back() exists. It is the outermost one,
    // and errors of these steps are placed there.
    const auto forEach = [this](const auto& step) {
        for (const Sayings& sayings : m_sayings)
            Placing([&] { return Where(sayings.layers.back().second); }, [&] { step(*sayings.component, sayings); });
    };
    // Each round covers the whole list before the next begins, so every component here is
    // completed before the first after-load step runs.
    forEach([](Component& component, const Sayings& said) { Content::GetCompletion()(component, said.fieldNames); });
    forEach([](Component& component, const Sayings&) { RunAfterLoad(TypeOf(component), CompleteObject(component)); });
    m_made.clear();
}

SceneObject& Loader::NewTemplate(std::string name)
{
    const Ref<SceneObject> root = SceneObject::CreateTemplate(std::move(name));
    m_made.emplace_back(root);
    return *root;
}

Asset& Loader::NewAsset(const Type& type, std::string name)
{
    // This has to come before Create: for another type the dynamic_cast would give null after
    // release(), and nothing would own the object any more.
    if (!type.IsA(TypeOf<Asset>()))
        throw FormatError("{} is no asset", type.Name());
    Asset& asset = Assets::Adopt(std::unique_ptr<Asset>(dynamic_cast<Asset*>(type.Create().release())));
    asset.SetName(std::move(name));
    m_made.emplace_back(asset);
    return asset;
}

void Loader::BuildRoot(SceneObject& root, const Json& json, Site site)
{
    // ObjectScope::Above reads roots.front(), so the scope of a template needs its root before
    // anything is looked up in it.
    site.scope->roots.push_back(&root);
    site.scope->own.insert(&root);
    Build(root, json, site);
}

void Loader::Build(SceneObject& object, const Json& json, const Site& site)
{
    Placing([&] { return Where(site); },
            [&] {
                const Descent descent(m_depth);
                // This counts calls, not distinct objects. A child with "from" counts at least
                // twice, once for itself and once for the template's body, and each override
                // counts again.
                if (++m_objectCount > MAX_OBJECTS)
                    throw FormatError("more than {} objects", MAX_OBJECTS);
                // The order does not depend on the JSON. The instance comes first, since overrides
                // and component members refer to what it makes; the layer comes next, so that
                // children added below take it over.
                if (const Json* reference = json.Find("from"))
                    BuildInstance(object, *reference, site);
                if (const Json* layer = json.Find("layer"))
                    SetLayerOfTree(object, *layer);
                for (const auto& [name, member] : json.AsObject()) {
                    if (name != "from" && name != "layer")
                        Placing([&] { return Where(site.Then(name)); },
                                [&] { BuildMember(object, name, member, site); });
                }
            });
}

void Loader::BuildInstance(SceneObject& object, const Json& text, const Site& site)
{
    const ReferenceText reference(text.AsString());
    if (!reference.namesFile || !reference.object.empty() || !reference.component.empty())
        throw FormatError("'from' takes a whole file, as in \"@Button\"");
    const File file = FindFile(reference, site.file);
    const std::string name = object.Name();
    // The template is built onto the existing object, with a new scope so that its references stay
    // within this instance. The owner remains the file being loaded, whose entry lists the inline
    // assets.
    BuildRoot(object, Document(file), {file, site.owner, &m_scopes.emplace_back()});
    // The template may carry a "name" of its own, so the instance gets its name back. A "name"
    // beside "from" is read later and still wins.
    object.SetName(name);
}

void Loader::BuildMember(SceneObject& object, const std::string& name, const Json& json, const Site& site)
{
    if (name == "name") {
        object.SetName(json.AsString());
    } else if (name == "active") {
        object.SetActive(json.AsBool());
    } else if (name == "tag") {
        object.SetTag(json.AsString());
    } else if (name == "children") {
        for (const auto& [childName, child] : json.AsObject())
            BuildChild(object, childName, child, site.Then(childName));
    } else if (name == "overrides") {
        // Paths are searched only within this object's tree. The changes themselves are built with
        // the outer site, so references in them mean objects of the file that writes the override.
        const ObjectScope inside{.roots = {&object}};
        for (const auto& [path, changes] : json.AsObject())
            Build(inside.Find(path, &object), changes, site.Then(path));
    } else if (!name.empty() && name.front() >= 'A' && name.front() <= 'Z') {
        // A capital letter marks a component, whose fields wait until Finish. Other names are
        // taken for fields of the transform and read at once.
        AddSaying(object, ComponentKey(name), json, site.Then(name));
    } else if (StrictReader reader; !ReadNamedField(object.GetTransform(), name, json, reader)) {
        throw FormatError("unknown member '{}' of an object", name);
    }
}

void Loader::BuildChild(SceneObject& parent, const std::string& name, const Json& json, const Site& site)
{
    // Overrides can add children to a tree that is already deep.
    int depth = 0;
    for (const SceneObject* above = &parent; above; above = above->ParentObject())
        ++depth;
    if (depth > MAX_DEPTH)
        throw FormatError("nested more than {} deep", MAX_DEPTH);

    SceneObject& child = *SceneObject::Create(name, parent.GetTransform());
    // The parent's layer is set before Build, so a "layer" of the child's own replaces it.
    child.SetLayer(parent.Layer());
    site.scope->own.insert(&child);
    Build(child, json, site);
}

void Loader::AddSaying(SceneObject& object, const ComponentKey& key, const Json& fields, const Site& site)
{
    // At most one component is attached per call. With one UIButton there, "UIButton#2" adds the
    // second, but "UIButton#3" is still not found afterwards and throws. A Transform is not
    // attached here.
    if (!key.FindOn(object) && key.type != &TypeOf<Transform>())
        object.Attach(std::unique_ptr<Component>(dynamic_cast<Component*>(key.type->Create().release())));
    Component* component = key.FindOn(object);
    if (!component)
        throw FormatError("'{}' cannot have a {} number {}", object.Name(), key.type->Name(), key.number);
    Sayings*& sayings = m_sayingsOf[component];
    if (!sayings)
        sayings = &m_sayings.emplace_back(component);
    // Layers run from the innermost template outwards, as BuildInstance comes before the members
    // around it. The JSON is held by pointer until Finish, so it must lie in m_documents or
    // m_inlineTemplates.
    sayings->layers.emplace_back(&fields, site);
}

void Loader::ReadAsset(Asset& asset, const Json& json, const Site& site, const SceneObject* holder)
{
    // Since an asset is read right away, assets inside assets and references from one asset file
    // to the next nest these calls, and the guard limits them.
    const Descent descent(m_depth);
    Reader reader(*this, site, holder);
    reader.ReadMembers(json, [&](const std::string& name, const Json& member) {
        if (name == "$name")
            asset.SetName(member.AsString());
        else if (name != "$type" && !ReadNamedField(asset, name, member, reader))
            reader.OnUnknownField(TypeOf(asset), name);
    });
    RunAfterLoad(TypeOf(asset), CompleteObject(asset));
}

void Loader::ReadComponent(Sayings& sayings)
{
    Component& component = *sayings.component;
    for (auto layer = sayings.layers.begin(); layer != sayings.layers.end(); ++layer) {
        Reader reader(*this, layer->second, &component.GetSceneObject());
        reader.ReadMembers(*layer->first, [&](const std::string& name, const Json& member) {
            const auto overrides = [&](const auto& later) { return later.first->Find(name) != nullptr; };
            // A field is read only from the last layer that has it. If the template says "size": 1
            // and the instance "size": 2, the 1 is never read, and a reference replaced in this
            // way is not followed. Values are replaced whole, not merged.
            if (std::any_of(layer + 1, sayings.layers.end(), overrides))
                return;
            sayings.fieldNames.push_back(name);
            ReadComponentMember(component, name, member, reader);
        });
    }
}

Ref<Object> Loader::Resolve(std::string_view text, const Type& wanted, const Site& site, const SceneObject* holder)
{
    const ReferenceText reference(text);
    Ref<Object> target =
        reference.namesFile ? ResolveInFile(reference, site.file) : site.scope->Find(reference.object, holder);
    // In ":UIButton" the object part is empty, so the scope gives the holder itself and the
    // component is looked for there. The type must match exactly here, whereas Narrow below also
    // accepts derived types.
    if (!reference.component.empty()) {
        const auto object = target.As<SceneObject>();
        target = object ? ComponentKey(reference.component).FindOn(*object) : nullptr;
        if (!target)
            throw FormatError("'{}' names no component", text);
    }
    target = Narrow(*target, wanted);
    if (!target)
        throw FormatError("'{}' is no {} and has none", text, wanted.Name());
    return target;
}

Object& Loader::ResolveInFile(const ReferenceText& reference, const File& from)
{
    const File file = FindFile(reference, from);
    Object& main = Open(file);
    if (reference.object.empty())
        return main;
    // `own` stays empty in this scope, so the objects the file lists and those inside its
    // instances rank alike.
    if (const auto* root = dynamic_cast<SceneObject*>(&main))
        return ObjectScope{.roots = {root}}.Find(reference.object, root);
    // In an asset file the part after '#' is compared with asset names, not walked as a path. The
    // first match is taken, and templates in the list are passed over.
    for (const Ref<Object>& inner : file.entry->inner) {
        if (const auto asset = inner.As<Asset>(); asset && asset->Name() == reference.object)
            return *asset;
    }
    throw FormatError("{} holds no asset '{}'", file.Path(), reference.object);
}

Ref<Object> Loader::MakeInline(const Json& json, const Type& wanted, const Site& site, const SceneObject* holder)
{
    // The default name is the field it stands in: "Panel.Image.sprite" gives "sprite".
    const std::string name = LastStep(site.place, '.');
    std::vector<Ref<Object>>& inner = site.owner.entry->inner;
    Ref<Object> made;
    if (const Json* type = json.Find("$type"); type || wanted.IsA(TypeOf<Asset>())) {
        // `made` is a Ref of its own and not a reference into `inner`, because reading the asset
        // can append to that vector and move its elements.
        made = inner.emplace_back(NewAsset(type ? NamedType(*type) : wanted, name));
        ReadAsset(*made.As<Asset>(), json, site, holder);
    } else {
        made = inner.emplace_back(NewTemplate(name));
        // The sayings will point into this JSON, so it is copied to a deque, whose elements stay
        // put as it grows. The new scope keeps names inside the template apart from those around
        // it.
        BuildRoot(*made.As<SceneObject>(), m_inlineTemplates.emplace_back(json),
                  {site.file, site.owner, &m_scopes.emplace_back(), site.place});
    }
    made = Narrow(*made, wanted);
    if (!made)
        throw FormatError("this is no {} and has none", wanted.Name());
    return made;
}

} // namespace Engine::Detail

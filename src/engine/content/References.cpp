/*
 * Takes references apart and finds what they name in a tree of objects. ReferenceText cuts the
 * text into its parts, ObjectScope::Find follows the object path, ComponentKey picks a component
 * on the result, and Narrow fits an object to the wanted type. The first name of a relative path
 * is searched outwards from the starting object, later ones only downwards.
 */
#include "engine/content/References.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"

namespace Engine::Detail {

namespace {

/// Cuts what follows the first separator off the text, and gives it.
std::string_view CutTail(std::string_view& text, char separator)
{
    const size_t at = text.find(separator);
    const std::string_view tail = at != std::string_view::npos ? text.substr(at + 1) : std::string_view();
    // Without a separator `at` is npos, so the text stays whole and the tail is empty.
    text = text.substr(0, at);
    return tail;
}

void AppendChildren(const SceneObject& object, std::vector<const SceneObject*>& objects)
{
    for (const auto& child : object.ChildObjects())
        objects.push_back(child.get());
}

} // namespace

ReferenceText::ReferenceText(std::string_view text)
    : namesFile(text.starts_with('@'))
{
    component = CutTail(text, ':');
    if (!namesFile) {
        object = text;
        return;
    }
    text.remove_prefix(1);
    object = CutTail(text, '#');
    const bool isBuiltIn = text.substr(0, text.find('/')) == Content::BUILT_IN;
    // Built-in names contain folders, so that source ends at the first slash. Any other source
    // ends at the last one: "@a/b/File" gives source "a/b" and file "File".
    const size_t slash = isBuiltIn ? text.find('/') : text.rfind('/');
    source = slash != std::string_view::npos ? text.substr(0, slash) : std::string_view();
    file = text.substr(slash + 1);
}

ComponentKey::ComponentKey(std::string_view text)
{
    // Digits that do not parse become 0 and fail the check below, while "UIButton#" has an empty
    // tail and keeps the number 1.
    if (const std::string_view digits = CutTail(text, '#'); !digits.empty())
        number = Text::Parse<int>(digits).value_or(0);
    type = FindType(text);
    if (!type)
        throw FormatError("unknown type '{}'", text);
    if (!type->IsA(TypeOf<Component>()))
        throw FormatError("{} is no component", type->Name());
    if (number < 1)
        throw FormatError("expected a number from 1 after '#'");
}

Component* ComponentKey::FindOn(const SceneObject& object) const
{
    int seen = 0;
    for (const auto& component : object.Components()) {
        if (&TypeOf(*component) == type && ++seen == number)
            return component.get();
    }
    return nullptr;
}

SceneObject& ObjectScope::Find(std::string_view path, const SceneObject* from) const
{
    // Null stands for what lies above the roots.
    const SceneObject* at = from;
    bool searchesOutwards = !path.starts_with('/');
    if (!searchesOutwards)
        at = isScene || roots.empty() ? nullptr : roots.front();

    for (const std::string& step : Text::Split(path, '/', Text::EmptyParts::Remove)) {
        if (step == "..") {
            at = at ? Above(*at) : nullptr;
        } else if (step != ".") {
            const auto search = searchesOutwards ? &ObjectScope::FindNearest : &ObjectScope::FindBelow;
            // Objects the file lists are tried at all depths first; only if none fits do the
            // insides of instances count.
            const SceneObject* listed = (this->*search)(step, at, true);
            at = listed ? listed : (this->*search)(step, at, false);
            if (!at)
                throw FormatError("unknown object '{}'", path);
        }
        // Any step ends the outward search, also "." and "..": "Icon" may be found further out,
        // but "./Icon" only below the start.
        searchesOutwards = false;
    }
    if (!at)
        throw FormatError("'{}' leads out of the file", path);
    return const_cast<SceneObject&>(*at);
}

const SceneObject* ObjectScope::FindNearest(std::string_view name, const SceneObject* from, bool ownOnly) const
{
    for (const SceneObject* level = from; level; level = Above(*level)) {
        if (const SceneObject* found = FindBelow(name, level, ownOnly))
            return found;
    }
    // FindBelow does not test the object it starts from, so only this search from above can find a
    // root by its name.
    return FindBelow(name, nullptr, ownOnly);
}

const SceneObject* ObjectScope::FindBelow(std::string_view name, const SceneObject* above, bool ownOnly) const
{
    std::vector<const SceneObject*> generation;
    if (above)
        AppendChildren(*above, generation);
    else
        generation = roots;

    const SceneObject* found = nullptr;
    while (!found && !generation.empty()) {
        // A generation is gone through to its end even after a match, so two of the same name at
        // one depth throw. A namesake further down is not reached and does no harm.
        for (const SceneObject* object : std::exchange(generation, {})) {
            AppendChildren(*object, generation);
            if (object->Name() != name || (ownOnly && !own.contains(object)))
                continue;
            if (found)
                throw FormatError("'{}' could be {} or {}", name, found->Path(), object->Path());
            found = object;
        }
    }
    return found;
}

const SceneObject* ObjectScope::Above(const SceneObject& object) const
{
    // The root of an instance has a parent in the file around it, so the way up must stop here to
    // stay within the scope.
    return !isScene && &object == roots.front() ? nullptr : object.ParentObject();
}

Ref<Object> Narrow(Object& object, const Type& type)
{
    if (TypeOf(object).IsA(type))
        return object;
    const auto* holder = dynamic_cast<SceneObject*>(&object);
    return holder ? holder->GetComponent(type) : nullptr;
}

} // namespace Engine::Detail

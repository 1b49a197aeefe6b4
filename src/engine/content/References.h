#pragma once

#include "engine/scene/SceneObject.h"

#include <unordered_set>

// The grammar of references in content, and the search for what they name within a file.

namespace Engine::Detail {

/// "@bundle/File#Inner/Object:Type", any part of which may be missing. It points into the text.
struct ReferenceText {
    explicit ReferenceText(std::string_view text);

    bool namesFile = false;
    std::string_view source; ///< Empty for a file in the same folder.
    std::string_view file;
    std::string_view object;
    std::string_view component;
};

/// "UIButton" or, for the second on its object, "UIButton#2".
struct ComponentKey {
    /// Throws FormatError for an unknown type.
    explicit ComponentKey(std::string_view text);

    /// Null if the object has fewer of exactly this type.
    Component* FindOn(const SceneObject& object) const;

    const Type* type;
    int number = 1;
};

/// The objects that a reference may name: those of one file, or of one instance of it.
struct ObjectScope {
    std::vector<const SceneObject*> roots;
    /// Those that the file itself lists, which go before the insides of its instances.
    std::unordered_set<const SceneObject*> own;
    bool isScene = false;

    /// Throws FormatError if the path leads to no object, or to several.
    SceneObject& Find(std::string_view path, const SceneObject* from) const;

private:
    const SceneObject* FindNearest(std::string_view name, const SceneObject* from, bool ownOnly) const;
    const SceneObject* FindBelow(std::string_view name, const SceneObject* above, bool ownOnly) const;
    const SceneObject* Above(const SceneObject& object) const;
};

/// The object itself, or its first component of that type; empty if neither is one.
Ref<Object> Narrow(Object& object, const Type& type);

} // namespace Engine::Detail

#pragma once

#include "engine/content/ContentSource.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>
#include <optional>

namespace Engine {

/// The built-in file "settings.json".
struct ContentSettings {
    static void Describe(TypeBuilder<ContentSettings>& type);

    std::vector<std::string> scenes; ///< The built-in scenes, such as "scenes/Boot". A run begins with the first.
    std::string root;                ///< The built-in template that is copied once into the lasting scene...
    const Type* rootFor = nullptr;   ///< ...before the first scene with such a component; if unset, before any.
    std::map<int, std::string> layers;
};

/// The content that ships with the application. See docs/content.md.
namespace Content {

/// What stands for the built-in files in a content path, as a bundle's name does for its own.
inline constexpr std::string_view BUILT_IN = "builtin";

/// For the host: adds the folder's files to the built-in ones.
void Mount(const std::filesystem::path& folder);
/// Adds one built-in file, such as "ui/Toast.json".
void AddFile(std::string name, std::string_view contents);

ContentSource& BuiltIn();
const ContentSettings& Settings();

/// A built-in asset or template, such as "ui/Toast"; see ContentSource::Load.
template <class T>
Ref<T> Load(std::string_view name)
{
    return BuiltIn().Load<T>(name);
}

/// The text resource of that name, if there is one.
std::optional<std::string> LoadText(std::string_view name);

Ref<Object> FromJsonText(std::string_view json, const Type& type);

/// Loads the text as if it were a built-in file. Throws ContentError, also if it holds no T.
template <class T = SceneObject>
Ref<T> Parse(std::string_view json)
{
    return FromJsonText(json, TypeOf<T>()).template As<T>();
}

/// Lets the host fill in what content left out of a component, given the names of the fields that it did set.
/// It runs before the component's AfterLoad steps, in a tree that is not awake.
using Completion = Callback<void(Component&, std::span<const std::string> authoredFields)>;
void SetCompletion(Completion completion);
const Completion& GetCompletion();

} // namespace Content

} // namespace Engine

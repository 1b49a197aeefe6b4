/*
 * Holds the built-in content and its settings in one process-wide state. Mount feeds a folder's
 * files through AddFile, which applies the settings file at once and puts the others into the
 * built-in source, from which the loading functions read. JSON text given at run time takes the
 * same path under a generated name, so it loads like a file.
 */
#include "engine/content/Content.h"

#include "engine/base/Files.h"
#include "engine/base/ProcessWide.h"
#include "engine/content/Loader.h"
#include "engine/content/TextAsset.h"
#include "engine/graphics/Layers.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

namespace {

constexpr std::string_view SETTINGS_FILE = "settings.json";

struct State {
    ContentSource builtIn{std::string(Content::BUILT_IN)};
    ContentSettings settings;
    Content::Completion completion;
    int parsedTexts = 0;
};

ProcessWide<State> s_state;

void ApplySettings(std::string_view text)
{
    ContentSettings settings;
    Detail::StrictReader reader;
    try {
        ReadValue(Json::Parse(text), settings, reader);
        for (const auto& [layer, name] : settings.layers)
            Layers::SetName(layer, name);
    } catch (const Error& error) {
        throw ContentError("{}/{}: {}: {}", Content::BUILT_IN, SETTINGS_FILE, reader.Place(), error.what());
    }
    // Replaced only after everything above has succeeded, so a malformed file leaves the earlier
    // settings in place. A second settings file replaces the first as a whole; the two are not
    // merged.
    s_state->settings = std::move(settings);
}

} // namespace

void ContentSettings::Describe(TypeBuilder<ContentSettings>& type)
{
    type.Field<&ContentSettings::scenes>()
        .Field<&ContentSettings::root>()
        .Field<&ContentSettings::rootFor>()
        .Field<&ContentSettings::layers>();
}

void Content::Mount(const std::filesystem::path& folder)
{
    if (!Files::IsFolder(folder))
        throw ContentError("There is no content folder {}", folder.string());
    // The generic form has forward slashes on every platform, which keeps names such as
    // `ui/Toast.json` the same.
    for (const auto& file : Files::ListRecursively(folder))
        AddFile(file.lexically_relative(folder).generic_string(), Files::ReadText(file));
}

void Content::AddFile(std::string name, std::string_view contents)
{
    if (name == SETTINGS_FILE)
        ApplySettings(contents);
    else
        BuiltIn().AddFile({std::move(name), ToBytes(contents)});
}

std::optional<std::string> Content::LoadText(std::string_view name)
{
    const Ref<TextAsset> asset = Load<TextAsset>(name);
    return asset ? std::optional(asset->text) : std::nullopt;
}

Ref<Object> Content::FromJsonText(std::string_view json, const Type& type)
{
    // The counter keeps texts from sharing a name. The first is added as Text1.json and loaded as
    // Text1.
    const std::string name = fmt::format("Text{}", ++s_state->parsedTexts);
    AddFile(name + ".json", json);
    const Ref<Object> loaded = BuiltIn().Load(name, type);
    if (!loaded)
        throw ContentError("{}/{}.json holds no {}", BUILT_IN, name, type.Name());
    return loaded;
}

// clang-format off
ContentSource& Content::BuiltIn() { return s_state->builtIn; }
const ContentSettings& Content::Settings() { return s_state->settings; }
void Content::SetCompletion(Completion completion) { s_state->completion = std::move(completion); }
const Content::Completion& Content::GetCompletion() { return s_state->completion; }
// clang-format on

} // namespace Engine

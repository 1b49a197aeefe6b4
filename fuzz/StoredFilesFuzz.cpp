#include "core/localization/LocalizationDataStore.h"
#include "core/options/GameOptions.h"
#include "engine/base/Files.h"
#include "engine/ports/Folders.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <unistd.h>

#include <cstdlib>

using namespace Tavro;

namespace {

/// A folder in memory where there is one, since every write is synced. It goes when the run ends.
const std::filesystem::path& StoreFolder()
{
    static const struct Folder {
        Folder()
        {
            const std::filesystem::path memory = "/dev/shm";
            const auto base = std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
            path = base / fmt::format("corvane-stored-files-{}", getpid());
        }
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }

        std::filesystem::path path;
    } folder;
    return folder.path;
}

/// What a store loads from the text must be a record that it can write and read back unchanged.
void CheckStore(std::string_view text)
{
    Files::WriteText(StoreFolder() / "LocalizationCache.json", text);
    PersistentDataStore<BundleData> store("LocalizationCache.json");
    store.Load();
    if (!store.Data() || !store.Save())
        std::abort();
    PersistentDataStore<BundleData> again("LocalizationCache.json");
    again.Load();
    if (ToJson(*again.Data()) != ToJson(*store.Data()))
        std::abort();
}

void CheckOptions(std::string_view text)
{
    Files::WriteText(GameOptions::PersistentDataPath(), text);
    const Ref<SceneObject> object = SceneObject::Create("Options");
    object->SetActive(false);
    const auto options = object->AddComponent<GameOptions>();
    options->Load();
    const std::string loaded = ToJson(options->CurrentOptions());
    options->Save();

    const auto again = object->AddComponent<GameOptions>();
    again->Load();
    if (ToJson(again->CurrentOptions()) != loaded)
        std::abort();
}

} // namespace

// The input is a stored file as a crash or a full disk may have left it: whatever it holds, the client starts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LogSink quiet([](LogLevel, std::string_view) {});
    const Runtime runtime;
    Ports::Provide<HostFolders>(std::make_shared<HostFolders>(StoreFolder()));
    const std::string_view text = AsText({data, size});
    CheckStore(text);
    CheckOptions(text);
    return 0;
}

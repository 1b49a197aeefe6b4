#include "core/localization/LocalizationManager.h"
#include "core/options/GameOptions.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/ports/Folders.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "signals/SignalBusInstaller.h"

#include <cstdlib>

using namespace Tavro;

// A downloaded bundle: it is taken in, every text is filled as a format, and the cache record is written and read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LogSink quiet([](LogLevel, std::string_view) {});
    const Runtime runtime;
    Ports::Provide<HostFolders>(std::make_shared<HostFolders>());
    Container& container = Contexts::CreateRoot();
    container.Install<SignalBusInstaller>();

    // Nothing on an inactive object wakes, so no file is touched.
    const Ref<SceneObject> object = SceneObject::Create("Localization");
    object->SetActive(false);
    const auto store = object->AddComponent<LocalizationDataStore>();
    store->SetData(std::make_shared<BundleData>());
    container.BindInstance(store);
    container.BindInstance(object->AddComponent<GameOptions>());
    const auto manager = container.AddComponent<LocalizationManager>(*object);

    try {
        manager->AddBundle({.AssetName = "fuzzed"}, {data, size});
    } catch (const FormatError&) {
        return 0;
    }
    for (const auto& [id, texts] : store->Data()->StringBundles.at("fuzzed").Strings) {
        try {
            manager->Translate(id, {"a", "b"});
        } catch (const FormatError&) {
        }
    }
    manager->CorrectMatchingStrings("ID", 8);
    if (FromJson<BundleData>(ToJson(*store->Data())).StringBundles.size() != 1)
        std::abort();
    return 0;
}

/*
 * Starts the teleport manager over a stored choice made of arbitrary bytes, against a fixed list
 * of two places. The input becomes the store's file, a store loads it, and a started container
 * resolves the manager, whose selected location must agree with the list. A change of location is
 * then checked through a second store.
 */
#include "debug/location/DebugTeleportManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "fuzz/support/StoredFileRun.h"
#include "signals/DebugSignals.h"
#include "signals/SignalBusInstaller.h"

#include <cstdlib>

using namespace Tavro;

namespace {

constexpr std::string_view PLACES = R"({"$type": "DebugTeleportLocations",
    "m_defaultLocation": {"Name": "Old Town", "Latitude": 47.3769, "Longitude": 8.5417},
    "m_locations": [{"Name": "Old Town", "Latitude": 47.3769, "Longitude": 8.5417},
                    {"Name": "Lakeside", "Latitude": 47.3625, "Longitude": 8.5456}]})";

Ref<DebugTeleportLocationDataStore> LoadedStore()
{
    const Ref<SceneObject> object = SceneObject::Create("Store");
    object->SetActive(false);
    const auto store = object->AddComponent<DebugTeleportLocationDataStore>();
    store->Load();
    return store;
}

} // namespace

// DebugTeleportLocations.json as a crash or another version left it: the chosen place is a known one or none, and a
// new choice is kept.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Comes before the container and the stores, since it starts the engine and writes the file
    // that LoadedStore reads.
    const Fuzz::StoredFileRun run("DebugTeleportLocations.json", AsText({data, size}));

    Container& root = Contexts::CreateRoot();
    root.Install<SignalBusInstaller>();
    DeclareSignal<DebugTeleportLocationDidChangeSignal>(root);
    const auto places = Content::Parse<DebugTeleportLocations>(PLACES);
    root.BindInstance(LoadedStore());
    root.BindInstance(places).Queued();
    root.Bind<DebugTeleportManager>().WithInterfaces();
    root.Start();

    const auto manager = root.Resolve<IDebugTeleportManager>();
    const auto [name, position] = manager->SelectedLocation();
    const LatLng* known = places->AvailableLocations().TryGet(name);
    // A listed name must come with its own position: Lakeside only with 47.3625, 8.5456. An
    // unlisted name passes only when it is empty and the position is a default LatLng.
    if (known ? *known != position : !name.empty() || position != LatLng())
        std::abort();
    manager->ChangeLocation("Lakeside");
    // A new store loads here, so a choice held only in the first store's memory does not pass.
    if (LoadedStore()->Data()->SelectedLocationName != "Lakeside")
        std::abort();
    return 0;
}

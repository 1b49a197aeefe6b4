#include "ar/editor/EditorARMocks.h"
#include "ar/shim/ServerAuthoritativeSpawner.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;
using namespace Veltrix::Ormek;
using namespace Veltrix::Ormek::Networking::Mirelle;

namespace {

/// The first byte picks the key; the rest is its value, as the session's key-value store hands it over.
void Feed(IMultipeerNetworking& networking, ByteView input)
{
    static constexpr std::string_view KEYS[] = {"!ARObject-a", "!ARObject-b", "Other"};
    const std::string key(KEYS[input.empty() ? 0 : input[0] % std::size(KEYS)]);
    const ByteView value = input.empty() ? input : input.subspan(1);
    networking.PersistentKeyValueUpdated(
        PersistentKeyValueUpdatedArgs{.Key = key, .Value = std::make_shared<const Bytes>(value.begin(), value.end())});
}

} // namespace

// Objects' key-value pairs come from the AR backend: a spawn message, or one byte for a removal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Runtime runtime;
    const auto manifest = std::make_shared<AddressablePrefabManifest>();
    manifest->RegisterPrefab("cube", SceneObject::CreateTemplate("Cube"));
    Tavro::AR::EditorMocks::EditorMultipeerNetworking networking({});
    KVServerAuthoritativeSpawner spawner(&networking);
    spawner.LoadPrefabManifest(manifest);
    const ByteView input(data, size);
    // Twice, so that a spawn meets its own repetition and a removal its object.
    for (int round = 0; round < 2; ++round) {
        try {
            Feed(networking, input);
        } catch (const FormatError&) {
        }
    }
    return 0;
}

#pragma once

#include "ar/net/serialization/GlobalSerializer.h"
#include "ar/sdk/IMultipeerNetworking.h"
#include "protocol/platform/ShimClientActions.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Tavro {
class IArmMessageStream;
class IRegistration;
} // namespace Tavro

namespace Veltrix::Ormek::Networking::Mirelle {
class AddressablePrefabManifest;
}

// The demonstration's own small spawner: it follows the backend's spawn and despawn messages with no moves, no cache
// and no instantiator of its own.

namespace Veltrix::Ormek::Networking::Mirelle::Demo {

/// Writes a message as the plain bytes of its encoding; reads the whole payload as Base64 text of them, which is how
/// the backend sends it.
template <class T>
class DemoProtoSerializer : public Serialization::BaseItemSerializer<T> {
protected:
    void DoSerialize(Serialization::BinarySerializer& serializer, const T& item) const override
    {
        serializer.WriteBytes(item.ToBytes());
    }
    /// Throws a FormatError for a payload that is no Base64 text of a message.
    std::optional<T> DoDeserialize(Serialization::BinaryDeserializer& deserializer) const override;
};

class ClientSpawnObjectProtoSerializer final
    : public DemoProtoSerializer<Com::Veltrixproject::Mirelle::Shim::ClientSpawnObjectProto> {
public:
    static const std::shared_ptr<const ClientSpawnObjectProtoSerializer> Instance;
};

class ClientDespawnObjectProtoSerializer final
    : public DemoProtoSerializer<Com::Veltrixproject::Mirelle::Shim::ClientDespawnObjectProto> {
public:
    static const std::shared_ptr<const ClientDespawnObjectProtoSerializer> Instance;
};

/// Mirrors the objects the backend spawns and removes, by id.
class ServerAuthoritativeSpawner final : public virtual Object {
public:
    static constexpr uint32_t SPAWN_OBJECT_PROTO_TAG = 100000;
    static constexpr uint32_t DESPAWN_OBJECT_PROTO_TAG = 100001;

    /// Registers its handlers, accepting only the backend, and its tags on the stream.
    explicit ServerAuthoritativeSpawner(Ref<Tavro::IArmMessageStream> stream);
    ~ServerAuthoritativeSpawner() override;

    void LoadPrefabManifest(std::shared_ptr<const AddressablePrefabManifest> manifest)
    {
        m_manifest = std::move(manifest);
    }
    void Spawn(const Com::Veltrixproject::Mirelle::Shim::ClientSpawnObjectProto& message);
    void Despawn(const Com::Veltrixproject::Mirelle::Shim::ClientDespawnObjectProto& message);
    Ref<SceneObject> Find(const std::string& objectId) const;

    Event<Ref<SceneObject>> DidSpawnObject;
    Event<Ref<SceneObject>> WillDespawnObject;

private:
    void Initialize();

    Ref<Tavro::IArmMessageStream> m_stream;
    std::vector<std::shared_ptr<Tavro::IRegistration>> m_spawnHandlers;
    std::shared_ptr<const AddressablePrefabManifest> m_manifest;
    std::unordered_map<std::string, Ref<SceneObject>> m_spawnedObjects;
};

} // namespace Veltrix::Ormek::Networking::Mirelle::Demo

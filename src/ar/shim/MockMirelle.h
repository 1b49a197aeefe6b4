#pragma once

#include "ar/sdk/IMultipeerNetworking.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

// A stand-in for the AR backend that owns a shared scene's objects, for running without it: it sends its messages and
// key-value pairs to networkings that have no network either.

namespace Veltrix::Ormek::Networking::Mirelle {

/// A multipeer networking with no network, connected at once as the host of a session of its own. What the phone
/// sends to the backend is told to `ArmDataReceivedFromClient`; the `Receive` calls play what the backend sends.
class MockMultipeerNetworking final : public IMultipeerNetworking {
public:
    explicit MockMultipeerNetworking(Guid stageIdentifier);

    Guid StageIdentifier() const override { return m_stageIdentifier; }
    bool IsConnected() const override { return !m_isDisposed; }
    PeerPtr Self() const override { return m_self; }
    PeerPtr Host() const override { return m_self; }
    PeerList OtherPeers() const override { return {}; }
    const ICoordinatedClock* CoordinatedClock() const override { return nullptr; }
    void Join(ByteView) override {}
    void Leave() override {}
    void SendDataToPeers(uint32_t, ByteView, const PeerList&, TransportType, bool) override {}
    void SendDataToArm(uint32_t tag, ByteView data) override;
    void Dispose() override { m_isDisposed = true; }
    bool IsDisposed() const override { return m_isDisposed; }
    void AddConnected(Callback<void(const ConnectedArgs&)> listener) override;

    void ReceiveDataFromArm(uint32_t tag, ByteView data);
    void ReceiveStatusFromArm(uint32_t status);
    void ReceiveResultFromArm(uint32_t outcome, ByteView details);
    void ReceivePersistentKeyValue(const std::string& key, ByteView value);

    /// The sending phone, the tag and the data.
    Event<const PeerPtr&, uint32_t, ByteView> ArmDataReceivedFromClient;

private:
    Guid m_stageIdentifier;
    PeerPtr m_self;
    bool m_isDisposed = false;
};

/// The backend's side: everything it sends goes to each registered mock networking, in the order of registering.
class MockMirelleBase : public virtual Object {
public:
    ~MockMirelleBase() override;

    /// Only mock networkings are taken; another kind is refused with an error.
    void RegisterNetworking(Ref<IMultipeerNetworking> networking);
    void UnregisterNetworking(Ref<IMultipeerNetworking> networking);
    void SendMessageToClients(uint32_t tag, ByteView data);
    void SendStatusToClients(uint32_t status);
    void SendResultToClients(uint32_t outcome, ByteView details);
    void SetKeyValuePair(const std::string& key, ByteView value);
    void Dispose();
    size_t RouterCount() const { return m_routers.size(); }

protected:
    /// What a phone sent to the backend.
    virtual void OnDataReceivedFromClient(const PeerPtr& peer, uint32_t tag, ByteView data);

private:
    std::vector<Ref<MockMultipeerNetworking>> m_routers;
};

/// The mock backend of the editor, which logs what the phones send it.
class MockMirelleHandler final : public MockMirelleBase {
protected:
    void OnDataReceivedFromClient(const PeerPtr& peer, uint32_t tag, ByteView data) override;
};

} // namespace Veltrix::Ormek::Networking::Mirelle

namespace Tavro::AR::EditorMocks {

/// Plays the backend for every mock networking of the scene while it is connected; its commands send the backend's
/// messages and object keys.
class EditorMockMirelle final : public Component {
public:
    static constexpr std::string_view SpawnServerPrefix = "!ARObject";

    static void Describe(TypeBuilder<EditorMockMirelle>& type);

    void InvokeArbitraryMessage(uint32_t tag, ByteView data);
    void InvokeStartSessionMessage();
    void InvokeEndSessionMessage();
    void InvokeSpawnObject(const std::string& prefabId, const std::string& objectId, Vector3 position,
                           Vector3 rotation);
    void InvokeDespawnObject(const std::string& objectId);
    void InvokeUpdateObjectPos(const std::string& objectId, Vector3 position, Vector3 rotation);
    void RegisterNetworking(Ref<Veltrix::Ormek::IMultipeerNetworking> networking);
    void UnregisterNetworking(Ref<Veltrix::Ormek::IMultipeerNetworking> networking);
    const Veltrix::Ormek::Networking::Mirelle::MockMirelleBase& Mock() const { return m_mockMirelle; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnNetworkingInitialized(Ref<Veltrix::Ormek::IMultipeerNetworking> networking);

    Veltrix::Ormek::Networking::Mirelle::MockMirelleHandler m_mockMirelle;
};

} // namespace Tavro::AR::EditorMocks

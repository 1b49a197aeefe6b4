#pragma once

#include "ar/api/net/stream/IArmMessageStream.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace Tavro {

class ArmMessageStream : public IArmMessageStream {
public:
    static constexpr size_t INITIAL_BUFFER_CAPACITY = 100;

    /// Bound to the networking's receive events, or unbound without one.
    explicit ArmMessageStream(Ref<Veltrix::Ormek::IMultipeerNetworking> networking);
    ~ArmMessageStream() override;

    using IArmMessageStream::RegisterHandler;
    using IArmMessageStream::Unregister;
    std::shared_ptr<IRegistration> RegisterHandler(const Protocol::MessageType& type, Handler handler,
                                                   MessageSource source) override;
    bool Unregister(const Protocol::MessageType& type) override;
    void Send(Protocol::MessageView message, const Veltrix::Ormek::PeerList& targets, bool sendToServer,
              Veltrix::Ormek::TransportType transportType) override;
    void Initialize(Ref<Veltrix::Ormek::IMultipeerNetworking> networking) override;
    void RegisterTypeToTag(uint32_t tag, const Protocol::MessageType& type) override;
    Veltrix::Ormek::PeerPtr DispatchingPeer() const override { return m_dispatchingPeer; }
    /// Leaves the networking's events; the registries stay.
    void Dispose();

protected:
    /// How a twin of this stream keeps its tags.
    struct TagRules {
        bool lockTags = false;            ///< Tag lookups take a lock of their own.
        bool namesRegisteredType = false; ///< A class that has a tag is reported by its name.
    };
    ArmMessageStream(Ref<Veltrix::Ormek::IMultipeerNetworking> networking, TagRules rules);

private:
    struct MessageExecutor {
        Handler handler;
        MessageSource Source;
    };
    using Executors = std::map<const Protocol::MessageType*, std::shared_ptr<const MessageExecutor>>;
    class Disposer;

    void OnPeerDataReceived(const Veltrix::Ormek::PeerDataReceivedArgs& args);
    void OnDataReceivedFromArm(const Veltrix::Ormek::DataReceivedFromArmArgs& args);
    void Receive(uint32_t tag, const std::shared_ptr<const Engine::Bytes>& data, MessageSource sender);
    void Dispatch(const Protocol::AnyMessage& message, MessageSource sender);
    /// Empty unless the tags take a lock of their own.
    std::unique_lock<std::mutex> LockTags();

    std::shared_ptr<std::mutex> m_executorsLock = std::make_shared<std::mutex>();
    std::shared_ptr<Executors> m_messageExecutors = std::make_shared<Executors>();
    std::unordered_map<uint32_t, const Protocol::MessageType*> m_tagToTypeDict;
    std::unordered_map<const Protocol::MessageType*, uint32_t> m_typeToTagDict;
    TagRules m_tagRules;
    std::mutex m_typeTagDictLock;
    Engine::Bytes m_cachedMemoryStream;
    Ref<Veltrix::Ormek::IMultipeerNetworking> m_networking;
    Veltrix::Ormek::PeerPtr m_dispatchingPeer; ///< Main thread only, like the receive events.
};

} // namespace Tavro

/*
 * Carries typed messages over a multipeer connection by pairing each message class with a numeric
 * tag. An outgoing message is serialized into a reused buffer and sent under its tag to peers, the
 * server or both. An incoming one goes from tag to class, through the class's serializer, to the
 * single handler registered for it. A class therefore needs a tag and a serializer before it can
 * be sent. Handlers and tags live in separate maps with separate locks, the tag lock being
 * optional.
 */
#include "ar/net/stream/ArmMessageStream.h"

#include "ar/net/serialization/GlobalSerializer.h"
#include "engine/base/Log.h"

namespace Tavro {

using namespace Veltrix::Ormek;
using Serialization::GlobalSerializer;

namespace {

std::shared_ptr<const Serialization::IItemSerializer> SerializerOf(const Protocol::MessageType& type)
{
    auto serializer = GlobalSerializer::TryGetItemSerializer(type);
    if (!serializer)
        throw Engine::InvalidOperationError("Couldn't get item serializer for {}.", type.FullName);
    return serializer;
}

const char* SourceName(MessageSource source)
{
    switch (source) {
    case MessageSource::Unknown:
        return "Unknown";
    case MessageSource::Server:
        return "Server";
    case MessageSource::Peer:
        return "Peer";
    }
    return "Unknown";
}

} // namespace

// The handle that RegisterHandler() returns. It shares the lock and the map instead of pointing at
// the stream, so it can be disposed after the stream is gone.
class ArmMessageStream::Disposer final : public IRegistration {
public:
    Disposer(const Protocol::MessageType& type, std::shared_ptr<const MessageExecutor> executor,
             std::shared_ptr<std::mutex> lock, std::shared_ptr<Executors> executors)
        : m_type(type)
        , m_executor(std::move(executor))
        , m_lock(std::move(lock))
        , m_executors(std::move(executors))
    {
    }

    /// A later registration for the class survives the old handle.
    void Dispose() override
    {
        const std::lock_guard guard(*m_lock);
        const auto found = m_executors->find(&m_type);
        // Example: handler A is registered, Unregister() removes it and B is registered; A's
        // handle then finds B's executor, which is not its own, and leaves it.
        if (found != m_executors->end() && found->second == m_executor)
            m_executors->erase(found);
        m_executor = nullptr;
    }

private:
    const Protocol::MessageType& m_type;
    std::shared_ptr<const MessageExecutor> m_executor;
    std::shared_ptr<std::mutex> m_lock;
    std::shared_ptr<Executors> m_executors;
};

ArmMessageStream::ArmMessageStream(Ref<IMultipeerNetworking> networking)
    : ArmMessageStream(networking, TagRules{})
{
}

ArmMessageStream::ArmMessageStream(Ref<IMultipeerNetworking> networking, TagRules rules)
    : m_tagRules(rules)
{
    m_cachedMemoryStream.reserve(INITIAL_BUFFER_CAPACITY);
    Initialize(networking);
}

std::unique_lock<std::mutex> ArmMessageStream::LockTags()
{
    // A default-constructed unique_lock owns no mutex, so callers hold a guard either way and only
    // lockTags decides whether it locks.
    return m_tagRules.lockTags ? std::unique_lock(m_typeTagDictLock) : std::unique_lock<std::mutex>();
}

ArmMessageStream::~ArmMessageStream()
{
    Dispose();
}

void ArmMessageStream::Initialize(Ref<IMultipeerNetworking> networking)
{
    // Binds once: a second networking is ignored, which also keeps the handlers from being
    // subscribed twice.
    if (m_networking || !networking)
        return;
    m_networking = networking;
    networking->PeerDataReceived += {this, &ArmMessageStream::OnPeerDataReceived};
    networking->DataReceivedFromArm += {this, &ArmMessageStream::OnDataReceivedFromArm};
}

void ArmMessageStream::Dispose()
{
    if (!m_networking)
        return;
    // The events hold handlers bound to this object, so they must be left before it is destroyed.
    // m_networking is kept, so Send() still has it to send through.
    m_networking->PeerDataReceived -= {this, &ArmMessageStream::OnPeerDataReceived};
    m_networking->DataReceivedFromArm -= {this, &ArmMessageStream::OnDataReceivedFromArm};
}

std::shared_ptr<IRegistration> ArmMessageStream::RegisterHandler(const Protocol::MessageType& type, Handler handler,
                                                                 MessageSource source)
{
    if (!handler)
        throw Engine::ArgumentError("messageExecutor");
    const std::lock_guard guard(*m_executorsLock);
    // One handler a class: a second registration throws until the first is disposed or
    // unregistered.
    if (m_messageExecutors->contains(&type))
        throw Engine::ArgumentError("There's another message executor already registered for:{}", type.FullName);
    auto executor = std::make_shared<const MessageExecutor>(MessageExecutor{std::move(handler), source});
    (*m_messageExecutors)[&type] = executor;
    return std::make_shared<Disposer>(type, std::move(executor), m_executorsLock, m_messageExecutors);
}

bool ArmMessageStream::Unregister(const Protocol::MessageType& type)
{
    const std::lock_guard guard(*m_executorsLock);
    return m_messageExecutors->erase(&type) > 0;
}

void ArmMessageStream::RegisterTypeToTag(uint32_t tag, const Protocol::MessageType& type)
{
    const std::unique_lock guard = LockTags();
    if (m_tagRules.namesRegisteredType && m_typeToTagDict.contains(&type))
        throw Engine::InvalidOperationError("Already registered type: {}", type.FullName);
    // Both maps are checked before either is written, so a refusal changes nothing and tags and
    // classes stay one to one. With tag 7 given to class A, both 7 for B and 8 for A throw.
    if (m_tagToTypeDict.contains(tag) || m_typeToTagDict.contains(&type))
        throw Engine::InvalidOperationError("Already registered tag: {}", tag);
    m_tagToTypeDict[tag] = &type;
    m_typeToTagDict[&type] = tag;
}

void ArmMessageStream::Send(Protocol::MessageView message, const PeerList& targets, bool sendToServer,
                            TransportType transportType)
{
    if (!message.Address())
        throw Engine::ArgumentError("message");
    uint32_t tag = 0;
    {
        // The tag lock is dropped at the end of this block, before the serializer and the
        // networking run.
        const std::unique_lock guard = LockTags();
        const auto found = m_typeToTagDict.find(&message.Type());
        if (found == m_typeToTagDict.end())
            throw Engine::InvalidOperationError("Have not registered a tag for type: {}", message.Type().Name);
        tag = found->second;
    }
    const auto serializer = SerializerOf(message.Type());
    m_cachedMemoryStream.clear();
    {
        Serialization::BinarySerializer writer(m_cachedMemoryStream);
        serializer->Serialize(writer, message);
    }
    // A copy, so that a nested Send() that clears the shared buffer cannot change the bytes being
    // sent.
    const Engine::Bytes payload = m_cachedMemoryStream;
    if (!targets.empty() && m_networking)
        m_networking->SendDataToPeers(tag, payload, targets, transportType, false);
    if (sendToServer && m_networking)
        m_networking->SendDataToArm(tag, payload);
}

void ArmMessageStream::OnPeerDataReceived(const PeerDataReceivedArgs& args)
{
    // Handlers of messages that only one phone may send ask who sent this one.
    const PeerPtr outer = std::exchange(m_dispatchingPeer, args.Peer);
    try {
        Receive(args.Tag, args.Data, MessageSource::Peer);
    } catch (...) {
        // Restored on both paths, so a dispatch nested in another gives back the outer peer: B's
        // message handled inside A's leaves A current again.
        m_dispatchingPeer = outer;
        throw;
    }
    m_dispatchingPeer = outer;
}

void ArmMessageStream::OnDataReceivedFromArm(const DataReceivedFromArmArgs& args)
{
    Receive(args.Tag, args.Data, MessageSource::Server);
}

void ArmMessageStream::Receive(uint32_t tag, const std::shared_ptr<const Engine::Bytes>& data, MessageSource sender)
{
    const Protocol::MessageType* type = nullptr;
    {
        const std::unique_lock guard = LockTags();
        const auto found = m_tagToTypeDict.find(tag);
        // An unknown tag is dropped without a log line, while a known tag whose class has no
        // serializer throws below.
        if (found == m_tagToTypeDict.end())
            return;
        type = found->second;
    }
    const auto serializer = SerializerOf(*type);
    const Engine::ByteView bytes = data ? Engine::ByteView(*data) : Engine::ByteView();
    Protocol::AnyMessage message;
    {
        Serialization::BinaryDeserializer reader(bytes);
        message = serializer->Deserialize(reader);
    }
    if (!message)
        throw Engine::ArgumentError("args had a null message. That shouldn't happen.");
    Dispatch(message, sender);
}

void ArmMessageStream::Dispatch(const Protocol::AnyMessage& message, MessageSource sender)
{
    // The pointer is copied under the lock and the handler runs after it is released. The handler
    // can therefore register or dispose handlers without deadlocking on this non-recursive mutex,
    // and its executor lives through the call even when it is removed meanwhile.
    std::shared_ptr<const MessageExecutor> executor;
    {
        const std::lock_guard guard(*m_executorsLock);
        const auto found = m_messageExecutors->find(message.Type());
        if (found != m_messageExecutors->end())
            executor = found->second;
    }
    if (!executor) {
        Engine::LogWarning("No executor found for message of type: {}.", message.Type()->FullName);
        return;
    }
    if (!Accepts(executor->Source, sender)) {
        Engine::LogWarning("Received a message of type: {0} from source: {1}, which is not a valid sender",
                           message.Type()->FullName, SourceName(sender));
        return;
    }
    executor->handler(message);
}

} // namespace Tavro

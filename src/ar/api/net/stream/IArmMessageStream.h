#pragma once

#include "ar/sdk/IMultipeerNetworking.h"
#include "protocol/runtime/AnyMessage.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Tavro {

/// Who sent a message; flags.
enum class MessageSource : uint16_t { Unknown = 0, Server = 1, Peer = 2 };

constexpr MessageSource operator|(MessageSource a, MessageSource b)
{
    return static_cast<MessageSource>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}
constexpr bool Accepts(MessageSource accepted, MessageSource sender)
{
    return (static_cast<uint16_t>(accepted) & static_cast<uint16_t>(sender)) != 0;
}

/// Removes a handler's registration when disposed, unless another registration has replaced it.
class IRegistration {
public:
    virtual ~IRegistration() = default;
    virtual void Dispose() = 0;
};

/// Typed game messages between the phones of one shared AR session and the AR backend. A message class is mapped to
/// a tag, its bytes are written by its item serializer, and the one handler registered for the class is called when
/// the sender is one it accepts.
class IArmMessageStream : public virtual Object {
public:
    using Handler = std::function<void(const Protocol::AnyMessage&)>;

    template <Protocol::Message T>
    std::shared_ptr<IRegistration> RegisterHandler(std::function<void(const T&)> handler, MessageSource source)
    {
        // Messages are looked up by their exact class, which a final class keeps unambiguous.
        static_assert(std::is_final_v<T>, "a message class must be final");
        if (!handler)
            throw Engine::ArgumentError("messageExecutor");
        return RegisterHandler(
            T::TYPE, [handler = std::move(handler)](const Protocol::AnyMessage& message) { handler(message.As<T>()); },
            source);
    }
    template <Protocol::Message T>
    bool Unregister()
    {
        return Unregister(T::TYPE);
    }
    template <Protocol::Message T>
    void RegisterTag(uint32_t tag)
    {
        RegisterTypeToTag(tag, T::TYPE);
    }

    virtual std::shared_ptr<IRegistration> RegisterHandler(const Protocol::MessageType& type, Handler handler,
                                                           MessageSource source) = 0;
    /// True when an executor for the class was removed, whoever registered it.
    virtual bool Unregister(const Protocol::MessageType& type) = 0;
    /// Peers first, then the backend when asked; nothing is sent with neither.
    virtual void Send(Protocol::MessageView message, const Veltrix::Ormek::PeerList& targets, bool sendToServer,
                      Veltrix::Ormek::TransportType transportType) = 0;
    /// Binds to the networking's receive events, once.
    virtual void Initialize(Ref<Veltrix::Ormek::IMultipeerNetworking> networking) = 0;
    virtual void RegisterTypeToTag(uint32_t tag, const Protocol::MessageType& type) = 0;
    /// The phone whose message a handler is running for; none outside a dispatch and for the backend's messages.
    virtual Veltrix::Ormek::PeerPtr DispatchingPeer() const { return nullptr; }
};

} // namespace Tavro

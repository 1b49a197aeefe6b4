#pragma once

#include "engine/object/Callback.h"
#include "platform/plugin/MessageParserFor.h"
#include "protocol/runtime/AnyMessage.h"

namespace Veltrix::Quarnix {

/// An action that the server pushed.
template <class T>
struct DownstreamAction {
    T Action;
    uint64_t Id = 0;
};

/// Takes, on the main thread, all actions of one method that arrived together.
template <class T>
using DownstreamListener = Callback<void(const std::vector<DownstreamAction<T>>&)>;

/// Delivers what the server pushes.
class IActionManager : public virtual Object {
public:
    /// False when the method is already listened to as another type.
    template <Protocol::Message T>
    bool ListenTo(int32_t method, DownstreamListener<T> listener)
    {
        return ListenToAny(method, MessageParserFor<T>::Instance(), Unowned([listener](const AnyActions& actions) {
                               std::vector<DownstreamAction<T>> typed;
                               for (const auto& [action, id] : actions)
                                   typed.push_back({action.template As<T>(), id});
                               listener(typed);
                           }));
    }

protected:
    using AnyActions = std::vector<DownstreamAction<Protocol::AnyMessage>>;
    using AnyListener = Callback<void(const AnyActions&)>;

    virtual bool ListenToAny(int32_t method, const Protocol::MessageType& type, AnyListener listener) = 0;
};

} // namespace Veltrix::Quarnix

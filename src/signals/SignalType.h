#pragma once

#include "engine/reflect/Type.h"
#include "signals/ISignalListener.h"

namespace Tavro {

/// A signal's record type at run time. There is one for each, so compare addresses. It is known by its listener
/// interface, which is all that a listener's class tells, and needs no definition of the record.
class SignalType {
public:
    template <class Signal>
    static const SignalType& Of()
    {
        static const SignalType& type = *HeardThrough(TypeOf<ISignalListener<Signal>>());
        return type;
    }
    /// `Of<Signal>().Index()` with one load less, for fires.
    template <class Signal>
    static size_t IndexOf()
    {
        static const size_t index = Of<Signal>().Index();
        return index;
    }

    /// Null unless the type is an ISignalListener of some signal.
    static const SignalType* HeardThrough(const Type& listenerInterface);

    const Type& ListenerInterface() const { return m_listenerInterface; }
    /// Without its namespace.
    std::string_view Name() const;
    /// Small, and different for each type.
    size_t Index() const { return m_index; }

private:
    SignalType(const Type& listenerInterface, size_t index)
        : m_listenerInterface(listenerInterface)
        , m_index(index)
    {
    }

    const Type& m_listenerInterface;
    size_t m_index;
};

namespace SignalUtility {
bool IsSignalListener(const Type& type);
}

} // namespace Tavro

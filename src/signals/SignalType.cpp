/*
 * Turns a listener interface's full name into a run-time signal identity; map nodes keep their
 * addresses as the map grows, so the pointers handed out stay valid.
 */
#include "signals/SignalType.h"

#include <unordered_map>

namespace Tavro {

namespace {
constexpr std::string_view LISTENER_PREFIX = "Tavro.ISignalListener<";
}

const SignalType* SignalType::HeardThrough(const Type& listenerInterface)
{
    // The bare ISignalListener<> names no signal, so it is refused although its name may match the
    // prefix.
    if (!listenerInterface.FullName().starts_with(LISTENER_PREFIX)
        || &listenerInterface == &TypeOf<ISignalListener<>>())
        return nullptr;
    static auto& types = *new std::unordered_map<const Type*, SignalType>; // Never destroyed: statics point into it.
    return &types.try_emplace(&listenerInterface, SignalType(listenerInterface, types.size())).first->second;
}

std::string_view SignalType::Name() const
{
    // "Tavro.ISignalListener<Tavro.GameMasterTemplatesDidUpdateSignal>" becomes
    // "GameMasterTemplatesDidUpdateSignal". The last dot is sought before any inner '<', so a
    // template argument's namespace stays.
    std::string_view name = m_listenerInterface.FullName();
    name.remove_prefix(LISTENER_PREFIX.size());
    name.remove_suffix(name.ends_with(" >") ? 2 : 1);
    return name.substr(name.substr(0, name.find('<')).rfind('.') + 1);
}

bool SignalUtility::IsSignalListener(const Type& type)
{
    return type.IsA(TypeOf<ISignalListener<>>());
}

} // namespace Tavro

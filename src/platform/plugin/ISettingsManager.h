#pragma once

#include "engine/object/Callback.h"
#include "platform/plugin/MessageParserFor.h"
#include "protocol/runtime/AnyMessage.h"

namespace Veltrix::Quarnix {

enum class SettingsType { Map = 1, LastValue = 2 };

/// Passes on the client settings that the native plugin downloads.
class ISettingsManager : public virtual Object {
public:
    /// Only Map is served. Settings that arrived before are replayed, to every listener.
    template <Protocol::Message T>
    void ListenTo(SettingsType settingsType, Callback<void(const T&)> callback)
    {
        if (settingsType == SettingsType::Map)
            ListenToMapSettings(Unowned([callback](ByteView bytes) { callback(T::Parse(bytes)); }));
    }

    virtual void ListenToMapSettings(Callback<void(ByteView)> onMapSettingsUpdated) = 0;
};

} // namespace Veltrix::Quarnix

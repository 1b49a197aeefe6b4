#pragma once

#include "platform/plugin/native/QxApi.h"

#include <utility>

namespace Sandbox::Plugin {

using namespace Veltrix::Quarnix;

/// A handler of the client. Its handle is given back exactly once, when this ends.
class ClientCallback {
public:
    ClientCallback() = default;
    ClientCallback(Handle handle, CallCallbackDelegate call, FreeHandleDelegate free)
        : m_handle(handle)
        , m_call(call)
        , m_free(free)
    {
    }
    ClientCallback(ClientCallback&& other) noexcept { *this = std::move(other); }
    ClientCallback& operator=(ClientCallback&& other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        std::swap(m_call, other.m_call);
        std::swap(m_free, other.m_free);
        return *this;
    }
    ~ClientCallback()
    {
        if (m_handle)
            m_free(m_handle);
    }

    template <class Record>
    void operator()(const Record& record) const
    {
        if (m_handle)
            m_call(m_handle, &record);
    }

private:
    Handle m_handle = 0;
    CallCallbackDelegate m_call = nullptr;
    FreeHandleDelegate m_free = nullptr;
};

/// The five handlers that hear of what the client did not ask for.
struct ClientEvents {
    ClientCallback channelAuth;
    ClientCallback locationUpdate;
    ClientCallback downstreamAction;
    ClientCallback syncRequested;
    ClientCallback clientSettingsUpdated;
};

} // namespace Sandbox::Plugin

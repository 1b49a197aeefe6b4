#pragma once

#include "engine/object/Event.h"
#include "platform/plugin/ISettingsManager.h"

#include <optional>

namespace Veltrix::Quarnix {

/// Keeps the latest map settings, for listeners that come late.
class SettingsManager final : public ISettingsManager {
public:
    explicit SettingsManager(IAsyncTaskQueue& taskQueue);

    void ListenToMapSettings(Callback<void(ByteView)> onMapSettingsUpdated) override;
    /// Called on a native thread.
    void OnNativeClientSettingsUpdated(const void* buffer);

private:
    void Deliver();

    IAsyncTaskQueue& m_taskQueue;
    Event<ByteView> m_onMapSettingsUpdated;
    std::optional<Bytes> m_cachedMapSettings;
};

} // namespace Veltrix::Quarnix

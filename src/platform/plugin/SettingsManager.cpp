/*
 * Passes map settings from a native thread to listeners on the main thread, and replays the last
 * settings when a new listener joins.
 */
#include "platform/plugin/SettingsManager.h"

#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/LogApi.h"
#include "platform/plugin/native/PluginUtils.h"

namespace Veltrix::Quarnix {

SettingsManager::SettingsManager(IAsyncTaskQueue& taskQueue)
    : m_taskQueue(taskQueue)
{
    m_onMapSettingsUpdated +=
        [](ByteView bytes) { LogApi::LogInfo("Received map settings update: {0}", bytes.size()); };
}

void SettingsManager::ListenToMapSettings(Callback<void(ByteView)> onMapSettingsUpdated)
{
    m_onMapSettingsUpdated += std::move(onMapSettingsUpdated);
    // Deliver raises the whole event, so listeners that joined earlier receive the cached settings
    // again too.
    m_taskQueue.DispatchOnMain({this, &SettingsManager::Deliver});
}

void SettingsManager::OnNativeClientSettingsUpdated(const void* buffer)
{
    const auto params = PluginUtils::RecoverPluginEventParams<MarshallableClientSettingsUpdatedEventParams>(buffer);
    // The payload is copied before this native call returns, because the task runs later; the
    // cache itself is written only on the main thread.
    m_taskQueue.DispatchOnMain({this, [this, bytes = PluginUtils::CopyBytes(params.payload, params.payloadSize)] {
                                    m_cachedMapSettings = bytes;
                                    Deliver();
                                }});
}

void SettingsManager::Deliver()
{
    if (m_cachedMapSettings)
        m_onMapSettingsUpdated(*m_cachedMapSettings);
}

} // namespace Veltrix::Quarnix

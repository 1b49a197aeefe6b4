#pragma once

#include "engine/scene/Component.h"
#include "platform/accounts/pacewell/util/NativeCalls.h"

namespace Veltrix::Platform::Pacewell::Services::inline DeepLinkService {

class IDeepLinkService : public virtual Object {
public:
    /// Opens the application's page in the system's settings, and completes when the player is back.
    virtual Future<> ToAppSettings() = 0;
};

/// Runs one queued action each frame.
class BaseDeepLinkService : public Component, public IDeepLinkService {
public:
    virtual Future<> OpenHealthApp() = 0;
    /// From any thread.
    void EnqueueAction(Callback<> action) { m_actions.Enqueue(std::move(action)); }

private:
    void OnUpdate() override { m_actions.RunOne(); }

    ActionQueue m_actions;
};

/// Opens the settings through the native library.
class AndroidDeepLinkService final : public BaseDeepLinkService {
public:
    Future<> ToAppSettings() override;
    Future<> OpenHealthApp() override { throw NotSupportedError("This method is only supported on iOS"); }

private:
    void OpenSettings(Promise<> promise);
};

namespace DeepLinkServiceFactory {
/// Made on first use.
Ref<IDeepLinkService> Instance();
} // namespace DeepLinkServiceFactory

} // namespace Veltrix::Platform::Pacewell::Services::inline DeepLinkService

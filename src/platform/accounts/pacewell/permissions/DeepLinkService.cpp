#include "platform/accounts/pacewell/permissions/DeepLinkService.h"

#include "engine/base/ProcessWide.h"
#include "platform/accounts/pacewell/api/NativeLibrary.h"
#include "platform/accounts/pacewell/util/AsLog.h"
#include "platform/accounts/util/LastingObject.h"

namespace Veltrix::Platform::Pacewell::Services::inline DeepLinkService {

namespace {
ProcessWide<Ref<IDeepLinkService>> s_instance;
}

Future<> AndroidDeepLinkService::ToAppSettings()
{
    AsLog::Info("Calling out to application settings");
    Future<> future;
    EnqueueAction({this, [this, promise = Promise<>::Create(future)] { OpenSettings(promise); }});
    return future;
}

void AndroidDeepLinkService::OpenSettings(Promise<> promise)
{
    Native::BGAndroidDeepLinkToSettings();
    AsLog::Info("Returned from app settings");
    EnqueueAction({this, [promise] { promise.CompleteSucceeded(); }});
}

Ref<IDeepLinkService> DeepLinkServiceFactory::Instance()
{
    if (!*s_instance)
        *s_instance = CreateLastingObject("Deep Link Service")->AddComponent<AndroidDeepLinkService>();
    return *s_instance;
}

} // namespace Veltrix::Platform::Pacewell::Services::inline DeepLinkService

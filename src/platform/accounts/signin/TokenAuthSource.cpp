#include "platform/accounts/signin/TokenAuthSource.h"

#include "platform/accounts/util/LogApi.h"
#include "platform/plugin/AsyncTaskQueue.h"

namespace Veltrix::Platform::Auth {

Task<> TokenAuthSource::Login(Callback<void(bool, std::string)> resultCallback)
{
    try {
        co_await LoginSequence();
    } catch (const CancelledError&) {
        co_return;
    } catch (const Error& error) {
        LogApi::Warn(error.what());
        co_return resultCallback(false, error.what());
    }
    resultCallback(true, "");
}

Task<> TokenAuthSource::Answer(CredentialsCallback callback)
{
    std::optional<Bytes> credentials;
    try {
        if (!IsTokenValid())
            co_await Refresh();
        if (const auto token = CurrentToken())
            credentials = token->View().ToBytes();
    } catch (const CancelledError&) {
        co_return;
    } catch (const Error& error) {
        LogApi::Error(error.what());
    }
    Quarnix::AsyncTaskQueue::RunOnMain(Unowned([callback, credentials] { callback(credentials); }));
}

Task<AuthProviderLoginResult> LoginAfresh(std::shared_ptr<TokenAuthSource> source, std::string warningPrefix)
{
    source->ClearCredentials();
    const TaskSource<std::pair<bool, std::string>> ended;
    source->Login(ended.Setter());
    const auto [success, message] = co_await ended;
    if (success)
        co_return AuthProviderLoginResult(source);

    LogApi::Warn(warningPrefix + message);
    AuthProviderLoginResult failure;
    failure.WasCanceled = source->WasCanceled(message);
    co_return failure;
}

} // namespace Veltrix::Platform::Auth

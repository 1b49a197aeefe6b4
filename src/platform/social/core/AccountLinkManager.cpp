/*
 * Links, unlinks and lists an account's sign-in providers. AccountLinkManager gathers the token,
 * authentication and link services from the locator, and AccountLinkHelperService reaches them
 * through it at each call. Linking first gets a token from the provider and then sends it to the
 * link service; unlinking and listing go to the link service directly. Every successful reply
 * replaces the cached login details, which live in a State shared with the callbacks. The manager
 * must be initialized before the helper's requests, which otherwise fail for want of a service.
 */
#include "platform/social/core/AccountLinkManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/logging/Log.h"
#include "platform/accounts/auth/IAuthService.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/core/SocialException.h"
#include "platform/social/screens/Modals.h"
#include "protocol/Empty.h"
#include "protocol/platform/AccountRpcClient.h"

namespace Veltrix::Platform::CrossGameSocial {

using namespace Promises;
using namespace Protos;
namespace Log = Debugging::Log;

std::shared_ptr<Auth::ITokenRequestOptions> ProviderInfoHelper::GetProviderTokenRequestOptions(ProviderType type)
{
    switch (type) {
    case ProviderType::GOOGLE:
        return std::make_shared<Auth::GoogleTokenRequestOptions>();
    case ProviderType::FACEBOOK:
        return std::make_shared<Auth::FacebookTokenRequestOptions>();
    case ProviderType::APPLE:
        return std::make_shared<Auth::AppleTokenRequestOptions>();
    default:
        Log::Error("Supply Token Request Option for provider type: {0}", EnumName(type));
        // Callers have to test for null before they dereference the result, as AddLinkedLogin
        // takes its options by reference.
        return nullptr;
    }
}

void AccountLinkManager::Describe(TypeBuilder<AccountLinkManager>&)
{
    RegisterType<AccountLinkManager>(); // It has no fields that would do so.
}

void AccountLinkManager::Initialize(const ServiceLocator& serviceLocator)
{
    // A missing token or authentication service is only logged. The field then stays as it was,
    // and the helper tests both services for null where it uses them.
    if (serviceLocator.HasInstance<Auth::ITokenProviderService>())
        m_tokenProviderService = serviceLocator.TryGet<Auth::ITokenProviderService>();
    else
        Log::Error("Missing Token Provider Service.");
    if (serviceLocator.HasInstance<Auth::IAuthService>())
        m_authService = serviceLocator.TryGet<Auth::IAuthService>();
    else
        Log::Error("Missing AuthService.");
    if (serviceLocator.HasInstance<Quarnix::IRpcManager>())
        m_rpcManager = serviceLocator.TryGet<Quarnix::IRpcManager>();
    // Without an RPC manager no link service can be built, so only one from the locator can serve;
    // if there is none either, AccountLinkService() gives null and the helper's requests fail.
    if (!m_rpcManager) {
        Log::Warn("Missing RPC manager. If not using mock data, please initialize this manager with the RPC Manager.");
        // The editor's stand-in, when the entry point put one in.
        if (serviceLocator.HasInstance<IAccountLinkService>())
            m_accountLinkService = serviceLocator.TryGet<IAccountLinkService>();
        return;
    }
    // m_ownService owns the service for as long as the manager lives, and m_accountLinkService is
    // the reference handed out. With an RPC manager present, a link service in the locator is not
    // consulted.
    m_ownService = std::make_shared<CrossGameSocial::AccountLinkService>(m_rpcManager);
    m_accountLinkService = m_ownService.get();
}

AccountLinkHelperService::AccountLinkHelperService(const ServiceLocator& serviceLocator)
    : m_accountLinkManager(serviceLocator.TryGet<IAccountLinkManager>())
    , m_errorControllerManager(serviceLocator.TryGet<ErrorControllerManager>())
{
}

Ref<IAccountLinkService> AccountLinkHelperService::Service() const
{
    // Looked up anew at each call, so a helper made before the manager was initialized still finds
    // the service later.
    return m_accountLinkManager ? m_accountLinkManager->AccountLinkService() : nullptr;
}

void AccountLinkHelperService::ShowError(const char* key) const
{
    if (m_errorControllerManager)
        m_errorControllerManager->Show(key, true);
}

// Turns the token service's pair of callbacks into one Future, so that AddLinkedLogin can chain it
// with its own request.
Future<Auth::TokenProviderResult> AccountLinkHelperService::GetProviderToken(const std::string& providerId,
                                                                             const Auth::ITokenRequestOptions& options)
{
    Future<Auth::TokenProviderResult> future;
    const auto promise = Promise<Auth::TokenProviderResult>::Create(future);
    const Ref<Auth::ITokenProviderService> tokens =
        m_accountLinkManager ? m_accountLinkManager->AuthTokenProviderService() : nullptr;
    if (!tokens) {
        promise.CompleteFailed(SocialException("Get Token failed with error: no token provider service"));
        return future;
    }
    tokens->RequestToken(providerId, options)
        .Then(Unowned([promise](const Auth::TokenProviderResult& result) {
            // A cancelled sign-in counts as a success here so that the caller can tell it from an
            // error; it must test WasCanceled before it uses the token.
            if (result.Success || result.WasCanceled)
                promise.CompleteSucceeded(result);
            else
                promise.CompleteFailed(SocialException("Get Token failed with error: " + result.ErrorMsg));
        }))
        .Error(Unowned([promise](const std::string& message) { promise.CompleteFailed(SocialException(message)); }));
    return future;
}

namespace {

/// A failure of a link request without a service to send it: there is neither an RPC manager nor a stand-in.
Future<PlayerLoginDetails> NoService()
{
    // The promise is failed before the future is returned, so callers handle a missing service
    // like any other failed request.
    Future<PlayerLoginDetails> future;
    Promise<PlayerLoginDetails>::Create(future).CompleteFailed(SocialException("No account-link service."));
    return future;
}

} // namespace

Future<PlayerLoginDetails> AccountLinkHelperService::AddLinkedLogin(const std::string& providerId,
                                                                    const Auth::ITokenRequestOptions& options)
{
    // The link service is looked up before the token is requested, so the player is not sent
    // through the provider's sign-in when there is nothing to send the token to.
    const Ref<IAccountLinkService> service = Service();
    if (!service)
        return NoService();
    Future<PlayerLoginDetails> future;
    const auto promise = Promise<PlayerLoginDetails>::Create(future);
    // Used by both the token request and the link request, so a failure of either ends the same
    // promise, without a toast.
    const auto forward = Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); });
    // The callback copies the provider id, the service, the state and the toasts instead of using
    // this object, because the reply may come after the helper is gone.
    GetProviderToken(providerId, options)
        .OnSucceeded(Unowned([=, state = m_state,
                              toasts = m_errorControllerManager](const Auth::TokenProviderResult& result) {
            // Nothing is sent and the cache is left alone. When no list has been fetched yet, an
            // empty PlayerLoginDetails is given.
            if (result.WasCanceled)
                return promise.CompleteSucceeded(state->cached.value_or(PlayerLoginDetails()));
            // A stand-in provider gives no token: an empty message then goes in its place.
            static const Protocol::Empty NO_TOKEN;
            // The view refers to a message held elsewhere: either the one in result or NO_TOKEN,
            // which is static so that it outlasts this callback.
            const Protocol::MessageView token = result.Token ? result.Token->View() : Protocol::MessageView(NO_TOKEN);
            service->AddLinkedLogin(providerId, token)
                .OnCompleted(Unowned([result] { result.CleanupToken(); }))
                .OnSucceeded(Unowned([=](const AddLoginActionOutProto& reply) {
                    if (reply.Success) {
                        // The cache is replaced before the promise completes, so code that runs on
                        // completion and reads CachedLoginDetails sees the new list.
                        state->cached = PlayerLoginDetails(reply.LoginDetail);
                        return promise.CompleteSucceeded(*state->cached);
                    }
                    // Only a refusal by the server is shown: LOGIN_TAKEN has its own message, and
                    // every other status gets the generic one. The promise fails as well, so a
                    // caller that shows its own error would show a second one.
                    if (toasts)
                        toasts->Show(reply.Status == AddLoginActionOutProto::Types::Status::LOGIN_TAKEN
                                         ? LOGIN_TAKEN_ERROR_KEY
                                         : ADD_LOGIN_GENERIC_ERROR_KEY,
                                     true);
                    promise.CompleteFailed(
                        SocialException("Failed to add login with result: " + std::string(EnumName(reply.Status))));
                }))
                .OnFailed(forward)
                .Dispose();
        }))
        .OnFailed(forward)
        .Dispose();
    return future;
}

bool AccountLinkHelperService::AllowUnlinkLogin(const std::string& provider) const
{
    const Ref<Auth::IAuthService> auth = m_accountLinkManager ? m_accountLinkManager->AuthService() : nullptr;
    // Without an authentication service there is no active provider to compare with, so unlinking
    // is allowed here; the server can still refuse it with LOGIN_NOT_REMOVABLE.
    return !auth || provider != auth->ActiveAuthProviderId();
}

Future<PlayerLoginDetails> AccountLinkHelperService::RemoveLinkedLogin(const std::string& providerId)
{
    // AllowUnlinkLogin is not consulted here, so a caller that wants to keep the active provider
    // linked has to ask it first.
    const Ref<IAccountLinkService> service = Service();
    if (!service)
        return NoService();
    Future<PlayerLoginDetails> future;
    const auto promise = Promise<PlayerLoginDetails>::Create(future);
    service->RemoveLinkedLogin(providerId)
        .OnSucceeded(Unowned(
            [promise, state = m_state, toasts = m_errorControllerManager](const RemoveLoginActionOutProto& reply) {
                // The reply carries the login details that replace the cached ones; after a
                // refusal the cache keeps its earlier value.
                if (reply.Success) {
                    state->cached = PlayerLoginDetails(reply.LoginDetail);
                    return promise.CompleteSucceeded(*state->cached);
                }
                // LOGIN_NOT_REMOVABLE gets its own message and any other status the general
                // removal one; the toasts are optional, but the promise fails with or without
                // them.
                if (toasts)
                    toasts->Show(reply.Status == RemoveLoginActionOutProto::Types::Status::LOGIN_NOT_REMOVABLE
                                     ? LOGIN_NOT_REMOVABLE_ERROR_KEY
                                     : REMOVE_LOGIN_ERROR_KEY,
                                 true);
                promise.CompleteFailed(
                    SocialException("Failed to remove login with result: " + std::string(EnumName(reply.Status))));
            }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

Future<PlayerLoginDetails> AccountLinkHelperService::GetLinkedLogins()
{
    const Ref<IAccountLinkService> service = Service();
    if (!service)
        return NoService();
    Future<PlayerLoginDetails> future;
    const auto promise = Promise<PlayerLoginDetails>::Create(future);
    service->GetLinkedLogins()
        .OnSucceeded(Unowned([promise, state = m_state](const ListLoginActionOutProto& reply) {
            // A refused listing shows no toast, unlike linking and unlinking, and leaves the last
            // list in the cache.
            if (!reply.Success)
                return promise.CompleteFailed(SocialException("Failed to get linked logins."));
            // This also supplies the list that a later cancelled AddLinkedLogin gives back.
            state->cached = PlayerLoginDetails(reply.LoginDetail);
            promise.CompleteSucceeded(*state->cached);
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

} // namespace Veltrix::Platform::CrossGameSocial

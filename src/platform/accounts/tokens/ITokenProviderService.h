#pragma once

#include "platform/accounts/util/AuthPromises.h"
#include "protocol/runtime/AnyMessage.h"

namespace Veltrix::Platform::Auth {

struct ITokenRequestOptions {
    virtual ~ITokenRequestOptions() = default;
};

struct GoogleTokenRequestOptions : ITokenRequestOptions {};
struct FacebookTokenRequestOptions : ITokenRequestOptions {};
struct AppleTokenRequestOptions : ITokenRequestOptions {};

/// The outcome of a token request.
struct TokenProviderResult {
    /// Call it when done with the token: it signs the provider out again.
    void CleanupToken() const { FinishedHandler.Complete(); }

    bool Success = false;
    std::optional<Protocol::AnyMessage> Token;
    Receipt FinishedHandler;
    std::string ErrorMsg;
    bool WasCanceled = false;
};

/// Signs in with one provider only to get its token.
class ITokenProvider : public virtual Object {
public:
    virtual std::string Id() const = 0;
    virtual IPromise<TokenProviderResult> RequestToken(const ITokenRequestOptions& options) = 0;
};

/// Hands fresh provider tokens to other features, outside the login session.
class ITokenProviderService : public virtual Object {
public:
    /// Stops at the first id that is registered already.
    virtual void RegisterTokenProviders(const std::vector<std::shared_ptr<ITokenProvider>>& providers) = 0;
    /// The promise never fails: an unknown id gives a failed result.
    virtual IPromise<TokenProviderResult> RequestToken(const std::string& authProviderId,
                                                       const ITokenRequestOptions& options) = 0;
    virtual std::vector<std::string> RegisteredTokenProviders() const = 0;
};

} // namespace Veltrix::Platform::Auth

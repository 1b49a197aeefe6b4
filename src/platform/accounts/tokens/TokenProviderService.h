#pragma once

#include "platform/accounts/tokens/ITokenProviderService.h"

namespace Veltrix::Platform::Auth {

/// Finds token providers by id.
class TokenProviderService final : public ITokenProviderService {
public:
    void RegisterTokenProviders(const std::vector<std::shared_ptr<ITokenProvider>>& providers) override;
    IPromise<TokenProviderResult> RequestToken(const std::string& authProviderId,
                                               const ITokenRequestOptions& options) override;
    std::vector<std::string> RegisteredTokenProviders() const override;

private:
    ITokenProvider* Find(const std::string& id) const;

    std::vector<std::shared_ptr<ITokenProvider>> m_tokenProviders;
};

} // namespace Veltrix::Platform::Auth

#include "platform/accounts/tokens/TokenProviderService.h"

#include "platform/accounts/util/LogApi.h"

namespace Veltrix::Platform::Auth {

void TokenProviderService::RegisterTokenProviders(const std::vector<std::shared_ptr<ITokenProvider>>& providers)
{
    for (const auto& provider : providers) {
        if (Find(provider->Id()))
            return LogApi::Error("ITokenProvider already registered: " + provider->Id());
        m_tokenProviders.push_back(provider);
    }
}

IPromise<TokenProviderResult> TokenProviderService::RequestToken(const std::string& authProviderId,
                                                                 const ITokenRequestOptions& options)
{
    if (ITokenProvider* provider = Find(authProviderId))
        return provider->RequestToken(options);
    const std::string message = "ITokenProvider not found: " + authProviderId;
    LogApi::Error(message);
    return CompletedPromise(TokenProviderResult{.ErrorMsg = message});
}

std::vector<std::string> TokenProviderService::RegisteredTokenProviders() const
{
    std::vector<std::string> ids;
    for (const auto& provider : m_tokenProviders)
        ids.push_back(provider->Id());
    return ids;
}

ITokenProvider* TokenProviderService::Find(const std::string& id) const
{
    const auto found = std::ranges::find(m_tokenProviders, id, &ITokenProvider::Id);
    return found != m_tokenProviders.end() ? found->get() : nullptr;
}

} // namespace Veltrix::Platform::Auth

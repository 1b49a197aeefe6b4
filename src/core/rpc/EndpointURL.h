#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace Tavro {

/// The address of the game server's front end.
class EndpointURL final : public Asset {
public:
    static void Describe(TypeBuilder<EndpointURL>& type);

    const std::string& URL() const { return m_url; }
    void SetURL(std::string url) { m_url = std::move(url); }
    const std::vector<std::string>& KnownURLs() const { return m_knownURLs; }

private:
    std::string m_url;
    std::vector<std::string> m_knownURLs;
};

} // namespace Tavro

#include "core/rpc/EndpointURL.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void EndpointURL::Describe(TypeBuilder<EndpointURL>& type)
{
    type.Field("m_url", &EndpointURL::m_url).Field("m_knownURLs", &EndpointURL::m_knownURLs);
}

} // namespace Tavro

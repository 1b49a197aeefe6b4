#include "core/rpc/EndpointURL.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void EndpointURL::Describe(TypeBuilder<EndpointURL>& type)
{
    type.Field<&EndpointURL::m_url>().Field<&EndpointURL::m_knownURLs>();
}

} // namespace Tavro

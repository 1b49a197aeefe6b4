/*
 * Passes the x and y of a click to the colour manager and drops z; without that optional manager a
 * click does nothing.
 */
#include "ar/vivur/enemy/CombinerFlyingShips.h"

#include "ar/vivur/input/ChromaColorManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombinerFlyingShips::Describe(TypeBuilder<CombinerFlyingShips>& type)
{
    type.Inject(&CombinerFlyingShips::m_chromaColorManager, Optional);
}

void CombinerFlyingShips::OnClick(Vector3 position)
{
    if (m_chromaColorManager)
        m_chromaColorManager->SampleColor({position.x, position.y});
}

} // namespace Tavro

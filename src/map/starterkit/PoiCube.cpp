/*
 * Registers the marker's click method with the engine's reflection.
 */
#include "map/starterkit/PoiCube.h"

void PoiCube::Describe(Engine::TypeBuilder<PoiCube>& type)
{
    type.Method<&PoiCube::OnClicked>();
}

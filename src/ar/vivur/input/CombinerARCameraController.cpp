#include "ar/vivur/input/CombinerARCameraController.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombinerARCameraController::Describe(TypeBuilder<CombinerARCameraController>& type)
{
    type.NoMembers();
}

} // namespace Tavro

#pragma once

#include "ar/session/ARCameraController.h"

namespace Tavro {

/// The vivur fight's camera: the room's picture behind the fight, with the sky layer's camera drawing into a texture
/// of the screen's size.
class CombinerARCameraController final : public ARCameraController {
public:
    static void Describe(TypeBuilder<CombinerARCameraController>& type);
};

} // namespace Tavro

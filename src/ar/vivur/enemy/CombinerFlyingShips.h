#pragma once

#include "ar/vivur/input/CombinerInputManager.h"

namespace Tavro {

class ChromaColorManager;

/// Ships that fly about the vivur; a tap on them samples the colour of the camera's picture there.
class CombinerFlyingShips final : public CombinerClickable {
public:
    static void Describe(TypeBuilder<CombinerFlyingShips>& type);

    void OnClick(Vector3 position) override;

private:
    Ref<ChromaColorManager> m_chromaColorManager;
};

} // namespace Tavro

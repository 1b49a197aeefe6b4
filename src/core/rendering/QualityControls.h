#pragma once

#include "engine/scene/Component.h"

namespace Tavro {

/// Switches vertical sync off and sets the frame rate to aim for.
class QualityControls final : public Component {
public:
    static void Describe(TypeBuilder<QualityControls>& type);

    void SetFrameRate(int frameRate);

private:
    void OnStart() override;

    int m_targetFrameRate = 30;
};

} // namespace Tavro

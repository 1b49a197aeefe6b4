#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Tavro {

/// Gives its rectangle a random place and turn each time it is enabled.
class RectTransformRandomizer final : public Component {
public:
    static void Describe(TypeBuilder<RectTransformRandomizer>& type);

private:
    void OnEnable() override;

    Vector3 m_minPosition;
    Vector3 m_maxPosition;
    Vector3 m_minRotation;
    Vector3 m_maxRotation;
};

} // namespace Tavro

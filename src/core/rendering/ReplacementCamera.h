#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Shader;
} // namespace Engine

namespace Tavro {

/// Makes the camera of its object render with a replacement shader. On an object without a camera it does nothing.
class ReplacementCamera final : public Component {
public:
    static void Describe(TypeBuilder<ReplacementCamera>& type);

private:
    void OnAwake() override;

    Ref<Shader> m_replacementShader;
    std::string m_shaderReplacementKey; ///< The shader tag that selects what is replaced.
    Ref<Camera> m_replacementCamera;
};

} // namespace Tavro

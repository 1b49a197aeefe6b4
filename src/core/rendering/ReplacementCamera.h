#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Shader;
}

namespace Tavro {

/// Makes the camera of its object render with a replacement shader.
class ReplacementCamera final : public Component {
public:
    static void Describe(TypeBuilder<ReplacementCamera>& type);

private:
    void OnAwake() override;

    Ref<Shader> m_replacementShader;
    std::string m_shaderReplacementKey; ///< The shader tag that selects what is replaced.
};

} // namespace Tavro

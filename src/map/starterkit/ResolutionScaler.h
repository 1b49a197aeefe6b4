#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class RenderTexture;
class Texture;
} // namespace Engine

namespace Client::StarterKit {

using namespace Engine;

/// Renders the world camera into a buffer of a target pixel density, made anew when the screen changes.
class ResolutionScaler : public Component {
public:
    static constexpr int DEPTH_BITS = 24;
    static constexpr int ANTI_ALIASING_SAMPLES = 4;

    static void Describe(TypeBuilder<ResolutionScaler>& type);

    /// Changes with the screen's size and with the settings.
    int RtDimensionHash() const;
    const Ref<RenderTexture>& WorldRenderBuffer() const { return m_worldRenderBuffer; }
    void SetupRenderBuffers();

    Ref<Camera> worldCamera;
    int targetDpi = 150;
    bool m_scaleDPI = true;
    bool AntiAlias = false;

protected:
    /// After a new buffer.
    virtual void OnBufferUpdated() {}

private:
    void OnStart() override;
    void OnUpdate() override;

    int m_rtDimensionsDirtyHash = 0;
    Ref<RenderTexture> m_worldRenderBuffer;
};

/// Shows the scaler's buffer in place of what its own camera saw.
class CameraRig final : public Component {
public:
    static void Describe(TypeBuilder<CameraRig>& type);

    Ref<ResolutionScaler> resolutionScaler;

private:
    void OnAwake() override;
    void OnPostProcess(Ref<Texture>& image);
};

} // namespace Client::StarterKit

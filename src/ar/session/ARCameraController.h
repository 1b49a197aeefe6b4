#pragma once

#include "engine/math/Matrix.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Veltrix::Ormek {
class IARCameraFeed;
class IARSession;
} // namespace Veltrix::Ormek

namespace Engine {
class Camera;
class Material;
class RenderTexture;
class SceneObject;
class Texture;
} // namespace Engine

namespace Tavro {

/// Draws the AR session's camera picture behind the scene of the camera on its object, and keeps that camera's
/// projection the feed's. It attaches to the first session that the AR SDK reports, and again after that one ends.
class ARCameraController : public Component {
public:
    static void Describe(TypeBuilder<ARCameraController>& type);
    ARCameraController();
    ~ARCameraController() override;

    const Ref<Engine::Camera>& GetCamera() const { return m_camera; }
    /// The feed's picture, when it is a texture the camera can draw.
    Ref<Texture> VideoFrameTexture() const;
    bool IsAttached() const { return m_commandBufferInitialized; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    /// What the camera picture is drawn through; none draws it through a material of its own.
    virtual Ref<Engine::Material> PictureMaterial() const { return nullptr; }
    /// The camera that draws into the screen-sized texture, if any.
    virtual Ref<Engine::Camera> TextureCamera() const { return m_arRenderingCamera; }
    /// The screen-sized texture has been made and set as that camera's target; none when it is about to go.
    virtual void OnRenderTextureChanged(Engine::RenderTexture*) {}
    /// Called with each new projection of the feed, after the main camera has taken it.
    virtual void OnProjectionFromFeed(const Matrix4&) {}

private:
    /// The picture, far ahead of the camera and filling its view, drawn before any of the scene.
    static constexpr float BACKDROP_DISTANCE = 50;

    void OnSessionInitialized(Ref<Veltrix::Ormek::IARSession> session, bool isLocal);
    void OnSessionDeinitialized(Ref<Veltrix::Ormek::IARSession> session);
    void OnFeedUpdated();
    void BuildBackdrop();
    void Detach();

    Ref<Engine::Camera> m_camera;
    Ref<Engine::Camera> m_arRenderingCamera;
    Ref<Veltrix::Ormek::IARSession> m_Session;
    std::shared_ptr<Veltrix::Ormek::IARCameraFeed> m_cameraFeed;
    Ref<SceneObject> m_backBufferDrawCommand;
    bool m_commandBufferInitialized = false;
    bool m_hasAttached = false;
    int m_previousTargetFrameRate = 0;
    int m_previousSleepTimeout = 0;
    std::unique_ptr<Engine::RenderTexture> m_renderTexture;
};

/// The AR moment scene's camera.
class GenericARMomentCameraController final : public ARCameraController {
public:
    static void Describe(TypeBuilder<GenericARMomentCameraController>& type);
};

/// The AR intro's camera.
class AldricARCameraController final : public ARCameraController {
public:
    static void Describe(TypeBuilder<AldricARCameraController>& type);
};

} // namespace Tavro

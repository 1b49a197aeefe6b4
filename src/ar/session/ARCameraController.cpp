/*
 * Ties a camera to an AR session: the feed's picture goes on a quad behind the scene, and each
 * feed update hands its projection to the camera. Starting subscribes to the session factory; a
 * reported session brings the feed, the backdrop and, if there is a texture camera, a render
 * texture. The session's end goes through Detach, which readies the component for another one. The
 * render texture and the screen's earlier frame rate and sleep timeout outlast single sessions and
 * are dealt with in OnDestroy.
 */
#include "ar/session/ARCameraController.h"

#include "ar/sdk/ARFactories.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Tavro {

using namespace Veltrix::Ormek;

namespace {

constexpr int DEPTH_BITS = 24;
constexpr float DEGREES = 3.14159265f / 180;
const Color MISSING_PICTURE{1, 0, 1}; ///< Magenta shows where the feed has no picture.

} // namespace

void ARCameraController::Describe(TypeBuilder<ARCameraController>& type)
{
    type.Field<&ARCameraController::m_arRenderingCamera>(Optional);
}

void GenericARMomentCameraController::Describe(TypeBuilder<GenericARMomentCameraController>& type)
{
    type.NoMembers();
}

void AldricARCameraController::Describe(TypeBuilder<AldricARCameraController>& type)
{
    type.NoMembers();
}

ARCameraController::ARCameraController() = default;
ARCameraController::~ARCameraController() = default;

Ref<Texture> ARCameraController::VideoFrameTexture() const
{
    return m_cameraFeed ? m_cameraFeed->VideoTextureBGRA() : nullptr;
}

void ARCameraController::OnAwake()
{
    m_camera = GetComponent<Engine::Camera>();
}

void ARCameraController::OnStart()
{
    ARSessionFactory::AddSessionInitialized({this, &ARCameraController::OnSessionInitialized});
}

void ARCameraController::OnSessionInitialized(Ref<IARSession> session, bool)
{
    // While attached, another session is ignored. Without a camera nothing is attached, since the
    // feed's size and clip planes come from it.
    if (m_commandBufferInitialized || !session || !m_camera)
        return;
    m_Session = session;
    session->Deinitialized += {this, &ARCameraController::OnSessionDeinitialized};
    const Vector2 size = m_camera->PixelRect().Size();
    m_cameraFeed = ARSessionCameraFeedExtension::GetCameraFeed(
        session,
        {.Width = static_cast<int>(size.x), .Height = static_cast<int>(size.y), .Mode = ResolutionMode::Custom},
        TextureType::Platform);
    m_cameraFeed->SetupCameraProjectionMatrixUpdates(m_camera->nearClip, m_camera->farClip);

    // Only the values from before the first session are kept: a later session would keep the ones the first one set,
    // and leaving would then never let the phone sleep again.
    if (!m_hasAttached) {
        m_previousTargetFrameRate = Screen::TargetFrameRate();
        m_previousSleepTimeout = Screen::SleepTimeout();
        m_hasAttached = true;
    }
    // The cast drops any fraction of the feed's rate.
    Screen::SetTargetFrameRate(static_cast<int>(m_cameraFeed->FrameRate()));
    Screen::SetSleepTimeout(Screen::NEVER_SLEEP);

    m_camera->clear = CameraClear::SolidColor;
    m_camera->background = MISSING_PICTURE;
    // Reads the picture from m_cameraFeed, so the feed has to be there first.
    BuildBackdrop();
    // Made once and kept through later sessions, so the texture camera and the hook are not handed
    // a new texture at each attachment.
    if (const Ref<Camera> textureCamera = TextureCamera(); textureCamera && !m_renderTexture) {
        m_renderTexture = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height(), DEPTH_BITS);
        textureCamera->targetTexture = m_renderTexture.get();
        OnRenderTextureChanged(m_renderTexture.get());
    }
    m_commandBufferInitialized = true;
    m_cameraFeed->FeedUpdated += {this, &ARCameraController::OnFeedUpdated};
}

void ARCameraController::BuildBackdrop()
{
    m_backBufferDrawCommand = SceneObject::Create("CameraImage", &GetTransform());
    m_backBufferDrawCommand->SetLayer(GetSceneObject().Layer());
    // The height of the view at that distance: a field of view of 60 degrees gives 2 * 50 * tan(30
    // degrees) = 57.7, and an aspect of 0.5 then makes the quad 28.9 wide.
    const float height = 2 * BACKDROP_DISTANCE * std::tan(m_camera->fieldOfView * 0.5f * DEGREES);
    Transform& backdrop = m_backBufferDrawCommand->GetTransform();
    backdrop.SetLocalPosition({0, 0, BACKDROP_DISTANCE});
    backdrop.SetLocalScale({height * m_camera->Aspect(), height, 1});
    const Ref<MeshRenderer> renderer = m_backBufferDrawCommand->AddComponent<MeshRenderer>();
    renderer->primitive = Primitive::Quad;
    renderer->shadows = ShadowMode::Off;
    Ref<Material> material = PictureMaterial();
    if (material) {
        renderer->SetSharedMaterial(material);
    } else {
        material = renderer->OwnMaterial();
        // Unlit, so that the scene's lights leave the picture's colours alone.
        material->isUnlit = true;
        material->isDoubleSided = true;
    }
    material->queue = -1000;
    m_cameraFeed->WaitForVideoFence();
    material->texture = m_cameraFeed->VideoTextureBGRA();
}

void ARCameraController::OnFeedUpdated()
{
    if (!m_camera || !m_cameraFeed)
        return;
    m_camera->customProjection = m_cameraFeed->ProjectionTransform();
    OnProjectionFromFeed(*m_camera->customProjection);
}

void ARCameraController::OnSessionDeinitialized(Ref<IARSession>)
{
    Detach();
}

// Undoes an attachment. Each pointer is tested before use, so OnDestroy can call this after the
// session's end already has. Handlers are removed before the pointers needed to reach them are
// cleared.
void ARCameraController::Detach()
{
    if (m_Session)
        m_Session->Deinitialized -= {this, &ARCameraController::OnSessionDeinitialized};
    if (m_backBufferDrawCommand)
        Destroy(m_backBufferDrawCommand);
    if (m_cameraFeed)
        m_cameraFeed->FeedUpdated -= {this, &ARCameraController::OnFeedUpdated};
    m_cameraFeed.reset();
    m_backBufferDrawCommand = nullptr;
    m_Session = nullptr;
    // Lets OnSessionInitialized accept the next session.
    m_commandBufferInitialized = false;
}

void ARCameraController::OnDestroy()
{
    ARSessionFactory::RemoveSessionInitialized({this, &ARCameraController::OnSessionInitialized});
    // Without any attachment the saved values are still their initial zeros, which must not reach
    // the screen.
    if (m_hasAttached) {
        Screen::SetTargetFrameRate(m_previousTargetFrameRate);
        Screen::SetSleepTimeout(m_previousSleepTimeout);
    }
    Detach();
    if (m_renderTexture) {
        // Subclasses are told while the texture still exists, so that they can let go of it.
        OnRenderTextureChanged(nullptr);
        // A different target set on the camera in the meantime is left alone.
        if (const Ref<Camera> textureCamera = TextureCamera();
            textureCamera && textureCamera->targetTexture.Get() == m_renderTexture.get())
            textureCamera->targetTexture = nullptr;
        Retire(std::move(m_renderTexture));
    }
}

} // namespace Tavro

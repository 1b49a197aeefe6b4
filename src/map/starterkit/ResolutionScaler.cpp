/*
 * Draws the world camera into an off-screen buffer sized from the screen and the density settings,
 * and swaps that buffer into the post-processing of the rig's camera. Each update compares a
 * fingerprint of the inputs with the one stored at the last build, and a difference triggers a
 * rebuild. The rig asks for the buffer at every post-process call, so a rebuild needs no new
 * subscription.
 */
#include "map/starterkit/ResolutionScaler.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Client::StarterKit {

namespace {

constexpr uint32_t WIDTH_FACTOR = 1'000'000;
constexpr uint32_t HEIGHT_FACTOR = 1000;

} // namespace

void ResolutionScaler::Describe(TypeBuilder<ResolutionScaler>& type)
{
    type.Field<&ResolutionScaler::worldCamera>()
        .Field<&ResolutionScaler::targetDpi>()
        .Field<&ResolutionScaler::m_scaleDPI>()
        .Field<&ResolutionScaler::AntiAlias>();
}

int ResolutionScaler::RtDimensionHash() const
{
    // Screens wider than 2147 pixels take it beyond an int: it wraps, and stays a fingerprint.
    const uint32_t hash = uint32_t(Screen::Width()) * WIDTH_FACTOR + uint32_t(Screen::Height()) * HEIGHT_FACTOR
                          + uint32_t(m_scaleDPI ? targetDpi : 0) + (AntiAlias ? 1u : 0u);
    return static_cast<int>(hash);
}

void ResolutionScaler::OnStart()
{
    SetupRenderBuffers();
}

void ResolutionScaler::OnUpdate()
{
    if (RtDimensionHash() != m_rtDimensionsDirtyHash)
        SetupRenderBuffers();
}

void ResolutionScaler::SetupRenderBuffers()
{
    m_rtDimensionsDirtyHash = RtDimensionHash();
    // The clamp lets the buffer shrink but not grow: a target of 150 on a 300 dpi screen gives
    // 0.5, so 1920 x 1080 becomes 960 x 540, while a 96 dpi screen keeps its full size.
    const float scale = m_scaleDPI ? Math::Clamp01(float(targetDpi) / Screen::Dpi()) : 1;
    const int width = int(std::ceil(scale * float(Screen::Width())));
    const int height = int(std::ceil(scale * float(Screen::Height())));

    if (m_worldRenderBuffer) {
        // The camera has to let go of the old buffer before it is destroyed.
        worldCamera->targetTexture = nullptr;
        DestroyImmediate(m_worldRenderBuffer);
    }
    m_worldRenderBuffer = CreateAsset<RenderTexture>(width, height, DEPTH_BITS);
    m_worldRenderBuffer->antiAliasing = AntiAlias ? ANTI_ALIASING_SAMPLES : 1;
    worldCamera->targetTexture = m_worldRenderBuffer;
    // Comes last, so that an override finds the new buffer already attached to the camera.
    OnBufferUpdated();
}

void CameraRig::Describe(TypeBuilder<CameraRig>& type)
{
    type.Field<&CameraRig::resolutionScaler>(Optional);
}

void CameraRig::OnAwake()
{
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->PostProcess += {this, &CameraRig::OnPostProcess};
}

void CameraRig::OnPostProcess(Ref<Texture>& image)
{
    if (resolutionScaler)
        image = resolutionScaler->WorldRenderBuffer();
}

} // namespace Client::StarterKit
